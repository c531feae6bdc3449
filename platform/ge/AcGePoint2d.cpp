/*
 * Supplies the distance, tolerance comparison and in-place operations of the 2D point, the
 * compound operators resting on the plain ones in the header.
 */
#include "ge/AcGePoint2d.h"

double AcGePoint2d::distanceTo(const AcGePoint2d& p) const {
    return (*this - p).length();
}

bool AcGePoint2d::isEqualTo(const AcGePoint2d& p, const AcGeTol& tol) const {
    return distanceTo(p) <= tol.equalPoint();
}

AcGePoint2d& AcGePoint2d::rotateBy(double angle, const AcGePoint2d& center) {
    // Turns the offset from center, not the point itself: (2, 1) about (1, 1) by a quarter turn
    // has the offset (1, 0), which becomes (0, 1) and gives (1, 2).
    return *this = center + (*this - center).rotateBy(angle);
}

AcGePoint2d& AcGePoint2d::scaleBy(double factor, const AcGePoint2d& center) {
    return *this = center + (*this - center) * factor;
}

AcGePoint2d& AcGePoint2d::operator+=(const AcGeVector2d& v) {
    return *this = *this + v;
}

AcGePoint2d& AcGePoint2d::operator-=(const AcGeVector2d& v) {
    return *this = *this - v;
}

AcGePoint2d& AcGePoint2d::operator*=(double s) {
    return *this = *this * s;
}

AcGePoint2d& AcGePoint2d::operator/=(double s) {
    return *this = *this / s;
}

AcGePoint2d& AcGePoint2d::set(double xx, double yy) {
    x = xx;
    y = yy;
    return *this;
}
