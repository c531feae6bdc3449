#pragma once
// The far ends of a marker's leader lines (a mesh marker, a block mark), each one point of the
// drawing that the leader runs to from the marker's centre.
#include "ge/AcGePoint3dArray.h"

// Appends the point unless a listed one lies within the tolerance of it.
void addLeaderPoint(AcGePoint3dArray& points, const AcGePoint3d& point);
// Removes the point at the index, unless it is the only one or the index lies outside.
void removeLeaderPointAt(AcGePoint3dArray& points, int index);
// Removes the listed point equal to the point within the tolerance, unless it is the only one.
void removeLeaderPoint(AcGePoint3dArray& points, const AcGePoint3d& point);
// Removes the point whose leader, the infinite line through the centre and it, passes closest to
// the picked point (the only one too; of equally close ones the first). A point on the centre has
// no direction: its distance is the picked point's to the centre.
void removeClosestLeader(AcGePoint3dArray& points, const AcGePoint3d& centre, const AcGePoint3d& picked);
// A grip or stretch point of a marker: 0 its centre, k its k-th leader point; others move nothing.
void moveMarkerPoint(AcGePoint3d& centre, AcGePoint3dArray& points, int index, const AcGeVector3d& offset);
