// BATCHPLOTLAYOUT as the engineer ends a session with it: every sheet of the drawing D:\Proj\Haus
// plotted into its own PDF file beside the drawing, through the host's own PDF output or one of
// the PDF-XChange printers, with the printer's profile as the user had it afterwards.
#include "InitSessionTest.h"

#include "PdfReaders.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayout.h"
#include "db/AcDbLayoutManager.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPlotSettingsValidator.h"
#include "db/AcDbText.h"
#include "plot/DevicePlot.h"
#include "win/HostIdle.h"
#include "win/Registry.h"
#include "win/Utf8.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <tuple>

namespace {

const wchar_t* const kHostPdf = L"kobar_brics_pdf.pc3";
const wchar_t* const kXchg5 = L"Kobar_XCHG_PDF.pc3";
const wchar_t* const kXchg6 = L"Kobar_XCH6_PDF.pc3";
// Has to name the same key that XchgProfile.cpp puts together from its profiles key, the profile
// name and "Save".
const wchar_t* const kSaveKey =
    L"Software\\Tracker Software\\PDF-XChange 5\\PDF-XChange Printer 2012\\Profiles\\Kobar_XCHG_PDF\\Save";

// The file's bytes unchanged, line ends included, so that two plots can be compared exactly. A
// missing file gives an empty text, which is why callers check for emptiness before they compare.
std::string fileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class BatchPlotEndToEndTest : public InitSessionTest {
protected:
    void SetUp() override
    {
        InitSessionTest::SetUp();
        setSleepScale(0.0);
    }
    void TearDown() override
    {
        // The base class ends first; then the sleep scale and the printer switch, which are not
        // members of the fixture, go back to their normal values so that the next test does not
        // inherit them.
        InitSessionTest::TearDown();
        setSleepScale(1.0);
        setPrintersWriteNothing(false);
    }

    std::filesystem::path profile() const { return folder.root() / "profile"; }
    // The folder on disk that the session shows as D:\Proj: the dialog names
    // D:\Proj\Haus_Plotdateien while the tests look for the files in plotFolder().
    std::filesystem::path project() const { return profile() / "drives" / "d" / "Proj"; }
    std::filesystem::path plotFolder() const { return project() / "Haus_Plotdateien"; }

    // Before the session: the printers of the test installed, with a registry value or two.
    void prepareProfile(const std::vector<std::wstring>& printers, bool version6 = false)
    {
        // Tests call this before startInit(), so that the session starts with these printers,
        // configurations and settings already in place.
        installPdfPrinter();
        // The host's own PDF output alone, unless the version 5 printer is one of the test's.
        if (std::find(printers.begin(), printers.end(), L"PDF-XChange Printer 2012") == printers.end()) {
            setRegistryFile(profile() / "registry.txt");
            RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Tracker Software\\PDF-XChange 5");
            resetRegistry();
        }
        // A device that is not one of the PDF ways. The first test gives it to a layout that the
        // batch must not offer for plotting.
        addPlotConfiguration("Plotter.pc3", "device=Plotter Büro\nmedium=A3_plot|Kobar_A3|297|420\n");
        // Tests that do not touch control 158 plot with this configuration; the first test expects
        // to find it selected there.
        folder.exec("databases/Appldata.db3",
                    "UPDATE tbl_Appl_Setting SET dataValue = 'kobar_brics_pdf.pc3' WHERE dataName = 'userPlotConfig'");
        // Opening the file empties it, so a second call within one test replaces the list. The
        // names are narrowed character by character, which holds for plain ASCII names only.
        std::ofstream list(profile() / "printers.txt");
        for (const std::wstring& printer : printers)
            list << std::string(printer.begin(), printer.end()) << "\n";
        if (version6) {
            setRegistryFile(profile() / "registry.txt");
            // The key is created without values: its presence is all that is prepared for version
            // 6.
            HKEY driver = nullptr;
            RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Tracker Software\\PDF-XChange 6", 0, nullptr,
                            REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &driver, nullptr);
            RegCloseKey(driver);
            resetRegistry();
        }
    }

    // Layouts with an A3 sheet (landscape unless another far corner is given), their page set-up
    // for the configuration and their text; then the drawing saved as D:\Proj\Haus.
    void drawLayouts(const std::vector<std::wstring>& names, const std::wstring& configuration,
                     const std::wstring& drawing = L"Haus.kdw", const std::wstring& sheetCorner = L"420,297")
    {
        // One script draws all the layouts. Each is made current before its sheet, text and page
        // set-up follow, and its text is derived from its name: "EG" carries "EG-Text", which
        // expectSheet later looks for in the PDF.
        std::wstring script;
        for (const std::wstring& name : names)
            script += L"LAYOUT\nNew\n" + name + L"\nLAYOUT\nSet\n" + name + L"\nLAYOUTPAPER\n0,0\n" + sheetCorner +
                      L"\ndialog 109\nok\n" + L"TEXT\n60,150\n5\n0\n" + name +
                      L"-Text\n\nPLOTCONFIGLAYOUT\n\ndialog 108\nchoose 156 " + configuration +
                      L"\nchoose 157 QZTR_Kobar_2012.ctb\nok\n";
        // A failed ASSERT leaves only this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to end the test as well.
        ASSERT_TRUE(run(script)) << session->error();
        // The folder has to exist before the drawing is saved into it.
        std::filesystem::create_directories(project());
        ASSERT_TRUE(run(L".save " + (project() / drawing).wstring() + L"\n")) << session->error();
    }

    // A layout with an A3 sheet of the size (landscape 420 x 297, upright 297 x 420) that carries a
    // text inside each corner of its frame, set up for the configuration.
    static std::wstring sheetWithCornerTexts(const std::wstring& name, int width, int height,
                                             const std::wstring& configuration)
    {
        // Returns the script without running it, so that a test can join several sheets and the
        // save into one run.
        std::wstring script = L"LAYOUT\nNew\n" + name + L"\nLAYOUT\nSet\n" + name + L"\nLAYOUTPAPER\n0,0\n" +
                              std::to_wstring(width) + L"," + std::to_wstring(height) + L"\ndialog 109\nok\n";
        for (const auto& [text, x, y] : cornerTexts(width, height))
            script += L"TEXT\n" + std::to_wstring(x) + L"," + std::to_wstring(y) + L"\n5\n0\n" + text + L"\n\n";
        return script + L"PLOTCONFIGLAYOUT\n\ndialog 108\nchoose 156 " + configuration +
               L"\nchoose 157 QZTR_Kobar_2012.ctb\nok\n";
    }
    static std::vector<std::tuple<std::wstring, int, int>> cornerTexts(int width, int height)
    {
        // Left texts start at 25 and lower ones at 10; the others are measured from the far edges.
        // On a 420 x 297 sheet the right texts start at 375 and the upper ones at 282, on a 297 x
        // 420 sheet at 252 and 405.
        return {{L"LinksUnten", 25, 10},
                {L"RechtsUnten", width - 45, 10},
                {L"LinksOben", 25, height - 15},
                {L"RechtsOben", width - 45, height - 15}};
    }

    // The sheet of that size whole on the page, right side up: a reader shows the page as large as
    // the sheet and finds each corner's text inside it, in its corner.
    void expectWholeSheet(const std::filesystem::path& file, int width, int height)
    {
        SCOPED_TRACE(file.string());
        ASSERT_TRUE(std::filesystem::exists(file));
        // The size is taken as a reader shows the page, with its rotation applied, so a landscape
        // sheet must come out as 420 x 297 even when the page itself is stored upright.
        const pdf_readers::Page shown = pdf_readers::shownPage(file, 1);
        EXPECT_NEAR(shown.width, width, 0.5);
        EXPECT_NEAR(shown.height, height, 0.5);
        const std::vector<pdf_readers::Word> words = pdf_readers::words(file, 1);
        // The list that drew the texts also gives the expected places. A page turned by 180
        // degrees would have the right size but fail here, as LinksUnten would then lie in the
        // upper right corner.
        for (const auto& [text, x, y] : cornerTexts(width, height)) {
            const auto word = std::find_if(words.begin(), words.end(),
                                           [&](const pdf_readers::Word& w) { return w.text == toUtf8(text); });
            // The iterator is dereferenced below, so a missing word has to end the check here.
            ASSERT_NE(word, words.end()) << toUtf8(text) << "\n" << pdfText(file);
            EXPECT_NEAR(word->left, x, 1.0) << toUtf8(text);
            EXPECT_NEAR(word->bottom, y, 2.0) << toUtf8(text);
        }
    }

    // Sets the device directly in the layout's plot settings instead of through the page set-up
    // dialog.
    void setDevice(const wchar_t* layoutName, const wchar_t* device)
    {
        AcDbObjectPointer<AcDbLayout> layout(acdbLayoutManager()->findLayoutNamed(layoutName), AcDb::kForWrite);
        ASSERT_EQ(layout.openStatus(), Acad::eOk);
        AcDbPlotSettingsValidator* validator = acdbHostApplicationServices()->plotSettingsValidator();
        // The validator's device list is brought up to date before a configuration is chosen by
        // name.
        validator->refreshLists(layout.object());
        ASSERT_EQ(validator->setPlotCfgName(layout.object(), device), Acad::eOk);
    }

    // One A3 page that shows the layout's text, read by qpdf and poppler. The test's sheets lie
    // across the medium, which is fed upright: plotted at 270 degrees, the page tells a reader to
    // turn it so.
    void expectSheet(const std::filesystem::path& file, const std::string& text, int readerTurn = 270)
    {
        SCOPED_TRACE(file.string());
        // Fatal, because the readers below need a file to open.
        ASSERT_TRUE(std::filesystem::exists(file));
        std::string report;
        EXPECT_TRUE(pdf_readers::passesQpdfCheck(file, &report)) << report;
        const pdf_readers::Info read = pdf_readers::info(file);
        EXPECT_EQ(read.pages, 1);
        EXPECT_NE(read.pageSize.find("(A3)"), std::string::npos) << read.pageSize;
        // 270 for a landscape sheet on the upright medium, 0 for an upright sheet that needs no
        // turning.
        EXPECT_EQ(read.pageRotation, readerTurn);
        EXPECT_NE(pdfText(file).find(text), std::string::npos) << pdfText(file);
    }
    static std::string pdfText(const std::filesystem::path& file) { return pdf_readers::text(file, 1); }

    // The registry file's lines below the key, as the host writes them.
    std::string saveKeyLines() const
    {
        // Reads the file and not the registry calls, so the comparison covers types, data and
        // order as they were written down.
        const std::string all = fileText(profile() / "registry.txt");
        std::string lines;
        std::istringstream in(all);
        bool inside = false;
        for (std::string line; std::getline(in, line);) {
            // A line that starts with "[" opens a new key and decides whether the lines up to the
            // next such line belong to the result. The key's own line is included, so an existing
            // key without values still gives a text, while a missing one gives none. The path is
            // matched with doubled and with single backslashes.
            if (!line.empty() && line.front() == '[')
                inside = line.find("Profiles\\\\Kobar_XCHG_PDF\\\\Save") != std::string::npos ||
                         line.find("Profiles\\Kobar_XCHG_PDF\\Save") != std::string::npos;
            if (inside)
                lines += line + "\n";
        }
        return lines;
    }
};

TEST_F(BatchPlotEndToEndTest, EverySheetIsPlottedIntoTheDrawingsPlotFolder)
{
    ASSERT_NO_FATAL_FAILURE(prepareProfile({}));
    startInit();
    ASSERT_NO_FATAL_FAILURE(drawLayouts({L"EG", L"OG"}, kHostPdf));
    // A third layout without a sheet, set to the ordinary plotter: it must turn up in the dialog
    // but not among the layouts to plot.
    ASSERT_TRUE(run(L"LAYOUT\nNew\nX\n")) << session->error();
    ASSERT_NO_FATAL_FAILURE(setDevice(L"X", L"Plotter.pc3"));

    ASSERT_TRUE(run(L"BATCHPLOTLAYOUT\ndialog 107\nlook 156\nlook 157\nlook 310\nlook 330\nlook 206\nlook 158\nok\n"))
        << session->error();
    // The item list is compared whole, so X in control 156 would fail the check. The two checks
    // below only ask that control 157 lists items and that X is shown somewhere.
    EXPECT_TRUE(looked(L"dialog 107 control 156: items \"EG\", \"OG\"; selected \"EG\", \"OG\"")) << text();
    EXPECT_TRUE(shows(L"dialog 107 control 157: items")) << text();
    EXPECT_TRUE(shows(L"\"X\"")) << text();
    EXPECT_TRUE(looked(L"dialog 107 control 310: \"Haus\"")) << text();
    EXPECT_TRUE(looked(L"dialog 107 control 330: \"ohne Unterordner\", unchecked")) << text();
    EXPECT_TRUE(looked(L"dialog 107 control 206: \"D:\\Proj\\Haus_Plotdateien\"")) << text();
    EXPECT_TRUE(shows(L"dialog 107 control 158: items")) << text();
    EXPECT_TRUE(shows(L"selected \"kobar_brics_pdf.pc3\"")) << text();
    // The application's numbered messages of this group begin with "(008/", so this one check
    // covers them all.
    EXPECT_FALSE(shows(L"(008/")) << text();

    expectSheet(plotFolder() / "Haus_EG.pdf", "EG-Text");
    expectSheet(plotFolder() / "Haus_OG.pdf", "OG-Text");
    // The printer last used is kept in the application database, while the prefix and the
    // subfolder choice belong to the drawing.
    EXPECT_EQ(storedSetting("tbl_Appl_Setting", "lastPrintedConfig"), "kobar_brics_pdf.pc3");
    EXPECT_EQ(drawingSetting("plotPräfixName"), "Haus");
    EXPECT_EQ(drawingSetting("plotInSubfolder"), "1");
    // Reading the two settings again after saving and reopening shows that they are stored in the
    // drawing file and not just held by the session.
    ASSERT_TRUE(saveAndReopen("plotted")) << session->error();
    EXPECT_EQ(drawingSetting("plotPräfixName"), "Haus");
    EXPECT_EQ(drawingSetting("plotInSubfolder"), "1");
}

TEST_F(BatchPlotEndToEndTest, AnUprightSheetIsPlottedUnturnedWithItsTextsAsWritten)
{
    ASSERT_NO_FATAL_FAILURE(prepareProfile({}));
    startInit();
    // The far corner 297,420 makes the sheet upright like the medium, hence the reader's turn of 0
    // below.
    ASSERT_NO_FATAL_FAILURE(drawLayouts({L"EG"}, kHostPdf, L"Haus.kdw", L"297,420"));
    // The diameter sign is not in the central European code page of the other texts.
    ASSERT_TRUE(
        run(L"TEXT\n60,100\n5\n0\n4Ø12 lg.=388cm\n\nTEXT\n60,80\n5\n0\nŁódź\n\nBATCHPLOTLAYOUT\ndialog 107\nok\n"))
        << session->error();
    expectSheet(plotFolder() / "Haus_EG.pdf", "EG-Text", 0);
    // Ł, ó and ź are in the central European code page and Ø is not, so the two texts together
    // show that the PDF is not limited to one code page.
    EXPECT_NE(pdfText(plotFolder() / "Haus_EG.pdf").find("4Ø12 lg.=388cm"), std::string::npos);
    EXPECT_NE(pdfText(plotFolder() / "Haus_EG.pdf").find("Łódź"), std::string::npos);
}

TEST_F(BatchPlotEndToEndTest, ATextsWidthFactorNarrowsItsLettersOnTheSheet)
{
    ASSERT_NO_FATAL_FAILURE(prepareProfile({}));
    startInit();
    ASSERT_NO_FATAL_FAILURE(drawLayouts({L"EG"}, kHostPdf, L"Haus.kdw", L"297,420"));
    // The same word twice in the same height, at y 100 and y 80, so that the width factor is the
    // only thing that can make them differ.
    ASSERT_TRUE(run(L"TEXT\n60,100\n5\n0\nBreite\n\nTEXT\n60,80\n5\n0\nBreite\n\n")) << session->error();
    {
        // The block closes the text again before the batch plot reads the drawing. The last text
        // listed is the one at y 80, which is the one made narrow.
        AcDbObjectId id;
        const AcDbHandle handle(fromUtf8(objects("AcDbText").back().handle).c_str());
        ASSERT_EQ(drawing()->getAcDbObjectId(id, false, handle), Acad::eOk);
        AcDbObjectPointer<AcDbText> narrow(id, AcDb::kForWrite);
        ASSERT_EQ(narrow.openStatus(), Acad::eOk);
        narrow->setWidthFactor(0.5);
    }
    ASSERT_TRUE(run(L"BATCHPLOTLAYOUT\ndialog 107\nok\n")) << session->error();

    std::vector<pdf_readers::Word> words;
    for (const pdf_readers::Word& word : pdf_readers::words(plotFolder() / "Haus_EG.pdf", 1))
        if (word.text == "Breite")
            words.push_back(word);
    // Both words are indexed below, so any other count has to stop the test.
    ASSERT_EQ(words.size(), 2u);
    // Sorted from the bottom up: words[0] is the narrow text at y 80 and words[1] the unchanged
    // one at y 100.
    std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.bottom < b.bottom; });
    const double narrowWidth = words[0].right - words[0].left;
    const double fullWidth = words[1].right - words[1].left;
    EXPECT_NEAR(narrowWidth, fullWidth / 2.0, 0.5) << narrowWidth << " of " << fullWidth;
    // The letters keep their height.
    EXPECT_NEAR(words[0].top - words[0].bottom, words[1].top - words[1].bottom, 0.2);
}

TEST_F(BatchPlotEndToEndTest, ThePrefixAndTheSubfolderNameTheFiles)
{
    ASSERT_NO_FATAL_FAILURE(prepareProfile({}));
    startInit();
    ASSERT_NO_FATAL_FAILURE(drawLayouts({L"EG"}, kHostPdf));
    // Nothing follows "set 310 ", so the prefix becomes empty, and the file is named "EG.pdf"
    // without a leading underscore.
    ASSERT_TRUE(run(L"BATCHPLOTLAYOUT\ndialog 107\nset 310 \nok\n")) << session->error();
    expectSheet(plotFolder() / "EG.pdf", "EG-Text");
    // Checking 330 drops the subfolder: control 206 changes from D:\Proj\Haus_Plotdateien to
    // D:\Proj while the dialog is still open, and the file goes there.
    ASSERT_TRUE(run(L"BATCHPLOTLAYOUT\ndialog 107\nset 310 Haus\ncheck 330\nlook 206\nok\n")) << session->error();
    EXPECT_TRUE(looked(L"dialog 107 control 206: \"D:\\Proj\"")) << text();
    expectSheet(project() / "Haus_EG.pdf", "EG-Text");
}

TEST_F(BatchPlotEndToEndTest, APrefixThatLeadsElsewhereIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(prepareProfile({}));
    startInit();
    ASSERT_NO_FATAL_FAILURE(drawLayouts({L"EG"}, kHostPdf));
    const std::string before = dump();
    // A step to the parent folder, a separator inside the name and a drive letter: each would take
    // the file out of the chosen folder.
    for (const wchar_t* prefix : {L"..\\out", L"a/b", L"C:x"}) {
        SCOPED_TRACE(std::wstring(prefix).size());
        // The count runs over the whole session, so each round compares with the count before it:
        // exactly one new refusal per prefix.
        const int refusals = count(L"(008/028)");
        // The dialog stays open over the refused prefix, and is cancelled: the batch plotted nothing.
        EXPECT_FALSE(run(L"BATCHPLOTLAYOUT\ndialog 107\nset 310 " + std::wstring(prefix) + L"\nanswer ok\nok\n"));
        EXPECT_EQ(session->error(), L"script:1: BATCHPLOTLAYOUT ended without writing its file");
        EXPECT_EQ(count(L"(008/028)"), refusals + 1) << text();
    }
    EXPECT_FALSE(std::filesystem::exists(plotFolder()));
    EXPECT_FALSE(std::filesystem::exists(profile() / "drives" / "d" / "out_EG.pdf"));
    // The refused prefixes must not have been stored in the drawing either.
    EXPECT_EQ(changedSince(before), "");
}

TEST_F(BatchPlotEndToEndTest, CancelWritesNothingAndChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(prepareProfile({}));
    startInit();
    ASSERT_NO_FATAL_FAILURE(drawLayouts({L"EG"}, kHostPdf));
    const std::string before = dump();
    // This setting lives in the application database, outside the drawing that dump() covers, so
    // it is compared separately.
    const std::string lastPrinted = storedSetting("tbl_Appl_Setting", "lastPrintedConfig");
    // Both the prefix and the subfolder choice are changed before cancelling; otherwise there
    // would be nothing that could wrongly be kept.
    ASSERT_TRUE(run(L"BATCHPLOTLAYOUT\ndialog 107\nset 310 Anders\ncheck 330\ncancel\n")) << session->error();
    EXPECT_FALSE(std::filesystem::exists(plotFolder()));
    EXPECT_EQ(changedSince(before), "");
    EXPECT_EQ(storedSetting("tbl_Appl_Setting", "lastPrintedConfig"), lastPrinted);
}

TEST_F(BatchPlotEndToEndTest, TheDrawingNameLosesOnlyItsExtension)
{
    ASSERT_NO_FATAL_FAILURE(prepareProfile({}));
    startInit();
    // An extension in capitals has to be cut off as well, while the name keeps its capitals in the
    // prefix, the folder and the file.
    ASSERT_NO_FATAL_FAILURE(drawLayouts({L"EG"}, kHostPdf, L"PLAN.KDW"));
    ASSERT_TRUE(run(L"BATCHPLOTLAYOUT\ndialog 107\nlook 310\nok\n")) << session->error();
    EXPECT_TRUE(looked(L"dialog 107 control 310: \"PLAN\"")) << text();
    expectSheet(project() / "PLAN_Plotdateien" / "PLAN_EG.pdf", "EG-Text");
}

TEST_F(BatchPlotEndToEndTest, AFailedLayoutIsSkippedAndTheBatchGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(prepareProfile({}));
    startInit();
    // The middle one of three layouts will fail, so that UG shows the batch going on after the
    // failure and EG that the earlier file stays.
    ASSERT_NO_FATAL_FAILURE(drawLayouts({L"EG", L"OG", L"UG"}, kHostPdf));
    // A folder in the way of the second layout's file.
    std::filesystem::create_directories(plotFolder() / "Haus_OG.pdf");
    // The batch goes on; the script stops at its end, as a file was not written.
    EXPECT_FALSE(run(L"BATCHPLOTLAYOUT\ndialog 107\nok\n"));
    // Only the start of the message is compared, since the rest depends on the path.
    EXPECT_NE(session->error().find(L"script:1: BATCHPLOTLAYOUT did not write its file: cannot write "),
              std::wstring::npos)
        << session->error();
    // One message for the one layout that failed, none for the others.
    EXPECT_EQ(count(L"(008/015)"), 1) << text();
    expectSheet(plotFolder() / "Haus_EG.pdf", "EG-Text");
    expectSheet(plotFolder() / "Haus_UG.pdf", "UG-Text");
}

TEST_F(BatchPlotEndToEndTest, TheVersion5PrinterWritesFromItsProfileWhichIsRestoredAfterwards)
{
    ASSERT_NO_FATAL_FAILURE(prepareProfile({L"PDF-XChange Printer 2012"}));
    {
        // The user's profile gets a text, a number and binary data. "File" is also written by the
        // plot run, so its old content has to come back; "Zahl" and "Daten" are unknown to the run
        // and must survive it.
        setRegistryFile(profile() / "registry.txt");
        HKEY save = nullptr;
        RegCreateKeyExW(HKEY_CURRENT_USER, kSaveKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                        &save, nullptr);
        const std::wstring old = L"alt";
        RegSetValueExW(save, L"File", 0, REG_SZ, reinterpret_cast<const BYTE*>(old.c_str()),
                       static_cast<DWORD>((old.size() + 1) * sizeof(wchar_t)));
        const DWORD number = 7;
        RegSetValueExW(save, L"Zahl", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
        const BYTE binary[] = {1, 2, 3, 250};
        RegSetValueExW(save, L"Daten", 0, REG_BINARY, binary, sizeof binary);
        RegCloseKey(save);
        // Comes after the key is closed and before saveKeyLines() reads the registry file.
        resetRegistry();
    }
    const std::string profileBefore = saveKeyLines();
    // Without this, a key that was never written would make the comparison at the end hold between
    // two empty texts.
    ASSERT_FALSE(profileBefore.empty());
    startInit();
    ASSERT_NO_FATAL_FAILURE(drawLayouts({L"EG", L"OG"}, kXchg5));
    ASSERT_TRUE(run(L"BATCHPLOTLAYOUT\ndialog 107\nchoose 158 " + std::wstring(kXchg5) + L"\nok\n")) << session->error();
    EXPECT_FALSE(shows(L"(008/")) << text();
    expectSheet(plotFolder() / "Haus_EG.pdf", "EG-Text");
    expectSheet(plotFolder() / "Haus_OG.pdf", "OG-Text");
    // No temporary file may stay behind in the plot folder.
    EXPECT_FALSE(std::filesystem::exists(plotFolder() / "Haus_Temp.pdf"));
    EXPECT_EQ(saveKeyLines(), profileBefore);

    // The profile's file name has its dots replaced, so the prefix "Pos.1" with the layout "Plan"
    // gives "Pos_1_Plan", to which the printer adds ".pdf". Renaming the layout leaves its text
    // alone, so the page still shows "EG-Text".
    ASSERT_TRUE(run(L"LAYOUT\nRename\nEG\nPlan\nBATCHPLOTLAYOUT\ndialog 107\nset 310 Pos.1\nok\n")) << session->error();
    expectSheet(plotFolder() / "Pos_1_Plan.pdf", "EG-Text");
}

TEST_F(BatchPlotEndToEndTest, TheVersion6PrintersFileIsMovedIntoThePlotFolder)
{
    ASSERT_NO_FATAL_FAILURE(prepareProfile({L"PDF-XChange Standard V6"}, true));
    startInit();
    ASSERT_NO_FATAL_FAILURE(drawLayouts({L"EG", L"OG"}, kXchg6));
    ASSERT_TRUE(run(L"BATCHPLOTLAYOUT\ndialog 107\nchoose 158 " + std::wstring(kXchg6) + L"\nok\n")) << session->error();
    EXPECT_FALSE(shows(L"(008/")) << text();
    expectSheet(plotFolder() / "Haus_EG.pdf", "EG-Text");
    expectSheet(plotFolder() / "Haus_OG.pdf", "OG-Text");
    // The printer's own file, named with a space instead of the underscore, must be gone from its
    // folder: it is moved, not copied.
    EXPECT_FALSE(std::filesystem::exists(profile() / "drives" / "c" / "Kobar_Temp" / "Haus EG.pdf"));
}

// Each PDF way plots a landscape and an upright sheet whole and right side up, through the page
// set-up PLOTCONFIGLAYOUT made, and leaves that page set-up as it was.
TEST_F(BatchPlotEndToEndTest, EveryPdfWayPlotsTheWholeSheetAndKeepsThePageSetUp)
{
    for (const wchar_t* configuration : {kHostPdf, kXchg5, kXchg6}) {
        SCOPED_TRACE(toUtf8(configuration));
        // Both printers are installed in every round, so the rounds differ only in the
        // configuration that is chosen.
        ASSERT_NO_FATAL_FAILURE(prepareProfile({L"PDF-XChange Printer 2012", L"PDF-XChange Standard V6"}, true));
        startInit();
        std::filesystem::create_directories(project());
        ASSERT_TRUE(run(sheetWithCornerTexts(L"Quer", 420, 297, configuration) +
                        sheetWithCornerTexts(L"Hoch", 297, 420, configuration) + L".save " +
                        (project() / "Haus.kdw").wstring() + L"\n"))
            << session->error();
        // Taken before the batch and compared afterwards, so any change the plot makes to the page
        // set-up and does not undo shows up.
        const std::string landscape = plotSettingsOf("Quer");
        const std::string upright = plotSettingsOf("Hoch");
        // 3 stands for 270 degrees and 0 for no rotation: the landscape sheet is turned to fit the
        // upright medium, the upright one is not.
        EXPECT_EQ(valueIn(landscape, "rotation"), "3");
        EXPECT_EQ(valueIn(upright, "rotation"), "0");

        ASSERT_TRUE(run(L"BATCHPLOTLAYOUT\ndialog 107\nchoose 158 " + std::wstring(configuration) + L"\nok\n"))
            << session->error();
        EXPECT_FALSE(shows(L"(008/")) << text();
        expectWholeSheet(plotFolder() / "Haus_Quer.pdf", 420, 297);
        expectWholeSheet(plotFolder() / "Haus_Hoch.pdf", 297, 420);
        EXPECT_EQ(plotSettingsOf("Quer"), landscape);
        EXPECT_EQ(plotSettingsOf("Hoch"), upright);
        // The session ends before its project folder is removed, and no file of this round can
        // pass for one of the next.
        stop();
        std::filesystem::remove_all(project());
    }
}

// A printer whose output goes astray: each layout is reported, and the batch gives up on a file as
// soon as the printer has worked off its job without it, not after a wait of its own.
TEST_F(BatchPlotEndToEndTest, ALayoutWhosePdfDoesNotAppearIsReportedAtOnce)
{
    for (const wchar_t* configuration : {kXchg5, kXchg6}) {
        SCOPED_TRACE(toUtf8(configuration));
        ASSERT_NO_FATAL_FAILURE(prepareProfile({L"PDF-XChange Printer 2012", L"PDF-XChange Standard V6"}, true));
        startInit();
        ASSERT_NO_FATAL_FAILURE(drawLayouts({L"EG", L"OG"}, configuration));
        // Switched on only after the layouts are drawn and saved, and off again right after the
        // batch, so that it affects just this plot.
        setPrintersWriteNothing(true);
        // The counter keeps running across rounds, so only the difference belongs to this batch.
        const unsigned long long sleptBefore = sleptMilliseconds();
        EXPECT_FALSE(run(L"BATCHPLOTLAYOUT\ndialog 107\nchoose 158 " + std::wstring(configuration) + L"\nok\n"));
        setPrintersWriteNothing(false);
        EXPECT_EQ(
            session->error(),
            L"script:1: BATCHPLOTLAYOUT did not write its file: Das Layout konnte nicht geplottet werden. (008/015)");
        // One message for each of the two layouts: the first failure must not end the batch.
        EXPECT_EQ(count(L"(008/015)\" -> ok"), 2) << text();
        EXPECT_TRUE(shows(L"das Layout EG ist nicht erschienen")) << text();
        EXPECT_TRUE(shows(L"das Layout OG ist nicht erschienen")) << text();
        // A user would have watched the host wait a moment per layout, not the printer's bound.
        EXPECT_LE(sleptMilliseconds() - sleptBefore, 1000u);
        EXPECT_FALSE(std::filesystem::exists(plotFolder() / "Haus_EG.pdf"));
        EXPECT_FALSE(std::filesystem::exists(plotFolder() / "Haus_OG.pdf"));
        stop();
        std::filesystem::remove_all(project());
    }
}

// PLOT and -PLOT plot the current layout through its page set-up, by the batch plot's output.
TEST_F(BatchPlotEndToEndTest, PlotWritesTheCurrentLayoutAsTheBatchPlotDoes)
{
    ASSERT_NO_FATAL_FAILURE(prepareProfile({}));
    startInit();
    ASSERT_NO_FATAL_FAILURE(drawLayouts({L"EG"}, kHostPdf));
    ASSERT_TRUE(run(L"BATCHPLOTLAYOUT\ndialog 107\nok\n")) << session->error();
    // The batch plot's file is the yardstick for PLOT and -PLOT below. They are compared byte for
    // byte, so plots of the same layout may not differ in anything, a time stamp included.
    const std::string batch = fileText(plotFolder() / "Haus_EG.pdf");
    ASSERT_FALSE(batch.empty());

    const std::filesystem::path plotted = folder.root() / "plot.pdf";
    ASSERT_TRUE(run(L"LAYOUT\nSet\nEG\nPLOT\n" + plotted.wstring() + L"\n\n")) << session->error();
    EXPECT_EQ(fileText(plotted), batch);
    // -PLOT proposes the drawing's folder and its name with the layout's.
    ASSERT_TRUE(run(L"-PLOT\n\nYes\n")) << session->error();
    EXPECT_TRUE(shows(L"Enter file name <D:\\Proj\\Haus-EG.pdf>")) << text();
    EXPECT_EQ(fileText(project() / "Haus-EG.pdf"), batch);
    // No without plotting; the model has no page set-up to plot by.
    std::filesystem::remove(plotted);
    // The earlier file is removed first, since otherwise it would hide whether answering No still
    // plots. The script then makes the model current for the next check.
    ASSERT_TRUE(run(L"PLOT\n" + plotted.wstring() + L"\nNo\nLAYOUT\nSet\nModel\n")) << session->error();
    EXPECT_FALSE(std::filesystem::exists(plotted));
    EXPECT_FALSE(run(L"PLOT\n"));
    EXPECT_EQ(
        session->error(),
        L"script:1: PLOT did not write its file: the model has no page set-up to plot by; make a layout current.");
    EXPECT_TRUE(shows(L"Nothing was plotted: the model has no page set-up")) << text();
}

TEST_F(BatchPlotEndToEndTest, WithoutAPaperListTheBatchEndsAtTheFirstLayout)
{
    ASSERT_NO_FATAL_FAILURE(prepareProfile({L"PDF-XChange Printer 2012"}));
    startInit();
    ASSERT_NO_FATAL_FAILURE(drawLayouts({L"EG", L"OG"}, kXchg5));
    // Taken once the layouts are set up and before the batch, so the comparison at the end covers
    // what the batch does to the profile.
    const std::string profileBefore = saveKeyLines();
    stop();
    // The paper sizes go only after the layouts have been drawn with them, and between two
    // sessions, so that the new session starts without them.
    folder.exec("databases/Appldata.db3", "DELETE FROM tbl_Appl_Papersizes");
    startInit();
    EXPECT_FALSE(run(L".open " + (project() / "Haus.kdw").wstring() + L"\nBATCHPLOTLAYOUT\ndialog 107\nchoose 158 " +
                     std::wstring(kXchg5) + L"\nok\n"));
    // Opening the drawing is the script's first line, so the batch plot fails on the second.
    EXPECT_TRUE(session->error().starts_with(L"script:2: BATCHPLOTLAYOUT did not write its file: "))
        << session->error();
    // One message although two layouts were to be plotted: unlike a single file that cannot be
    // written, a missing paper list ends the whole batch.
    EXPECT_EQ(count(L"(008/004)\" -> ok"), 1) << text();
    EXPECT_FALSE(std::filesystem::exists(plotFolder() / "Haus_EG.pdf"));
    EXPECT_EQ(saveKeyLines(), profileBefore);
}

TEST_F(BatchPlotEndToEndTest, StyleTablesTheHostLacksAreCounted)
{
    ASSERT_NO_FATAL_FAILURE(prepareProfile({}));
    startInit();
    ASSERT_NO_FATAL_FAILURE(drawLayouts({L"EG", L"OG"}, kHostPdf));
    // Removed after the page set-ups were made, because the dialog that makes them chooses this
    // very table.
    std::filesystem::remove(profile() / "Plot Styles" / "QZTR_Kobar_2012.ctb");
    // The dialog warns as it opens.
    ASSERT_TRUE(run(L"BATCHPLOTLAYOUT\ndialog 107\ncancel\n")) << session->error();
    // Both layouts name the missing table and are counted in one warning, not reported one by one.
    EXPECT_TRUE(shows(L"Bei 2 Layouts fehlt die Plotstiltabelle")) << text();
    EXPECT_EQ(count(L"(008/025)"), 1) << text();
}

} // namespace
