#pragma once
// The placed bars of a bar shape.
#include "db/AcDbObjectId.h"
#include "rx/AcArray.h"

AcDbObjectIdArray placedBarsOf(AcDbObjectId shapeId);
