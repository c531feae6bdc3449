#pragma once
// The position the position manager shows: its shape, segment labels and placements stand out in
// colours of their own.
#include "db/AcDbObjectId.h"

// Of the shape and its segment labels.
inline constexpr int kShownShapeColour = 160;
// Of its placed bars and placed special shapes.
inline constexpr int kShownPlacementColour = 4;

// False for the null id and without the data module's service.
bool isShownPosition(AcDbObjectId shapeId);
