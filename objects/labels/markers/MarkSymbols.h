#pragma once
// The sizes and small symbols every marker draws alike: the "Mark" geometry table, dashes through a
// point, circles about it, straight lines.
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

class AcGiWorldDraw;

// A value of the "Mark" geometry table at paper size; 0 without the service.
double markGeometry(const wchar_t* key);
// "markMode" of the table: 0 chooses by the geometry, 1 circles, 2 nothing at the bars.
int markSymbolMode();

void drawMarkLine(AcGiWorldDraw* worldDraw, const AcGePoint3d& from, const AcGePoint3d& to);
// A dash of the length centred on the point along the unit direction.
void drawMarkDash(AcGiWorldDraw* worldDraw, const AcGePoint3d& point, const AcGeVector3d& direction, double length);
void drawMarkCircle(AcGiWorldDraw* worldDraw, const AcGePoint3d& point, double radius);
// The direction turned about the z axis.
AcGeVector3d turnedAboutZ(const AcGeVector3d& direction, double angle);
