/*
 * Reads everything it needs from the chosen space, stores it in the drawing settings, and then
 * moves the user coordinate system, the view and the draw order to that space. If the space cannot
 * be opened, nothing has been stored yet and nothing changes. The settings are saved before the
 * panes are refreshed, and the view is changed after that.
 */
#include "DrawSpaceActivation.h"

#include "StatusBarPanes.h"

#include "DrawOrder.h"
#include "ShortSysVar.h"

#include "KOBAR_ArxService.h"
#include "QZTRDrawSpace.h"

#include "db/AcDbObjectPointer.h"
#include "db/resbuf.h"
#include "ed/acedCommand.h"
#include "ed/acedDisplay.h"
#include "ed/acedUcs.h"
#include "ed/adsTypes.h"

namespace {

// The window around the space's region, in the current UCS, with a tenth more room each way.
constexpr double kZoomMargin = 1.1;

void zoomToDrawSpace(AcDbObjectId drawSpaceId)
{
    AcGePoint3d low;
    AcGePoint3d high;
    {
        AcDbObjectPointer<QZTRDrawSpace> space(drawSpaceId, AcDb::kForRead);
        if (space.openStatus() != Acad::eOk)
            return;
        space->getUCSExtents(low, high);
    }
    // Corners (0, 0) and (100, 50) give the centre (50, 25) and half sizes 55 and 27.5, so the
    // window runs from (-5, -2.5) to (105, 52.5).
    const AcGePoint3d centre = low + (high - low) / 2.0;
    const double halfWidth = (high.x - low.x) * kZoomMargin * 0.5;
    const double halfHeight = (high.y - low.y) * kZoomMargin * 0.5;
    const ads_point first = {centre.x - halfWidth, centre.y - halfHeight, 0.0};
    const ads_point second = {centre.x + halfWidth, centre.y + halfHeight, 0.0};
    resbuf* zoom = acutBuildList(RTSTR, L"._zoom", RTSTR, L"_w", RTPOINT, first, RTPOINT, second, 0);
    acedCmdS(zoom);
    acutRelRb(zoom);
}

} // namespace

void activateDrawSpace(KOBAR_ArxService& service, AcDbObjectId drawSpaceId, ActivationBy by)
{
    const int zoom = service.getIntData(L"drawSpaceZoom");
    const int rotate = service.getIntData(L"drawSpaceRotate");
    AcGeMatrix3d view;
    int unit = 0;
    int scale = 0;
    {
        AcDbObjectPointer<QZTRDrawSpace> space(drawSpaceId, AcDb::kForRead);
        if (space.openStatus() != Acad::eOk)
            return;
        view = space->getViewMatrix();
        unit = space->unit();
        scale = space->scale();
    }
    service.setData(L"drawSpaceId", drawSpaceId);
    service.setData(L"drawSpaceActiv", 1);
    service.setData(L"drawingUnit", unit);
    service.setData(L"drawingScale", scale);
    service.saveDwgData();
    updateDrawSpacePane();
    updateScalePane();

    if (by == ActivationBy::Command) {
        // The user's UCSFOLLOW is kept here and put back once the UCS is set.
        const int follow = shortSysVar(L"UCSFOLLOW");
        setIntVar(static_cast<short>(rotate), L"UCSFOLLOW");
        acedSetCurrentUCS(view);
        setIntVar(follow, L"UCSFOLLOW");
        // The zoom corners are in the current UCS, so this has to follow acedSetCurrentUCS.
        if (zoom > 0)
            zoomToDrawSpace(drawSpaceId);
    } else {
        acedSetCurrentUCS(view);
    }
    moveToTop(drawSpaceId);
    ads_regen();
}
