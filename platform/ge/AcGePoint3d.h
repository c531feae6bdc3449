/*
 * A position in space, separate from the vector type: the difference of two points is a vector,
 * and a point moves by adding one. Simple arithmetic is inline, while whatever needs a plane or a
 * matrix is only declared here. Equality works by distance within a tolerance, not by exact
 * coordinates.
 */
#pragma once
#include "ge/AcGeVector3d.h"

// Forward declarations, because the plane and matrix headers include this one and hold or use
// points by value; including them here would make a cycle.
class AcGeMatrix3d;
class AcGePlane;
class AcGePoint2d;

class AcGePoint3d {
public:
    static const AcGePoint3d kOrigin;

    constexpr AcGePoint3d() = default;
    constexpr AcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
    // The point of the plane at parameter (u, v) of its coordinate system.
    AcGePoint3d(const AcGePlane& plane, const AcGePoint2d& pointInPlane);

    double distanceTo(const AcGePoint3d& p) const;
    bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    AcGeVector3d asVector() const { return {x, y, z}; }
    // The (u, v) parameters in the plane's own axes, the reverse of the constructor above for
    // points on the plane. The height of a point off the plane is lost.
    AcGePoint2d convert2d(const AcGePlane& plane) const;

    AcGePoint3d& transformBy(const AcGeMatrix3d& m);
    AcGePoint3d& rotateBy(double angle, const AcGeVector3d& axis, const AcGePoint3d& center = kOrigin);
    AcGePoint3d& scaleBy(double factor, const AcGePoint3d& center = kOrigin);
    // Changes this point, unlike the two projections below, which are const and return their
    // result.
    AcGePoint3d& mirror(const AcGePlane& plane);
    AcGePoint3d orthoProject(const AcGePlane& plane) const;
    // Along direction onto the plane; a direction parallel to the plane leaves the point where it is.
    AcGePoint3d project(const AcGePlane& plane, const AcGeVector3d& direction) const;

    AcGePoint3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    AcGePoint3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    AcGeVector3d operator-(const AcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    AcGePoint3d operator*(double s) const { return {x * s, y * s, z * s}; }
    AcGePoint3d operator/(double s) const { return {x / s, y / s, z / s}; }
    AcGePoint3d& operator+=(const AcGeVector3d& v);
    AcGePoint3d& operator-=(const AcGeVector3d& v);
    AcGePoint3d& operator*=(double s);
    AcGePoint3d& operator/=(double s);
    // Uses the default tolerance; call isEqualTo() to compare with another one.
    bool operator==(const AcGePoint3d& p) const { return isEqualTo(p); }

    double operator[](unsigned int i) const { return i == 0 ? x : i == 1 ? y : z; }
    // Returns a reference, so writing through the index changes the point. Indices above 1 all
    // mean z.
    double& operator[](unsigned int i) { return i == 0 ? x : i == 1 ? y : z; }

    AcGePoint3d& set(double xx, double yy, double zz);

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline constexpr AcGePoint3d AcGePoint3d::kOrigin{0.0, 0.0, 0.0};

inline AcGePoint3d operator*(double s, const AcGePoint3d& p) {
    return p * s;
}
AcGePoint3d operator*(const AcGeMatrix3d& m, const AcGePoint3d& p);
