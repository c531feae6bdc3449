/*
 * A position in 2D, kept apart from the vector type so that the operators follow affine rules.
 * Subtracting two points gives a vector, and adding a vector to a point gives a point, while
 * adding two points does not compile. The in-place operations return the point itself and can be
 * chained.
 */
#pragma once
#include "ge/AcGeVector2d.h"

class AcGePoint2d {
public:
    static const AcGePoint2d kOrigin;

    constexpr AcGePoint2d() = default;
    constexpr AcGePoint2d(double xx, double yy) : x(xx), y(yy) {}

    double distanceTo(const AcGePoint2d& p) const;
    bool isEqualTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    AcGeVector2d asVector() const { return {x, y}; }

    AcGePoint2d& rotateBy(double angle, const AcGePoint2d& center = kOrigin);
    AcGePoint2d& scaleBy(double factor, const AcGePoint2d& center = kOrigin);

    AcGePoint2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    AcGePoint2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    AcGeVector2d operator-(const AcGePoint2d& p) const { return {x - p.x, y - p.y}; }
    AcGePoint2d operator*(double s) const { return {x * s, y * s}; }
    AcGePoint2d operator/(double s) const { return {x / s, y / s}; }
    AcGePoint2d& operator+=(const AcGeVector2d& v);
    AcGePoint2d& operator-=(const AcGeVector2d& v);
    AcGePoint2d& operator*=(double s);
    AcGePoint2d& operator/=(double s);
    /* Equality within the default tolerance, so it is not transitive: a may equal b and b equal c
       while a and c differ. */
    bool operator==(const AcGePoint2d& p) const { return isEqualTo(p); }

    /* Index 0 is x and any other index is y; there is no range check. */
    double operator[](unsigned int i) const { return i == 0 ? x : y; }
    double& operator[](unsigned int i) { return i == 0 ? x : y; }

    AcGePoint2d& set(double xx, double yy);

    double x = 0.0;
    double y = 0.0;
};

/* Defined after the class because a constexpr object needs the complete type. */
inline constexpr AcGePoint2d AcGePoint2d::kOrigin{0.0, 0.0};

inline AcGePoint2d operator*(double s, const AcGePoint2d& p) {
    return p * s;
}
