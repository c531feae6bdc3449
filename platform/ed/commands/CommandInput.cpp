/*
 * Wraps the acedGet input calls so that commands can work in world coordinates: base points are
 * turned into user coordinates on the way in, answered points into world coordinates on the way
 * out. Angles stay relative to the user x axis until planeAngle converts them. Statuses are handed
 * on to the command, which passes them to answered, where an Escape is noted.
 */
#include "ed/commands/CommandInput.h"

#include "ed/CommandRunner.h"
#include "ed/acedInput.h"
#include "ed/acedUcs.h"
#include "ge/AcGePlane.h"

#include <cmath>

namespace CommandInput {

namespace {

// A world point as the input functions take a base point: in user coordinates.
struct UcsPoint {
    explicit UcsPoint(const AcGePoint3d& world)
    {
        const AcGePoint3d ucs = worldToUcs(world);
        value[0] = ucs.x;
        value[1] = ucs.y;
        value[2] = ucs.z;
    }
    ads_point value;
};

} // namespace

int getPoint(const ACHAR* prompt, AcGePoint3d& point, const AcGePoint3d* base)
{
    ads_point answer = {0.0, 0.0, 0.0};
    // The temporary UcsPoint lives until the end of the whole expression, so its array stays valid
    // during the call.
    const int status =
        base != nullptr ? acedGetPoint(UcsPoint(*base).value, prompt, answer) : acedGetPoint(nullptr, prompt, answer);
    if (status == RTNORM)
        point = ucsToWorld(AcGePoint3d(answer[0], answer[1], answer[2]));
    return status;
}

int getAngle(const ACHAR* prompt, const AcGePoint3d& base, double& angle)
{
    return acedGetAngle(UcsPoint(base).value, prompt, &angle);
}

int getScaleFactor(const ACHAR* prompt, const AcGePoint3d& base, double& factor)
{
    // These flags hold for the next input call only and replace what a caller set before; Enter,
    // zero and negative values are refused.
    acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, nullptr);
    return acedGetDist(UcsPoint(base).value, prompt, &factor);
}

int getBase(BaseAnswer& answer)
{
    acedInitGet(0, L"Displacement");
    int status = getPoint(L"\nSpecify base point or [Displacement] <Displacement>: ", answer.base);
    // Displacement is the only keyword allowed, so RTKWORD needs no look at which one was typed.
    answer.isDisplacement = status == RTNONE || status == RTKWORD;
    if (!answer.isDisplacement)
        return status;
    ads_point typed = {0.0, 0.0, 0.0};
    status = acedGetPoint(nullptr, L"\nSpecify displacement <0,0,0>: ", typed);
    // Enter is accepted as the zero displacement that typed starts with.
    if (status != RTNORM && status != RTNONE)
        return status;
    answer.displacement = ucsToWorldVector(AcGeVector3d(typed[0], typed[1], typed[2]));
    return RTNORM;
}

int getSecondPoint(const ACHAR* prompt, const AcGePoint3d& base, AcGeVector3d& displacement)
{
    AcGePoint3d second;
    const int status = getPoint(prompt, second, &base);
    if (status == RTNONE) {
        // With the user origin at world (100,0,0), a base typed as 5,0 is (105,0,0) in the world,
        // yet the displacement must be (5,0,0). Hence the way back through user coordinates.
        displacement = ucsToWorldVector(worldToUcs(base).asVector());
        return RTNORM;
    }
    if (status == RTNORM)
        displacement = second - base;
    return status;
}

int getDisplacement(AcGeVector3d& displacement)
{
    BaseAnswer answer;
    const int status = getBase(answer);
    if (status != RTNORM || answer.isDisplacement) {
        displacement = answer.displacement;
        return status;
    }
    return getSecondPoint(L"\nSpecify second point or <use first point as displacement>: ", answer.base, displacement);
}

std::optional<AcGeMatrix3d> mirrorInLine(const AcGePoint3d& first, const AcGePoint3d& second)
{
    // The cross product is square to the line and lies in the drawing plane: a line along x with a
    // z normal gives (0,-1,0), so the mirror flips y. It is zero for coinciding points, and also
    // for a line parallel to the normal, which has no mirror plane.
    const AcGeVector3d across = (second - first).crossProduct(ucsNormal());
    if (across.isZeroLength())
        return std::nullopt;
    return AcGeMatrix3d::mirroring(AcGePlane(first, across.normal()));
}

AcGeVector3d ucsNormal()
{
    return ucsToWorldVector(AcGeVector3d::kZAxis).normal();
}

AcGeVector3d ucsToWorldVector(const AcGeVector3d& vector)
{
    AcGeMatrix3d ucs;
    acedGetCurrentUCS(ucs);
    // A vector is turned by the matrix but not shifted by the user origin, unlike a point.
    return ucs * vector;
}

double planeAngle(double ucsAngle)
{
    // With the user system turned 30 degrees about world z, its x axis lies at 30 degrees in the
    // plane, so a user angle of 0 becomes 30. The sum is not brought back into one full turn.
    const AcGeVector3d ucsX = AcGeMatrix3d::worldToPlane(ucsNormal()) * ucsToWorldVector(AcGeVector3d::kXAxis);
    return ucsAngle + std::atan2(ucsX.y, ucsX.x);
}

bool answered(int status)
{
    if (status == RTCAN)
        CommandRunner::instance().noteCancelled();
    return status == RTNORM;
}

} // namespace CommandInput
