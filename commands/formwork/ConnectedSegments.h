#pragma once
// The segments to be joined into polylines, parted into groups that share no end: a segment joins
// only segments of its own group, so that each group is joined apart and the joining costs what the
// groups cost, however many there are.
#include "db/AcDbObjectId.h"

#include <vector>

// The groups of the lines and arcs whose ends meet within the tolerance (directly or through others
// of the group), each in the order of the given ids; the groups in the order of their first
// segment. Segments that do not open are left out.
std::vector<AcDbObjectIdArray> connectedSegments(const AcDbObjectIdArray& segments, double tolerance);
