#pragma once
// Arc segments of polylines in the drawing's convention: bulge = tan(included angle / 4), positive
// for a counter-clockwise arc from the segment's start to its end, negative for a clockwise one,
// 0 for a straight segment.
#include "ge/AcGeCircArc2d.h"
#include "ge/AcGeCircArc3d.h"

// The arc of a segment with a bulge other than 0; its normal is the plane's normal, turned over
// for a clockwise arc. A zero bulge or a zero-length chord gives an arc of radius 0 at start.
AcGeCircArc3d acgeArcFromBulge(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                               const AcGeVector3d& planeNormal = AcGeVector3d::kZAxis);
AcGeCircArc2d acgeArcFromBulge(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);

// The bulge of the arc seen from the side planeNormal points to.
double acgeBulgeOfArc(const AcGeCircArc3d& arc, const AcGeVector3d& planeNormal = AcGeVector3d::kZAxis);
double acgeBulgeOfArc(const AcGeCircArc2d& arc);
