#pragma once
// One end of the temporary bar polyline that the edge commands build: the end segment runs from
// its inner vertex to its end vertex, and only the end vertex moves.
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"

#include <optional>

struct BarEndSegment {
    AcGePoint3d inner;
    AcGePoint3d end;
    unsigned int endIndex = 0;

    double length() const { return inner.distanceTo(end); }
};

// The first end (vertex 1 to vertex 0) or the last end; nothing when the polyline does not open or
// has fewer than two vertices.
std::optional<BarEndSegment> barEndSegment(AcDbObjectId bar, bool lastEnd);
// The end vertex moved along the segment's direction to the length (drawing units) from the
// inner vertex.
bool setBarEndLength(AcDbObjectId bar, bool lastEnd, double length);
// The end vertex moved to the point.
bool setBarEndPoint(AcDbObjectId bar, bool lastEnd, const AcGePoint3d& point);
