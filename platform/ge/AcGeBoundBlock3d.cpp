/*
 * Keeps the lowest and highest coordinate per axis, so corners and points may come in any order.
 */
#include "ge/AcGeBoundBlock3d.h"

#include <algorithm>

AcGeBoundBlock3d::AcGeBoundBlock3d(const AcGePoint3d& corner1, const AcGePoint3d& corner2) {
    set(corner1, corner2);
}

AcGeBoundBlock3d& AcGeBoundBlock3d::set(const AcGePoint3d& corner1, const AcGePoint3d& corner2) {
    // Starting both ends at corner1 lets extend sort the axes: (5,0,0) and (2,3,0) give min
    // (2,0,0) and max (5,3,0).
    min_ = corner1;
    max_ = corner1;
    return extend(corner2);
}

AcGeBoundBlock3d& AcGeBoundBlock3d::extend(const AcGePoint3d& p) {
    for (unsigned int i = 0; i < 3; ++i) {
        min_[i] = std::min(min_[i], p[i]);
        max_[i] = std::max(max_[i], p[i]);
    }
    return *this;
}

void AcGeBoundBlock3d::getMinMaxPoints(AcGePoint3d& minPoint, AcGePoint3d& maxPoint) const {
    minPoint = min_;
    maxPoint = max_;
}

bool AcGeBoundBlock3d::contains(const AcGePoint3d& p) const {
    // Points on a face count as inside.
    for (unsigned int i = 0; i < 3; ++i)
        if (p[i] < min_[i] || p[i] > max_[i])
            return false;
    return true;
}
