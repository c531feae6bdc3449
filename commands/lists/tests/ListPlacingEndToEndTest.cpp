// STEELBARLIST, BENDINGLIST, BENDINGHEIGHT and MESHLIST as the engineer uses them: the texts the
// lists print, new lists dragged into place on the list layer, in paper space while a layout is
// current, a schedule's maximum height, and Escape leaving the drawing as it was.
#include "ListSessionTest.h"

#include "ShownMessageBoxes.h"

#include "ed/TransientGraphics.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace {

class ListPlacingEndToEndTest : public ListSessionTest {
protected:
    // The name of the layer the last object of the class lies on.
    std::string layerOf(const std::string& className) const
    {
        const std::vector<std::string> entity = lastObject(className);
        if (entity.size() < 4)
            return "";
        for (const FiledObject& layer : objects("AcDbLayerTableRecord"))
            if (layer.handle == pointedHandle(entity[3]) && layer.values.size() > 4)
                return layer.values[4];
        return "";
    }

    // The name of the block (model or paper space) that owns the last object of the class.
    std::string spaceOf(const std::string& className) const
    {
        std::istringstream lines(dump());
        std::string owner;
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string object, handle, name, ownerWord, ownerHandle;
            if (words >> object >> handle >> name >> ownerWord >> ownerHandle && object == "OBJECT" && name == className)
                owner = ownerHandle;
        }
        for (const FiledObject& block : objects("AcDbBlockTableRecord"))
            if (block.handle == owner)
                for (const std::string& value : block.values)
                    if (value.rfind("String \"*", 0) == 0)
                        return value;
        return "";
    }

    // The drawing setting's value as the drawing data files it.
    std::string setting(const std::string& key) const
    {
        const std::string all = dump();
        const size_t at = all.find("String \"" + key + "\"");
        if (at == std::string::npos)
            return "";
        const size_t value = all.find('\n', at) + 1;
        const std::string line = all.substr(value, all.find('\n', value) - value);
        return line.substr(line.find_first_not_of(' '));
    }
};

TEST_F(ListPlacingEndToEndTest, WithoutPositionsTheListCommandsSaySoAndOpenNothing)
{
    startLists();
    for (const wchar_t* command : {L"_STEELBARLIST\n", L"_BENDINGLIST\n", L"_ABSBENDINGLIST\n"}) {
        DialogDriver::instance().clear();
        // The export, unlike the lists placed in the drawing, did not do its work: the script stops.
        const bool exports = std::wstring(command) == L"_ABSBENDINGLIST\n";
        EXPECT_EQ(run(command), !exports) << session->error();
        const std::vector<DriverLogEntry> log = DialogDriver::instance().log();
        ASSERT_EQ(log.size(), 1u) << CString(command);
        EXPECT_EQ(log[0].text, L"Die Zeichnung enthält keine Positionen. (007/003)");
        EXPECT_NE(log[0].type & MB_ICONINFORMATION, 0u);
    }
    DialogDriver::instance().clear();
    ASSERT_TRUE(run(L"_MESHLIST\n")) << session->error();
    ASSERT_EQ(shownMessageBoxes().size(), 1u);
    EXPECT_EQ(shownMessageBoxes()[0].text, L"Die Zeichnung enthält keine Matten. (007/001)");
}

TEST_F(ListPlacingEndToEndTest, ABendingScheduleTakesItsTextsHeightAndPlace)
{
    startLists();
    ASSERT_TRUE(addBarPosition(0, 2500, 10)) << session->error() << text();
    // Escape at the drag takes back the schedule, its block and the texts the dialog stored.
    const std::string before = dump();
    ASSERT_TRUE(run(L"_BENDINGLIST\ndialog 110\nset 220 Stahl <>\nclick 240\nok\n*CANCEL*\n")) << session->error() << text();
    EXPECT_EQ(changedSince(before), "") << text();
    EXPECT_EQ(objects("QZTRBiegeListe").size(), 0u);

    ASSERT_TRUE(run(L"_BENDINGLIST\ndialog 110\nset 220 Stahl <>\nclick 240\nok\n_Height\n286\n300\n2000,0\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Die Höhe muss mindestens 287 mm betragen."), 1) << text();
    ASSERT_EQ(objects("QZTRBiegeListe").size(), 1u) << text();
    EXPECT_EQ(layerOf("QZTRBiegeListe"), "String \"KOBAR_Listen\"");
    EXPECT_EQ(setting("listSteelText"), "String \"Stahl <>\"");
    const std::string scheduleHandle = objects("QZTRBiegeListe")[0].handle;
    const std::wstring schedule(scheduleHandle.begin(), scheduleHandle.end());
    ASSERT_TRUE(run(L"TESTSCHEDULETABLE\nhandle " + schedule + L"\n")) << session->error();
    EXPECT_TRUE(shows(L"maximum height: 300")) << text();

    ASSERT_TRUE(run(L"_BENDINGHEIGHT\n5000,5000\nhandle " + handles("AcDbLine").at(0) + L"\nhandle " + schedule +
                    L"\n287\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Das gewählte Objekt ist keine Biegeliste."), 1) << text();
    ASSERT_TRUE(run(L"TESTSCHEDULETABLE\nhandle " + schedule + L"\n")) << session->error();
    EXPECT_TRUE(shows(L"maximum height: 287")) << text();

    const std::string placed = dump();
    ASSERT_TRUE(saveAndReopen("schedule")) << session->error();
    EXPECT_EQ(dump(), placed);
}

// Update recalculates the lists and makes nothing; Insert drags a new bar list onto the list
// layer, into paper space while a layout is current; Escape at the drag leaves the drawing as it was.
TEST_F(ListPlacingEndToEndTest, ABarListIsInsertedWhereTheUserWorks)
{
    startLists();
    ASSERT_TRUE(addBarPosition(0, 2500, 10)) << session->error() << text();
    ASSERT_TRUE(run(L"_STEELBARLIST\ndialog 110\nset 221 C25/30\nok\n")) << session->error() << text();
    EXPECT_EQ(objects("QZTRStabListe").size(), 0u);
    EXPECT_EQ(setting("listConcreteText1"), "String \"C25/30\"");
    ASSERT_TRUE(run(L"_STEELBARLIST\ndialog 110\nset 221 C30/37\ncancel\n")) << session->error() << text();
    EXPECT_EQ(setting("listConcreteText1"), "String \"C25/30\"");

    // Escape at the drag takes the command back, the texts the dialog stored with it.
    const std::string before = dump();
    ASSERT_TRUE(run(L"_STEELBARLIST\ndialog 110\nset 221 C30/37\nclick 240\nok\n*CANCEL*\n")) << session->error() << text();
    EXPECT_EQ(changedSince(before), "");
    ASSERT_TRUE(run(L"_STEELBARLIST\ndialog 110\nclick 240\nok\n0,-500\n")) << session->error() << text();
    ASSERT_EQ(objects("QZTRStabListe").size(), 1u) << text();
    EXPECT_EQ(layerOf("QZTRStabListe"), "String \"KOBAR_Listen\"");
    EXPECT_EQ(spaceOf("QZTRStabListe"), "String \"*Model_Space\"");

    ASSERT_TRUE(run(L"LAYOUT\nSet\nLayout1\n_STEELBARLIST\ndialog 110\nclick 240\nok\n20,20\n")) << session->error() << text();
    ASSERT_EQ(objects("QZTRStabListe").size(), 2u) << text();
    EXPECT_EQ(spaceOf("QZTRStabListe"), "String \"*Paper_Space\"");
    ASSERT_TRUE(run(L"_BENDINGLIST\ndialog 110\nclick 240\nok\n100,20\n")) << session->error() << text();
    EXPECT_EQ(spaceOf("QZTRBiegeListe"), "String \"*Paper_Space\"");

    const std::string placed = dump();
    ASSERT_TRUE(saveAndReopen("lists")) << session->error();
    EXPECT_EQ(dump(), placed);
}

TEST_F(ListPlacingEndToEndTest, AMeshListIsPlacedOnceTheDrawingHasMeshes)
{
    startLists();
    ASSERT_TRUE(run(L"TESTMESH\nAQ\nAQ50\n5000\n2000\n2\n3.5\n0,0\n")) << session->error() << text();
    const std::string before = dump();
    ASSERT_TRUE(run(L"_MESHLIST\n*CANCEL*\n")) << session->error() << text();
    EXPECT_EQ(changedSince(before), "");
    ASSERT_TRUE(run(L"_MESHLIST\n1000,0\n")) << session->error() << text();
    ASSERT_EQ(objects("QZTRMatteListe").size(), 1u) << text();
    EXPECT_EQ(layerOf("QZTRMatteListe"), "String \"KOBAR_Listen\"");
    EXPECT_EQ(spaceOf("QZTRMatteListe"), "String \"*Model_Space\"");
    EXPECT_TRUE(shownMessageBoxes().empty());
    const std::string placed = dump();
    ASSERT_TRUE(saveAndReopen("meshes")) << session->error();
    EXPECT_EQ(dump(), placed);
}

// A list's table is laid out in millimetres of the plotted sheet: placed in model space of the
// drawing at 1:50 in centimetres it is drawn five times as large as in a layout's paper space, so
// that its texts print at their stated height either way.
TEST_F(ListPlacingEndToEndTest, ListsAreDrawnAtTheDrawingsScaleInModelSpaceAndOneToOneOnTheSheet)
{
    startLists();
    ASSERT_TRUE(addBarPosition(0, 2500, 10)) << session->error() << text();
    ASSERT_TRUE(run(L"TESTMESH\nAQ\nAQ50\n5000\n2000\n2\n3.5\n0,-3000\n")) << session->error() << text();
    const std::wstring place =
        L"_STEELBARLIST\ndialog 110\nclick 240\nok\n%1\n_BENDINGLIST\ndialog 110\nclick 240\nok\n%2\n"
        L"_MESHLIST\n%3\n";
    auto placed = [&](const std::wstring& bars, const std::wstring& schedule, const std::wstring& meshes) {
        std::wstring script = place;
        script.replace(script.find(L"%1"), 2, bars);
        script.replace(script.find(L"%2"), 2, schedule);
        script.replace(script.find(L"%3"), 2, meshes);
        return run(script);
    };
    ASSERT_TRUE(placed(L"0,-6000", L"5000,-6000", L"10000,-6000")) << session->error() << text();
    // The sheet without its default viewport: only what stands on the sheet itself.
    ASSERT_TRUE(run(L"LAYOUT\nSet\nLayout1\nERASE\nlast\n\n")) << session->error();
    ASSERT_TRUE(placed(L"10,280", L"200,280", L"10,100")) << session->error() << text();
    ASSERT_TRUE(run(L".svg " + drawingFile("model.svg") + L" Model\n.svg " + drawingFile("sheet.svg") + L" Layout1\n"))
        << session->error();
    // A title's height as the picture draws it: its font size, scaled by its transform (a schedule's
    // table is a block drawn at its scale).
    auto titleSize = [this](const char* picture, const std::string& title) {
        std::ifstream in(folder.root() / picture, std::ios::binary);
        const std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::smatch found;
        return std::regex_search(
                   svg, found,
                   std::regex("matrix\\(([-0-9.]+) ([-0-9.]+) [^)]*\\)\" font-size=\"([0-9.]+)\"[^>]*>" + title))
                   ? std::hypot(std::stod(found[1]), std::stod(found[2])) * std::stod(found[3])
                   : 0.0;
    };
    for (const char* title : {"M E N G E N L I S T E  -  S T A B S T A H L", "B I E G E L I S T E",
                              "M E N G E N L I S T E  -  M A T T E N"}) {
        SCOPED_TRACE(title);
        const double onSheet = titleSize("sheet.svg", title);
        ASSERT_GT(onSheet, 0.0);
        EXPECT_NEAR(titleSize("model.svg", title), 5.0 * onSheet, 0.01);
    }
    const std::string both = dump();
    ASSERT_TRUE(saveAndReopen("scaled")) << session->error();
    EXPECT_EQ(dump(), both);
}

// A new list hangs at the cursor as the frame of its table, counted once: each move shows the
// same frame at the cursor's place, and the click puts the list there.
TEST_F(ListPlacingEndToEndTest, ANewListFollowsTheCursorAsTheFrameOfItsTable)
{
    startLists();
    ASSERT_TRUE(addBarPosition(0, 2500, 10)) << session->error() << text();
    ASSERT_TRUE(run(L"TESTMESH\nAQ\nAQ50\n5000\n2000\n2\n3.5\n0,-3000\n")) << session->error() << text();
    const std::pair<const char*, std::wstring> commands[] = {
        {"bending schedule", L"_BENDINGLIST\ndialog 110\nclick 240\nok\n"},
        {"bar list", L"_STEELBARLIST\ndialog 110\nclick 240\nok\n"},
        {"mesh list", L"_MESHLIST\n"},
    };
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        std::vector<std::vector<AcGePoint3d>> frames;
        for (const wchar_t* at : {L"1000,1000", L"3000,500"}) {
            ASSERT_TRUE(run(command + L"cursor " + at + L"\n*CANCEL*\n")) << session->error() << text();
            const std::vector<RecordedPrimitive>& shown = TransientGraphics::instance().lastDragged();
            ASSERT_EQ(shown.size(), 1u);
            ASSERT_EQ(shown[0].points.size(), 5u);
            frames.push_back(shown[0].points);
        }
        // The frame's top left corner at the cursor, the frame the same wherever it is.
        EXPECT_TRUE(frames[0][0].isEqualTo({1000.0, 1000.0, 0.0})) << frames[0][0].x << "," << frames[0][0].y;
        EXPECT_TRUE(frames[1][0].isEqualTo({3000.0, 500.0, 0.0}));
        const AcGeVector3d moved(2000.0, -500.0, 0.0);
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_TRUE((frames[0][i] + moved).isEqualTo(frames[1][i])) << i;
        EXPECT_GT(frames[0][0].distanceTo(frames[0][2]), 10.0);
    }
}

} // namespace
