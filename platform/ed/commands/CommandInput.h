#pragma once
// The answers a host command asks for, in world coordinates: the input functions answer user
// coordinates, the commands work in the world.
#include "db/resbuf.h"
#include "ge/AcGeMatrix3d.h"
#include "rx/Adesk.h"

#include <optional>

namespace CommandInput {

// acedGetPoint: RTNORM, RTNONE (Enter), RTKWORD (keywords of acedInitGet set before), RTCAN.
// The base point, when given, is in world coordinates.
int getPoint(const ACHAR* prompt, AcGePoint3d& point, const AcGePoint3d* base = nullptr);
// acedGetAngle measured at a base point (world coordinates); Enter answers RTNONE.
int getAngle(const ACHAR* prompt, const AcGePoint3d& base, double& angle);
// A positive scale factor, typed or as the distance of a point from the base point.
int getScaleFactor(const ACHAR* prompt, const AcGePoint3d& base, double& factor);
// The first answer of MOVE, COPY and STRETCH: a base point, or after Enter (or the keyword) a
// displacement typed as a point.
struct BaseAnswer {
    bool isDisplacement = false;
    AcGePoint3d base;
    AcGeVector3d displacement;
};
int getBase(BaseAnswer& answer);
// The displacement the second point gives; Enter there takes the base point itself (as typed)
// for the displacement.
int getSecondPoint(const ACHAR* prompt, const AcGePoint3d& base, AcGeVector3d& displacement);
// Both of them, as MOVE and STRETCH ask.
int getDisplacement(AcGeVector3d& displacement);
// The mirror in the line through two points, across the drawing plane; nothing when they coincide.
std::optional<AcGeMatrix3d> mirrorInLine(const AcGePoint3d& first, const AcGePoint3d& second);
// The axis of the user coordinate system that rotations and mirrors turn about.
AcGeVector3d ucsNormal();
AcGeVector3d ucsToWorldVector(const AcGeVector3d& vector);
// An angle in the drawing plane counted from the x axis of the user coordinate system, counted
// instead from the x axis that the plane of ucsNormal() has of its own (as entities keep angles).
double planeAngle(double ucsAngle);

// True for RTNORM; an RTCAN marks the running command as cancelled.
bool answered(int status);

} // namespace CommandInput
