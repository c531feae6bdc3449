#pragma once
// The position the position manager shows: its shape, segment labels and placements stand out in
// colours of their own.
#include "db/AcDbObjectId.h"

class AcDbEntity;
class AcGiWorldDraw;

// Of the shape and its segment labels.
inline constexpr int kShownShapeColour = 160;
// Of its placed bars and placed special shapes.
inline constexpr int kShownPlacementColour = 4;

// False for the null id and without the data module's service.
bool isShownPosition(AcDbObjectId shapeId);
// Draws in the entity's layer, line weight and colour, or in the shown colour while the position
// manager shows the shape the entity belongs to.
void setPositionTraits(AcGiWorldDraw* worldDraw, const AcDbEntity& entity, AcDbObjectId shapeId, int shownColour);
