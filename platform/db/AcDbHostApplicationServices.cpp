#include "db/AcDbHostApplicationServices.h"

#include "db/AcDbLayoutManager.h"
#include "db/AcDbPlotSettingsValidator.h"

namespace {
AcDbHostApplicationServices defaultServices;
AcDbPlotSettingsValidator platformValidator;
AcDbHostApplicationServices* currentServices = &defaultServices;
} // namespace

AcDbLayoutManager* AcDbHostApplicationServices::layoutManager() const { return acdbLayoutManager(); }

AcDbPlotSettingsValidator* AcDbHostApplicationServices::plotSettingsValidator() const { return &platformValidator; }

AcDbHostApplicationServices* acdbHostApplicationServices() { return currentServices; }

void acdbSetHostApplicationServices(AcDbHostApplicationServices* services)
{
    AcDbDatabase* working = currentServices->workingDatabase();
    currentServices = services ? services : &defaultServices;
    if (currentServices->workingDatabase() == nullptr)
        currentServices->setWorkingDatabase(working);
}
