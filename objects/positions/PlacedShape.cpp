#include "PlacedShape.h"

#include "DistributionMarkers.h"
#include "DrawSpaceData.h"
#include "ObjectsService.h"
#include "OldReactorEntries.h"
#include "ShownPosition.h"

#include "CommandNames.h"

#include "gi/AcGiSubEntityTraits.h"
#include "db/resbuf.h"
#include "gi/AcGiWorldDraw.h"

namespace {

// The service's layers that placements of the first versions take.
constexpr int kLayerPlacement = 1;
constexpr int kLayerMarker = 2;

} // namespace

PlacedShape::PlacedShape() = default;
PlacedShape::~PlacedShape() = default;

AcDbObjectId PlacedShape::layerMark() const
{
    assertReadEnabled();
    return layerMark_;
}

Acad::ErrorStatus PlacedShape::setLayerMark(AcDbObjectId layerId)
{
    assertWriteEnabled();
    layerMark_ = layerId;
    return Acad::eOk;
}

AcDbObjectId PlacedShape::layerDef() const
{
    assertReadEnabled();
    return layerDef_;
}

Acad::ErrorStatus PlacedShape::setLayerDef(AcDbObjectId layerId)
{
    assertWriteEnabled();
    layerDef_ = layerId;
    return Acad::eOk;
}

Adesk::UInt16 PlacedShape::grid() const
{
    assertReadEnabled();
    return grid_;
}

Acad::ErrorStatus PlacedShape::setGrid(Adesk::UInt16 grid)
{
    assertWriteEnabled();
    grid_ = grid;
    return Acad::eOk;
}

AcDbObjectId PlacedShape::mark() const
{
    assertReadEnabled();
    return mark_;
}

Acad::ErrorStatus PlacedShape::setMark(AcDbObjectId markId)
{
    assertWriteEnabled();
    mark_ = markId;
    return Acad::eOk;
}

Adesk::UInt32 PlacedShape::total() const
{
    assertReadEnabled();
    return total_;
}

Acad::ErrorStatus PlacedShape::setTotal(Adesk::UInt32 total)
{
    assertWriteEnabled();
    total_ = total;
    return Acad::eOk;
}

ACHAR* PlacedShape::memo() const
{
    assertReadEnabled();
    ACHAR* copy = nullptr;
    acutNewString(memo_, copy);
    return copy;
}

Acad::ErrorStatus PlacedShape::setMemo(const ACHAR* memo)
{
    assertWriteEnabled();
    memo_ = memo != nullptr ? memo : L"";
    return Acad::eOk;
}

Adesk::UInt32 PlacedShape::pieces() const
{
    assertReadEnabled();
    return pieces_;
}

Acad::ErrorStatus PlacedShape::setPieces(Adesk::UInt32 pieces)
{
    assertWriteEnabled();
    pieces_ = pieces;
    return Acad::eOk;
}

AcGePoint3d PlacedShape::basePoint() const
{
    assertReadEnabled();
    return basePoint_;
}

Acad::ErrorStatus PlacedShape::setBasePoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    basePoint_ = point;
    return Acad::eOk;
}

AcGeVector3d PlacedShape::xAxis() const
{
    assertReadEnabled();
    return xAxis_;
}

Acad::ErrorStatus PlacedShape::setXAxis(const AcGeVector3d& axis)
{
    assertWriteEnabled();
    xAxis_ = axis;
    return Acad::eOk;
}

AcGeVector3d PlacedShape::yAxis() const
{
    assertReadEnabled();
    return yAxis_;
}

Acad::ErrorStatus PlacedShape::setYAxis(const AcGeVector3d& axis)
{
    assertWriteEnabled();
    yAxis_ = axis;
    return Acad::eOk;
}

Adesk::UInt16 PlacedShape::scale() const
{
    assertReadEnabled();
    return scale_;
}

Acad::ErrorStatus PlacedShape::setScale(Adesk::UInt16 scale)
{
    assertWriteEnabled();
    scale_ = scale;
    return Acad::eOk;
}

Adesk::UInt16 PlacedShape::unit() const
{
    assertReadEnabled();
    return unit_;
}

Acad::ErrorStatus PlacedShape::setUnit(Adesk::UInt16 unit)
{
    assertWriteEnabled();
    unit_ = unit;
    return Acad::eOk;
}

double PlacedShape::rotation() const
{
    assertReadEnabled();
    return rotation_;
}

Acad::ErrorStatus PlacedShape::setRotation(double rotation)
{
    assertWriteEnabled();
    rotation_ = rotation;
    return Acad::eOk;
}

AcDbObjectId PlacedShape::drawSpace() const
{
    assertReadEnabled();
    return drawSpace_;
}

Acad::ErrorStatus PlacedShape::setDrawSpace(AcDbObjectId drawSpaceId)
{
    assertWriteEnabled();
    drawSpace_ = drawSpaceId;
    return Acad::eOk;
}

void PlacedShape::getDrawSpaceData()
{
    takeDrawSpaceData(*this);
}

// --- The marker

AcDbObjectId PlacedShape::getBezVerlegt() const
{
    return labelOfMark(mark());
}

AcGePoint3d PlacedShape::getMarkPoint() const
{
    return PlacementMarker::getMarkPoint(mark());
}

int PlacedShape::getSelectMode() const
{
    return markSelectMode(dragOrigin_.selfId(*this), mark());
}

int PlacedShape::getTransformMode() const
{
    return PlacementMarker::getTransformMode(dragOrigin_.selfId(*this), mark());
}

void PlacedShape::transformKobar(const AcGeMatrix3d& matrix, int mode)
{
    placementMarker_.transformKobar(*this, dragOrigin_.selfId(*this), mark(), matrix, mode);
}

void PlacedShape::transformMark(const AcGeMatrix3d& matrix, int markMode)
{
    placementMarker_.transformMark(*this, mark(), matrix, markMode);
}

bool PlacedShape::createTempMark()
{
    return placementMarker_.createTempMark(*this, mark());
}

bool PlacedShape::isMoveAllowed() const
{
    return !isCommandGripScale() && !isCommandGripTransform();
}

void PlacedShape::unhighlightOrigin()
{
    dragOrigin_.hide(*this);
}

Acad::ErrorStatus PlacedShape::copyFrom(const AcRxObject* other)
{
    const Acad::ErrorStatus status = AcDbPolyline::copyFrom(other);
    if (status == Acad::eOk && other != nullptr && other->isKindOf(isA()))
        dragOrigin_.setSource(static_cast<const PlacedShape*>(other)->objectId());
    return status;
}

bool PlacedShape::beginDrawing(AcGiWorldDraw* worldDraw, AcDbObjectId shapeId)
{
    placementMarker_.drawTempMark(worldDraw);
    if (!dragOrigin_.draws(*this))
        return false;
    setPositionTraits(worldDraw, *this, shapeId, kShownPlacementColour);
    PlacementMarker::drawMarkDot(worldDraw, mark_, layerDef_);
    worldDraw->subEntityTraits().setLayer(layerId());
    return true;
}

void PlacedShape::dropOldReactor()
{
    removeOldReact(this);
}

void PlacedShape::takeSystemLayers()
{
    assertWriteEnabled();
    layerDef_ = serviceLayerId(kLayerPlacement);
    layerMark_ = serviceLayerId(kLayerMarker);
}
