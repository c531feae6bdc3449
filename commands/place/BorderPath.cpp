#include "BorderPath.h"

#include "PlacingRoutines.h"
#include "PlaceTexts.h"

#include "PolylineSegments.h"
#include "QZTRAusRand.h"
#include "QZTRPosVerlegt.h"

#include "CommandInput.h"
#include "GeometryHelpers.h"
#include "ModelSpace.h"
#include "RealComparisons.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbArc.h"
#include "db/AcDbCircle.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"

#include <memory>

namespace {

constexpr int kPathPrompt = 27;
constexpr int kNotAPath = 28;
constexpr int kConstructionColourRow = 1;
constexpr const wchar_t* kPointsKeyword = L"Points";

// What the pick of one entity gave: a path, an entity that makes none (ask again), or nothing.
enum class PickOutcome { Path, AskAgain, Ended };

// The copy of a picked circle, in the construction colour.
AcDbObjectId appendConstructionCircle(KOBAR_ArxService& service, std::unique_ptr<AcDbCircle> circle)
{
    circle->setColorIndex(static_cast<Adesk::UInt16>(service.getColor(kConstructionColourRow)));
    AcDbObjectId id;
    if (appendToModelSpace(id, circle.get(), true))
        circle.release();
    return id;
}

// A straight path between two points the user shows.
BorderPath pathBetweenPoints(KOBAR_ArxService& service)
{
    AcGePoint3d start;
    AcGePoint3d end;
    if (!pickTwoPoints(service, start, end))
        return {};
    return {appendConstructionLine(service, start, end), PathKind::Line};
}

// An arc in the plane, counter-clockwise from its start to its end angle.
AcGeCircArc2d planeArc(const AcDbArc& arc)
{
    double endAngle = arc.endAngle();
    if (endAngle <= arc.startAngle())
        endAngle += 2.0 * kKobarPi;
    return AcGeCircArc2d(AcGePoint2d(arc.center().x, arc.center().y), arc.radius(), arc.startAngle(), endAngle);
}

// What a picked entity gives a path from, read while it is open; the path is made after it is
// closed, since making it asks the user.
struct PathSource {
    PickOutcome outcome = PickOutcome::AskAgain;
    std::optional<AcGeLineSeg3d> line;
    std::optional<AcGeCircArc2d> arc;
    std::unique_ptr<AcDbCircle> circle;
    bool existing = false;
};

// The segment of a polyline (or of a placed bar's schema) under the pick.
void takeSegment(const AcDbPolyline& polyline, const AcGePoint3d& picked, PathSource& source)
{
    source.outcome = PickOutcome::AskAgain;
    AcGePoint3d onPolyline;
    const int index = polyline.getClosestPointTo(picked, onPolyline, false) == Acad::eOk
                          ? segmentIndexAtPoint(polyline, onPolyline)
                          : -1;
    if (index < 0)
        return;
    const auto segment = static_cast<unsigned int>(index);
    double bulge = 0.0;
    polyline.getBulgeAt(segment, bulge);
    if (isEqualDouble(bulge, 0.0)) {
        AcGeLineSeg3d line;
        polyline.getLineSegAt(segment, line);
        source.line = line;
    } else {
        AcGeCircArc2d arc;
        polyline.getArcSegAt(segment, arc);
        source.arc = arc;
    }
    source.outcome = PickOutcome::Path;
}

PathSource sourceOf(AcDbObjectId picked, const AcGePoint3d& point)
{
    PathSource source;
    AcDbEntityPointer entity(picked, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) {
        source.outcome = PickOutcome::Ended;
        return source;
    }
    if (!isDrawnGeometry(*entity.object())) {
        source.outcome = PickOutcome::AskAgain;
        return source;
    }
    source.outcome = PickOutcome::Path;
    if (const AcDbLine* line = AcDbLine::cast(entity.object()))
        source.line = AcGeLineSeg3d(line->startPoint(), line->endPoint());
    else if (const AcDbArc* arc = AcDbArc::cast(entity.object()))
        source.arc = planeArc(*arc);
    else if (const AcDbCircle* circle = AcDbCircle::cast(entity.object()))
        source.circle = std::make_unique<AcDbCircle>(circle->center(), circle->normal(), circle->radius());
    else if (const QZTRPosVerlegt* placed = QZTRPosVerlegt::cast(entity.object()))
        // The placed bar's own polyline is its schema; its real outline has the bends.
        takeSegment(*placed->getShemaPolyline(), point, source);
    else if (const AcDbPolyline* polyline = AcDbPolyline::cast(entity.object()))
        takeSegment(*polyline, point, source);
    else if (entity->isKindOf(QZTRAusRand::desc()))
        source.existing = true;
    else
        source.outcome = PickOutcome::AskAgain;
    return source;
}

} // namespace

BorderPath pickBorderPath(KOBAR_ArxService& service)
{
    const CommandPrompt prompt = placePrompt(service, kPathPrompt, {kPointsKeyword});
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt);
        if (pick.result == EntityPick::Result::Keyword || pick.result == EntityPick::Result::Empty)
            return pathBetweenPoints(service);
        if (pick.result != EntityPick::Result::Picked)
            return {};
        PathSource source = sourceOf(pick.id, pick.point);
        if (source.outcome == PickOutcome::Ended)
            return {};
        if (source.outcome == PickOutcome::AskAgain) {
            printPlaceText(service, kNotAPath);
            continue;
        }
        if (source.existing)
            return {pick.id, std::nullopt};
        if (source.line)
            return {createConstructionLine(service, *source.line, true), PathKind::Line};
        if (source.arc)
            return {createConstructionArc(service, *source.arc, true), PathKind::Arc};
        return {appendConstructionCircle(service, std::move(source.circle)), PathKind::Circle};
    }
}
