#pragma once
// The mesh container of the working drawing ("QZTR_KOBAR"/"MATTECONTAINER") as the commands, the
// command-end pass and the lists reach it, and the numbering of the meshes along it. The mesh lists
// show what it holds: each change marks them to be drawn anew (updateMatteListe).
#include "db/AcDbObjectId.h"

class AcDbDatabase;

// Created with its dictionary when missing: for commands, which place meshes. Null without a
// working drawing or when a dictionary cannot be opened for write.
AcDbObjectId getMatteContainerId();
// The drawing's container, never created: for drawing and reading. Null when there is none.
AcDbObjectId findMatteContainerId(AcDbDatabase* database);

// With update, the numbers are redone when needed and the mesh lists marked. The answer is that of
// the container's appendMatte / removeMatte; false when the container cannot be opened.
bool appendMatteToContainer(AcDbObjectId meshId, bool update);
bool removeMatteFromContainer(AcDbObjectId meshId, bool update);

// Each mesh goes back to its sorted place (a mesh that is no longer a sheet of a layout is only
// taken out); the numbers are redone when one came or went, and the mesh lists marked.
void resortMatteInContainer(const AcDbObjectIdArray& meshIds);

// Numbers the working drawing's meshes along the container.
void updateMatteNumbers();
// The meshes in container order: equal sheets share a number, numbers count up from 1. Only
// meshes whose number changes are written (the graphics kept of their markers follow them).
void renumberMatten(const AcDbObjectIdArray& meshes);
// Every mesh list of the working drawing toggles its update flag, which marks it to be drawn anew.
void updateMatteListe();
// The command-end pass: works the meshes the command changed or erased into the container,
// renumbers when a number came or went and marks the mesh lists. Nothing when no mesh was touched.
void updateMatteContainer();
// The repair pass: every mesh of the drawing is listed and numbered, and the mesh lists marked.
void relistMatten();
