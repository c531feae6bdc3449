#pragma once
// The path a row of bars follows: a straight line from a start to an end point with the bars on one
// side of it, or an arc about a centre from a start to an end angle (counter-clockwise; a full circle
// when the two are one). The linear kinds of edge, section and grid distribution lay their bars
// along the first, the radial kinds along the second; this is what they share: ends, middle and
// normal, and how an end follows a grip, a stretch and a transformation.
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

// The unit vector at an angle about +z from +x, and the angle of a vector (0 to 2 pi).
AcGeVector3d unitAt(double angle);
double angleOf(const AcGeVector3d& vector);
// 1 / cos of a bar's turn from square to its row; a turn of a quarter (a bar along the row) counts
// as none.
double secantOfTurn(double angle);

class BarRowPath {
public:
    // No path: ends, middle and centre at the origin, the normal +y.
    BarRowPath() = default;
    static BarRowPath straight(const AcGePoint3d& start, const AcGePoint3d& end, bool barsOnLeft);
    static BarRowPath arc(const AcGePoint3d& centre, double radius, double startAngle, double endAngle);

    bool isArc() const { return kind_ == Kind::kArc; }
    bool isCircle() const;
    AcGePoint3d startPoint() const;
    AcGePoint3d endPoint() const;
    AcGePoint3d midPoint() const;
    // Square to the path towards the bars; on an arc from the centre through the arc's middle (a
    // circle's: opposite its start).
    AcGeVector3d normal() const;
    // Along a straight path; +x while it has no length.
    AcGeVector3d direction() const;
    const AcGePoint3d& centre() const { return centre_; }
    double radius() const { return radius_; }
    double startAngle() const { return startAngle_; }
    double endAngle() const { return endAngle_; }
    // Along the path: a straight path's length, an arc's (a circle's whole round).
    double length() const;

    // Both ends, or an arc's centre, radius and the angles of its ends, which change places when the
    // matrix mirrors (the arc runs counter-clockwise still); true when it mirrored.
    bool transformBy(const AcGeMatrix3d& matrix);
    // An end of a straight path dragged by a grip: onto its line, never onto or past the other end
    // (false when refused).
    bool slideEnd(bool atStart, const AcGeVector3d& offset);
    // An end of a straight path moved by the matrix, unless onto the other end (false then).
    bool moveEnd(bool atStart, const AcGeMatrix3d& matrix);
    // An end of an arc stretched as the host stretches an arc's end, unless that closes the arc or
    // leaves it no radius (false then).
    bool stretchArcEnd(bool atStart, const AcGeVector3d& offset);
    // The angle of the arc's circle nearest to the point.
    double angleNearest(const AcGePoint3d& point) const;

private:
    enum class Kind { kNone, kStraight, kArc };

    Kind kind_ = Kind::kNone;
    bool barsOnLeft_ = true;
    AcGePoint3d start_;
    AcGePoint3d end_;
    AcGePoint3d centre_;
    double radius_ = 0.0;
    double startAngle_ = 0.0;
    double endAngle_ = 0.0;
};
