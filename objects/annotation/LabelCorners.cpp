/*
 * Relates the four corner numbers to signs and moves a label to another corner when a matrix
 * reverses its directions.
 */
#include "LabelCorners.h"

#include <cmath>

namespace {

// A turn by exactly a right angle is not a turn over, whatever the rounding of the matrix.
constexpr double kRightAngleTolerance = 1e-9;

bool isCorner(int corner)
{
    return corner >= kCornerUpperRight && corner <= kCornerLowerLeft;
}

} // namespace

int cornerHorizontalSign(int corner)
{
    return corner == kCornerUpperLeft || corner == kCornerLowerLeft ? -1 : 1;
}

int cornerVerticalSign(int corner)
{
    return corner == kCornerLowerRight || corner == kCornerLowerLeft ? -1 : 1;
}

bool turnsOver(const AcGeVector3d& direction, const AcGeMatrix3d& xform)
{
    AcGeVector3d turned = direction;
    turned.transformBy(xform);
    const double along = direction.x * turned.x + direction.y * turned.y;
    const double lengths = std::hypot(direction.x, direction.y) * std::hypot(turned.x, turned.y);
    // Multiplying by the lengths makes the tolerance relative, so a scaling matrix does not change
    // the answer.
    return along < -kRightAngleTolerance * lengths;
}

int mirroredCorner(int corner, const AcGeMatrix3d& xform)
{
    if (!isCorner(corner))
        return corner;
    const AcGeVector3d horizontal(cornerHorizontalSign(corner), 0.0, 0.0);
    const AcGeVector3d vertical(0.0, cornerVerticalSign(corner), 0.0);
    int mirrored = corner;
    // The steps follow the numbering, where left is right plus 1 and lower is upper plus 2: corner
    // 1 turned over both ways goes to 2, then 4.
    if (turnsOver(horizontal, xform))
        mirrored += cornerHorizontalSign(mirrored);
    if (turnsOver(vertical, xform))
        mirrored += 2 * cornerVerticalSign(mirrored);
    return mirrored;
}
