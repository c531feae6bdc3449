// HNOTSET: the height-mark settings dialog over the drawing's defaults; Cancel drops whatever the
// dialog changed by reading the settings from the drawing again.
#include "FormworkCommands.h"
#include "FormworkModuleState.h"
#include "HeightMarkSettings.h"
#include "KOBAR_SetHkoteDlg.h"

#include "KOBAR_ArxService.h"

void heightMarkSetCommand(KOBAR_ArxService& service)
{
    if (service.getLayerId(service.getStrData(kHkoteLayer)).isNull())
        service.setData(kHkoteLayer, service.getLayerName(kHkoteProgramLayer));
    if (service.getStyleId(service.getStrData(kHkoteStyle)).isNull())
        service.setData(kHkoteStyle, service.getStyleName(kHkoteProgramStyle));
    INT_PTR result = IDCANCEL;
    {
        FormworkDialogResources resources;
        result = KOBAR_SetHkoteDlg(service, nullptr).DoModal();
    }
    if (result != IDOK)
        service.loadDwgData();
}
