#pragma once
#include "db/AcDb.h"
#include "ge/AcGeCircArc3d.h"
#include "ge/AcGeLineSeg3d.h"
#include "ge/AcGePoint3dArray.h"

#include <vector>

class AcDbEntity;
class AcDbExtents;
class AcGePlane;

// One straight or circular piece of an entity's outline, in world coordinates. At the open ends
// of a curve an intersection may extend it: a straight piece along its line, an arc round its circle.
struct EntityEdge {
    bool isArc = false;
    AcGeLineSeg3d line;
    AcGeCircArc3d arc;
    bool extendsAtStart = false;
    bool extendsAtEnd = false;

    AcGePoint3d startPoint() const { return isArc ? arc.startPoint() : line.startPoint(); }
    AcGePoint3d endPoint() const { return isArc ? arc.endPoint() : line.endPoint(); }
    AcGePoint3d midPoint() const;
    AcGePoint3d closestPointTo(const AcGePoint3d& point) const;
};
using EntityEdges = std::vector<EntityEdge>;

EntityEdge lineEdge(const AcGePoint3d& start, const AcGePoint3d& end);
EntityEdge arcEdge(const AcGeCircArc3d& arc);

// The outline the standard entities intersect, snap and measure with: lines, arcs, circles and
// polylines as they run, solids, texts and regions by their boundaries, anything else by what it
// explodes into.
EntityEdges entityEdges(const AcDbEntity* entity);
// Every edge seen along the plane's normal, laid into the plane.
EntityEdges projectEdges(const EntityEdges& edges, const AcGePlane& plane);

// The points where the outlines meet, each once; intType says whose open ends run on.
void intersectEdges(const EntityEdges& own, const EntityEdges& other, AcDb::Intersect intType,
                    AcGePoint3dArray& points);
// intersectWith by outlines: where the two entities' edges meet, seen as they are or, with a
// projection plane, laid flat on it.
void intersectEntities(const AcDbEntity* own, const AcDbEntity* other, AcDb::Intersect intType,
                       AcGePoint3dArray& points);
void intersectEntities(const AcDbEntity* own, const AcDbEntity* other, AcDb::Intersect intType,
                       const AcGePlane& projPlane, AcGePoint3dArray& points);
// Object snap points of an outline: ends, middles, centres, quadrants, the nearest point to the
// pick, the feet of perpendiculars and the tangent points from the last point.
void edgeOsnapPoints(const EntityEdges& edges, AcDb::OsnapMode mode, const AcGePoint3d& pickPoint,
                     const AcGePoint3d& lastPoint, AcGePoint3dArray& snapPoints);
void addEdgeExtents(const EntityEdges& edges, AcDbExtents& extents);
