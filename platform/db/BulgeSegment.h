#pragma once
#include "ge/AcGePoint2d.h"

// One segment of a lightweight polyline in its own plane: a straight piece, or a circular arc given
// by the host's bulge, tan(included angle / 4), negative when the arc runs clockwise. Its parameter t
// runs from 0 at the start to 1 at the end, evenly along its length.
class BulgeSegment {
public:
    BulgeSegment(const AcGePoint2d& start, const AcGePoint2d& end, double bulge);

    static double bulgeFromIncludedAngle(double includedAngle);

    const AcGePoint2d& start() const { return start_; }
    const AcGePoint2d& end() const { return end_; }
    double bulge() const { return bulge_; }
    bool isCoincident() const;
    bool isArc() const { return isArc_; }

    // Signed: positive counter-clockwise. Zero for a straight segment.
    double includedAngle() const { return includedAngle_; }
    // Arc members; meaningful only for an arc.
    const AcGePoint2d& center() const { return center_; }
    double radius() const { return radius_; }
    // The arc as a host arc holds it: counter-clockwise from startAngle to endAngle, so a clockwise
    // segment's start angle is that of its end point.
    double startAngle() const;
    double endAngle() const;

    double length() const;
    AcGePoint2d pointAt(double t) const;
    // Derivatives by t, so that their lengths carry the segment's length.
    AcGeVector2d firstDeriv(double t) const;
    AcGeVector2d secondDeriv(double t) const;
    // t of the nearest point of the segment, within [0, 1].
    double closestParam(const AcGePoint2d& p) const;
    // t of the nearest point of the straight line or full circle the segment lies on; an arc answers
    // the angle beyond its ends as t outside [0, 1] on whichever side is nearer.
    double extendedParam(const AcGePoint2d& p) const;
    bool isOn(const AcGePoint2d& p, double tol, double& t) const;
    void extendExtents(AcGePoint2d& minPoint, AcGePoint2d& maxPoint) const;
    // Twice the signed area between the segment and the origin's rays to its ends, so that the sum
    // over a closed outline is twice its area; the first moments go with it for the centroid.
    double doubleSignedArea() const;
    AcGeVector2d firstMomentsTimesSix() const;

private:
    AcGePoint2d start_;
    AcGePoint2d end_;
    double bulge_;
    bool isArc_ = false;
    double includedAngle_ = 0.0;
    AcGePoint2d center_;
    double radius_ = 0.0;
    // Angle of the start point seen from the centre; an arc's points are at startRay + t * includedAngle.
    double startRay_ = 0.0;
};
