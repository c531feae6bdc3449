/*
 * Grows an axis-aligned box point by point from an inverted, empty start.
 */
#include "db/AcDbExtents.h"

#include "ge/AcGeMatrix3d.h"

#include <algorithm>
#include <limits>

namespace {
constexpr double kHuge = std::numeric_limits<double>::max();
}

// Inverted limits let the first point set both corners: after adding (5, 2, 0), minimum and
// maximum are both (5, 2, 0).
AcDbExtents::AcDbExtents() : min_(kHuge, kHuge, kHuge), max_(-kHuge, -kHuge, -kHuge) {}

// Delegates first, so corners that set refuses leave an empty box.
AcDbExtents::AcDbExtents(const AcGePoint3d& min, const AcGePoint3d& max) : AcDbExtents()
{
    set(min, max);
}

Acad::ErrorStatus AcDbExtents::set(const AcGePoint3d& min, const AcGePoint3d& max)
{
    if (min.x > max.x || min.y > max.y || min.z > max.z)
        return Acad::eInvalidExtents;
    min_ = min;
    max_ = max;
    return Acad::eOk;
}

bool AcDbExtents::isEmpty() const { return min_.x > max_.x || min_.y > max_.y || min_.z > max_.z; }

void AcDbExtents::addPoint(const AcGePoint3d& point)
{
    min_.set(std::min(min_.x, point.x), std::min(min_.y, point.y), std::min(min_.z, point.z));
    max_.set(std::max(max_.x, point.x), std::max(max_.y, point.y), std::max(max_.z, point.z));
}

void AcDbExtents::addExt(const AcDbExtents& other)
{
    // An empty box's huge corners would otherwise stretch this one over the whole range.
    if (other.isEmpty())
        return;
    addPoint(other.min_);
    addPoint(other.max_);
}

void AcDbExtents::expandBy(const AcGeVector3d& vector)
{
    if (isEmpty())
        return;
    // A box from 0 to 2 in x, expanded by 3, runs from 0 to 5; by -3, from -3 to 2.
    addPoint(min_ + vector);
    addPoint(max_ + vector);
}

void AcDbExtents::transformBy(const AcGeMatrix3d& matrix)
{
    if (isEmpty())
        return;
    // The corners are taken before the box is reset. Bits of i choose them: 5 is maximum x,
    // minimum y, maximum z.
    AcGePoint3d corners[8];
    for (int i = 0; i < 8; ++i)
        corners[i] = AcGePoint3d((i & 1) ? max_.x : min_.x, (i & 2) ? max_.y : min_.y, (i & 4) ? max_.z : min_.z);
    *this = AcDbExtents();
    for (AcGePoint3d& corner : corners)
        addPoint(corner.transformBy(matrix));
}
