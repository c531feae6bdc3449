#include "PositionCreation.h"

#include "CreateTexts.h"
#include "KOBAR_CreateDlg.h"
#include "KOBAR_CreateJig.h"
#include "ShapeLabelPlacement.h"
#include "PlacedBarLinks.h"

#include "DrawingScale.h"
#include "LongestBar.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosLaenge.h"
#include "QZTRPosVerlegt.h"
#include "SegmentLengthTypes.h"

#include "GeometryHelpers.h"
#include "ModelSpace.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbExtents.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"

#include <memory>

namespace {

constexpr int kShapeJigPrompt = 8;
constexpr int kPlacedBarNotLinked = 47;
// Layers and styles of the service by number.
constexpr int kLayerDefinition = 1;
constexpr int kLayerMark = 2;
constexpr int kLayerPosition = 15;
constexpr int kLayerSegmentLabel = 16;
constexpr int kLayerPlacedBar = 22;
constexpr int kStyleSegmentLabel = 5;
constexpr Adesk::UInt16 kColourByLayer = 256;
// Of a ring stirrup: the overlap's label and the label of the segment it enters by.
constexpr int kRingOverlapSegment = 2;
constexpr int kRingEntrySegment = 3;

// Geometry longer than any bar built is no bar: nothing is made of it.
bool refusesBar(KOBAR_ArxService& service, const ShapeVertices& vertices)
{
    AcDbPolyline bar;
    vertices.addTo(bar, AcGeVector2d());
    return refusesBarLength(barLengthAlong(bar, validDrawingUnit(service.getDrawingUnit())), true);
}

AcGePoint3d minimumPoint(const AcDbEntity& entity)
{
    AcDbExtents extents;
    entity.getGeomExtents(extents);
    return extents.minPoint();
}

// Where the user wants the shape drawn: the displacement from the drawn geometry. Nothing when
// the drag was cancelled.
std::optional<AcGeVector2d> dragShape(KOBAR_ArxService& service, const ShapeVertices& vertices)
{
    AcDbPolyline userOutline;
    for (int i = 0; i < vertices.points.length(); ++i) {
        const AcGePoint3d user = wcsToUcs(AcGePoint3d(vertices.points[i].x, vertices.points[i].y, 0.0));
        userOutline.addVertexAt(userOutline.numVerts(), AcGePoint2d(user.x, user.y), vertices.bulges[i]);
    }
    const AcGePoint3d basePoint = ucsToWcs(minimumPoint(userOutline));
    KOBAR_CreateJig jig(vertices, basePoint, service.getLayerColor(service.getLayerId(kLayerPosition)));
    if (!jig.doIt(service.getCommandText(kCreateTextGroup, kShapeJigPrompt)))
        return std::nullopt;
    const AcGeVector3d moved = jig.currentPoint() - basePoint;
    return AcGeVector2d(moved.x, moved.y);
}

void addSegmentLabels(KOBAR_ArxService& service, QZTRPosHeraus& position, int ringOverlap)
{
    const bool ring = position.posType() == kPosTypeCircleBar;
    for (int i = 0; i + 1 < static_cast<int>(position.numVerts()); ++i) {
        auto label = std::make_unique<QZTRPosLaenge>();
        if (ring && i == kRingOverlapSegment) {
            label->setLenType(kLenTypeCircleOverlap);
            label->setStartLength(ringOverlap);
        } else if (ring && i == kRingEntrySegment) {
            label->setLenType(kLenTypeCircleEntry);
        } else {
            label->setLenType(kLenTypeFixed);
        }
        label->setIndex(static_cast<Adesk::Int16>(i));
        // The place the label computes for itself, as it does again whenever the drawing is read:
        // the middle of its segment, the ring's top for the overlap, the ring's entry.
        label->calculatePosition(position);
        label->setLayer(service.getLayerId(kLayerSegmentLabel));
        label->setColorIndex(kColourByLayer);
        label->setStyleLaenge(service.getStyleId(kStyleSegmentLabel));
        label->setPosHeraus(position.objectId());
        label->setTextSide(static_cast<Adesk::Int16>(position.getSideOnIndex(i)));
        AcDbObjectId labelId;
        if (appendToModelSpace(labelId, label.get(), true)) {
            label.release();
            position.addPosLaenge(labelId);
        }
    }
}

void buildShape(KOBAR_ArxService& service, QZTRPosHeraus& shape, const ShapeVertices& vertices,
                const AcGeVector2d& displacement, SourceKind kind, const KOBAR_CreateDlg& dialog)
{
    shape.setDrawSpace(service.activeDrawSpaceId());
    shape.getDrawSpaceData();
    vertices.addTo(shape, displacement);
    shape.setPosType(kind == SourceKind::Circle ? kPosTypeCircleBar : kPosTypeBar);
    shape.setClosed(false);
    shape.setLayer(service.getLayerId(kLayerPosition));
    shape.setColorIndex(kColourByLayer);
    shape.setNumber(dialog.number);
    shape.setDiameter(static_cast<Adesk::UInt16>(dialog.diameter));
    shape.setGrid(static_cast<Adesk::UInt16>(dialog.spacing));
    shape.setMulti(static_cast<Adesk::UInt16>(dialog.multiplier));
    shape.setDeltaType(static_cast<Adesk::Int16>(dialog.deltaType));
    shape.setBasePoint(minimumPoint(shape));
    if (vertices.closed || kind == SourceKind::Circle) {
        setStirrupHooks(service, shape);
    } else {
        shape.setFirstHook(kHookNone);
        shape.setSecondHook(kHookNone);
    }
}

std::unique_ptr<QZTRPosVerlegt> newPlacedBar(KOBAR_ArxService& service, const ShapeVertices& vertices,
                                             AcDbObjectId positionId)
{
    auto placed = std::make_unique<QZTRPosVerlegt>();
    placed->setDrawSpace(service.activeDrawSpaceId());
    placed->getDrawSpaceData();
    vertices.addTo(*placed, AcGeVector2d());
    placed->setLayer(service.getLayerId(kLayerPlacedBar));
    placed->setLayerDef(service.getLayerId(kLayerDefinition));
    placed->setLayerMark(service.getLayerId(kLayerMark));
    placed->setColorIndex(kColourByLayer);
    placed->setBasePoint(minimumPoint(*placed));
    placed->setPosHeraus(positionId);
    placed->setMemo(L"");
    placed->setGrid(0);
    placed->calculateFirstHook();
    placed->calculateSecondHook();
    placed->setShowBending(static_cast<Adesk::UInt16>(service.getIntData(L"showBending")));
    return placed;
}

void erasePosition(AcDbObjectId positionId)
{
    AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForWrite);
    if (position.openStatus() == Acad::eOk)
        position->erase();
}

} // namespace

void setStirrupHooks(KOBAR_ArxService& service, QZTRPosHeraus& position)
{
    const auto mode = static_cast<Adesk::UInt8>(service.getIntData(L"hookLengthStirrup"));
    position.setFirstMode(mode);
    position.setSecondMode(mode);
    const auto angle = static_cast<Adesk::Int16>(service.getIntData(L"hookAngleStirrup"));
    position.setFirstHook(angle);
    position.setSecondHook(angle);
    const int n = static_cast<int>(position.numVerts());
    AcGePoint3d v2, v3, last, beforeLast;
    position.getPointAt(2, v2);
    position.getPointAt(3, v3);
    position.getPointAt(static_cast<unsigned int>(n - 3), last);
    position.getPointAt(static_cast<unsigned int>(n - 4), beforeLast);
    const AcGeVector3d backwards = (v2 - v3).normal();
    const AcGeVector3d forwards = (last - beforeLast).normal();
    const double turn = backwards.angleTo(forwards, AcGeVector3d::kZAxis);
    const Adesk::Int16 direction = turn > kKobarPi ? -1 : 1;
    position.setFirstDir(direction);
    position.setSecondDir(direction);
    position.calculateFirstHook();
    position.calculateSecondHook();
}

bool createPositionFromGeometry(KOBAR_ArxService& service, AcDbObjectId sourceId, SourceKind kind,
                                const KOBAR_CreateDlg& dialog)
{
    const std::optional<ShapeVertices> vertices =
        readShapeVertices(sourceId, kind, dialog.ringOverlap, service.getDrawingUnit());
    if (!vertices || refusesBar(service, *vertices))
        return false;
    AcGeVector2d displacement;
    if (dialog.noPlacedBar == 0) {
        const std::optional<AcGeVector2d> dragged = dragShape(service, *vertices);
        if (!dragged)
            return false;
        displacement = *dragged;
    }

    AcDbObjectId positionId;
    {
        AcDbObjectPointer<QZTRPosHeraus> position;
        position.create();
        buildShape(service, *position.object(), *vertices, displacement, kind, dialog);
        if (!appendToModelSpace(positionId, position.object(), false))
            return false;
        addSegmentLabels(service, *position.object(), dialog.ringOverlap);
        position->addNewReactor();
        position->addToContainer();
        position->createRealPoly();
    }

    const AcDbObjectId labelId = placeShapeLabel(service, positionId);
    if (labelId.isNull()) {
        erasePosition(positionId);
        return false;
    }
    if (AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForWrite); position.openStatus() == Acad::eOk)
        position->setBezHeraus(labelId);

    if (dialog.noPlacedBar == 0)
        appendPlacedBar(service, newPlacedBar(service, *vertices, positionId), positionId,
                        {kCreateTextGroup, kPlacedBarNotLinked});
    return true;
}
