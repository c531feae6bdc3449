#pragma once
// Plane geometry the objects share: distances, arcs, angles between directions, matrices.
#include "ge/AcGeCircArc3d.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint2d.h"
#include "ge/AcGePoint3d.h"

#include <cmath>

// Computed as the objects always did, 4 × atan(1). Inline, since every module compiles these
// helpers in and each must not export a definition of its own.
inline const double kKobarPi = 4.0 * std::atan(1.0);

// The angle of the line from p to q in the x-y plane, in [0, 2π).
double getAngle(const AcGePoint3d& p, const AcGePoint3d& q);
double getDistance(const AcGePoint3d& p, const AcGePoint3d& q);
AcGePoint3d getPolarPoint(const AcGePoint3d& p, double angle, double distance);
// Arc length of a chord c on a circle of radius r; a chord longer than the diameter gives the half circle.
double getArcLength(double radius, double chord);
double getChordLength(double radius, double arcLength);
AcGePoint3d getArcMidPoint(const AcGeCircArc3d& arc);
// From direction a counter-clockwise to direction b, in [0, 2π).
double getAngleBetween(double a, double b);
// The bisector counter-clockwise from a to b, in [0, 2π); a full turn when a equals b.
double getMidAngle(double a, double b);
// The angle of the x axis turned by `angle` about z, after the matrix, in [0, 2π); a full turn
// within the tolerance gives 0.
double getTransformedAngle(double angle, const AcGeMatrix3d& matrix);
// Maps the coordinate system of m1 onto that of m2.
AcGeMatrix3d getAlignMatrix(const AcGeMatrix3d& m1, const AcGeMatrix3d& m2);
AcGeMatrix3d getWorldMatrix();
AcGePoint2d transformPoint2d(const AcGePoint2d& point, const AcGeMatrix3d& matrix);
AcGePoint3d convertTo3d(const AcGePoint2d& point);
AcGePoint2d convertTo2d(const AcGePoint3d& point);
// A point from world to current user coordinates, and back.
AcGePoint3d wcsToUcs(const AcGePoint3d& point);
AcGePoint3d ucsToWcs(const AcGePoint3d& point);
// The angle about world Z of the direction that makes the angle with the current UCS's x axis,
// in [0, 2π).
double ucsAngleToWcs(double angle);
// The current user coordinate system (user to world); the world's when the host cannot tell.
AcGeMatrix3d getUcsMatrix();
