#pragma once
// The mesh container of the working drawing ("QZTR_KOBAR"/"MATTECONTAINER") as the commands, the
// command-end pass and the lists reach it, and the numbering of the meshes along it. The mesh lists
// and markers show what it holds: they draw anew at the command's end (ListUpdates.h).
#include "db/AcDbObjectId.h"

class AcDbDatabase;

// Created with its dictionary when missing: for commands, which place meshes. Null without a
// working drawing or when a dictionary cannot be opened for write.
AcDbObjectId getMatteContainerId();
// The drawing's container, never created: for drawing and reading. Null when there is none.
AcDbObjectId findMatteContainerId(AcDbDatabase* database);

// With update, the numbers are redone when needed. The answer is that of the container's
// appendMatte / removeMatte; false when the container cannot be opened.
bool appendMatteToContainer(AcDbObjectId meshId, bool update);
bool removeMatteFromContainer(AcDbObjectId meshId, bool update);

// Each mesh goes back to its sorted place (a mesh that is no longer a sheet of a layout is only
// taken out); the numbers are redone when one came or went.
void resortMatteInContainer(const AcDbObjectIdArray& meshIds);

// Numbers the working drawing's meshes along the container.
void updateMatteNumbers();
// The meshes in container order: equal sheets share a number, numbers count up from 1. Only
// meshes whose number changes are written (their markers draw anew at the command's end).
void renumberMatten(const AcDbObjectIdArray& meshes);
// The command-end pass: works the meshes the command changed or erased into the container and
// renumbers when a number came or went. Nothing when no mesh was touched.
void updateMatteContainer();
// The repair pass: every mesh of the drawing is listed and numbered.
void relistMatten();
