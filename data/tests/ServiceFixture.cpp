#include "ServiceFixture.h"

#include "DataModuleService.h"
#include "KOBAR_DocumentReact3.h"
#include "KOBAR_EditorReact1.h"
#include "QZTRKobarDrawing.h"
#include "QZTRKobarDwgData.h"
#include "QZTRKobarMatte.h"
#include "QZTRVisible.h"

#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObject.h"
#include "mfc/DialogDriver.h"
#include "rx/AcRxClass.h"
#include "rx/AcRxService.h"
#include "win/Registry.h"

void registerDataClasses()
{
    static const bool registered = [] {
        // The host's classes exist before any module starts; the platform makes them on first use.
        AcDbObject::desc();
        AcRxService::desc();
        AcEditorReactor::desc();
        AcApDocManagerReactor::desc();
        KOBAR_ArxService::rxInit();
        QZTRVisible::rxInit();
        QZTRKobarMatte::rxInit();
        QZTRKobarDrawing::rxInit();
        QZTRKobarDwgData::rxInit();
        KOBAR_EditorReact1::rxInit();
        KOBAR_DocumentReact3::rxInit();
        acrxBuildClassHierarchy();
        return true;
    }();
    (void)registered;
}

void ServiceFixture::SetUp()
{
    registerDataClasses();
    resetRegistry();
    DialogDriver::instance().clear();
    db = std::make_unique<AcDbDatabase>(true, true);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    service = std::make_unique<KOBAR_ArxService>();
    setKobarDataService(service.get());
    ASSERT_TRUE(service->initService(modulePath()));
}

void ServiceFixture::TearDown()
{
    setKobarDataService(nullptr);
    service.reset();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    resetRegistry();
}

AcDbDatabase* ServiceFixture::newDrawing()
{
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db = std::make_unique<AcDbDatabase>(true, true);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    service->clearDwgData();
    return db.get();
}

AcDbDatabase* ServiceFixture::saveAndReopen()
{
    const std::filesystem::path file = folder.root() / "drawing.kdw";
    EXPECT_EQ(db->saveAs(file.wstring().c_str()), Acad::eOk);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db = std::make_unique<AcDbDatabase>(false, true);
    EXPECT_EQ(db->readDwgFile(file.wstring().c_str()), Acad::eOk) << CString(db->lastFileError());
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    service->clearDwgData();
    return db.get();
}
