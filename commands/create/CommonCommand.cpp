// COMMON: the drawing's defaults of the position and distribution commands. A changed norm lays
// the hooks of every bar shape out again, with everything that follows the shapes.
#include "CreateCommands.h"
#include "CreateModuleState.h"
#include "KOBAR_CommonDlg.h"
#include "ShapeChanges.h"

#include "QZTRPosHeraus.h"
#include "QZTRPosHerausContainer.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acedApplication.h"
#include "ed/acedDisplay.h"

namespace {

void recalculateAllHooks(KOBAR_ArxService& service)
{
    AcDbObjectIdArray shapes;
    {
        AcDbObjectPointer<QZTRPosHerausContainer> container(service.getPosHerausContainerId(), AcDb::kForRead);
        if (container.openStatus() != Acad::eOk)
            return;
        shapes = container->getPosHerausArray();
    }
    for (const AcDbObjectId& id : shapes) {
        AcDbObjectPointer<QZTRPosHeraus> position(id, AcDb::kForWrite);
        if (position.openStatus() != Acad::eOk)
            continue;
        position->calculateFirstHook();
        position->calculateSecondHook();
        followShapeChange(*position.object());
    }
}

void editDefaults(KOBAR_ArxService& service)
{
    const CString norm = service.getStrData(L"drawingNorm");
    INT_PTR result = IDCANCEL;
    {
        ModuleResources resources;
        KOBAR_CommonDlg dialog(service, CWnd::FromHandle(adsw_acadMainWnd()));
        result = dialog.DoModal();
    }
    if (result != IDOK) {
        service.loadDwgData();
        return;
    }
    if (service.getStrData(L"drawingNorm") != norm)
        recalculateAllHooks(service);
    ads_regen();
}

} // namespace

void commonCommand()
{
    withService<editDefaults>();
}
