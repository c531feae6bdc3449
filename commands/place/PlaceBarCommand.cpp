// POSPLACED: a position drawn again elsewhere as a placed bar, or a special shape in one of its
// views, dragged into place and listed by its shape's link reactor.
#include "KOBAR_PlaceJigs.h"
#include "KOBAR_ViewDlg.h"
#include "PlaceCommands.h"
#include "PlaceModuleState.h"
#include "PlaceTexts.h"

#include "CommandInput.h"
#include "GeometryHelpers.h"
#include "PlacedBarLinks.h"
#include "QZTRDivHeraus.h"
#include "QZTRDivVerlegt.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosVerlegt.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acedApplication.h"
#include "ed/acedInput.h"
#include "ge/AcGeMatrix3d.h"

#include <memory>

namespace {

constexpr int kShapePrompt = 12;
constexpr int kNotAShapeNote = 13;
constexpr int kReferencePrompt = 14;
constexpr int kDragPrompt = 15;
constexpr int kNotLinkedNote = 44;
constexpr int kLayerDefinition = 1;
constexpr int kLayerMark = 2;
constexpr int kLayerPlacedBar = 22;
constexpr Adesk::UInt16 kColourByLayer = 256;

enum class ShapeKind { Position, SpecialShape };

struct ShapePick {
    // Null when the user ended the pick; kind then only holds its default, so test id first.
    AcDbObjectId id;
    ShapeKind kind = ShapeKind::Position;
};

// An entity that does not open is treated like one of the wrong class: the note is printed and the
// pick repeats. Only a result other than Picked ends the loop.
ShapePick pickPosHeraus(KOBAR_ArxService& service)
{
    const CommandPrompt prompt = placePrompt(service, kShapePrompt);
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt);
        if (pick.result != EntityPick::Result::Picked)
            return {};
        AcDbEntityPointer entity(pick.id, AcDb::kForRead);
        if (entity.openStatus() == Acad::eOk && entity->isKindOf(QZTRPosHeraus::desc()))
            return {pick.id, ShapeKind::Position};
        if (entity.openStatus() == Acad::eOk && entity->isKindOf(QZTRDivHeraus::desc()))
            return {pick.id, ShapeKind::SpecialShape};
        printPlaceText(service, kNotAShapeNote);
    }
}

// The layers, colour and drawing space every placed object takes.
template <class Placed> void initialisePlaced(KOBAR_ArxService& service, Placed& placed)
{
    // The drawing space is set before its data is fetched.
    placed.setDrawSpace(service.activeDrawSpaceId());
    placed.getDrawSpaceData();
    placed.setLayerDef(service.getLayerId(kLayerDefinition));
    placed.setLayerMark(service.getLayerId(kLayerMark));
    placed.setLayer(service.getLayerId(kLayerPlacedBar));
    placed.setColorIndex(kColourByLayer);
    placed.setMemo(L"");
    placed.setGrid(0);
}

// A copy of the position's bar where the position lies; a closed stirrup without its hook legs.
std::unique_ptr<QZTRPosVerlegt> newPlacedBar(KOBAR_ArxService& service, const QZTRPosHeraus& position,
                                             AcDbObjectId positionId)
{
    auto placed = std::make_unique<QZTRPosVerlegt>();
    initialisePlaced(service, *placed);
    const int count = static_cast<int>(position.numVerts());
    AcGePoint3d firstBend;
    AcGePoint3d lastBend;
    // The points read below have indices 2 and count - 3. From six vertices on they are distinct
    // and lie between the two vertices replaced at either end.
    const bool closed = position.isPosClosed() && count >= 6;
    if (closed) {
        position.getPointAt(2, firstBend);
        position.getPointAt(static_cast<unsigned>(count - 3), lastBend);
    }
    for (int i = 0; i < count; ++i) {
        AcGePoint3d point;
        double bulge = 0.0;
        position.getPointAt(static_cast<unsigned>(i), point);
        position.getBulgeAt(static_cast<unsigned>(i), bulge);
        // The legs are collapsed, not removed: with eight vertices, 0 and 1 take point 2, and 6
        // and 7 take point 5. The placed bar thus keeps the position's vertex count and its bulges
        // by index.
        if (closed && i < 2)
            point = firstBend;
        else if (closed && i >= count - 2)
            point = lastBend;
        placed->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(point.x, point.y), bulge, -1.0, -1.0);
    }
    placed->setBasePoint(position.basePoint());
    placed->setPosHeraus(positionId);
    placed->setShowBending(static_cast<Adesk::UInt16>(service.getIntData(L"showBending")));
    placed->setXAxis(position.xAxis());
    placed->setYAxis(position.yAxis());
    return placed;
}

// The user gives the reference point first, then drags a copy of the bar by it. The copy belongs
// to this method until appendPlacedBar takes it over, so an abandoned point or drag leaves no
// placed bar behind.
void placePosition(KOBAR_ArxService& service, AcDbObjectId positionId)
{
    ads_point answer;
    if (acedGetPoint(nullptr, placePrompt(service, kReferencePrompt).text, answer) != RTNORM)
        return;
    // acedGetPoint answers in the current user coordinate system, while entity geometry is held in
    // world coordinates.
    const AcGePoint3d reference = ucsToWcs(AcGePoint3d(answer[0], answer[1], answer[2]));
    std::unique_ptr<QZTRPosVerlegt> placed;
    {
        // The position is closed again before the drag starts; newPlacedBar copies what it needs
        // while it is open.
        AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForRead);
        if (position.openStatus() != Acad::eOk)
            return;
        placed = newPlacedBar(service, *position.object(), positionId);
    }
    KOBAR_CreatePlaceJig jig(placed.get(), reference);
    if (jig.dragPlaceJig(placePrompt(service, kDragPrompt).text))
        appendPlacedBar(service, std::move(placed), positionId, {kPlaceTextGroup, kNotLinkedNote});
}

// Shows the view dialog, builds the outline of the chosen view and lets the user drag it.
// Cancelling the dialog or the drag adds nothing to the drawing.
void placeSpecialShape(KOBAR_ArxService& service, AcDbObjectId shapeId)
{
    KOBAR_ViewDlg dialog(service, CWnd::FromHandle(adsw_acadMainWnd()));
    {
        // The shape is open just long enough to read its views, so it is not held open while the
        // modal dialog runs.
        AcDbObjectPointer<QZTRDivHeraus> shape(shapeId, AcDb::kForRead);
        if (shape.openStatus() != Acad::eOk)
            return;
        dialog.offeredViews = shape->viewTypes();
    }
    {
        PlaceModuleResources resources;
        if (dialog.DoModal() != IDOK)
            return;
    }
    auto placed = std::make_unique<QZTRDivVerlegt>();
    AcGePoint3d basePoint;
    {
        // Opened a second time after the dialog, and tested again, since the first pointer has
        // been closed.
        AcDbObjectPointer<QZTRDivHeraus> shape(shapeId, AcDb::kForRead);
        if (shape.openStatus() != Acad::eOk)
            return;
        basePoint = shape->basePoint();
        AcGePoint3dArray points;
        AcGeDoubleArray bulges;
        // Fills points and bulges for the one view the dialog left in view.
        shape->getPolyData(dialog.view, points, bulges);
        initialisePlaced(service, *placed);
        // The bulge list may be shorter than the point list; a vertex without an entry gets a
        // straight segment. With four points and three bulges, the last vertex takes 0.
        for (int i = 0; i < points.length(); ++i)
            placed->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(points[i].x, points[i].y),
                                i < bulges.length() ? bulges[i] : 0.0, -1.0, -1.0);
        placed->setDivHeraus(shapeId);
        placed->setView(static_cast<Adesk::UInt8>(dialog.view));
    }
    // Turns the outline by the rotation of the user coordinate system. The turn is about the base
    // point, which therefore stays put and can serve the jig as its reference.
    placed->transformBy(AcGeMatrix3d::rotation(service.getUCSRotation(), AcGeVector3d::kZAxis, basePoint));
    KOBAR_SpecialPlaceJig jig(placed.get(), basePoint);
    // Ownership moves on only after a completed drag; otherwise the unique_ptr deletes the shape
    // on return.
    if (jig.dragPlaceJig(placePrompt(service, kDragPrompt).text))
        appendPlacedSpecialBar(service, std::move(placed), shapeId, {kPlaceTextGroup, kNotLinkedNote});
}

// Both kinds share one pick, and the kind found there selects the routine, as a position needs a
// reference point and a special shape needs a view.
void placeBar(KOBAR_ArxService& service)
{
    const ShapePick pick = pickPosHeraus(service);
    if (pick.id.isNull())
        return;
    if (pick.kind == ShapeKind::Position)
        placePosition(service, pick.id);
    else
        placeSpecialShape(service, pick.id);
}

} // namespace

void placeBarCommand()
{
    withPlaceService<placeBar>();
}
