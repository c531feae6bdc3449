/*
 * Holds a box as its two extreme corners; set starts it afresh, while extend enlarges it or leaves
 * it as it is.
 */
#pragma once
#include "ge/AcGePoint3d.h"

// An axis-aligned box, grown point by point.
class AcGeBoundBlock3d {
public:
    AcGeBoundBlock3d() = default;
    AcGeBoundBlock3d(const AcGePoint3d& corner1, const AcGePoint3d& corner2);

    AcGeBoundBlock3d& set(const AcGePoint3d& corner1, const AcGePoint3d& corner2);
    AcGeBoundBlock3d& extend(const AcGePoint3d& p);
    void getMinMaxPoints(AcGePoint3d& minPoint, AcGePoint3d& maxPoint) const;
    bool contains(const AcGePoint3d& p) const;

private:
    // After set or extend, min_ is not above max_ on any axis.
    AcGePoint3d min_;
    AcGePoint3d max_;
};
