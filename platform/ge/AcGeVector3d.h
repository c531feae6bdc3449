#pragma once
#include "ge/AcGeContext.h"

class AcGeMatrix3d;
class AcGePlane;
class AcGeVector2d;

class AcGeVector3d {
public:
    static const AcGeVector3d kIdentity; // the zero vector
    static const AcGeVector3d kXAxis;
    static const AcGeVector3d kYAxis;
    static const AcGeVector3d kZAxis;

    constexpr AcGeVector3d() = default;
    constexpr AcGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
    // The plane's vector with these components along its u and v axes.
    AcGeVector3d(const AcGePlane& plane, const AcGeVector2d& vectorInPlane);

    double length() const;
    double lengthSqrd() const { return x * x + y * y + z * z; }
    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isUnitLength(const AcGeTol& tol = AcGeContext::gTol) const;
    // A vector shorter than tol.equalVector() has no direction: normal() gives the zero vector.
    AcGeVector3d normal(const AcGeTol& tol = AcGeContext::gTol) const;
    AcGeVector3d& normalize(const AcGeTol& tol = AcGeContext::gTol);

    double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    AcGeVector3d crossProduct(const AcGeVector3d& v) const;
    // Unsigned angle in [0, pi].
    double angleTo(const AcGeVector3d& v) const;
    // Counter-clockwise angle in [0, 2pi) seen from the tip of reference, i.e. about reference.
    double angleTo(const AcGeVector3d& v, const AcGeVector3d& reference) const;
    // Angle of the vector's projection onto the plane, measured from the plane's u axis about its normal.
    double angleOnPlane(const AcGePlane& plane) const;
    // A vector of the same length at right angles to this one: the arbitrary-axis X direction of a
    // drawing's entity coordinate system, so that the Z axis gives the X axis.
    AcGeVector3d perpVector() const;

    bool isEqualTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isParallelTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;

    AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis);
    AcGeVector3d& transformBy(const AcGeMatrix3d& m);
    AcGeVector3d& mirror(const AcGeVector3d& normalToPlane);
    AcGeVector2d convert2d(const AcGePlane& plane) const;
    AcGeVector3d& negate();

    AcGeVector3d operator-() const { return {-x, -y, -z}; }
    AcGeVector3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    AcGeVector3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    AcGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    AcGeVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
    AcGeVector3d& operator+=(const AcGeVector3d& v);
    AcGeVector3d& operator-=(const AcGeVector3d& v);
    AcGeVector3d& operator*=(double s);
    AcGeVector3d& operator/=(double s);
    bool operator==(const AcGeVector3d& v) const { return isEqualTo(v); }

    double operator[](unsigned int i) const { return i == 0 ? x : i == 1 ? y : z; }
    double& operator[](unsigned int i) { return i == 0 ? x : i == 1 ? y : z; }

    AcGeVector3d& set(double xx, double yy, double zz);

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline constexpr AcGeVector3d AcGeVector3d::kIdentity{0.0, 0.0, 0.0};
inline constexpr AcGeVector3d AcGeVector3d::kXAxis{1.0, 0.0, 0.0};
inline constexpr AcGeVector3d AcGeVector3d::kYAxis{0.0, 1.0, 0.0};
inline constexpr AcGeVector3d AcGeVector3d::kZAxis{0.0, 0.0, 1.0};

inline AcGeVector3d operator*(double s, const AcGeVector3d& v) {
    return v * s;
}
AcGeVector3d operator*(const AcGeMatrix3d& m, const AcGeVector3d& v);
