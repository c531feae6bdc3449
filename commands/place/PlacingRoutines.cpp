/*
 * Creates construction lines and arcs in model space, lets the user trim their ends, asks for
 * points and sides, and ties distributions to positions. Entities pass between the functions as
 * object ids, and the trim routines let an entity close before they prompt or raise it in the draw
 * order. Creation with trim runs in a fixed order: append, trim the start, trim the end, and erase
 * the entity if either trim fails. A null id, -1 or false tells the caller to stop.
 */
#include "PlacingRoutines.h"

#include "PlaceTexts.h"
#include "TrimPointInput.h"

#include "DrawOrder.h"
#include "GeometryHelpers.h"
#include "KOBAR_SteelBars.h"
#include "ModelSpace.h"
#include "QZTRAusLinie.h"
#include "QZTRAusRand.h"
#include "QZTRAusRaster.h"
#include "QZTRAusSchnitt.h"
#include "QZTRAusSchnittSingle.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosLaenge.h"
#include "RealComparisons.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbArc.h"
#include "db/AcDbCircle.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "ed/acedInput.h"
#include "ge/AcGeLine3d.h"

#include <cmath>

namespace {

constexpr int kConstructionColourRow = 1;
constexpr int kNewStartPrompt = 6;
constexpr int kNewEndPrompt = 8;
constexpr int kSidePrompt = 9;
constexpr int kFirstPointPrompt = 4;
constexpr int kSecondPointPrompt = 5;
constexpr int kLayerDefinition = 1;
constexpr int kLayerMark = 2;
constexpr Adesk::UInt16 kColourByLayer = 256;
constexpr int kDefaultDiameter = 8;
constexpr int kDefaultGrid = 150;

AcGePoint3d toPoint(const ads_point point)
{
    return {point[0], point[1], point[2]};
}

// Lets the user move one end of the construction line along it, never onto the other end;
// false when the user cancelled.
bool trimLineEnd(KOBAR_ArxService& service, AcDbObjectId lineId, bool start)
{
    // The ends are copied out so that the line is closed again at the end of the block; held open
    // for reading, it could not be opened for writing below.
    AcGePoint3d from;
    AcGePoint3d other;
    {
        AcDbObjectPointer<AcDbLine> line(lineId, AcDb::kForRead);
        if (line.openStatus() != Acad::eOk)
            return false;
        from = start ? line->startPoint() : line->endPoint();
        other = start ? line->endPoint() : line->startPoint();
    }
    // An unbounded line, so an end can be lengthened as well as shortened. With ends (0,0) and
    // (10,0), a point shown at (-3,4) lands on (-3,0). A point within 1e-6 of the other end is
    // refused, as the line would have no length.
    const AcGeLine3d along(from, other);
    const TrimPoint shown = askTrimPoint(
        service, start ? kNewStartPrompt : kNewEndPrompt, from,
        [&](const AcGePoint3d& point) { return along.closestPointTo(point); },
        [&](const AcGePoint3d& point) { return point.distanceTo(other) < 1e-6; });
    if (shown.answer == TrimPoint::Answer::Moved) {
        {
            // The inner block closes the line, and so completes the change, before the draw order
            // is touched.
            AcDbObjectPointer<AcDbLine> line(lineId, AcDb::kForWrite);
            if (line.openStatus() != Acad::eOk)
                return false;
            start ? line->setStartPoint(shown.point) : line->setEndPoint(shown.point);
        }
        moveToTop(lineId);
    }
    // Keeping the end as it is counts as success; only a cancel makes the caller erase the line.
    return shown.answer != TrimPoint::Answer::Cancelled;
}

// Brings the angle from the -pi to pi range of atan2 into 0 to 2 pi, so that it can be compared
// with the angles of an arc: a point straight below the centre gives -pi/2, returned as 3 pi/2.
double angleOnCircle(const AcGePoint3d& centre, const AcGePoint3d& point)
{
    const AcGeVector3d direction = point - centre;
    const double angle = std::atan2(direction.y, direction.x);
    return angle < 0.0 ? angle + 2.0 * kKobarPi : angle;
}

// Lets the user move one end of the construction arc along its circle; false when the user
// cancelled. The end is compared with the other end as it is now (trimmed already or not), so
// that the two never meet and the arc never closes into a full circle.
bool trimArcEnd(KOBAR_ArxService& service, AcDbObjectId arcId, bool start, const AcGePoint2d& rubberBandFrom)
{
    AcGePoint3d centre;
    double radius = 0.0;
    double otherAngle = 0.0;
    {
        AcDbObjectPointer<AcDbArc> arc(arcId, AcDb::kForRead);
        if (arc.openStatus() != Acad::eOk)
            return false;
        centre = arc->center();
        radius = arc->radius();
        otherAngle = start ? arc->endAngle() : arc->startAngle();
    }
    const TrimPoint shown = askTrimPoint(
        service, start ? kNewStartPrompt : kNewEndPrompt, AcGePoint3d(rubberBandFrom.x, rubberBandFrom.y, 0.0),
        [&](const AcGePoint3d& point) {
            // Projects the point radially onto the circle: with the centre at the origin and
            // radius 5, (3,3) has the angle pi/4 and lands near (3.54,3.54). The distance from the
            // centre does not matter.
            const double angle = angleOnCircle(centre, point);
            return centre + AcGeVector3d(std::cos(angle), std::sin(angle), 0.0) * radius;
        },
        [&](const AcGePoint3d& point) { return isEqualDouble(angleOnCircle(centre, point), otherAngle); });
    if (shown.answer == TrimPoint::Answer::Moved) {
        {
            AcDbObjectPointer<AcDbArc> arc(arcId, AcDb::kForWrite);
            if (arc.openStatus() != Acad::eOk)
                return false;
            const double angle = angleOnCircle(centre, shown.point);
            start ? arc->setStartAngle(angle) : arc->setEndAngle(angle);
        }
        moveToTop(arcId);
    }
    return shown.answer != TrimPoint::Answer::Cancelled;
}

} // namespace

AcDbObjectId createConstructionArc(KOBAR_ArxService& service, const AcGeCircArc2d& arc, bool trim)
{
    const AcGePoint3d centre(arc.center().x, arc.center().y, 0.0);
    const double startAngle = angleOnCircle(centre, AcGePoint3d(arc.startPoint().x, arc.startPoint().y, 0.0));
    const double endAngle = angleOnCircle(centre, AcGePoint3d(arc.endPoint().x, arc.endPoint().y, 0.0));
    // An AcDbArc runs counter-clockwise from its start angle to its end angle, so a clockwise arc
    // has its angles swapped: one going from 90 down to 0 degrees is stored as 0 to 90. Unswapped,
    // it would cover the other three quarters of the circle.
    auto* construction = arc.isClockWise() ? new AcDbArc(centre, arc.radius(), endAngle, startAngle)
                                           : new AcDbArc(centre, arc.radius(), startAngle, endAngle);
    construction->setColorIndex(static_cast<Adesk::UInt16>(service.getColor(kConstructionColourRow)));
    AcDbObjectId arcId;
    if (!appendToModelSpace(arcId, construction, true)) {
        // The database did not take the arc, so it still belongs to this function. After a
        // successful append only the id is used.
        delete construction;
        return {};
    }
    // The start is trimmed first, and a cancel there skips the prompt for the end. Either failure
    // removes the arc from the drawing, so the caller has nothing to clean up.
    if (trim && !(trimArcEnd(service, arcId, true, arc.startPoint()) && trimArcEnd(service, arcId, false, arc.endPoint()))) {
        eraseEntity(arcId);
        return {};
    }
    return arcId;
}

AcDbObjectId appendConstructionLine(KOBAR_ArxService& service, const AcGePoint3d& start, const AcGePoint3d& end)
{
    auto* line = new AcDbLine(start, end);
    line->setColorIndex(static_cast<Adesk::UInt16>(service.getColor(kConstructionColourRow)));
    AcDbObjectId lineId;
    if (!appendToModelSpace(lineId, line, true)) {
        delete line;
        return {};
    }
    return lineId;
}

AcDbObjectId createConstructionLine(KOBAR_ArxService& service, const AcGeLineSeg3d& segment, bool trim)
{
    const AcDbObjectId lineId = appendConstructionLine(service, segment.startPoint(), segment.endPoint());
    if (lineId.isNull())
        return {};
    if (trim && !(trimLineEnd(service, lineId, true) && trimLineEnd(service, lineId, false))) {
        eraseEntity(lineId);
        return {};
    }
    return lineId;
}

int pickSide(KOBAR_ArxService& service, AcDbObjectId pathId, PathKind kind)
{
    const CommandPrompt prompt = placePrompt(service, kSidePrompt);
    acedInitGet(0, prompt.keywordList);
    ads_point answer;
    // Anything but a point ends the pick, a keyword included.
    if (acedGetPoint(nullptr, prompt.text, answer) != RTNORM)
        return -1;
    // The point comes in the current UCS, while the path's geometry is read in world coordinates.
    const AcGePoint3d picked = ucsToWcs(toPoint(answer));
    if (kind == PathKind::Line) {
        AcDbObjectPointer<AcDbLine> line(pathId, AcDb::kForRead);
        if (line.openStatus() != Acad::eOk)
            return -1;
        const AcGeVector3d direction = (line->endPoint() - line->startPoint()).normal();
        // The direction turned a quarter counter-clockwise in the XY plane: (1,0) gives (0,1). For
        // a line along X, a pick at (5,3) has its nearest point at (5,0) and lies to the left,
        // giving 0; (5,-3) gives 1.
        const AcGeVector3d left(-direction.y, direction.x, 0.0);
        AcGePoint3d nearest;
        line->getClosestPointTo(picked, nearest, false);
        const AcGeVector3d toPicked = picked - nearest;
        // A pick on the line leaves a vector with no usable direction, so the length is tested
        // first and the result is 1.
        return toPicked.length() > 1e-9 && isSameDirection(toPicked, left) ? 0 : 1;
    }
    // Only one of the two is opened, by kind; both then share the radius test at the end.
    AcDbObjectPointer<AcDbCircle> circle;
    AcDbObjectPointer<AcDbArc> arc;
    AcGePoint3d centre;
    double radius = 0.0;
    if (kind == PathKind::Arc) {
        arc.open(pathId, AcDb::kForRead);
        if (arc.openStatus() != Acad::eOk)
            return -1;
        centre = arc->center();
        radius = arc->radius();
    } else {
        circle.open(pathId, AcDb::kForRead);
        if (circle.openStatus() != Acad::eOk)
            return -1;
        centre = circle->center();
        radius = circle->radius();
    }
    // For an arc the whole circle counts, not just its sweep. With radius 5, a pick 4.9 from the
    // centre gives 0 and one at exactly 5 gives 1.
    return picked.distanceTo(centre) < radius ? 0 : 1;
}

Acad::ErrorStatus eraseEntity(AcDbObjectId id)
{
    AcDbEntityPointer entity(id, AcDb::kForWrite);
    if (entity.openStatus() != Acad::eOk)
        return entity.openStatus();
    return entity->erase();
}

Acad::ErrorStatus changeDistributionPosition(AcDbObjectId distributionId, AcDbObjectId positionOrLabelId)
{
    AcDbObjectPointer<QZTRAus> distribution(distributionId, AcDb::kForWrite);
    if (distribution.openStatus() != Acad::eOk)
        return distribution.openStatus();
    // Must be read before the position is replaced, since the old link is removed by this id
    // further down.
    const AcDbObjectId oldPosition = distribution->posHeraus();
    if (distribution->isKindOf(QZTRAusLinie::desc()) || distribution->isKindOf(QZTRAusSchnitt::desc()) ||
        distribution->isKindOf(QZTRAusSchnittSingle::desc())) {
        distribution->setPosHeraus(positionOrLabelId);
    } else if (distribution->isKindOf(QZTRAusRand::desc()) || distribution->isKindOf(QZTRAusRaster::desc())) {
        // The label is opened before anything is set, so a wrong or unreadable id returns an error
        // with the distribution unchanged.
        AcDbObjectPointer<QZTRPosLaenge> label(positionOrLabelId, AcDb::kForRead);
        if (label.openStatus() != Acad::eOk)
            return label.openStatus();
        // The cast gives null for a grid distribution, and the enclosing test leaves no third kind
        // for the else branch.
        if (auto* edge = QZTRAusRand::cast(distribution.object()))
            edge->setPosLaenge(positionOrLabelId);
        else
            QZTRAusRaster::cast(distribution.object())->setPosLaenge(positionOrLabelId);
        distribution->setPosHeraus(label->posHeraus());
    } else {
        // Other kinds keep their position, and the caller still gets eOk.
        return Acad::eOk;
    }
    // The old link goes first, by the remembered id; the new one is added last, once the new
    // position is set and the update has run.
    distribution->removeFromHerausReact(oldPosition);
    distribution->upDateOther();
    distribution->addToHerausReact();
    return Acad::eOk;
}

void refreshDistribution(AcDbObjectId id)
{
    moveToTop(id);
    updateEntityGraphics(id);
}

int getPositionDiameter(AcDbObjectId positionId)
{
    AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForRead);
    return position.openStatus() == Acad::eOk ? position->diameter() : kDefaultDiameter;
}

int getPositionGrid(AcDbObjectId positionId)
{
    AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForRead);
    return position.openStatus() == Acad::eOk ? position->grid() : kDefaultGrid;
}

// Two passes over the list. With number 1 a special shape and 2 and 5 bar shapes, a last number of
// 5 gives 5, while 1 or 9 falls through to the second pass and gives 2. That pass takes the first
// bar shape it meets, so the lowest number depends on the list being in ascending order.
AcDbObjectId choosePosition(KOBAR_ArxService& service, const KOBAR_SteelBars& barMarks)
{
    const int last = service.getIntData(L"lastNumber");
    for (int i = 0; i < barMarks.getCount(); ++i)
        if (barMarks.getNumberAt(i) == last && barMarks.getKindAt(i) == KOBAR_SteelBars::kBarShape)
            return barMarks.getIdAt(i);
    for (int i = 0; i < barMarks.getCount(); ++i)
        if (barMarks.getKindAt(i) == KOBAR_SteelBars::kBarShape)
            return barMarks.getIdAt(i);
    return {};
}

void initialiseDistribution(KOBAR_ArxService& service, QZTRAus& distribution, int layerIndex)
{
    // The drawing space is set first because the next call takes its data from it.
    distribution.setDrawSpace(service.activeDrawSpaceId());
    distribution.getDrawSpaceData();
    distribution.setLayerDef(service.getLayerId(kLayerDefinition));
    distribution.setLayerMark(service.getLayerId(kLayerMark));
    distribution.setLayer(service.getLayerId(layerIndex));
    distribution.setColorIndex(kColourByLayer);
    distribution.setMemo(L"");
}

bool pickTwoPoints(KOBAR_ArxService& service, AcGePoint3d& first, AcGePoint3d& second)
{
    ads_point start;
    if (acedGetPoint(nullptr, placePrompt(service, kFirstPointPrompt).text, start) != RTNORM)
        return false;
    ads_point end;
    // The base point for the rubber band is passed as it was entered, in the UCS. Conversion waits
    // until both points are there, so a cancel leaves the caller's points untouched.
    if (acedGetPoint(start, placePrompt(service, kSecondPointPrompt).text, end) != RTNORM)
        return false;
    first = ucsToWcs(toPoint(start));
    second = ucsToWcs(toPoint(end));
    return true;
}
