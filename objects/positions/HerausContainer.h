#pragma once
// The position container of the working drawing, "QZTR_KOBAR"/"HERAUSCONTAINER", as the module's
// objects and reactors register their shapes in it.
#include "db/AcDbObjectId.h"

// Created with the dictionary on first use; null without a working drawing or when a dictionary
// cannot be opened.
AcDbObjectId getHerausContainerId();
// False when the container cannot be opened.
bool appendToHerausContainer(AcDbObjectId shapeId);
bool removeFromHerausContainer(AcDbObjectId shapeId);
bool isInHerausContainer(AcDbObjectId shapeId);
