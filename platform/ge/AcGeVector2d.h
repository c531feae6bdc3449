/*
 * Holds a direction or displacement in a plane as two public doubles and gives the arithmetic on
 * it. The const operators build new vectors and leave their operands alone, while the non-const
 * members return a reference so that calls can be chained. Comparisons take a tolerance that
 * defaults to the shared gTol, and so does the equality operator.
 */
#pragma once
#include "ge/AcGeContext.h"

class AcGeVector2d {
public:
    static const AcGeVector2d kIdentity; // the zero vector
    static const AcGeVector2d kXAxis;
    static const AcGeVector2d kYAxis;

    constexpr AcGeVector2d() = default;
    constexpr AcGeVector2d(double xx, double yy) : x(xx), y(yy) {}

    double length() const;
    // Needs no square root, but the result is a squared length: compare it with a squared limit,
    // so 25 for {3, 4} against a limit of 5 * 5.
    double lengthSqrd() const { return x * x + y * y; }
    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isUnitLength(const AcGeTol& tol = AcGeContext::gTol) const;
    // A vector shorter than tol.equalVector() has no direction: normal() gives the zero vector.
    AcGeVector2d normal(const AcGeTol& tol = AcGeContext::gTol) const;
    AcGeVector2d& normalize(const AcGeTol& tol = AcGeContext::gTol);

    double dotProduct(const AcGeVector2d& v) const { return x * v.x + y * v.y; }
    // Counter-clockwise angle from the X axis in [0, 2pi).
    double angle() const;
    // Unsigned angle in [0, pi].
    double angleTo(const AcGeVector2d& v) const;
    // The vector turned a quarter counter-clockwise.
    AcGeVector2d perpVector() const { return {-y, x}; }

    bool isEqualTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isParallelTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isCodirectionalTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isPerpendicularTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;

    AcGeVector2d& rotateBy(double angle);
    AcGeVector2d& negate();

    AcGeVector2d operator-() const { return {-x, -y}; }
    AcGeVector2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    AcGeVector2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    AcGeVector2d operator*(double s) const { return {x * s, y * s}; }
    // Expects a nonzero s; there is no check before the division.
    AcGeVector2d operator/(double s) const { return {x / s, y / s}; }
    AcGeVector2d& operator+=(const AcGeVector2d& v);
    AcGeVector2d& operator-=(const AcGeVector2d& v);
    AcGeVector2d& operator*=(double s);
    AcGeVector2d& operator/=(double s);
    // Tolerant, hence not transitive: a == b and b == c do not promise a == c, which rules it out
    // as a key comparison.
    bool operator==(const AcGeVector2d& v) const { return isEqualTo(v); }

    // Index 0 is x and whatever else is passed gives y; there is no range check.
    double operator[](unsigned int i) const { return i == 0 ? x : y; }
    double& operator[](unsigned int i) { return i == 0 ? x : y; }

    AcGeVector2d& set(double xx, double yy);

    double x = 0.0;
    double y = 0.0;
};

// Defined after the class because a constexpr object needs the complete type; inline lets many
// sources include the header and share one object.
inline constexpr AcGeVector2d AcGeVector2d::kIdentity{0.0, 0.0};
inline constexpr AcGeVector2d AcGeVector2d::kXAxis{1.0, 0.0};
inline constexpr AcGeVector2d AcGeVector2d::kYAxis{0.0, 1.0};

inline AcGeVector2d operator*(double s, const AcGeVector2d& v) {
    return v * s;
}
