#include "db/AcDbHostApplicationServices.h"

#include "db/AcDbLayoutManager.h"

namespace {
AcDbHostApplicationServices defaultServices;
AcDbHostApplicationServices* currentServices = &defaultServices;
} // namespace

AcDbLayoutManager* AcDbHostApplicationServices::layoutManager() const { return acdbLayoutManager(); }

AcDbHostApplicationServices* acdbHostApplicationServices() { return currentServices; }

void acdbSetHostApplicationServices(AcDbHostApplicationServices* services)
{
    AcDbDatabase* working = currentServices->workingDatabase();
    currentServices = services ? services : &defaultServices;
    if (currentServices->workingDatabase() == nullptr)
        currentServices->setWorkingDatabase(working);
}
