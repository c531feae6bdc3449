/*
 * Holds a plane as an origin, two axes and a unit normal stored beside them, so distances need no
 * cross product on each call. The constructors and set() keep the normal in step with the axes,
 * and as the fields are private a caller cannot change one alone. Points go to the plane's own (u,
 * v) numbers through paramOf() and come back through evalPoint().
 */
#pragma once
#include "ge/AcGePoint2d.h"
#include "ge/AcGePoint3d.h"

class AcGeLine3d;

// An unbounded plane with a parameterisation: origin + u * uAxis + v * vAxis.
class AcGePlane {
public:
    static const AcGePlane kXYPlane;
    static const AcGePlane kYZPlane;
    static const AcGePlane kZXPlane;

    constexpr AcGePlane() = default;
    // The u axis follows the arbitrary-axis rule of the normal, as an entity coordinate system does.
    AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal);
    AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis);
    // The last two arguments are positions: the axes are their offsets from origin, so the three
    // points must not lie on one line.
    AcGePlane(const AcGePoint3d& origin, const AcGePoint3d& uPoint, const AcGePoint3d& vPoint);

    AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& normal);
    AcGePlane& set(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis);

    AcGePoint3d pointOnPlane() const { return origin_; }
    AcGeVector3d normal() const { return normal_; }
    void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& uAxis, AcGeVector3d& vAxis) const;

    // Positive on the side the normal points to, negative on the other; swapping the u and v axes
    // flips the sign.
    double signedDistanceTo(const AcGePoint3d& p) const;
    double distanceTo(const AcGePoint3d& p) const;
    bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
    AcGePoint3d closestPointTo(const AcGePoint3d& p) const;
    AcGePoint2d paramOf(const AcGePoint3d& p) const;
    AcGePoint3d evalPoint(const AcGePoint2d& param) const;
    // False when the line is parallel to the plane (lying in it or not).
    bool intersectWith(const AcGeLine3d& line, AcGePoint3d& point,
                       const AcGeTol& tol = AcGeContext::gTol) const;

private:
    // Stores the normal as given, which lets the constants below be built at compile time. The
    // caller must pass the unit vector along uAxis x vAxis.
    constexpr AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& uAxis, const AcGeVector3d& vAxis,
                        const AcGeVector3d& normal)
        : origin_(origin), uAxis_(uAxis), vAxis_(vAxis), normal_(normal) {}

    AcGePoint3d origin_;
    AcGeVector3d uAxis_ = AcGeVector3d::kXAxis;
    AcGeVector3d vAxis_ = AcGeVector3d::kYAxis;
    AcGeVector3d normal_ = AcGeVector3d::kZAxis;
};

inline constexpr AcGePlane AcGePlane::kXYPlane{};
inline constexpr AcGePlane AcGePlane::kYZPlane{AcGePoint3d::kOrigin, AcGeVector3d::kYAxis,
                                               AcGeVector3d::kZAxis, AcGeVector3d::kXAxis};
// The axes run Z then X because Z x X is +Y; X then Z would call for the normal -Y.
inline constexpr AcGePlane AcGePlane::kZXPlane{AcGePoint3d::kOrigin, AcGeVector3d::kZAxis,
                                               AcGeVector3d::kXAxis, AcGeVector3d::kYAxis};
