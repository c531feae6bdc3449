/*
 * Walks the entities of a layout's block and passes what they draw to a sink as groups of
 * primitives. For a paper layout, each viewport that shows its view opens a clipped group and has
 * model space drawn into it through a combined matrix; the sheet's own entities follow in a last,
 * unclipped group. The caller's LayerStyleCache is shared by all these passes, so it decides which
 * entities appear and opens a layer once however many viewports show it.
 */
#include "db/LayoutDrawing.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbLayout.h"
#include "db/AcDbLayoutManager.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbViewport.h"
#include "db/BlockEntities.h"
#include "db/SymbolName.h"

#include <cmath>

namespace {
constexpr double kClipArcStep = 0.1;

bool isShown(const AcDbEntity* entity, LayerStyleCache& layers)
{
    return entity->visibility() == AcDb::kVisible && layers.shows(entity->layerId());
}

// A viewport on a layer that is not plottable still plots its view; only its border stays off
// the paper.
bool showsView(const AcDbViewport* viewport, LayerStyleCache& layers)
{
    // The layer is asked about the screen whatever the picture's kind, which leaves the plottable
    // flag out while an off or frozen layer still hides the view.
    return viewport->isOn() && viewport->visibility() == AcDb::kVisible &&
           layers.style(viewport->layerId()).shows(PictureKind::kScreen);
}

// Model coordinates to paper coordinates through a viewport: the view target at the origin, the
// view turned by the twist, the view centre brought to the viewport's centre at its scale.
AcGeMatrix3d modelToPaper(const AcDbViewport* viewport)
{
    const AcGePoint2d viewCenter = viewport->viewCenter();
    // The product applies from right to left. With target at the origin, no twist, view centre
    // (10,5), scale 0.5 and viewport centre (100,50), model point (14,5) becomes (4,0), then
    // (2,0), then (102,50).
    return AcGeMatrix3d::translation(viewport->centerPoint().asVector()) *
           AcGeMatrix3d::scaling(viewport->customScale()) *
           AcGeMatrix3d::translation(AcGeVector3d(-viewCenter.x, -viewCenter.y, 0.0)) *
           AcGeMatrix3d::rotation(viewport->twistAngle(), AcGeVector3d::kZAxis) *
           AcGeMatrix3d::translation(-viewport->viewTarget().asVector());
}

// The boundary is in paper coordinates. The viewport's rectangle is used when clipping is off, the
// clip entity does not open as a polyline, or it yields fewer than three points.
std::vector<AcGePoint2d> clipBoundary(const AcDbViewport* viewport)
{
    std::vector<AcGePoint2d> boundary;
    AcDbObjectPointer<AcDbPolyline> clip;
    if (viewport->isNonRectClipOn() && clip.open(viewport->nonRectClipEntityId(), AcDb::kForRead) == Acad::eOk) {
        double end = 0.0;
        // The end parameter of a polyline equals its number of segments; should the call leave it
        // at 0, the loop is skipped and the rectangle is used.
        clip->getEndParam(end);
        for (unsigned int segment = 0; segment < static_cast<unsigned int>(end); ++segment) {
            double bulge = 0.0;
            // A bulge is the tangent of a quarter of the arc's angle, so four times its arctangent
            // gives the angle back. A bulge of 1 is a half circle: 3.1416 / 0.1 rounds up to 32
            // chords.
            clip->getBulgeAt(segment, bulge);
            // Arcs are followed by chords of at most kClipArcStep radians.
            const int steps = clip->segType(segment) == AcDbPolyline::kArc
                                  ? static_cast<int>(std::ceil(std::fabs(4.0 * std::atan(bulge)) / kClipArcStep))
                                  : 1;
            // Parameters run from the segment's start up to but not including its end, since the
            // next segment begins with that point; this avoids doubled points.
            for (int k = 0; k < steps; ++k) {
                AcGePoint3d point;
                clip->getPointAtParam(segment + static_cast<double>(k) / steps, point);
                boundary.emplace_back(point.x, point.y);
            }
        }
        if (boundary.size() >= 3)
            return boundary;
        // Points of a degenerate clip must go before the rectangle's corners are added.
        boundary.clear();
    }
    const AcGePoint3d center = viewport->centerPoint();
    const double halfWidth = 0.5 * viewport->width();
    const double halfHeight = 0.5 * viewport->height();
    boundary.emplace_back(center.x - halfWidth, center.y - halfHeight);
    boundary.emplace_back(center.x + halfWidth, center.y - halfHeight);
    boundary.emplace_back(center.x + halfWidth, center.y + halfHeight);
    boundary.emplace_back(center.x - halfWidth, center.y + halfHeight);
    return boundary;
}

std::vector<AcGePoint2d> transformed(std::vector<AcGePoint2d> points, const AcGeMatrix3d& transform)
{
    if (transform.isEqualTo(AcGeMatrix3d::kIdentity))
        return points;
    for (AcGePoint2d& point : points) {
        const AcGePoint3d moved = transform * AcGePoint3d(point.x, point.y, 0.0);
        point.set(moved.x, moved.y);
    }
    return points;
}
} // namespace

// The returned reference stays valid as more layers are cached, because a map does not move its
// elements. A layer that cannot be opened is cached with the default style, and later changes to a
// layer are not noticed by the same cache.
const SvgLayerStyle& LayerStyleCache::style(const AcDbObjectId& layerId)
{
    auto found = styles_.find(layerId);
    if (found != styles_.end())
        return found->second;
    SvgLayerStyle style;
    AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForRead);
    if (layer.openStatus() == Acad::eOk) {
        style.color = layer->color().entityColor();
        style.lineWeight = layer->lineWeight();
        style.isVisible = !layer->isOff() && !layer->isFrozen();
        style.isPlottable = layer->isPlottable();
    }
    return styles_.emplace(layerId, style).first->second;
}

AcDbObjectId layoutBlockNamed(AcDbDatabase* database, const ACHAR* layoutName, bool& isModel)
{
    isModel = layoutName == nullptr || *layoutName == L'\0' || isSameSymbolName(layoutName, L"Model");
    if (isModel)
        return database->rootObjectId(AcDbDatabase::kModelSpace);
    AcDbObjectPointer<AcDbLayout> layout(acdbLayoutManager()->findLayoutNamed(layoutName, database), AcDb::kForRead);
    return layout.openStatus() == Acad::eOk ? layout->getBlockTableRecordId() : AcDbObjectId::kNull;
}

void drawShownEntities(AcDbDatabase* database, AcDbObjectId blockId, const AcGeMatrix3d& transform,
                       LayerStyleCache& layers, const PrimitiveRecorder::Sink& sink)
{
    // Each call has its own recorder, so no transform carries over from one viewport to the next.
    PrimitiveRecorder recorder(sink);
    recorder.setLayerZeroId(database->layerZero());
    recorder.pushModelTransform(transform);
    forEachBlockEntity(blockId, AcDb::kForRead, [&](AcDbEntity* entity) {
        if (isShown(entity, layers))
            recorder.draw(entity);
    });
}

void drawLayoutPicture(AcDbDatabase* database, AcDbObjectId blockId, bool isModel, const AcGeMatrix3d& toOutput,
                       LayerStyleCache& layers, const LayoutPictureSink& sink)
{
    if (!isModel) {
        const AcDbObjectId modelId = database->rootObjectId(AcDbDatabase::kModelSpace);
        forEachBlockEntity(blockId, AcDb::kForRead, [&](AcDbEntity* entity) {
            const AcDbViewport* viewport = AcDbViewport::cast(entity);
            if (viewport == nullptr || !showsView(viewport, layers))
                return;
            // The boundary is already in paper coordinates and needs only toOutput, while the
            // model's entities must pass through modelToPaper first.
            sink.beginGroup(transformed(clipBoundary(viewport), toOutput));
            drawShownEntities(database, modelId, toOutput * modelToPaper(viewport), layers, sink.add);
        });
    }
    // An empty boundary ends the last viewport's clipping. Coming last puts the sheet's entities
    // over the views.
    sink.beginGroup({});
    drawShownEntities(database, blockId, toOutput, layers, sink.add);
}
