// The commands that change one setting at the command line, as the engineer uses them: the value
// is asked within its bounds and stored where it belongs, in the drawing or for the installation.
#include "InitSessionTest.h"

#include "ed/Display.h"

namespace {

class SettingCommandsEndToEndTest : public InitSessionTest {};

TEST_F(SettingCommandsEndToEndTest, AColumnWidthIsAskedWithinItsBoundsAndKeptInTheDrawing)
{
    startInit();
    ASSERT_TRUE(run(L"COORDLISTCOL3\n4\n100\n")) << session->error();
    EXPECT_TRUE(shows(L"Neuer Wert für COORDLISTCOL3 <30>:")) << text();
    // The range is printed and then asked with.
    EXPECT_EQ(count(L"Bitte einen Wert von 5 bis 100 eingeben:"), 2) << text();
    EXPECT_EQ(drawingSetting("coordListCol3"), "100");
    EXPECT_EQ(storedSetting("tbl_Dwg_Coordinates", "coordListCol3"), "30");

    ASSERT_TRUE(saveAndReopen("columns")) << session->error();
    EXPECT_EQ(drawingSetting("coordListCol3"), "100");
    ASSERT_TRUE(run(L"COORDLISTCOL1\n5\n")) << session->error();
    EXPECT_TRUE(shows(L"Neuer Wert für COORDLISTCOL1 <20>:")) << text();
    EXPECT_EQ(drawingSetting("coordListCol1"), "5");
}

TEST_F(SettingCommandsEndToEndTest, InstallationSwitchesAreStoredInTheApplicationDatabase)
{
    startInit();
    ASSERT_TRUE(run(L"DRAWSPACEZOOM\n2\n0\n")) << session->error();
    EXPECT_EQ(count(L"Bitte einen Wert von 0 bis 1 eingeben:"), 2) << text();
    EXPECT_EQ(storedSetting("tbl_Appl_Setting", "drawSpaceZoom"), "0");

    // Enter keeps the value; the settings are stored all the same (a value changed in the database
    // meanwhile is overwritten by the session's) and the sheets are drawn again.
    folder.exec("databases/Appldata.db3", "UPDATE tbl_Appl_Setting SET dataValue = '12' WHERE dataName = 'minPlaitSize'");
    const int regens = Display::instance().regenCount();
    ASSERT_TRUE(run(L"MINPLAITSIZE\n\n")) << session->error();
    EXPECT_TRUE(shows(L"Neuer Wert für MINPLAITSIZE <30>:")) << text();
    EXPECT_EQ(storedSetting("tbl_Appl_Setting", "minPlaitSize"), "30");
    EXPECT_EQ(Display::instance().regenCount(), regens + 1);
}

TEST_F(SettingCommandsEndToEndTest, WithoutTheDataModuleEachCommandSaysWhyItCannotRun)
{
    start({L"KOBAR_InitUI"});
    ASSERT_TRUE(run(L"LAYOUTPAPER\nCOORDLISTCOL1\n")) << session->error();
    EXPECT_EQ(count(L"Kobar's data module KOBAR_DataDB is not running"), 2) << text();
}

} // namespace
