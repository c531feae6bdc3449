#pragma once
// Whether a point or vector is a place or direction at all: every coordinate a finite number.
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

#include <cmath>

inline bool isFinite(const AcGePoint3d& point)
{
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

inline bool isFinite(const AcGeVector3d& vector)
{
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}
