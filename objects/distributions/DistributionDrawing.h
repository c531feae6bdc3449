#pragma once
// What the distributions draw alike: bar lines in the entity's traits, and points marked by circles
// of radius 0 on a layer of their own (they mark the ends of an extent and make the marker's and
// the label's base points part of what the distribution draws).
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3dArray.h"

class AcDbEntity;
class AcGiWorldDraw;
class QZTRAus;

// Colour 4 while the position manager shows the distribution's position.
void setDistributionTraits(AcGiWorldDraw* worldDraw, const QZTRAus& distribution);
void drawBarLines(AcGiWorldDraw* worldDraw, const AcGePoint3dArray& starts, const AcGePoint3dArray& ends);
// Bars seen in section as dots of the drawn diameter about their centres, in the distribution's
// traits: filled once placed, rings in previews and jigs.
void drawSectionDots(AcGiWorldDraw* worldDraw, const QZTRAus& distribution, const AcGePoint3dArray& centres,
                     double diameter);
void drawPointMarks(AcGiWorldDraw* worldDraw, const AcDbEntity& entity, AcDbObjectId layerId,
                    const AcGePoint3dArray& points);
// The marker's base point and, with the label, the label's, on the distribution's layerDef; each
// only when it opens.
void drawDefinitionPoints(AcGiWorldDraw* worldDraw, const QZTRAus& distribution, bool withMarker, bool withLabel);
