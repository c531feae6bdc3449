/*
 * Reduces entities to lists of straight and circular edges and answers intersection, object snap
 * and extents questions from those lists alone. entityEdges() builds the list by entity type, and
 * falls back to exploding the entity and calling itself on the pieces. Intersections run each edge
 * of one list against each of the other in intersectPair(), after projectEdges() has flattened
 * both when a plane is given. Edges are values that hold no pointer to their entity, so they
 * outlive it. Points are gathered mostly through addUnique(), which drops repeats such as a corner
 * shared by two edges.
 */
#include "db/EntityEdges.h"

#include "db/AcDb2dPolyline.h"
#include "db/AcDb3dPolyline.h"
#include "db/AcDbArc.h"
#include "db/AcDbCircle.h"
#include "db/AcDbExtents.h"
#include "db/AcDbLine.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbSolid.h"
#include "db/AcDbText.h"
#include "db/EntityPlane.h"
#include "ge/AcGeBoundBlock3d.h"
#include "ge/AcGeBulge.h"
#include "ge/AcGeLine3d.h"
#include "ge/AcGePlane.h"

#include <algorithm>
#include <cmath>

namespace {
// Pieces of an arc laid flat on a plane it does not lie parallel to: a full turn in this many lines.
constexpr int kProjectedArcLinesPerTurn = 64;

// The tolerance grows with the coordinates, because the rounding error of a double does: a point
// at 1000000 gets 0.001. The floor of 1.0 keeps it at 1e-9 or more near the origin.
double pointTolerance(const AcGePoint3d& p)
{
    const double size = std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z), 1.0});
    return 1e-9 * size;
}

void addUnique(AcGePoint3dArray& points, const AcGePoint3d& p)
{
    // The whole array is searched, so points the caller had in it before count as duplicates too.
    const double tol = pointTolerance(p);
    for (const AcGePoint3d& q : points)
        if (q.distanceTo(p) <= tol)
            return;
    points.append(p);
}

// The arc itself, or its whole circle when an intersection may run it on.
AcGeCircArc3d arcFor(const EntityEdge& edge, bool extended)
{
    // One open end is enough to give the full circle, unlike a line, where each end is judged by
    // its own flag.
    if (extended && (edge.extendsAtStart || edge.extendsAtEnd))
        return AcGeCircArc3d(edge.arc.center(), edge.arc.normal(), edge.arc.radius());
    return edge.arc;
}

// Whether a point of the edge's line lies on the edge, or beyond an end that may run on.
bool isOnLineEdge(const EntityEdge& edge, bool extended, const AcGePoint3d& p)
{
    const AcGeLine3d line(edge.line.startPoint(), edge.line.endPoint());
    const double length = edge.line.length();
    // The parameter runs from 0 at the edge's start to 1 at its end, so values outside that range
    // lie beyond an end.
    const double t = line.paramOf(p);
    // Dividing by the length turns a distance into a step of the parameter: at (10, 0, 0) on an
    // edge of length 10, 1e-8 becomes 1e-9. The length must not be zero.
    const double tol = pointTolerance(p) / length;
    const bool beforeStartOk = t >= -tol || (extended && edge.extendsAtStart);
    const bool afterEndOk = t <= 1.0 + tol || (extended && edge.extendsAtEnd);
    return beforeStartOk && afterEndOk;
}

bool isDegenerate(const EntityEdge& edge)
{
    // Written as not greater than zero, the radius test also catches a NaN radius.
    return edge.isArc ? !(edge.arc.radius() > 0.0) : edge.line.length() <= AcGeContext::gTol.equalPoint();
}

// Adds the meeting points of two edges, with one branch for two lines, one for a line with an arc
// and one for two arcs. Lines are intersected as infinite and the hits checked with isOnLineEdge()
// afterwards; arcs are widened by arcFor() beforehand.
void intersectPair(const EntityEdge& a, bool extendA, const EntityEdge& b, bool extendB, AcGePoint3dArray& points)
{
    // Must come first: isOnLineEdge() divides by the edge's length, and a line needs two distinct
    // points.
    if (isDegenerate(a) || isDegenerate(b))
        return;
    if (!a.isArc && !b.isArc) {
        AcGePoint3d p;
        const AcGeLine3d lineA(a.line.startPoint(), a.line.endPoint());
        const AcGeLine3d lineB(b.line.startPoint(), b.line.endPoint());
        if (lineA.intersectWith(lineB, p) && isOnLineEdge(a, extendA, p) && isOnLineEdge(b, extendB, p))
            addUnique(points, p);
        return;
    }
    // The pair may come in either order, so the extend flags have to be swapped together with the
    // edges they belong to.
    if (a.isArc != b.isArc) {
        const EntityEdge& lineEdge = a.isArc ? b : a;
        const EntityEdge& arcEdge = a.isArc ? a : b;
        const bool extendLine = a.isArc ? extendB : extendA;
        const bool extendArc = a.isArc ? extendA : extendB;
        int count = 0;
        AcGePoint3d p1;
        AcGePoint3d p2;
        const AcGeLine3d line(lineEdge.line.startPoint(), lineEdge.line.endPoint());
        if (!arcFor(arcEdge, extendArc).intersectWith(line, count, p1, p2))
            return;
        // count says how many of p1 and p2 were filled in, so p2 is looked at only when it is 2.
        if (count >= 1 && isOnLineEdge(lineEdge, extendLine, p1))
            addUnique(points, p1);
        if (count >= 2 && isOnLineEdge(lineEdge, extendLine, p2))
            addUnique(points, p2);
        return;
    }
    int count = 0;
    AcGePoint3d p1;
    AcGePoint3d p2;
    if (!arcFor(a, extendA).intersectWith(arcFor(b, extendB), count, p1, p2))
        return;
    if (count >= 1)
        addUnique(points, p1);
    if (count >= 2)
        addUnique(points, p2);
}

void addPolylineEdges(const AcDbPolyline* polyline, EntityEdges& edges)
{
    const unsigned int n = polyline->numVerts();
    const bool closed = polyline->isClosed();
    // A closed polyline has one more segment, from the last vertex back to the first: four
    // vertices give 4 segments closed and 3 open. Fewer than two vertices give none.
    const unsigned int segments = n < 2 ? 0 : (closed ? n : n - 1);
    const AcGeVector3d normal = polyline->normal();
    // The list may already hold edges, so this remembers where the new ones begin; the end flags
    // must not land on an earlier edge.
    const size_t first = edges.size();
    for (unsigned int i = 0; i < segments; ++i) {
        AcGePoint3d start;
        AcGePoint3d end;
        double bulge = 0.0;
        polyline->getPointAt(i, start);
        polyline->getPointAt((i + 1) % n, end);
        polyline->getBulgeAt(i, bulge);
        switch (polyline->segType(i)) {
        case AcDbPolyline::kLine:
            edges.push_back(lineEdge(start, end));
            break;
        case AcDbPolyline::kArc:
            edges.push_back(arcEdge(acgeArcFromBulge(start, end, bulge, normal)));
            break;
        default:
            break;
        }
    }
    // Segments that are neither line nor arc add no edge, so the flags go to the first and last
    // edges actually added. These are the same edge when there is just one.
    if (!closed && edges.size() > first) {
        edges[first].extendsAtStart = true;
        edges.back().extendsAtEnd = true;
    }
}

// Straight pieces through the points; an open path runs on at its ends.
void addPointPathEdges(const AcGePoint3dArray& points, bool closed, EntityEdges& edges)
{
    const int n = points.length();
    const int segments = n < 2 ? 0 : (closed ? n : n - 1);
    const size_t first = edges.size();
    // Two equal neighbouring points would make an edge without a direction, so they are passed
    // over.
    for (int i = 0; i < segments; ++i)
        if (points[i] != points[(i + 1) % n])
            edges.push_back(lineEdge(points[i], points[(i + 1) % n]));
    if (!closed && edges.size() > first) {
        edges[first].extendsAtStart = true;
        edges.back().extendsAtEnd = true;
    }
}

// A closed outline through the corners.
void addOutline(const AcGePoint3dArray& corners, EntityEdges& edges)
{
    // The last corner joins the first through the modulo, and with no corners the loop never
    // reaches it. The extend flags stay false, as an outline has no open ends.
    for (int i = 0; i < corners.length(); ++i)
        edges.push_back(lineEdge(corners[i], corners[(i + 1) % corners.length()]));
}

// An entity that fails to explode adds no edges. The pieces become ours on success, and each is
// deleted once its edges are copied. They go back through entityEdges(), so a piece that is itself
// complex is exploded in turn.
void addExplodedEdges(const AcDbEntity* entity, EntityEdges& edges)
{
    AcDbVoidPtrArray pieces;
    if (entity->explode(pieces) != Acad::eOk)
        return;
    for (void* piece : pieces) {
        auto* pieceEntity = static_cast<AcDbEntity*>(piece);
        const EntityEdges pieceEdges = entityEdges(pieceEntity);
        edges.insert(edges.end(), pieceEdges.begin(), pieceEdges.end());
        delete pieceEntity;
    }
}

AcGePoint3dArray arcSample(const AcGeCircArc3d& arc)
{
    const double sweep = arc.endAng() - arc.startAng();
    // The number of lines follows the sweep, rounded up and never below 4: a quarter turn gets 16
    // lines, and 5 degrees would get 1 and so gets 4.
    const int count = std::max(4, static_cast<int>(std::ceil(sweep / AcGeCircArc3d::kFullTurn * kProjectedArcLinesPerTurn)));
    AcGePoint3dArray points;
    // Both ends are included, so there is one point more than there are lines. For a full circle
    // the last point falls on the first and closes the chain.
    for (int i = 0; i <= count; ++i)
        points.append(arc.evalPoint(arc.startAng() + sweep * i / count));
    return points;
}
} // namespace

AcGePoint3d EntityEdge::midPoint() const
{
    // The mean of the angles is the middle only if the end angle is counted on past the start: 350
    // to 370 degrees gives 360, while 350 to 10 would give 180, on the far side.
    return isArc ? arc.evalPoint(0.5 * (arc.startAng() + arc.endAng())) : line.midPoint();
}

AcGePoint3d EntityEdge::closestPointTo(const AcGePoint3d& point) const
{
    return isArc ? arc.closestPointTo(point) : line.closestPointTo(point);
}

EntityEdge lineEdge(const AcGePoint3d& start, const AcGePoint3d& end)
{
    EntityEdge edge;
    edge.line.set(start, end);
    return edge;
}

EntityEdge arcEdge(const AcGeCircArc3d& arc)
{
    EntityEdge edge;
    edge.isArc = true;
    edge.arc = arc;
    return edge;
}

// A null entity gives an empty list, so the functions above it simply find nothing. Only lines,
// arcs and open polylines get extend flags here; a circle, an outline or a closed polyline has no
// open end. Exploded pieces keep the flags their own type gives them.
EntityEdges entityEdges(const AcDbEntity* entity)
{
    EntityEdges edges;
    if (entity == nullptr)
        return edges;
    if (const AcDbLine* line = AcDbLine::cast(entity)) {
        edges.push_back(lineEdge(line->startPoint(), line->endPoint()));
        edges.back().extendsAtStart = edges.back().extendsAtEnd = true;
    }
    else if (const AcDbArc* arc = AcDbArc::cast(entity)) {
        edges.push_back(arcEdge(entityArc(arc->center(), arc->normal(), arc->radius(), arc->startAngle(), arc->endAngle())));
        edges.back().extendsAtStart = edges.back().extendsAtEnd = true;
    }
    else if (const AcDbCircle* circle = AcDbCircle::cast(entity))
        edges.push_back(arcEdge(AcGeCircArc3d(circle->center(), circle->normal(), circle->radius())));
    else if (const AcDbPolyline* polyline = AcDbPolyline::cast(entity))
        addPolylineEdges(polyline, edges);
    else if (const AcDb2dPolyline* polyline2d = AcDb2dPolyline::cast(entity))
        addPolylineEdges(polyline2d->toLightweight().get(), edges);
    else if (const AcDb3dPolyline* polyline3d = AcDb3dPolyline::cast(entity))
        addPointPathEdges(polyline3d->points(), polyline3d->isClosed(), edges);
    else if (const AcDbSolid* solid = AcDbSolid::cast(entity))
        addOutline(solid->outline(), edges);
    else if (const AcDbText* text = AcDbText::cast(entity)) {
        AcGePoint3dArray corners;
        text->getBoundingPoints(corners);
        addOutline(corners, edges);
    }
    else
        addExplodedEdges(entity, edges);
    return edges;
}

EntityEdges projectEdges(const EntityEdges& edges, const AcGePlane& plane)
{
    EntityEdges flat;
    for (const EntityEdge& edge : edges) {
        if (!edge.isArc) {
            // A line along the plane's normal shrinks to a point here, and intersectPair() later
            // skips it as degenerate.
            flat.push_back(lineEdge(edge.line.startPoint().orthoProject(plane), edge.line.endPoint().orthoProject(plane)));
        }
        else if (edge.arc.normal().isParallelTo(plane.normal())) {
            // Parallel planes leave the circle's shape unchanged, so moving the centre is enough;
            // radius, angles and normal stay.
            AcGeCircArc3d arc = edge.arc;
            arc.setCenter(arc.center().orthoProject(plane));
            flat.push_back(arcEdge(arc));
        }
        else {
            // Seen at a slant a circle is an ellipse: lay it down as a chain of short lines.
            const AcGePoint3dArray points = arcSample(edge.arc);
            for (int i = 1; i < points.length(); ++i)
                flat.push_back(lineEdge(points[i - 1].orthoProject(plane), points[i].orthoProject(plane)));
            // Skips the flag copy below, which would mark only the last short line of the chain. A
            // slanted arc therefore does not extend after projection.
            continue;
        }
        flat.back().extendsAtStart = edge.extendsAtStart;
        flat.back().extendsAtEnd = edge.extendsAtEnd;
    }
    return flat;
}

// Tests every pair of edges, so the work grows with the product of the two list sizes. Points are
// added to the array, which is not cleared first.
void intersectEdges(const EntityEdges& own, const EntityEdges& other, AcDb::Intersect intType,
                    AcGePoint3dArray& points)
{
    const bool extendOwn = intType == AcDb::kExtendThis || intType == AcDb::kExtendBoth;
    const bool extendOther = intType == AcDb::kExtendArg || intType == AcDb::kExtendBoth;
    for (const EntityEdge& a : own)
        for (const EntityEdge& b : other)
            intersectPair(a, extendOwn, b, extendOther, points);
}

void intersectEntities(const AcDbEntity* own, const AcDbEntity* other, AcDb::Intersect intType,
                       AcGePoint3dArray& points)
{
    intersectEdges(entityEdges(own), entityEdges(other), intType, points);
}

// The points found lie in projPlane and not, in general, on either entity. Both lists must be
// flattened to the same plane, or edges that cross only in this view would miss each other.
void intersectEntities(const AcDbEntity* own, const AcDbEntity* other, AcDb::Intersect intType,
                       const AcGePlane& projPlane, AcGePoint3dArray& points)
{
    intersectEdges(projectEdges(entityEdges(own), projPlane), projectEdges(entityEdges(other), projPlane), intType,
                   points);
}

void edgeOsnapPoints(const EntityEdges& edges, AcDb::OsnapMode mode, const AcGePoint3d& pickPoint,
                     const AcGePoint3d& lastPoint, AcGePoint3dArray& snapPoints)
{
    // This mode compares all edges and yields a single point, so it cannot share the edge by edge
    // loop below. On a tie the earlier edge wins.
    if (mode == AcDb::kOsModeNear) {
        bool found = false;
        AcGePoint3d nearest;
        for (const EntityEdge& edge : edges) {
            const AcGePoint3d p = edge.closestPointTo(pickPoint);
            if (!found || p.distanceTo(pickPoint) < nearest.distanceTo(pickPoint))
                nearest = p;
            found = true;
        }
        if (found)
            snapPoints.append(nearest);
        return;
    }
    for (const EntityEdge& edge : edges) {
        // A full circle has no ends or middle to offer, though its arc would still return points
        // for them.
        const bool isCircle = edge.isArc && edge.arc.isClosed();
        switch (mode) {
        case AcDb::kOsModeEnd:
            if (!isCircle) {
                addUnique(snapPoints, edge.startPoint());
                addUnique(snapPoints, edge.endPoint());
            }
            break;
        case AcDb::kOsModeMid:
            if (!isCircle)
                addUnique(snapPoints, edge.midPoint());
            break;
        case AcDb::kOsModeCen:
            if (edge.isArc)
                addUnique(snapPoints, edge.arc.center());
            break;
        case AcDb::kOsModeQuad:
            if (edge.isArc) {
                // The quadrants are counted from the same perpVector() axis that entityArc()
                // measures angles from, so they fall at 0, 90, 180 and 270 degrees. isOn() then
                // drops those outside the arc: one from 0 to 90 degrees keeps two.
                const AcGeVector3d xAxis = edge.arc.normal().perpVector().normal() * edge.arc.radius();
                const AcGeVector3d yAxis = edge.arc.normal().crossProduct(xAxis);
                for (const AcGeVector3d& toRim : {xAxis, yAxis, -xAxis, -yAxis})
                    if (edge.arc.isOn(edge.arc.center() + toRim, AcGeTol(1e-9, 1e-9)))
                        addUnique(snapPoints, edge.arc.center() + toRim);
            }
            break;
        case AcDb::kOsModePerp:
            if (!edge.isArc) {
                const AcGePoint3d foot = AcGeLine3d(edge.line.startPoint(), edge.line.endPoint()).closestPointTo(lastPoint);
                // The foot is found on the infinite line, so it has to be checked against the
                // edge; with extended false, open ends do not count.
                if (isOnLineEdge(edge, false, foot))
                    addUnique(snapPoints, foot);
            }
            else {
                // The last point may lie off the arc's plane, so it is dropped onto it first. The
                // line from there through the centre meets the circle at right angles on both
                // sides.
                const AcGeVector3d toLast = lastPoint.orthoProject(AcGePlane(edge.arc.center(), edge.arc.normal())) -
                                            edge.arc.center();
                // From the centre every direction is perpendicular, so no point can be chosen. The
                // break leaves the switch and the loop goes on with the next edge.
                if (toLast.isZeroLength())
                    break;
                const AcGeVector3d toRim = toLast.normal() * edge.arc.radius();
                for (const AcGePoint3d& p : {edge.arc.center() + toRim, edge.arc.center() - toRim})
                    if (edge.arc.isOn(p, AcGeTol(1e-9, 1e-9)))
                        addUnique(snapPoints, p);
            }
            break;
        case AcDb::kOsModeTan:
            if (edge.isArc) {
                const AcGeVector3d toLast = lastPoint.orthoProject(AcGePlane(edge.arc.center(), edge.arc.normal())) -
                                            edge.arc.center();
                const double distance = toLast.length();
                const double r = edge.arc.radius();
                // From inside or on the circle no tangent points are given. Passing this test also
                // keeps c below 1, so the square root has a positive argument.
                if (!(distance > r))
                    break;
                const AcGeVector3d u = toLast / distance;
                const AcGeVector3d v = edge.arc.normal().crossProduct(u);
                // The radius to the tangent point meets the tangent at a right angle, so the
                // cosine of the angle at the centre is r / distance. With r 3 and distance 5, c is
                // 0.6 and s is 0.8: the points lie 1.8 towards the last point and 2.4 to either
                // side.
                const double c = r / distance;
                const double s = std::sqrt(1.0 - c * c);
                for (const AcGeVector3d& dir : {u * c + v * s, u * c - v * s}) {
                    const AcGePoint3d p = edge.arc.center() + dir * r;
                    if (edge.arc.isOn(p, AcGeTol(1e-9, 1e-9)))
                        addUnique(snapPoints, p);
                }
            }
            break;
        default:
            break;
        }
    }
}

void addEdgeExtents(const EntityEdges& edges, AcDbExtents& extents)
{
    for (const EntityEdge& edge : edges) {
        if (edge.isArc) {
            AcGePoint3d minPoint;
            AcGePoint3d maxPoint;
            // An arc can bulge past its end points, as a half circle does, so its bounding box is
            // added instead of its ends.
            edge.arc.orthoBoundBlock().getMinMaxPoints(minPoint, maxPoint);
            extents.addPoint(minPoint);
            extents.addPoint(maxPoint);
        }
        else {
            extents.addPoint(edge.line.startPoint());
            extents.addPoint(edge.line.endPoint());
        }
    }
}
