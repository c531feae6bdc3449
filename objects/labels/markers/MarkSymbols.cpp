/*
 * Supplies marker sizes from the geometry service and draws the basic marker shapes in world
 * coordinates. Callers set colour and layer beforehand, as the drawing helpers send geometry
 * alone.
 */
#include "MarkSymbols.h"

#include "ObjectsService.h"

#include "KOBAR_ArxService.h"

#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"

double markGeometry(const wchar_t* key)
{
    KOBAR_ArxService* service = objectsService();
    if (service == nullptr)
        return 0.0;
    // The service reads from the table selected last, so the selection is repeated for each value.
    service->getTblGeom(L"Mark");
    return service->getDblGeom(key);
}

int markSymbolMode()
{
    return static_cast<int>(markGeometry(L"markMode"));
}

void drawMarkLine(AcGiWorldDraw* worldDraw, const AcGePoint3d& from, const AcGePoint3d& to)
{
    const AcGePoint3d points[2] = {from, to};
    worldDraw->geometry().polyline(2, points);
}

void drawMarkDash(AcGiWorldDraw* worldDraw, const AcGePoint3d& point, const AcGeVector3d& direction, double length)
{
    // Length 4 at (10,0,0) along x runs from x = 12 to x = 8.
    drawMarkLine(worldDraw, point + direction * (length / 2.0), point - direction * (length / 2.0));
}

void drawMarkCircle(AcGiWorldDraw* worldDraw, const AcGePoint3d& point, double radius)
{
    worldDraw->geometry().circle(point, radius, AcGeVector3d::kZAxis);
}

AcGeVector3d turnedAboutZ(const AcGeVector3d& direction, double angle)
{
    // rotateBy changes its vector in place, hence the copy.
    AcGeVector3d turned = direction;
    return turned.rotateBy(angle, AcGeVector3d::kZAxis);
}
