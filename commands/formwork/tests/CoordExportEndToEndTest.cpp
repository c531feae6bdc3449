// COORDEXPORT: a coordinate list as a workbook beside the drawing, read back by openpyxl; the
// drawing file is never touched, an existing workbook is replaced only when the user agrees.
#include "FormworkSessionTest.h"
#include "XlsxReader.h"

#include <fstream>
#include <iterator>

namespace {

// Tests call slabWithList first, which leaves the list's handle in list_; exportList then picks
// the list by it.
class CoordExportEndToEndTest : public FormworkSessionTest {
protected:
    // Slab.kdw in millimetres with K09 at (1234567, 0) and K10 at (2000, 1000), numbered from 9 in
    // group 3, and their list in world coordinates, geodetic, with Z.
    void slabWithList(const char* drawingName = "Slab")
    {
        // A failed ASSERT leaves only this helper, not the calling test, which would then go on
        // with an empty list_.
        startFormwork();
        ASSERT_TRUE(run(L"KOBARSETTING\ndrawingUnit\n1\n")) << session->error() << text();
        // Saved before the points are made, because the export needs a drawing with a file to put
        // the workbook beside. The file on disk therefore does not contain the list.
        ASSERT_TRUE(run(L"SAVEAS\n" + drawingFile(drawingName) + L"\n")) << session->error() << text();
        ASSERT_TRUE(run(L"_COORDPOINTSET\ndialog 117\nset 240 K\ncheck 300\nset 241 9\nset 242 3\nok\n"))
            << session->error() << text();
        ASSERT_TRUE(run(L"_COORDPOINTINS\n1234567,0\n_COORDPOINTINS\n_UpperLeft\n_UpperLeft\n2000,1000\n"))
            << session->error() << text();
        // Two dialogs in a row: 118 chooses the group and the form of the list, 119 confirms the
        // proposed title. The point at the end places the list.
        ASSERT_TRUE(run(L"_COORDPOINTLIST\ndialog 118\nchoose 290 Gruppe_3\nclick 260\nclick 263\ncheck 300\nok\n"
                        L"dialog 119\nok\n0,-1000\n"))
            << session->error() << text();
        const std::vector<FiledObject> lists = objects("QZTRCoordPointList");
        ASSERT_EQ(lists.size(), 1U);
        list_ = std::wstring(lists[0].handle.begin(), lists[0].handle.end());
    }

    // The answers stand behind the pick in the order in which the boxes appear: the question about
    // replacing, if there is one, and then the closing message.
    bool exportList(const std::wstring& answers = L"") { return run(L"_COORDEXPORT\nhandle " + list_ + L"\n" + answers); }

    // Reads in binary so that no line ends are converted. A file that cannot be opened gives an
    // empty string rather than an error.
    static std::string bytesOf(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::wstring list_;
};

TEST_F(CoordExportEndToEndTest, TheWorkbookHoldsTitleHeadersAndCoordinatesAsNumbers)
{
    slabWithList();
    const std::string drawingBytes = bytesOf(folder.root() / "Slab.kdw");
    ASSERT_TRUE(exportList(L"answer ok\n")) << session->error() << text();
    // The name is made of the drawing's name without its extension, a fixed middle part and the
    // group number 3.
    const std::filesystem::path book = folder.root() / "Slab_Koordliste_3.xlsx";
    EXPECT_TRUE(shows(L"Die Koordinatenliste wurde in die Datei ")) << text();
    const xlsx_reader::Workbook read = xlsx_reader::readWorkbook(book);
    // Stops the test here if the workbook was not read, since at() throws on a missing cell.
    ASSERT_TRUE(read.read) << read.error;
    EXPECT_EQ(read.sheets, std::vector<std::string>{"Tabelle1"});
    EXPECT_EQ(read.cells.at("A1").value, "Koordinatenliste");
    EXPECT_EQ(read.cells.at("A1").font, "Arial bold 12");
    EXPECT_EQ(read.cells.at("A2").value, "Pkt.Nr.");
    EXPECT_EQ(read.cells.at("B2").value, "Y-Koord");
    EXPECT_EQ(read.cells.at("C2").value, "X-Koord");
    EXPECT_EQ(read.cells.at("D2").value, "Z-Koord");
    EXPECT_EQ(read.cells.at("B2").font, "Arial bold 10");
    EXPECT_EQ(read.cells.at("A3").value, "K09");
    EXPECT_EQ(read.cells.at("A3").kind, "s");
    EXPECT_EQ(read.cells.at("B3").kind, "n");
    // K09 lies at x = 1234567 mm, which is 1234.567 m. It stands under Y-Koord because the
    // geodetic form puts the drawing's x there; likewise the y of K10, 1000 mm, appears as 1.0 in
    // column C.
    EXPECT_NEAR(std::stod(read.cells.at("B3").value), 1234.567, 1e-9);
    EXPECT_EQ(read.cells.at("B3").numberFormat, "0.000");
    EXPECT_EQ(read.cells.at("B3").font, "Arial regular 10");
    EXPECT_EQ(read.cells.at("A4").value, "K10");
    EXPECT_NEAR(std::stod(read.cells.at("C4").value), 1.0, 1e-9);
    EXPECT_EQ(read.columnWidths.at("A"), 15);
    EXPECT_EQ(read.columnWidths.at("B"), 20);
    EXPECT_EQ(read.columnWidths.at("D"), 20);
    EXPECT_EQ(read.rowHeights.at(1), 25);
    EXPECT_EQ(read.rowHeights.at(2), 20);
    EXPECT_TRUE(bytesOf(folder.root() / "Slab.kdw") == drawingBytes);

    // A second export asks first; No leaves the file as it was, Yes replaces it.
    std::ofstream(book, std::ios::binary | std::ios::app) << "mark";
    const std::string marked = bytesOf(book);
    // One answer is enough: after No nothing is written and no closing message follows.
    ASSERT_TRUE(exportList(L"answer no\n")) << session->error() << text();
    EXPECT_TRUE(shows(L"Die Datei dieser Koordinatenliste gibt es bereits. Soll sie ersetzt werden?")) << text();
    EXPECT_TRUE(bytesOf(book) == marked);
    ASSERT_TRUE(exportList(L"answer yes\nanswer ok\n")) << session->error() << text();
    EXPECT_FALSE(bytesOf(book) == marked);
    EXPECT_TRUE(xlsx_reader::readWorkbook(book).read);
}

// The list keeps its points in name order between changes: a point renamed, and renamed back by U,
// takes its place at once.
TEST_F(CoordExportEndToEndTest, ARenamedPointTakesItsPlaceInTheNextWorkbook)
{
    slabWithList();
    const std::filesystem::path book = folder.root() / "Slab_Koordliste_3.xlsx";
    // Gives the names in the two data rows, or the reader's error text, so that a failed read
    // appears in the test's output instead of throwing.
    const auto firstTwo = [&] {
        const xlsx_reader::Workbook read = xlsx_reader::readWorkbook(book);
        return read.read ? read.cells.at("A3").value + " " + read.cells.at("A4").value : read.error;
    };
    ASSERT_TRUE(exportList(L"answer ok\n")) << session->error() << text();
    EXPECT_EQ(firstTwo(), "K09 K10");
    // The point with the lowest handle is the one inserted first, K09.
    const std::string first = objects("QZTRCoordPoint").at(0).handle;
    ASSERT_TRUE(run(L"_COORDPOINTTEXT\nhandle " + std::wstring(first.begin(), first.end()) +
                    L"\ndialog 119\nset 240 K99\nok\n"))
        << session->error() << text();
    ASSERT_TRUE(exportList(L"answer yes\nanswer ok\n")) << session->error() << text();
    // K99 sorts behind K10, so the two rows change places although neither point was moved.
    EXPECT_EQ(firstTwo(), "K10 K99");
    // Back over the export and the rename.
    ASSERT_TRUE(run(L"UNDO\n2\n")) << session->error() << text();
    ASSERT_TRUE(exportList(L"answer yes\nanswer ok\n")) << session->error() << text();
    EXPECT_EQ(firstTwo(), "K09 K10");
}

TEST_F(CoordExportEndToEndTest, AnEmptyListGivesTitleAndHeaderOnly)
{
    slabWithList();
    ASSERT_TRUE(run(L"ERASE\nALL\n\n")) << session->error() << text();
    ASSERT_TRUE(run(L"TESTCOORDLIST\n7\nleer\n0,0\n")) << session->error() << text();
    // Replaces the handle from slabWithList, whose list was erased together with its points.
    list_ = madeHandle(L"Coordinate list");
    ASSERT_FALSE(list_.empty()) << text();
    ASSERT_TRUE(exportList(L"answer ok\n")) << session->error() << text();
    const xlsx_reader::Workbook read = xlsx_reader::readWorkbook(folder.root() / "Slab_Koordliste_7.xlsx");
    ASSERT_TRUE(read.read) << read.error;
    // Row 1 is the title and row 2 the header, so no row follows for points.
    EXPECT_EQ(read.maxRow, 2);
    EXPECT_EQ(read.cells.count("A2"), 1U);
    EXPECT_EQ(read.cells.count("D2"), 0U) << "without Z no Z header";
    // The column width is set even though the Z column has no header in this list.
    EXPECT_EQ(read.columnWidths.at("D"), 20);
}

TEST_F(CoordExportEndToEndTest, TheDrawingFileIsNeverTouched)
{
    // The upper-case extension is the point of this test: it has to be taken off as .kdw is, so
    // that the workbook gets a name of its own beside the drawing.
    slabWithList("PLAN.KDW");
    const std::filesystem::path drawingPath = folder.root() / "PLAN.KDW";
    // Checked first because bytesOf gives an empty string for a missing file, and two empty
    // strings would compare as equal.
    ASSERT_TRUE(std::filesystem::exists(drawingPath)) << text();
    const std::string drawingBytes = bytesOf(drawingPath);
    ASSERT_TRUE(exportList(L"answer ok\n")) << session->error() << text();
    EXPECT_TRUE(bytesOf(drawingPath) == drawingBytes);
    EXPECT_TRUE(std::filesystem::exists(folder.root() / "PLAN_Koordliste_3.xlsx"));
}

TEST_F(CoordExportEndToEndTest, AnUnsavedDrawingIsAskedToBeSavedFirst)
{
    startFormwork();
    ASSERT_FALSE(placeCoordPoint(L"A", L"0,0", 1).empty()) << text();
    const std::string before = dump();
    // The script names no list, so the check for a saved drawing has to come before the pick. The
    // message is confirmed, and the command still counts as failed.
    EXPECT_FALSE(run(L"_COORDEXPORT\nanswer ok\n"));
    EXPECT_EQ(session->error(),
              L"script:1: COORDEXPORT did not write its file: Bitte speichern Sie die Zeichnung zuerst: "
              L"die Koordinatenliste wird neben ihr abgelegt. (013/080)");
    EXPECT_TRUE(shows(L"Bitte speichern Sie die Zeichnung zuerst")) << text();
    EXPECT_EQ(changedSince(before), "");
    // Looks at the folder itself rather than at one name, as an unsaved drawing gives no name to
    // expect.
    for (const auto& entry : std::filesystem::directory_iterator(folder.root()))
        EXPECT_NE(entry.path().extension(), ".xlsx") << entry.path();
}

TEST_F(CoordExportEndToEndTest, AWorkbookThatCannotBeWrittenIsReportedAsSuch)
{
    slabWithList();
    // A folder in the workbook's place: the file cannot be written.
    std::filesystem::create_directories(folder.root() / "Slab_Koordliste_3.xlsx" / "inside");
    // The path exists, so the question about replacing comes first and is answered Yes; the ok
    // then confirms the error message.
    EXPECT_FALSE(exportList(L"answer yes\nanswer ok\n"));
    EXPECT_NE(session->error().find(L"COORDEXPORT did not write its file: "), std::wstring::npos) << session->error();
    EXPECT_TRUE(shows(L"Die Koordinatenliste konnte nicht in die Datei ")) << text();
    EXPECT_FALSE(shows(L"Die Koordinatenliste wurde in die Datei ")) << text();
    EXPECT_TRUE(std::filesystem::exists(folder.root() / "Slab_Koordliste_3.xlsx" / "inside"));
}

TEST_F(CoordExportEndToEndTest, PickingOtherObjectsAsksAgainAndCancelWritesNothing)
{
    slabWithList();
    const std::vector<FiledObject> points = objects("QZTRCoordPoint");
    const std::wstring point(points[0].handle.begin(), points[0].handle.end());
    // The refused point does not end the command: it asks again, and the cancel answers that
    // second prompt.
    ASSERT_TRUE(run(L"_COORDEXPORT\nhandle " + point + L"\n*CANCEL*\n")) << session->error() << text();
    EXPECT_TRUE(shows(L"Das gewählte Objekt ist keine Koordinatenliste.")) << text();
    EXPECT_FALSE(std::filesystem::exists(folder.root() / "Slab_Koordliste_3.xlsx"));
}

} // namespace
