#include "DistributionDrawing.h"

#include "DistributionMarkers.h"
#include "QZTRAus.h"
#include "ShownPosition.h"

#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"

namespace {

constexpr Adesk::UInt16 kColourByLayer = 256;

} // namespace

void setDistributionTraits(AcGiWorldDraw* worldDraw, const QZTRAus& distribution)
{
    setPositionTraits(worldDraw, distribution, distribution.posHeraus(), kShownPlacementColour);
}

void drawBarLines(AcGiWorldDraw* worldDraw, const AcGePoint3dArray& starts, const AcGePoint3dArray& ends)
{
    for (int i = 0; i < starts.length() && i < ends.length(); ++i) {
        const AcGePoint3d bar[2] = {starts[i], ends[i]};
        worldDraw->geometry().polyline(2, bar);
    }
}

void drawSectionDots(AcGiWorldDraw* worldDraw, const QZTRAus& distribution, const AcGePoint3dArray& centres,
                     double diameter)
{
    setDistributionTraits(worldDraw, distribution);
    worldDraw->subEntityTraits().setFillType(distribution.objectId().isNull() ? kAcGiFillNever : kAcGiFillAlways);
    for (const AcGePoint3d& centre : centres)
        worldDraw->geometry().circle(centre, diameter / 2.0, AcGeVector3d::kZAxis);
}

void drawPointMarks(AcGiWorldDraw* worldDraw, const AcDbEntity& entity, AcDbObjectId layerId,
                    const AcGePoint3dArray& points)
{
    AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
    traits.setLayer(layerId);
    traits.setColor(kColourByLayer);
    traits.setLineWeight(entity.lineWeight());
    for (const AcGePoint3d& point : points)
        worldDraw->geometry().circle(point, 0.0, AcGeVector3d::kZAxis);
}

void drawDefinitionPoints(AcGiWorldDraw* worldDraw, const QZTRAus& distribution, bool withMarker, bool withLabel)
{
    AcGePoint3dArray points;
    AcGePoint3d point;
    if (withMarker && markBasePoint(distribution.mark(), point))
        points.append(point);
    if (withLabel && labelBasePoint(labelOfMark(distribution.mark()), point))
        points.append(point);
    if (!points.isEmpty())
        drawPointMarks(worldDraw, distribution, distribution.layerDef(), points);
}
