/*
 * Settles a difference between the stored drawing settings and the space marked active, in one of
 * two directions: the check drops the activation, the taking over writes the space's scale and
 * unit into the settings. Both do nothing while the flag is zero, and neither calls saveDwgData,
 * so storing the result is left to the caller.
 */
#include "ActiveDrawSpace.h"

#include "StatusBarPanes.h"

#include "KOBAR_ArxService.h"
#include "QZTRDrawSpace.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acedUcs.h"
#include "ge/AcGeMatrix3d.h"

namespace {

bool isActive(KOBAR_ArxService& service)
{
    return service.getIntData(L"drawSpaceActiv") != 0;
}

void endActivation(KOBAR_ArxService& service)
{
    service.setData(L"drawSpaceActiv", 0);
}

} // namespace

bool checkActiveDrawSpace(KOBAR_ArxService& service)
{
    if (!isActive(service))
        return false;
    AcDbObjectPointer<QZTRDrawSpace> space(service.getObjData(L"drawSpaceId"), AcDb::kForRead);
    AcGeMatrix3d ucs;
    // The open status is tested first, because the later terms reach through the pointer.
    const bool matches = space.openStatus() == Acad::eOk && acedGetCurrentUCS(ucs) == Acad::eOk &&
                         ucs == space->getUcsMatrix() && service.getDrawingScale() == space->scale() &&
                         service.getDrawingUnit() == space->unit();
    if (!matches)
        endActivation(service);
    return !matches;
}

void takeActiveDrawSpaceSettings(KOBAR_ArxService& service)
{
    if (!isActive(service))
        return;
    AcDbObjectPointer<QZTRDrawSpace> space(service.getObjData(L"drawSpaceId"), AcDb::kForRead);
    if (space.openStatus() != Acad::eOk) {
        endActivation(service);
        return;
    }
    service.setData(L"drawingScale", static_cast<int>(space->scale()));
    service.setData(L"drawingUnit", static_cast<int>(space->unit()));
    updateScalePane();
}
