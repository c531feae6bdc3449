/*
 * Asks for points on screen and turns them into the origin and axes of a drawing space. Points are
 * asked in the current UCS and converted at once, so the rest works in world coordinates. The two
 * functions that change a space keep it closed while the user answers and open it for write only
 * afterwards.
 */
#include "DrawSpacePicks.h"

#include "ScaleTexts.h"

#include "GeometryHelpers.h"
#include "RealComparisons.h"

#include "KOBAR_ArxService.h"
#include "QZTRDrawSpace.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acedInput.h"
#include "ed/adsTypes.h"

#include <cmath>

namespace {

// A point in world coordinates, RTNONE for Enter, or the status of anything else.
int askPoint(const CString& prompt, const AcGePoint3d* rubberBandFrom, AcGePoint3d& point)
{
    ads_point from = {0.0, 0.0, 0.0};
    if (rubberBandFrom != nullptr) {
        // acedGetPoint takes its base point in the current UCS, so the world point is converted
        // first; without a base there is no rubber band.
        const AcGePoint3d inUcs = wcsToUcs(*rubberBandFrom);
        from[0] = inUcs.x;
        from[1] = inUcs.y;
        from[2] = inUcs.z;
    }
    ads_point answer;
    const int status = acedGetPoint(rubberBandFrom != nullptr ? from : nullptr, prompt, answer);
    if (status == RTNORM)
        point = ucsToWcs(AcGePoint3d(answer[0], answer[1], answer[2]));
    return status;
}

} // namespace

AcGeVector3d yAxisOf(const AcGeVector3d& xAxis)
{
    AcGeVector3d yAxis = xAxis;
    // atan(1) is a quarter of pi, so the angle is pi / 2: the x axis (1, 0, 0) gives (0, 1, 0).
    // rotateBy changes the vector in place, hence the copy.
    return yAxis.rotateBy(2.0 * std::atan(1.0), AcGeVector3d::kZAxis);
}

std::optional<AcGePoint3d> pickOrigin(KOBAR_ArxService& service, std::optional<AcGePoint3d> onEnter)
{
    AcGePoint3d point;
    const int status = askPoint(scaleText(service, ScaleText::kOriginPrompt), nullptr, point);
    if (status == RTNORM)
        return point;
    return status == RTNONE ? onEnter : std::nullopt;
}

std::optional<AcGeVector3d> pickXAxis(KOBAR_ArxService& service, const AcGePoint3d& origin,
                                      std::optional<AcGeVector3d> onEnter)
{
    for (;;) {
        AcGePoint3d point;
        const int status = askPoint(scaleText(service, ScaleText::kXAxisPrompt), &origin, point);
        if (status == RTNONE)
            return onEnter;
        if (status != RTNORM)
            return std::nullopt;
        // Two equal points have no direction to normalise. From origin (2, 3, 0) the point (2, 8,
        // 0) gives (0, 1, 0).
        if (!isEqualPoint(point, origin))
            return (point - origin).normal();
        printScaleText(service, ScaleText::kPointOnOrigin);
    }
}

void pickDrawSpaceOrigin(KOBAR_ArxService& service, AcDbObjectId drawSpaceId)
{
    const std::optional<AcGePoint3d> origin = pickOrigin(service, std::nullopt);
    AcDbObjectPointer<QZTRDrawSpace> space(drawSpaceId, AcDb::kForWrite);
    if (origin && space.openStatus() == Acad::eOk)
        space->setOrigin(*origin);
}

void pickDrawSpaceXAxis(KOBAR_ArxService& service, AcDbObjectId drawSpaceId)
{
    AcGePoint3d origin;
    {
        AcDbObjectPointer<QZTRDrawSpace> space(drawSpaceId, AcDb::kForRead);
        if (space.openStatus() != Acad::eOk)
            return;
        origin = space->origin();
    }
    const std::optional<AcGeVector3d> xAxis = pickXAxis(service, origin, std::nullopt);
    AcDbObjectPointer<QZTRDrawSpace> space(drawSpaceId, AcDb::kForWrite);
    if (!xAxis || space.openStatus() != Acad::eOk)
        return;
    // The y axis is derived from the new x axis, so one is not set without the other.
    space->setXAxis(*xAxis);
    space->setYAxis(yAxisOf(*xAxis));
}
