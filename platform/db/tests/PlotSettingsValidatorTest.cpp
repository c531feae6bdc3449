// The plot-settings validator against a host profile: plot configurations and style tables in
// the profile's folders, installed printers, and a PDF printer's custom forms in the registry.
#include "SymbolTableTestSupport.h"

#include "db/AcDbLayout.h"
#include "db/AcDbLayoutManager.h"
#include "db/AcDbPlotSettingsValidator.h"
#include "win/HostProfile.h"
#include "win/Printers.h"
#include "win/Registry.h"
#include "win/ScopedRegistryKey.h"

#include <cwchar>
#include <fstream>

namespace {

// Path below HKEY_CURRENT_USER where the printer's forms lie. SetUp writes the same path into the
// printer's .pc3, and addForm creates its keys there, so the two must agree.
const wchar_t* const kFormsKey = L"Software\\Tracker Software\\PDF-XChange 5\\PDF-XChange Printer 2012\\Profiles\\"
                                 L"Kobar_XCHG_PDF\\CustomForms";

class PlotSettingsValidatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before addForm, so that the forms go into a registry file in the test's own
        // folder.
        setRegistryFile(files.folder() / "registry.txt");
        // Comes before the writes, as std::ofstream creates files but no folders.
        ensureHostProfile(files.folder());
        // The wide path is narrowed character by character, which works because it is plain ASCII.
        write("Plotters/Kobar_XCHG_PDF.pc3", "; PDF printer\ndevice=PDF-XChange Printer 2012\nforms=" +
                                                 std::string(kFormsKey, kFormsKey + std::wcslen(kFormsKey)) + "\n");
        // A medium is canonical name, local name, width and height in millimetres, parted by bars.
        // The medium of width 0 and the line without an equals sign are there to be skipped, and
        // the blanks around the first equals sign to be tolerated.
        write("Plotters/kobar_acad_plt.pc3", "device = Plotter Büro\nmedium=ISO_A3_(297.00_x_420.00_MM)|ISO A3|297|420\n"
                                             "medium=broken|no size|0|420\nsomething else\n");
        write("Plotters/readme.txt", "not a configuration");
        // The style tables are empty files: they are offered by name, whatever they contain.
        write("Plot Styles/QZTR_Kobar_2012.stb", "");
        write("Plot Styles/QZTR_Kobar_2012.ctb", "");
        write("printers.txt", "Plotter Büro\n");
        setPrinterListFile(files.folder() / "printers.txt");
        addForm(L"0001", L"Kobar_A4", 2100, 2970);
        addForm(L"0002", L"Kobar_A3", 2970, 4200);
        // Last, because the validator answers from the lists it read at the latest refresh; what
        // is written later stays unseen until the next one.
        validator()->refreshLists(layout.object());
    }
    void TearDown() override
    {
        // Both settings reach beyond the fixture, so they are taken back here, or a later test in
        // the same process would still work with them.
        setPrinterListFile({});
        resetRegistry();
    }

    void write(const std::string& name, const std::string& text) const
    {
        std::ofstream(files.folder() / name) << text;
    }
    // As the data module writes them: sizes in tenths of a millimetre.
    static void addForm(const std::wstring& number, const std::wstring& name, DWORD width, DWORD height)
    {
        ScopedRegistryKey form;
        ASSERT_TRUE(form.create(HKEY_CURRENT_USER, std::wstring(kFormsKey) + L"\\" + number));
        form.setText(L"Name", name);
        HKEY key = nullptr;
        // The form's key must exist by now, as RegOpenKeyExW opens keys but creates none. The
        // sizes are written through this second handle as REG_DWORD values: 2100 stands for 210.0
        // mm.
        RegOpenKeyExW(HKEY_CURRENT_USER, (std::wstring(kFormsKey) + L"\\" + number).c_str(), 0, KEY_ALL_ACCESS, &key);
        RegSetValueExW(key, L"Width", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&width), sizeof width);
        RegSetValueExW(key, L"Height", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&height), sizeof height);
        RegCloseKey(key);
    }
    static AcDbPlotSettingsValidator* validator() { return acdbHostApplicationServices()->plotSettingsValidator(); }
    static std::vector<CString> list(const AcArray<CString>& names) { return {names.begin(), names.end()}; }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // layout is closed before its database goes, and the database goes before the folder.
    DrawingRoundTrip files;
    AcDbDatabase db;
    // Open for write from construction on, since the validator refuses settings that are not.
    AcDbObjectPointer<AcDbLayout> layout{acdbLayoutManager()->findLayoutNamed(L"Layout1", &db), AcDb::kForWrite};
};

TEST_F(PlotSettingsValidatorTest, OffersTheProfilesConfigurationsThePrintersAndTheStyleTables)
{
    AcArray<CString> names;
    ASSERT_EQ(validator()->plotDeviceList(names), Acad::eOk);
    // None comes first, then the configurations sorted without regard to case, then the printers.
    // By character code Kobar_XCHG_PDF would come before kobar_acad_plt. The text file in the same
    // folder is left out.
    EXPECT_EQ(list(names), (std::vector<CString>{L"None", L"kobar_acad_plt.pc3", L"Kobar_XCHG_PDF.pc3", L"Plotter Büro"}));
    ASSERT_EQ(validator()->plotStyleSheetList(names), Acad::eOk);
    EXPECT_EQ(list(names), (std::vector<CString>{L"QZTR_Kobar_2012.ctb", L"QZTR_Kobar_2012.stb"}));

    // A table that came later is seen after a refresh.
    write("Plot Styles/monochrome.ctb", "");
    validator()->plotStyleSheetList(names);
    // Still the two old tables: the new file waits for a refresh, and the call replaces the
    // contents of the array instead of adding to them.
    EXPECT_EQ(names.length(), 2);
    validator()->refreshLists(layout.object());
    validator()->plotStyleSheetList(names);
    EXPECT_EQ(list(names).front(), L"monochrome.ctb");
}

TEST_F(PlotSettingsValidatorTest, APdfPrinterConfigurationOffersTheDriversCustomFormsByTheirNames)
{
    // The name is matched without regard to case, and the layout gets it as the file spells it.
    ASSERT_EQ(validator()->setPlotCfgName(layout.object(), L"kobar_xchg_pdf.pc3"), Acad::eOk);
    const ACHAR* text = nullptr;
    layout->getPlotCfgName(text);
    EXPECT_STREQ(text, L"Kobar_XCHG_PDF.pc3");
    AcArray<CString> media;
    ASSERT_EQ(validator()->canonicalMediaNameList(layout.object(), media), Acad::eOk);
    // The canonical name is built from the form's name and its size, so 2100 by 2970 tenths become
    // 210.00 x 297.00. The forms keep the order of their numbered keys, which puts A4 before A3.
    EXPECT_EQ(list(media), (std::vector<CString>{L"Kobar_A4_(210.00_x_297.00_MM)", L"Kobar_A3_(297.00_x_420.00_MM)"}));
    CString locale;
    ASSERT_EQ(validator()->getLocaleMediaName(layout.object(), media[1], locale), Acad::eOk);
    EXPECT_EQ(locale, L"Kobar_A3");
    // This medium belongs to the other configuration, not to the device now set.
    EXPECT_EQ(validator()->getLocaleMediaName(layout.object(), L"ISO A3", locale), Acad::eInvalidInput);

    // Without a medium the device's first is taken; a medium sets the paper's size.
    layout->getCanonicalMediaName(text);
    EXPECT_STREQ(text, L"Kobar_A4_(210.00_x_297.00_MM)");
    ASSERT_EQ(validator()->setCanonicalMediaName(layout.object(), media[1]), Acad::eOk);
    double width = 0.0;
    double height = 0.0;
    layout->getPlotPaperSize(width, height);
    EXPECT_DOUBLE_EQ(width, 297.0);
    EXPECT_DOUBLE_EQ(height, 420.0);
}

TEST_F(PlotSettingsValidatorTest, RefusesWhatTheHostDoesNotOfferAndSettingsNotOpenForWrite)
{
    EXPECT_EQ(validator()->setPlotCfgName(layout.object(), L"Kobar_XCH6_PDF.pc3"), Acad::eInvalidInput);
    EXPECT_EQ(validator()->setPlotCfgName(layout.object(), L"readme.txt"), Acad::eInvalidInput);
    // The configuration is offered but the medium is not one of its own, so the call as a whole is
    // refused.
    EXPECT_EQ(validator()->setPlotCfgName(layout.object(), L"kobar_acad_plt.pc3", L"Kobar_A3"), Acad::eInvalidInput);
    EXPECT_EQ(validator()->setCurrentStyleSheet(layout.object(), L"acad.ctb"), Acad::eInvalidInput);
    ASSERT_EQ(validator()->setPlotCfgName(layout.object(), L"kobar_acad_plt.pc3"), Acad::eOk);
    // A configuration's own media, without the lines it cannot read.
    AcArray<CString> media;
    validator()->canonicalMediaNameList(layout.object(), media);
    EXPECT_EQ(list(media), (std::vector<CString>{L"ISO_A3_(297.00_x_420.00_MM)"}));
    // A form of the PDF printer does not carry over to another device, even at the same paper
    // size.
    EXPECT_EQ(validator()->setCanonicalMediaName(layout.object(), L"Kobar_A3_(297.00_x_420.00_MM)"),
              Acad::eInvalidInput);
    // A printer without a configuration offers no media.
    ASSERT_EQ(validator()->setPlotCfgName(layout.object(), L"Plotter Büro"), Acad::eOk);
    validator()->canonicalMediaNameList(layout.object(), media);
    EXPECT_TRUE(media.isEmpty());

    // From here on the layout is open only for read. The name and the rotation are valid in
    // themselves, so the status comes from the opening.
    layout->downgradeOpen();
    EXPECT_EQ(validator()->setPlotCfgName(layout.object(), L"None"), Acad::eNotOpenForWrite);
    EXPECT_EQ(validator()->setPlotRotation(layout.object(), AcDbPlotSettings::k90degrees), Acad::eNotOpenForWrite);
}

TEST_F(PlotSettingsValidatorTest, WhatItSetsIsKeptThroughSaveAndOpen)
{
    AcDbPlotSettingsValidator& v = *validator();
    ASSERT_EQ(v.setPlotCfgName(layout.object(), L"Kobar_XCHG_PDF.pc3", L"Kobar_A3_(297.00_x_420.00_MM)"), Acad::eOk);
    EXPECT_EQ(v.setCurrentStyleSheet(layout.object(), L"qztr_kobar_2012.ctb"), Acad::eOk);
    EXPECT_EQ(v.setPlotPaperUnits(layout.object(), AcDbPlotSettings::kMillimeters), Acad::eOk);
    EXPECT_EQ(v.setCustomPrintScale(layout.object(), 1.0, 1.0), Acad::eOk);
    // A scale with 0 as its second number is refused.
    EXPECT_EQ(v.setCustomPrintScale(layout.object(), 1.0, 0.0), Acad::eInvalidInput);
    EXPECT_EQ(v.setPlotRotation(layout.object(), AcDbPlotSettings::k270degrees), Acad::eOk);
    EXPECT_EQ(v.setPlotOrigin(layout.object(), 5.0, 7.5), Acad::eOk);
    // The corners are given from the upper right to the lower left. They are read back below in
    // rising order, the first x as 0 and the last y as 297.
    EXPECT_EQ(v.setPlotWindowArea(layout.object(), 420.0, 297.0, 0.0, 0.0), Acad::eOk);
    EXPECT_EQ(v.setPlotType(layout.object(), AcDbPlotSettings::kWindow), Acad::eOk);
    EXPECT_EQ(layout->setPlotPlotStyles(true), Acad::eOk);
    EXPECT_EQ(layout->setShowPlotStyles(true), Acad::eOk);
    // Ends the write opening the fixture has held since construction, before the drawing is saved
    // and read back.
    layout.close();

    std::unique_ptr<AcDbDatabase> reopened = files.reopen(db);
    AcDbObjectPointer<AcDbLayout> read(acdbLayoutManager()->findLayoutNamed(L"Layout1", reopened.get()),
                                       AcDb::kForRead);
    ASSERT_EQ(read.openStatus(), Acad::eOk);
    const ACHAR* text = nullptr;
    read->getPlotCfgName(text);
    EXPECT_STREQ(text, L"Kobar_XCHG_PDF.pc3");
    read->getCurrentStyleSheet(text);
    // Set in lower case above, kept in the spelling of the file.
    EXPECT_STREQ(text, L"QZTR_Kobar_2012.ctb");
    read->getCanonicalMediaName(text);
    EXPECT_STREQ(text, L"Kobar_A3_(297.00_x_420.00_MM)");
    double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
    // The paper size was not set directly; it came with the medium given to setPlotCfgName.
    read->getPlotPaperSize(a, b);
    EXPECT_DOUBLE_EQ(a, 297.0);
    EXPECT_DOUBLE_EQ(b, 420.0);
    EXPECT_EQ(read->plotRotation(), AcDbPlotSettings::k270degrees);
    EXPECT_EQ(read->plotType(), AcDbPlotSettings::kWindow);
    EXPECT_EQ(read->plotPaperUnits(), AcDbPlotSettings::kMillimeters);
    read->getPlotOrigin(a, b);
    EXPECT_DOUBLE_EQ(a, 5.0);
    EXPECT_DOUBLE_EQ(b, 7.5);
    read->getPlotWindowArea(a, b, c, d);
    EXPECT_DOUBLE_EQ(a, 0.0);
    EXPECT_DOUBLE_EQ(d, 297.0);
    EXPECT_TRUE(read->plotPlotStyles());
    EXPECT_TRUE(read->showPlotStyles());
}

} // namespace
