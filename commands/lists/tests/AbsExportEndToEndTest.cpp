// ABSBENDINGLIST as the engineer uses it: the project data in dialog 114, a bar list picked for
// its number range, and the BVBS file beside the drawing, read back by the checker. Bar shapes of
// every kind, helices and chairs give their records; texts that would break a record do not; a
// file that cannot be written leaves the earlier one as it was.
#include "ListSessionTest.h"

#include "ShownMessageBoxes.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class AbsExportEndToEndTest : public ListSessionTest {
protected:
    // A drawing saved as Slab.kdw with position 1 (straight, ø12, 2500 mm, 10 pieces), the steel
    // grade B500B and a bar list under it; answers the list's handle.
    std::wstring slabWithBarList()
    {
        startLists();
        EXPECT_TRUE(run(L"SAVEAS\n" + drawingFile("Slab") + L"\n")) << session->error();
        EXPECT_TRUE(addBarPosition(0, 2500, 10)) << session->error() << text();
        EXPECT_TRUE(setSteelGrade(L"B500B")) << session->error() << text();
        EXPECT_TRUE(run(L"_STEELBARLIST\ndialog 110\nclick 240\nok\n0,-500\n")) << session->error() << text();
        const std::vector<std::wstring> lists = handles("QZTRStabListe");
        return lists.empty() ? std::wstring() : lists.back();
    }

    bool setRange(const std::wstring& list, const std::wstring& answers)
    {
        return run(L".select handles " + list + L"\n_STEELBARRANGE\n" + answers);
    }

    // ABSBENDINGLIST with the project data, the list picked (or none).
    bool exportList(const std::wstring& list, const std::wstring& project = L"P1")
    {
        DialogDriver::instance().clear();
        const std::wstring pick = list.empty() ? L"" : L"click 240\n";
        const std::wstring picked = list.empty() ? L"" : L"handle " + list + L"\n";
        return run(L"_ABSBENDINGLIST\ndialog 114\nset 220 " + project + L"\nset 221 D1\nset 222 A\n" + pick + L"ok\n" +
                   picked);
    }

    std::wstring lastMessage() const
    {
        const std::vector<DriverLogEntry> boxes = shownMessageBoxes();
        return boxes.empty() ? L"" : boxes.back().text;
    }
};

TEST_F(AbsExportEndToEndTest, TheWorkedExampleCharacterForCharacter)
{
    const std::wstring list = slabWithBarList();
    ASSERT_FALSE(list.empty()) << text();
    ASSERT_TRUE(setRange(list, L"1\n25\n")) << session->error() << text();
    ASSERT_TRUE(exportList(list)) << session->error() << text();
    const std::string record = "BF2D@HjP1@rD1@iA@p1@l2500@n10@e2.220@d12@gB500B@s48@v@Gl2500@w0@C66@\r\n";
    EXPECT_EQ(fileText("Slab_Biegeliste_1_25.abs"), record) << text();
    const BvbsFile file = bvbs("Slab_Biegeliste_1_25.abs");
    ASSERT_EQ(file.records.size(), 1u);
    EXPECT_EQ(file.records[0].checksum, 66);
    const std::wstring path = (folder.root() / "Slab_Biegeliste_1_25.abs").wstring();
    EXPECT_EQ(lastMessage(), L"Die BVBS-Datei wurde geschrieben:\n" + path + L" (007/009)");

    // Saved and opened again, the list keeps its range and the export gives the same file.
    const std::string before = dump();
    ASSERT_TRUE(run(L"QSAVE\nCLOSE\n.open " + drawingFile("Slab.kdw") + L"\n")) << session->error();
    EXPECT_EQ(dump(), before);
    fs::remove(folder.root() / "Slab_Biegeliste_1_25.abs");
    ASSERT_TRUE(exportList(list)) << session->error() << text();
    EXPECT_EQ(fileText("Slab_Biegeliste_1_25.abs"), record);
}

// The list's range names the file and chooses the positions; without a range or a list every
// position goes into one file without a suffix, and a second export replaces the first.
TEST_F(AbsExportEndToEndTest, TheRangeNamesTheFileAndChoosesThePositions)
{
    const std::wstring list = slabWithBarList();
    ASSERT_FALSE(list.empty()) << text();
    ASSERT_TRUE(setRange(list, L"3\n7\n")) << session->error() << text();
    ASSERT_TRUE(exportList(list)) << session->error() << text();
    EXPECT_TRUE(fs::exists(folder.root() / "Slab_Biegeliste_3_7.abs"));
    EXPECT_EQ(fileText("Slab_Biegeliste_3_7.abs"), "");
    EXPECT_NE(lastMessage().find(L"(007/009)"), std::wstring::npos);

    struct Case {
        const wchar_t* range;
        const wchar_t* project;
        bool pick;
    };
    for (const Case& way : {Case{L"_All\n", L"P1", true}, Case{L"", L"P2", false}}) {
        SCOPED_TRACE(CString(way.project));
        if (*way.range != 0) {
            ASSERT_TRUE(setRange(list, way.range)) << session->error() << text();
        }
        ASSERT_TRUE(exportList(way.pick ? list : L"", way.project)) << session->error() << text();
        const BvbsFile file = bvbs("Slab_Biegeliste.abs");
        ASSERT_EQ(file.records.size(), 1u);
        EXPECT_EQ(file.records[0].value('j'), std::string(way.project, way.project + 2));
        EXPECT_EQ(file.records[0].value('p'), "1");
    }
}

// Every kind of position in one file, in number order: a plain bar, a running metre with a rest,
// four bars of variable lengths, a helix on one stock bar, an angle loop with its rounded part
// (no legs the format can carry: named in the warning) and a bar bent by 90 and -45.5 degrees.
TEST_F(AbsExportEndToEndTest, EveryKindOfPositionGivesItsRecords)
{
    slabWithBarList();
    const auto barSegment = [&](size_t position) {
        const std::string handle = ShapeRecord(objects("QZTRPosHeraus").at(position)).segmentLabels.at(2);
        return std::wstring(handle.begin(), handle.end());
    };
    // 20000 mm in stock bars of 12000 with a lap of 500 and 100 allowance: 20600, a bar and a rest.
    ASSERT_TRUE(addBarPosition(-1000, 20000, 3)) << session->error() << text();
    ASSERT_TRUE(run(L"_RUNNINGMETER\nhandle " + barSegment(1) +
                    L"\ndialog 113\nchoose 250 1200\nset 301 50\nset 302 10\nok\n"))
        << session->error() << text();
    ASSERT_TRUE(addBarPosition(-2000, 1000, 4)) << session->error() << text();
    ASSERT_TRUE(run(L"_VARIANTLENGTH\nhandle " + barSegment(2) + L"\n-600,-2500\ndialog 111\nset 300 100\nset 301 200\nok\n"))
        << session->error() << text();
    ASSERT_TRUE(run(L"_POSSPECIAL\ndialog 118\nclick 280\nok\ndialog 119\nok\n3000,0\n3000,-300\n\n"))
        << session->error() << text();
    ASSERT_TRUE(run(L"_POSSPECIAL\ndialog 118\nclick 283\nok\ndialog 122\ncheck 320\nok\n3000,-1500\n3000,-1800\n\n"))
        << session->error() << text();
    // 100, then up 100, then turned 45.5 degrees clockwise for 100 more.
    ASSERT_TRUE(run(L"PLINE\n0,-4000\n100,-4000\n100,-3900\n171.32504,-3829.90907\n\n_POSMAIN\npick 50,-4000\n"
                    L"dialog 110\nok\n-400,-4000\n-100,-4000\n\n"))
        << session->error() << text();
    ASSERT_EQ(objects("QZTRPosHeraus").size(), 4u) << text();
    ASSERT_EQ(objects("QZTRDivHeraus").size(), 2u) << text();

    ASSERT_TRUE(exportList(L"")) << session->error() << text();
    const BvbsFile file = bvbs("Slab_Biegeliste.abs");
    std::vector<std::string> summary;
    for (const BvbsRecord& record : file.records) {
        std::string geometry;
        for (const auto& [key, value] : record.geometry)
            geometry += std::string(1, key) + value + "@";
        summary.push_back(record.type + " " + record.value('p') + " l" + record.value('l') + " n" + record.value('n') +
                          " " + geometry);
    }
    ASSERT_EQ(summary.size(), 10u) << text();
    EXPECT_EQ(summary[0], "BF2D 1 l2500 n10 l2500@w0@");
    EXPECT_EQ(summary[1], "BF2D 2.1 l12000 n3 l12000@w0@");
    EXPECT_EQ(summary[2], "BF2D 2.2 l8600 n3 l8600@w0@");
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const BvbsRecord& variant = file.records.at(2 + k);
        EXPECT_EQ(variant.value('p'), "3." + std::to_string(k));
        EXPECT_EQ(variant.value('n'), "1");
        ASSERT_EQ(variant.geometry.size(), 2u);
        EXPECT_EQ(variant.geometry[0].second, variant.value('l'));
    }
    EXPECT_EQ(file.records.at(3).value('l'), "1000");
    EXPECT_EQ(file.records.at(6).value('l'), "2000");
    EXPECT_EQ(summary[7], "BFWE 4 l" + file.records.at(7).value('l') + " n0 r100@w360@n1@g0@n6@g50@n1@g0@");
    EXPECT_EQ(summary[8].substr(0, 7), "BF3D 5 ");
    EXPECT_TRUE(file.records.at(8).geometry.empty());
    EXPECT_NE(file.records.at(8).text.find("@v@G@C"), std::string::npos);
    std::vector<std::string> angles;
    for (const auto& [key, value] : file.records.at(9).geometry)
        if (key == 'w')
            angles.push_back(value);
    EXPECT_EQ(angles, (std::vector<std::string>{"90", "-45.5", "0"})) << summary[9];

    const std::vector<DriverLogEntry> boxes = shownMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, L"Diese Positionen stehen ohne Biegeform in der BVBS-Datei:\n5 (007/011)");
    EXPECT_NE(boxes[0].type & MB_ICONWARNING, 0u);
    EXPECT_NE(boxes[1].text.find(L"(007/009)"), std::wstring::npos);
}

// Bars of variable lengths cut in bundles: a record per bundle, each bent to its bundle's length.
TEST_F(AbsExportEndToEndTest, BundlesOfVariableLengthsAreBentToTheirOwnLength)
{
    startLists();
    ASSERT_TRUE(run(L"SAVEAS\n" + drawingFile("Slab") + L"\n")) << session->error();
    ASSERT_TRUE(addBundledBarPosition()) << session->error() << text();
    ASSERT_TRUE(exportList(L"")) << session->error() << text();
    const BvbsFile file = bvbs("Slab_Biegeliste.abs");
    ASSERT_GT(file.records.size(), 1u) << text();
    ASSERT_LT(file.records.size(), 10u);
    int bars = 0;
    for (const BvbsRecord& bundle : file.records) {
        SCOPED_TRACE(bundle.text);
        bars += std::stoi(bundle.value('n'));
        ASSERT_EQ(bundle.geometry.size(), 2u);
        EXPECT_EQ(bundle.geometry[0].second, bundle.value('l'));
    }
    EXPECT_EQ(bars, 10);
}

// A helix without a stock length (a drawing of an older version may hold one) is one record of the
// whole helix, never left out.
TEST_F(AbsExportEndToEndTest, AHelixWithoutStockLengthIsWrittenWhole)
{
    slabWithBarList();
    ASSERT_TRUE(run(L"TESTSPECIAL\n0\n200\n50\n6\n0\n0\n3000,0\n")) << session->error() << text();
    ASSERT_TRUE(exportList(L"")) << session->error() << text();
    const BvbsFile file = bvbs("Slab_Biegeliste.abs");
    ASSERT_EQ(file.records.size(), 2u) << text();
    const auto helix = std::find_if(file.records.begin(), file.records.end(),
                                    [](const BvbsRecord& record) { return record.type == "BFWE"; });
    ASSERT_NE(helix, file.records.end());
    EXPECT_EQ(helix->text.substr(helix->text.find("@v@")),
              "@v@Gr100@w360@n1@g0@n6@g50@n1@g0@C" + std::to_string(helix->checksum) + "@");
}

// Project texts are plain ASCII fields: an "@" never opens a field, German letters are spelt out.
TEST_F(AbsExportEndToEndTest, ProjectTextsStayInsideTheirFields)
{
    const std::wstring list = slabWithBarList();
    struct Case {
        const wchar_t* typed;
        const char* written;
    };
    for (const Case& project : {Case{L"A@B", "A_B"}, Case{L"Straße", "Strasse"}}) {
        SCOPED_TRACE(project.written);
        ASSERT_TRUE(exportList(list, project.typed)) << session->error() << text();
        const BvbsFile file = bvbs("Slab_Biegeliste.abs");
        ASSERT_EQ(file.records.size(), 1u);
        EXPECT_EQ(file.records[0].value('j'), project.written);
        EXPECT_EQ(file.records[0].value('r'), "D1");
    }
}

// Into a folder the user may not write in, the export fails with its message and the earlier file
// stays as it was.
TEST_F(AbsExportEndToEndTest, AFailedExportLeavesTheEarlierFile)
{
    const std::wstring list = slabWithBarList();
    ASSERT_TRUE(exportList(list)) << session->error() << text();
    const std::string earlier = fileText("Slab_Biegeliste.abs");
    ASSERT_FALSE(earlier.empty());
    const fs::perms writable = fs::status(folder.root()).permissions();
    fs::permissions(folder.root(), fs::perms::owner_read | fs::perms::owner_exec);
    const bool ran = exportList(list, L"P2");
    fs::permissions(folder.root(), writable);
    // The script stops at the export that did not write its file.
    EXPECT_FALSE(ran);
    EXPECT_NE(session->error().find(L"ABSBENDINGLIST did not write its file"), std::wstring::npos) << session->error();
    const std::wstring path = (folder.root() / "Slab_Biegeliste.abs").wstring();
    EXPECT_EQ(lastMessage(), L"Die BVBS-Datei konnte nicht geschrieben werden:\n" + path +
                                 L"\nEine frühere Datei dieses Namens ist unverändert. (007/010)");
    EXPECT_NE(shownMessageBoxes().back().type & MB_ICONWARNING, 0u);
    EXPECT_EQ(fileText("Slab_Biegeliste.abs"), earlier);
    bvbs("Slab_Biegeliste.abs");
}

// A drawing without a file has no folder for the export: the user is asked to save it first, and
// nothing is written anywhere.
TEST_F(AbsExportEndToEndTest, AnUnsavedDrawingIsToBeSavedFirst)
{
    startLists();
    ASSERT_TRUE(addBarPosition(0, 2500, 10)) << session->error() << text();
    const fs::path current = fs::current_path();
    DialogDriver::instance().clear();
    EXPECT_FALSE(run(L"_ABSBENDINGLIST\n"));
    EXPECT_TRUE(session->error().starts_with(L"script:1: ABSBENDINGLIST did not write its file: Die Zeichnung ist noch "
                                             L"nicht gespeichert."))
        << session->error();
    const std::vector<DriverLogEntry> log = DialogDriver::instance().log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].kind, DriverLogEntry::Kind::MessageBox);
    EXPECT_NE(log[0].text.find(L"(007/012)"), std::wstring::npos);
    for (const fs::path& where : {current, folder.root()})
        for (const fs::directory_entry& entry : fs::directory_iterator(where))
            EXPECT_NE(entry.path().extension(), ".abs") << entry.path();
}

} // namespace
