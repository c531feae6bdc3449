#include "EdgeLines.h"

#include "CommandInput.h"
#include "CreateTexts.h"

#include "GeometryHelpers.h"
#include "ModelSpace.h"
#include "NumberText.h"
#include "RealComparisons.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "ed/acedInput.h"

#include <optional>

namespace {

constexpr int kEdgePrompt = 1;
constexpr int kCoverPrompt = 3;
constexpr int kArcSegment = 4;
constexpr int kNotAnEdge = 5;
constexpr int kSidePrompt = 6;
constexpr int kNoCorner = 9;
constexpr int kNoOffsetCorner = 10;
constexpr int kEdgeColour = 1;

AcDbObjectId appendEdge(const AcGePoint3d& start, const AcGePoint3d& end)
{
    auto* line = new AcDbLine(start, end);
    line->setColorIndex(kEdgeColour);
    AcDbObjectId id;
    if (!appendToModelSpace(id, line, true)) {
        delete line;
        return AcDbObjectId::kNull;
    }
    return id;
}

enum class EdgeVerdict { Copied, ArcSegment, NotAnEdge };

// The edge under the point copied as a new line; the point moved onto the edge.
EdgeVerdict copyEdge(AcDbObjectId picked, AcGePoint3d& point, AcDbObjectId& edge)
{
    AcDbEntityPointer entity(picked, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk || !isDrawnGeometry(*entity.object()))
        return EdgeVerdict::NotAnEdge;
    if (const AcDbLine* line = AcDbLine::cast(entity.object())) {
        line->getClosestPointTo(point, point, false);
        const AcGePoint3d start = line->startPoint();
        const AcGePoint3d end = line->endPoint();
        entity.close();
        edge = appendEdge(start, end);
        return EdgeVerdict::Copied;
    }
    const AcDbPolyline* polyline = AcDbPolyline::cast(entity.object());
    if (polyline == nullptr)
        return EdgeVerdict::NotAnEdge;
    polyline->getClosestPointTo(point, point, false);
    const unsigned int count = polyline->numVerts();
    const unsigned int segments = polyline->isClosed() ? count : count - 1;
    for (unsigned int i = 0; i < segments && count > 1; ++i) {
        double param = 0.0;
        if (!polyline->onSegAt(i, convertTo2d(point), param))
            continue;
        double bulge = 0.0;
        polyline->getBulgeAt(i, bulge);
        if (!isEqualDouble(bulge, 0.0))
            return EdgeVerdict::ArcSegment;
        AcGePoint3d start;
        AcGePoint3d end;
        polyline->getPointAt(i, start);
        polyline->getPointAt((i + 1) % count, end);
        entity.close();
        edge = appendEdge(start, end);
        return EdgeVerdict::Copied;
    }
    return EdgeVerdict::NotAnEdge;
}

// The intersection of the two lines, both extended.
std::optional<AcGePoint3d> corner(const AcDbLine& first, const AcDbLine& second)
{
    AcGePoint3dArray points;
    if (first.intersectWith(&second, AcDb::kExtendBoth, points) != Acad::eOk || points.isEmpty())
        return std::nullopt;
    return points[0];
}

// Whether the line's end away from the corner is the one to keep: it lies on the picked side of
// the corner and at least as far from it as the pick.
bool keepsEnd(const AcGePoint3d& end, const AcGePoint3d& cornerPoint, const AcGePoint3d& pick)
{
    return !isEqualPoint(end, cornerPoint) && isSameDirection(end - cornerPoint, pick - cornerPoint) &&
           end.distanceTo(cornerPoint) >= pick.distanceTo(cornerPoint);
}

} // namespace

AcGeVector3d quarterTurn(const AcGeVector3d& direction, bool left)
{
    return left ? AcGeVector3d(-direction.y, direction.x, 0.0) : AcGeVector3d(direction.y, -direction.x, 0.0);
}

AcDbObjectId pickEdgeLine(KOBAR_ArxService& service, AcGePoint3d& pickPoint)
{
    const CommandPrompt prompt = commandPrompt(service, kEdgePrompt);
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service, prompt);
        if (pick.result != EntityPick::Result::Picked)
            return AcDbObjectId::kNull;
        pickPoint = pick.point;
        AcDbObjectId edge;
        switch (copyEdge(pick.id, pickPoint, edge)) {
        case EdgeVerdict::Copied:
            return edge;
        case EdgeVerdict::ArcSegment:
            printCommandText(service, kArcSegment);
            break;
        case EdgeVerdict::NotAnEdge:
            printCommandText(service, kNotAnEdge);
            break;
        }
    }
}

int getCoverDistance(KOBAR_ArxService& service)
{
    const int cover = service.getIntData(L"dwgCover");
    CommandPrompt prompt = commandPrompt(service, kCoverPrompt);
    prompt.text.Replace(L"%1", intToString(cover));
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    int typed = 0;
    switch (acedGetInt(prompt.text, &typed)) {
    case RTNORM:
        return typed;
    case RTNONE:
        return cover;
    default:
        return -1;
    }
}

int pickEdgeSide(KOBAR_ArxService& service, AcDbObjectId edge)
{
    const CommandPrompt prompt = commandPrompt(service, kSidePrompt);
    acedInitGet(0, prompt.keywordList);
    ads_point picked;
    if (acedGetPoint(nullptr, prompt.text, picked) != RTNORM)
        return -1;
    const AcGePoint3d point = ucsToWcs(AcGePoint3d(picked[0], picked[1], picked[2]));
    AcDbObjectPointer<AcDbLine> line(edge, AcDb::kForRead);
    if (line.openStatus() != Acad::eOk)
        return -1;
    const AcGeVector3d along = line->endPoint() - line->startPoint();
    // Left of the direction when the turn from the edge to the point is counter-clockwise.
    return along.crossProduct(point - line->startPoint()).z > 0.0 ? 0 : 1;
}

bool offsetEdgeCorner(KOBAR_ArxService& service, AcDbObjectId first, AcDbObjectId second, int firstCover,
                      int secondCover, const AcGePoint3d& firstPick, const AcGePoint3d& secondPick)
{
    AcDbObjectPointer<AcDbLine> l1(first, AcDb::kForWrite);
    AcDbObjectPointer<AcDbLine> l2(second, AcDb::kForWrite);
    if (l1.openStatus() != Acad::eOk || l2.openStatus() != Acad::eOk)
        return false;
    const std::optional<AcGePoint3d> meet = corner(*l1.object(), *l2.object());
    if (!meet) {
        showCreateMessage(service, kNoCorner, MB_OK | MB_ICONWARNING);
        return false;
    }
    // The first line runs from its far end on the picked side to the corner, the second from the
    // corner to its far end.
    if (!keepsEnd(l1->startPoint(), *meet, firstPick))
        l1->setStartPoint(l1->endPoint());
    l1->setEndPoint(*meet);
    if (!keepsEnd(l2->endPoint(), *meet, secondPick))
        l2->setEndPoint(l2->startPoint());
    l2->setStartPoint(*meet);

    const AcGeVector3d d1 = l1->endPoint() - l1->startPoint();
    const AcGeVector3d d2 = l2->endPoint() - l2->startPoint();
    if (d1.isZeroLength() || d2.isZeroLength()) {
        showCreateMessage(service, kNoCorner, MB_OK | MB_ICONWARNING);
        return false;
    }
    // The bar turns towards the inside of the corner.
    double turn = d2.angleTo(AcGeVector3d::kYAxis, AcGeVector3d::kZAxis) -
           d1.angleTo(AcGeVector3d::kYAxis, AcGeVector3d::kZAxis) + 2.0 * kKobarPi;
    if (turn > 2.0 * kKobarPi)
        turn -= 2.0 * kKobarPi;
    const bool left = turn > kKobarPi;
    const double unit = service.getDrawingUnit();
    const AcGeVector3d offset1 = quarterTurn(d1, left).normal() * (firstCover / unit);
    const AcGeVector3d offset2 = quarterTurn(d2, left).normal() * (secondCover / unit);
    l1->setStartPoint(l1->startPoint() + offset1);
    l1->setEndPoint(l1->endPoint() + offset1);
    l2->setStartPoint(l2->startPoint() + offset2);
    l2->setEndPoint(l2->endPoint() + offset2);

    const std::optional<AcGePoint3d> offsetMeet = corner(*l1.object(), *l2.object());
    if (!offsetMeet) {
        showCreateMessage(service, kNoOffsetCorner, MB_OK | MB_ICONWARNING);
        return false;
    }
    l1->setEndPoint(*offsetMeet);
    l2->setStartPoint(*offsetMeet);
    return true;
}
