#pragma once
// The drawing of the export benchmarks: a new drawing as the working drawing with the data module's
// service over a private copy of the application folder, built once for each size and made current
// again before it is timed.
#include "ObjectsService.h"
#include "ServiceFixture.h"

#include "DataModuleService.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"

#include <functional>
#include <map>
#include <memory>

struct ServiceDrawing {
    TestAppFolder folder;
    std::unique_ptr<AcDbDatabase> database = std::make_unique<AcDbDatabase>(true, true);
    std::unique_ptr<KOBAR_ArxService> service = std::make_unique<KOBAR_ArxService>();

    ServiceDrawing()
    {
        makeCurrent();
        service->initService(folder.windowsRoot() + L"\\system\\KOBAR_DataDB.dbx");
    }

    void makeCurrent() const
    {
        acdbHostApplicationServices()->setWorkingDatabase(database.get());
        setKobarDataService(service.get());
        setObjectsService(service.get());
    }
};

// The drawing of that size, filled by fill (given the size) when it is first asked for; current.
inline ServiceDrawing& serviceDrawing(int size, const std::function<void(int)>& fill)
{
    static std::map<int, std::unique_ptr<ServiceDrawing>> drawings;
    std::unique_ptr<ServiceDrawing>& slot = drawings[size];
    if (!slot) {
        slot = std::make_unique<ServiceDrawing>();
        fill(size);
    }
    slot->makeCurrent();
    return *slot;
}
