#pragma once
// The origin and x axis of a drawing space, picked in the drawing.
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

#include <optional>

class KOBAR_ArxService;

// The x axis towards a point the user gives, from the origin (world coordinates); a point on the
// origin is refused and asked again. Enter gives the fallback; anything else nothing.
std::optional<AcGeVector3d> pickXAxis(KOBAR_ArxService& service, const AcGePoint3d& origin,
                                      std::optional<AcGeVector3d> onEnter);
// The y axis of a drawing space: the x axis turned a quarter about the z axis.
AcGeVector3d yAxisOf(const AcGeVector3d& xAxis);

// The space's new origin or x axis; nothing changes when the user answers otherwise.
void pickDrawSpaceOrigin(KOBAR_ArxService& service, AcDbObjectId drawSpaceId);
void pickDrawSpaceXAxis(KOBAR_ArxService& service, AcDbObjectId drawSpaceId);
// The origin's question: a point (world coordinates), the fallback on Enter, or nothing.
std::optional<AcGePoint3d> pickOrigin(KOBAR_ArxService& service, std::optional<AcGePoint3d> onEnter);
