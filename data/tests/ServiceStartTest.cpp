#include "KOBAR_ArxService.h"
#include "ServiceFixture.h"
#include "ShownMessageBoxes.h"

#include "db/AcDbHostApplicationServices.h"
#include "win/Registry.h"

namespace {

// A service started over a private application folder, with what the user was shown.
class ServiceStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerDataClasses();
        resetRegistry();
        DialogDriver::instance().clear();
        acdbHostApplicationServices()->setWorkingDatabase(&db);
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        resetRegistry();
    }
    bool start(const CString& modulePath) { return service.initService(modulePath); }
    CString installed() const { return folder.windowsRoot() + L"\\system\\KOBAR_DataDB.dbx"; }

    TestAppFolder folder;
    AcDbDatabase db{true, true};
    KOBAR_ArxService service;
};

} // namespace

TEST_F(ServiceStartTest, TheApplicationFolderIsWhereTheModuleLies)
{
    folder.exec("system/kobar.db3", "UPDATE tbl_System SET sysValue = '3' WHERE sysName = 'SubVersion'");
    // The module's own name and its folder are matched without regard to case; the rest keeps it.
    ASSERT_TRUE(start(folder.windowsRoot() + L"\\SYSTEM\\kobar_datadb.dbx"));
    EXPECT_EQ(service.getApplPath(), folder.windowsRoot());
    EXPECT_EQ(service.getVersion(), CString(L"12.3"));
    EXPECT_EQ(service.getMessageTitle(), CString(L"Kobar 2012"));
    EXPECT_EQ(service.getCurrentApplLanguage(), 0);
    EXPECT_EQ(service.getApplLanguage(), CString(L"german"));
    EXPECT_TRUE(shownMessageBoxes().empty());
}

TEST_F(ServiceStartTest, AModuleOutsideTheSystemFolderFindsNoSystemDatabase)
{
    const CString elsewhere = folder.windowsRoot() + L"\\bin\\KOBAR_DataDB.dbx";
    EXPECT_FALSE(start(elsewhere));
    ASSERT_EQ(shownMessageBoxes().size(), 1u);
    EXPECT_EQ(shownMessageBoxes()[0].text, (L"Error opening database: " + elsewhere + L"\\system\\kobar.db3").str());
    EXPECT_EQ(shownMessageBoxes()[0].type & MB_ICONMASK, MB_ICONERROR);
}

TEST_F(ServiceStartTest, AMissingTranslationDatabaseStopsTheStartWithOneMessage)
{
    folder.remove("databases/Translation.db3");
    EXPECT_FALSE(start(installed()));
    ASSERT_EQ(shownMessageBoxes().size(), 1u);
    EXPECT_EQ(shownMessageBoxes()[0].text, L"Error opening Translation.db3.");
    EXPECT_EQ(shownMessageBoxes()[0].caption, L"Kobar 2012");
}

TEST_F(ServiceStartTest, AMissingApplicationDatabaseIsToldInTheUsersLanguageAndTheServiceRuns)
{
    folder.exec("system/kobar.db3", "UPDATE tbl_System SET sysValue = '1' WHERE sysName = 'ApplLang'");
    folder.remove("databases/Appldata.db3");
    ASSERT_TRUE(start(installed()));
    EXPECT_FALSE(std::filesystem::exists(folder.file("databases/Appldata.db3")));
    ASSERT_EQ(shownMessageBoxes().size(), 1u);
    EXPECT_EQ(shownMessageBoxes()[0].text.find(L"The application database Appldata.db3"), 0u);
    EXPECT_EQ(shownMessageBoxes()[0].text.substr(shownMessageBoxes()[0].text.size() - 10), L" (001/021)");
    EXPECT_EQ(shownMessageBoxes()[0].type & MB_ICONMASK, MB_ICONWARNING);
    EXPECT_EQ(service.getIntData(L"drawingScale"), 0);
    EXPECT_EQ(service.getStrData(L"drawingNorm"), CString(L""));
    EXPECT_EQ(service.getMessageText(1, 20).Right(10), CString(L" (001/020)"));
}

TEST_F(ServiceStartTest, PlotConfigurationsFollowTheInstalledDrivers)
{
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Tracker Software\\PDF-XChange 6", 0, nullptr, 0, KEY_ALL_ACCESS,
                    nullptr, &key, nullptr);
    RegCloseKey(key);
    folder.exec("databases/Appldata.db3",
                "UPDATE tbl_Appl_Setting SET dataValue = 'Kobar_XCHG_PDF.pc3' WHERE dataName = 'lastPlotConfig'");
    ASSERT_TRUE(start(installed()));
    EXPECT_EQ(service.getPc3Printers().length(), 1);
    EXPECT_TRUE(service.hasPc3Printer(L"kobar_xch6_pdf.PC3"));
    EXPECT_FALSE(service.hasPc3Printer(L"Kobar_XCHG_PDF.pc3"));
    EXPECT_EQ(service.getStrData(L"lastPlotConfig"), CString(L"Kobar_XCH6_PDF.pc3"));
    EXPECT_EQ(folder.cell("databases/Appldata.db3",
                          "SELECT dataValue FROM tbl_Appl_Setting WHERE dataName = 'lastPrintConfig'"),
              "Kobar_XCH6_PDF.pc3");
}

TEST_F(ServiceStartTest, WithoutDriversAndUserConfigurationTheRememberedOnesAreCleared)
{
    folder.exec(
        "databases/Appldata.db3",
        "UPDATE tbl_Appl_Setting SET dataValue = 'Old.pc3' WHERE dataName IN ('lastPlotConfig', 'lastPrintConfig')");
    ASSERT_TRUE(start(installed()));
    EXPECT_TRUE(service.getPc3Printers().isEmpty());
    EXPECT_EQ(service.getStrData(L"lastPlotConfig"), CString(L""));
    EXPECT_EQ(service.getStrData(L"lastPrintConfig"), CString(L""));
}
