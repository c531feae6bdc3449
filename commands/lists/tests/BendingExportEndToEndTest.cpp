// BENDINGEXPORT as the engineer uses it: the project and company data in dialog 111, a bar list
// picked for its number range, and the PDF bending schedule beside the drawing, read back by qpdf
// and poppler as any reader would read it. The company table takes what the dialog adds at once;
// Cancel drops the dialog's settings but not those rows; a failed export leaves the earlier file.
#include "ListSessionTest.h"

#include "PdfReaders.h"
#include "ShownMessageBoxes.h"

#include "win/Utf8.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class BendingExportEndToEndTest : public ListSessionTest {
protected:
    // A drawing saved as Slab.kdw with position 1 (straight, ø12, 2500 mm, 10 pieces), the steel
    // grade B500B and a bar list of the numbers 1 to 25; answers the list's handle.
    std::wstring slabWithBarList()
    {
        startLists();
        EXPECT_TRUE(run(L".clock 2024-03-05\nSAVEAS\n" + drawingFile("Slab") + L"\n")) << session->error();
        EXPECT_TRUE(addBarPosition(0, 2500, 10)) << session->error() << text();
        EXPECT_TRUE(setSteelGrade(L"B500B")) << session->error() << text();
        EXPECT_TRUE(run(L"_STEELBARLIST\ndialog 110\nclick 240\nok\n0,-500\n")) << session->error() << text();
        const std::vector<std::wstring> lists = handles("QZTRStabListe");
        if (lists.empty())
            return L"";
        EXPECT_TRUE(run(L".select handles " + lists.back() + L"\n_STEELBARRANGE\n1\n25\n")) << session->error();
        return lists.back();
    }

    // BENDINGEXPORT with the dialog's steps, the list picked (or none).
    bool exportSchedule(const std::wstring& list, const std::wstring& steps = L"")
    {
        DialogDriver::instance().clear();
        const std::wstring pick = list.empty() ? L"" : L"click 244\n";
        const std::wstring picked = list.empty() ? L"" : L"handle " + list + L"\n";
        return run(L"_BENDINGEXPORT\ndialog 111\n" + steps + pick + L"ok\n" + picked);
    }

    std::string companyCell(const std::string& column, int id) const
    {
        return folder.cell("databases/Appldata.db3",
                           "SELECT " + column + " FROM tbl_Appl_Companys WHERE Id = " + std::to_string(id));
    }

    std::wstring lastMessage() const
    {
        const std::vector<DriverLogEntry> boxes = shownMessageBoxes();
        return boxes.empty() ? L"" : boxes.back().text;
    }

    // The cells of the schedule row on the baseline at y (mm): the texts of its sketch (x 80 to 160)
    // left out.
    static std::vector<std::string> row(const std::vector<pdf_readers::Word>& words, double baseline)
    {
        std::vector<pdf_readers::Word> cells;
        for (const pdf_readers::Word& word : words)
            if (word.right < 80.0 || word.left > 160.0)
                cells.push_back(word);
        return pdf_readers::line(cells, baseline);
    }
};

TEST_F(BendingExportEndToEndTest, TheWorkedExampleWithANewCompanyFromTheTable)
{
    const std::wstring list = slabWithBarList();
    ASSERT_FALSE(list.empty()) << text();
    ASSERT_TRUE(exportSchedule(list, L"check 262\nclick 240\nset 250 O'Brien Bau\nset 224 Zeile 1\n"))
        << session->error() << text();

    // The new company is a row of the table, and the drawing's company from now on.
    EXPECT_EQ(companyCell("companyName", 2), "O'Brien Bau");
    EXPECT_EQ(companyCell("companyData2", 2), "Zeile 1");
    const fs::path pdf = folder.root() / "Slab_Biegeliste_1_25.pdf";
    EXPECT_EQ(lastMessage(), L"Die Biegeliste wurde exportiert:\n" + pdf.wstring() + L" (007/006)");

    std::string report;
    ASSERT_TRUE(pdf_readers::passesQpdfCheck(pdf, &report)) << report;
    const pdf_readers::Info info = pdf_readers::info(pdf);
    EXPECT_EQ(info.pages, 1);
    EXPECT_NE(info.pageSize.find("(A4)"), std::string::npos) << info.pageSize;
    EXPECT_EQ(pdf_readers::renderedPages(pdf, folder.root() / "pages"), 1);
    EXPECT_NE(pdf_readers::uncompressed(pdf).find("(B I E G E L I S T E  -  S T A B S T A H L)"), std::string::npos);

    const std::vector<pdf_readers::Word> words = pdf_readers::words(pdf, 1);
    EXPECT_EQ(row(words, 232), (std::vector<std::string>{"1", "10", "12", "2.50", "25.00", "22.20"}));
    // The diameter table 5 mm under the total box, the group table 5 mm under it.
    EXPECT_EQ(pdf_readers::line(words, 198.5), (std::vector<std::string>{"12", "25.00", "0.888", "22.20"}));
    EXPECT_EQ(pdf_readers::line(words, 192 - 18.5),
              (std::vector<std::string>{"12", "-", "16", "22.20", "36", "-", "40", "0.00"}));
    EXPECT_EQ(pdf_readers::line(words, 172 - 10),
              (std::vector<std::string>{"Stahlgruppe", ":", "Betonstahl", "B500B", "Anzahl", "Ausführungen:", "1"}));
    EXPECT_EQ(pdf_readers::line(words, 2.5), (std::vector<std::string>{"Seite:", "1/1"}));
    const std::string text = pdf_readers::text(pdf, 1);
    EXPECT_NE(text.find("O'Brien Bau"), std::string::npos) << text;
    EXPECT_NE(text.find("Zeile 1"), std::string::npos);
    EXPECT_NE(text.find("05.03.2024"), std::string::npos);

    // Saved and opened again, the drawing keeps its company, and the export gives the same bytes.
    const std::string before = dump();
    const std::string bytes = fileText("Slab_Biegeliste_1_25.pdf");
    ASSERT_TRUE(saveAndReopen("Slab")) << session->error();
    EXPECT_EQ(dump(), before);
    fs::remove(pdf);
    ASSERT_TRUE(exportSchedule(list)) << session->error() << ListSessionTest::text();
    EXPECT_EQ(fileText("Slab_Biegeliste_1_25.pdf"), bytes);
}

// Cancel drops what the dialog set in the drawing; the company the table took stays there.
TEST_F(BendingExportEndToEndTest, CancelKeepsTheDrawingButNotTheTable)
{
    slabWithBarList();
    const std::string before = dump();
    DialogDriver::instance().clear();
    ASSERT_TRUE(run(L"_BENDINGEXPORT\ndialog 111\nset 220 Neues Projekt\ncheck 262\nclick 240\nset 250 Vorläufig\n"
                    L"uncheck 263\ncancel\n"))
        << session->error() << text();
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(companyCell("companyName", 2), "Firmenname");
    EXPECT_FALSE(fs::exists(folder.root() / "Slab_Biegeliste_1_25.pdf"));
    EXPECT_TRUE(shownMessageBoxes().empty());
}

// Into a folder the user may not write in, the export fails with its message and the earlier file
// stays as it was.
TEST_F(BendingExportEndToEndTest, AFailedExportLeavesTheEarlierFile)
{
    const std::wstring list = slabWithBarList();
    ASSERT_TRUE(exportSchedule(list)) << session->error() << text();
    const std::string earlier = fileText("Slab_Biegeliste_1_25.pdf");
    ASSERT_FALSE(earlier.empty());
    const fs::perms writable = fs::status(folder.root()).permissions();
    fs::permissions(folder.root(), fs::perms::owner_read | fs::perms::owner_exec);
    const bool ran = exportSchedule(list, L"set 220 Anders\n");
    fs::permissions(folder.root(), writable);
    // The script stops at the export that did not write its file.
    EXPECT_FALSE(ran);
    EXPECT_NE(session->error().find(L"BENDINGEXPORT did not write its file"), std::wstring::npos) << session->error();
    const std::wstring path = (folder.root() / "Slab_Biegeliste_1_25.pdf").wstring();
    EXPECT_EQ(lastMessage(), L"Die Biegeliste konnte nicht exportiert werden:\n" + path +
                                 L"\nEine frühere Datei dieses Namens ist unverändert. (007/007)");
    EXPECT_NE(shownMessageBoxes().back().type & MB_ICONWARNING, 0u);
    EXPECT_EQ(fileText("Slab_Biegeliste_1_25.pdf"), earlier);
}

// A file where the drawing's folder was: the export cannot even start its file, and its warning
// names the file all the same.
TEST_F(BendingExportEndToEndTest, AnExportThatCannotStartNamesTheFile)
{
    const std::wstring list = slabWithBarList();
    const fs::path plans = folder.root() / "Plans";
    fs::create_directory(plans);
    ASSERT_TRUE(run(L"SAVEAS\n" + (plans / "Slab").wstring() + L"\n")) << session->error() << text();
    fs::remove_all(plans);
    std::ofstream(plans) << "no folder";
    EXPECT_FALSE(exportSchedule(list));
    EXPECT_NE(session->error().find(L"BENDINGEXPORT did not write its file: cannot write " +
                                    (plans / "Slab_Biegeliste_1_25.pdf").wstring() + L": its folder does not exist"),
              std::wstring::npos)
        << session->error();
    EXPECT_EQ(lastMessage(), L"Die Biegeliste konnte nicht exportiert werden:\n" +
                                 (plans / "Slab_Biegeliste_1_25.pdf").wstring() +
                                 L"\nEine frühere Datei dieses Namens ist unverändert. (007/007)");
    EXPECT_NE(shownMessageBoxes().back().type & MB_ICONWARNING, 0u);
}

// The schedule goes beside the drawing under the drawing's own name, whatever letters its folder
// and name hold; without a bar list it lists every position and its name has no range.
TEST_F(BendingExportEndToEndTest, TheFileTakesTheDrawingsNameInItsOwnFolder)
{
    startLists();
    const fs::path street = folder.root() / toUtf8(L"Straße");
    fs::create_directory(street);
    ASSERT_TRUE(run(L"SAVEAS\n" + folder.root().wstring() + L"/Straße/Plan_ä\n")) << session->error();
    ASSERT_TRUE(addBarPosition(0, 2500, 10)) << session->error() << text();
    ASSERT_TRUE(exportSchedule(L"")) << session->error() << text();
    const fs::path pdf = street / toUtf8(L"Plan_ä_Biegeliste.pdf");
    std::string report;
    EXPECT_TRUE(pdf_readers::passesQpdfCheck(pdf, &report)) << report << text();
    EXPECT_EQ(pdf_readers::info(pdf).pages, 1);
}

// A drawing without a file has no folder for the schedule: the user is asked to save it first.
TEST_F(BendingExportEndToEndTest, AnUnsavedDrawingIsToBeSavedFirst)
{
    startLists();
    ASSERT_TRUE(addBarPosition(0, 2500, 10)) << session->error() << text();
    DialogDriver::instance().clear();
    EXPECT_FALSE(run(L"_BENDINGEXPORT\n"));
    EXPECT_TRUE(session->error().starts_with(L"script:1: BENDINGEXPORT did not write its file: Die Zeichnung ist noch "
                                             L"nicht gespeichert."))
        << session->error();
    ASSERT_EQ(shownMessageBoxes().size(), 1u);
    EXPECT_NE(lastMessage().find(L"(007/012)"), std::wstring::npos);
    for (const auto& entry : DialogDriver::instance().log())
        EXPECT_NE(entry.dialogId, 111u) << "no project dialog";
}

} // namespace
