// PLOTCONFIGLAYOUT as the engineer uses it: the layout's sheet (or a window shown) is plotted 1:1
// on the paper of the paper list that holds it, with the configuration and style table chosen,
// turned as the configuration feeds its paper.
#include "InitSessionTest.h"

#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayout.h"
#include "db/AcDbLayoutManager.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPlotSettingsValidator.h"

namespace {

// One of the two configurations the tests choose between. Its A3 medium is 297 x 420 like the
// plotter's, yet the expected rotations differ.
const wchar_t* const kXchg = L"Kobar_XCHG_PDF.pc3";
// Each medium line gives the medium's name, the paper it stands for, and width and height. A sheet
// on Kobar_A3 is therefore expected to be plotted on the medium "A3_plot".
const char* const kPlotterConfiguration = "; a plotter of the test\ndevice=Plotter Büro\n"
                                          "medium=A3_plot|Kobar_A3|297|420\nmedium=A2_plot|Kobar_A2|420|594\n";

// Has no SetUp() of its own, so a test can change settings before it calls startWithSheets(), or
// start without any plot configuration.
class PlotConfigLayoutEndToEndTest : public InitSessionTest {
protected:
    // The PDF printer and the plotter of the test installed, the plotter as the user's own
    // configuration; a landscape A3 sheet on EG and a portrait one on OG.
    void startWithSheets()
    {
        // Printer, plotter file and setting must be in place before startInit(). The plotter file
        // comes after the printer, whose installation copies a whole folder of configurations into
        // the same place.
        installPdfPrinter();
        addPlotConfiguration("kobar_acad_plt.pc3", kPlotterConfiguration);
        folder.exec("databases/Appldata.db3",
                    "UPDATE tbl_Appl_Setting SET dataValue = 'kobar_acad_plt.pc3' WHERE dataName = 'userPlotConfig'");
        startInit();
        // OG's sheet is placed first and EG's last, so that EG is the current layout when a test
        // begins.
        ASSERT_TRUE(run(L"LAYOUT\nNew\nEG\nLAYOUT\nNew\nOG\nLAYOUT\nSet\nOG\nLAYOUTPAPER\n0,0\n297,420\ndialog 109\nok\n"
                        L"LAYOUT\nSet\nEG\nLAYOUTPAPER\n0,0\n420,297\ndialog 109\nok\n"))
            << session->error();
    }
    // The page set-up of the current layout by its sheet, with the configuration and style table.
    bool setUpPage(const std::wstring& configuration, const std::wstring& styleTable, const std::wstring& looks = L"")
    {
        // The empty line is Enter at the prompt for a window, which selects the layout's sheet.
        // The looks run before the choices and so show what the dialog offered by itself.
        return run(L"PLOTCONFIGLAYOUT\n\ndialog 108\n" + looks + L"choose 156 " + configuration + L"\nchoose 157 " +
                   styleTable + L"\nok\n");
    }
    std::string plotValue(const std::string& layout, const std::string& name) const
    {
        return valueIn(plotSettingsOf(layout), name);
    }
};

TEST_F(PlotConfigLayoutEndToEndTest, TheSheetIsPlottedOneToOneOnTheMediumOfItsPaper)
{
    // An ASSERT inside the helper only leaves the helper; this wrapper ends the test as well if
    // the sheets could not be made.
    ASSERT_NO_FATAL_FAILURE(startWithSheets());
    // Taken after the sheets are placed, so that the later comparison counts the updates of the
    // page set-up alone.
    const int paperUpdates = acdbLayoutManager()->paperUpdateCount();
    ASSERT_TRUE(setUpPage(kXchg, L"Keine", L"look 203\nlook 204\nlook 156\nlook 157\n")) << session->error();
    EXPECT_TRUE(looked(L"dialog 108 control 203: \"Kobar_A3\"")) << text();
    EXPECT_TRUE(looked(L"dialog 108 control 204: \"Länge x Höhe = 420 x 297 mm\"")) << text();
    EXPECT_TRUE(looked(L"dialog 108 control 156: items \"Kobar_XCHG_PDF.pc3\", \"kobar_acad_plt.pc3\"; "
                       L"selected \"Kobar_XCHG_PDF.pc3\""))
        << text();
    EXPECT_TRUE(looked(L"dialog 108 control 157: items \"Keine\", \"QZTR_Kobar_2012.ctb\", \"QZTR_Kobar_2012.stb\"; "
                       L"selected \"Keine\""))
        << text();
    // The sheet is 420 x 297 and the medium 297 x 420, so the plot has to be turned. The window is
    // the sheet itself, from 0,0 to 420,297, and "Keine" is stored as an empty style table.
    EXPECT_EQ(plotSettingsOf("EG"), "device Kobar_XCHG_PDF.pc3\nmedium Kobar_A3_(297.00_x_420.00_MM)\nstyleTable \n"
                                    "paperWidth 297\npaperHeight 420\nunits 1\nrotation 3\nplotType 4\nscale 1\n"
                                    "scaleDenominator 1\noriginX 0\noriginY 0\nwindowXMin 0\nwindowYMin 0\n"
                                    "windowXMax 420\nwindowYMax 297\nplotStyles true\nshowPlotStyles true\n");
    EXPECT_EQ(acdbLayoutManager()->paperUpdateCount(), paperUpdates + 1);
    // ZOOM All ran.
    EXPECT_TRUE(shows(L"[All/Center/Extents/Previous/Scale/Window/Object] <real time>: _a")) << text();

    const std::string settings = plotSettingsOf("EG");
    ASSERT_TRUE(saveAndReopen("plotted")) << session->error();
    EXPECT_EQ(plotSettingsOf("EG"), settings);
}

TEST_F(PlotConfigLayoutEndToEndTest, TheRotationFollowsTheConfigurationAndTheSheetsOrientation)
{
    ASSERT_NO_FATAL_FAILURE(startWithSheets());
    // The landscape sheet gives 2 on the plotter and 3 on the PDF printer, the portrait one 3 and
    // 0. Each layout comes up with both configurations, so its second row also has to replace the
    // settings left by the first.
    const struct {
        const wchar_t* layout;
        const wchar_t* configuration;
        const char* rotation;
        const char* medium;
    } cases[] = {
        {L"EG", L"kobar_acad_plt.pc3", "2", "A3_plot"},
        {L"EG", kXchg, "3", "Kobar_A3_(297.00_x_420.00_MM)"},
        {L"OG", kXchg, "0", "Kobar_A3_(297.00_x_420.00_MM)"},
        {L"OG", L"kobar_acad_plt.pc3", "3", "A3_plot"},
    };
    for (const auto& test : cases) {
        // Any layout other than EG is read as OG; a further layout in the table needs its own name
        // here.
        const std::string layout = test.layout == std::wstring(L"EG") ? "EG" : "OG";
        SCOPED_TRACE(layout);
        // setUpPage() works on the current layout, so the switch has to come first.
        ASSERT_TRUE(run(L"LAYOUT\nSet\n" + std::wstring(test.layout) + L"\n")) << session->error();
        ASSERT_TRUE(setUpPage(test.configuration, L"QZTR_Kobar_2012.ctb")) << session->error();
        EXPECT_EQ(plotValue(layout, "rotation"), test.rotation);
        EXPECT_EQ(plotValue(layout, "medium"), test.medium);
        EXPECT_EQ(plotValue(layout, "styleTable"), "QZTR_Kobar_2012.ctb");
    }
}

TEST_F(PlotConfigLayoutEndToEndTest, AWindowShownIsPlottedOnThePaperThatHoldsIt)
{
    ASSERT_NO_FATAL_FAILURE(startWithSheets());
    // The window is 240 wide and 360 high, too wide for the 210 of A4, so A3 holds it. It is
    // upright, which gives rotation 0 although the sheet on EG lies flat.
    ASSERT_TRUE(run(L"PLOTCONFIGLAYOUT\n10,20\n250,380\ndialog 108\nlook 203\nlook 204\nchoose 156 " +
                    std::wstring(kXchg) + L"\nok\n"))
        << session->error();
    EXPECT_TRUE(looked(L"dialog 108 control 204: \"Länge x Höhe = 297 x 420 mm\"")) << text();
    EXPECT_EQ(plotValue("EG", "rotation"), "0");
    // The stored window is the one shown, not enlarged to the paper.
    EXPECT_EQ(plotValue("EG", "windowXMin"), "10");
    EXPECT_EQ(plotValue("EG", "windowYMax"), "380");
}

TEST_F(PlotConfigLayoutEndToEndTest, ALayoutSetUpOtherwiseIsOfferedTheDefaults)
{
    // Set before startWithSheets(), because that call starts the session that reads the defaults.
    folder.exec("databases/Appldata.db3",
                "UPDATE tbl_Appl_Setting SET dataValue = 'kobar_acad_plt.pc3' WHERE dataName = 'defaultPlotConfig';"
                "UPDATE tbl_Dwg_Plot SET dataValue = 'QZTR_Kobar_2012.ctb' WHERE dataName = 'defaultPlotStyle'");
    ASSERT_NO_FATAL_FAILURE(startWithSheets());
    {
        // The host's own PDF output, which is no configuration of the application's.
        AcDbObjectPointer<AcDbLayout> layout(acdbLayoutManager()->findLayoutNamed(L"EG"), AcDb::kForWrite);
        // The pointer holds the layout open for writing until the block ends; it must be closed
        // before the command below opens the layout itself.
        ASSERT_EQ(layout.openStatus(), Acad::eOk);
        AcDbPlotSettingsValidator* validator = acdbHostApplicationServices()->plotSettingsValidator();
        // Refreshed first, so that the validator knows the devices and style tables that are then
        // set by name.
        validator->refreshLists(layout.object());
        ASSERT_EQ(validator->setPlotCfgName(layout.object(), L"kobar_brics_pdf.pc3"), Acad::eOk);
        ASSERT_EQ(validator->setCurrentStyleSheet(layout.object(), L"QZTR_Kobar_2012.stb"), Acad::eOk);
    }
    // The looks come first and show the defaults, as the layout's own device is not among the
    // dialog's items. Both saves happen before the cancel.
    ASSERT_TRUE(run(L"PLOTCONFIGLAYOUT\n\ndialog 108\nlook 156\nlook 157\nchoose 156 " + std::wstring(kXchg) +
                    L"\nanswer ok\nclick 341\nchoose 157 Keine\nanswer ok\nclick 342\ncancel\n"))
        << session->error();
    EXPECT_TRUE(looked(L"dialog 108 control 156: items \"Kobar_XCHG_PDF.pc3\", \"kobar_acad_plt.pc3\"; "
                       L"selected \"kobar_acad_plt.pc3\""))
        << text();
    EXPECT_TRUE(looked(L"dialog 108 control 157: items \"Keine\", \"QZTR_Kobar_2012.ctb\", \"QZTR_Kobar_2012.stb\"; "
                       L"selected \"QZTR_Kobar_2012.ctb\""))
        << text();
    EXPECT_TRUE(shows(L"Die Druckerkonfiguration wurde als Vorgabe gespeichert. (008/026)")) << text();
    EXPECT_TRUE(shows(L"Die Plotstiltabelle wurde als Vorgabe gespeichert. (008/027)")) << text();
    // Saving a default takes effect at once and is not undone by Cancel.
    EXPECT_EQ(storedSetting("tbl_Appl_Setting", "defaultPlotConfig"), "Kobar_XCHG_PDF.pc3");
    // "Keine" reads back as an empty text, in place of the table offered before.
    EXPECT_EQ(drawingSetting("defaultPlotStyle"), "");
    // Cancel leaves the layout as it was.
    EXPECT_EQ(plotValue("EG", "device"), "kobar_brics_pdf.pc3");
    EXPECT_EQ(plotValue("EG", "styleTable"), "QZTR_Kobar_2012.stb");
}

TEST_F(PlotConfigLayoutEndToEndTest, CancelOrEnterWithoutASheetLeaveTheLayoutAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(startWithSheets());
    ASSERT_TRUE(run(L"LAYOUT\nNew\nDG\nLAYOUT\nSet\nDG\n")) << session->error();
    // Earlier commands may have shown boxes, so the count before the command is what the count
    // after it is compared with.
    const int boxes = count(L"message box");
    std::string before = dump();
    // DG has no sheet, so Enter leaves nothing to plot. The command must end quietly, without a
    // message box or dialog.
    ASSERT_TRUE(run(L"PLOTCONFIGLAYOUT\n\n")) << session->error();
    EXPECT_EQ(count(L"message box"), boxes);
    EXPECT_FALSE(shows(L"dialog 108")) << text();
    EXPECT_EQ(changedSince(before), "");

    ASSERT_TRUE(run(L"LAYOUT\nSet\nEG\n")) << session->error();
    // Taken again after the switch to EG, so that only the cancelled command is measured.
    before = dump();
    ASSERT_TRUE(run(L"PLOTCONFIGLAYOUT\n\ndialog 108\nchoose 157 QZTR_Kobar_2012.stb\ncancel\n")) << session->error();
    EXPECT_EQ(changedSince(before), "");
}

TEST_F(PlotConfigLayoutEndToEndTest, WithoutAPlotConfigurationTheCommandOnlySaysSo)
{
    // Neither printer nor plotter is installed here. The message is the one LAYOUTPAPER shows in
    // the same case, but here the command ends without its dialog.
    startInit();
    ASSERT_TRUE(run(L"LAYOUT\nSet\nLayout1\nPLOTCONFIGLAYOUT\n")) << session->error();
    EXPECT_TRUE(shows(L"(008/022)")) << text();
    EXPECT_FALSE(shows(L"dialog 108")) << text();
}

} // namespace
