// POSMANAGER as the engineer uses it: walking the numbers, the six renumberings, each applied
// whole or not at all, the position shown highlighted against a dimmed drawing and the drawing
// given back, also after saving, and what a locked layer keeps from changing.
#include "InfoSessionTest.h"

#include "ShownMessageBoxes.h"

#include <set>
#include <sstream>

namespace {

class PositionManagerEndToEndTest : public InfoSessionTest {
protected:
    // Bar positions of these numbers, drawn in this order.
    void drawPositions(std::initializer_list<int> numbers)
    {
        startInfo();
        int y = 0;
        for (int number : numbers) {
            ASSERT_TRUE(addBarPosition(number, y, 1000 + y, 1)) << session->error() << text();
            y += 100;
        }
    }
    // The numbers of the bar shapes in the order they were drawn.
    std::vector<std::string> numbers() const
    {
        std::vector<std::string> found;
        for (const FiledObject& shape : objects("QZTRPosHeraus"))
            found.push_back(ShapeRecord(shape).field("number"));
        return found;
    }
    // The manager with these steps, closed with Escape.
    bool manage(const std::wstring& steps) { return run(L"_POSMANAGER\ndialog 113\n" + steps + L"cancel\n"); }
    std::wstring list() const { return looked(113, 220); }
    // The name of the layer the positions lie on.
    std::wstring layerOfPositions() const
    {
        std::string layerHandle;
        const std::vector<FiledObject> shapes = objects("QZTRPosHeraus");
        for (const std::string& value : shapes.front().values)
            if (value.rfind("HardPointerId", 0) == 0) {
                layerHandle = pointedHandle(value);
                break;
            }
        for (const FiledObject& layer : objects("AcDbLayerTableRecord"))
            for (const std::string& value : layer.values)
                if (layer.handle == layerHandle && value.rfind("String \"", 0) == 0) {
                    const std::string name = value.substr(8, value.size() - 9);
                    return {name.begin(), name.end()};
                }
        return L"";
    }
    // A layer's colour: its method, index and red, green and blue.
    static std::string layerColour(const FiledObject& layer)
    {
        std::string colour;
        for (size_t i = 6; i < 11 && i < layer.values.size(); ++i)
            colour += (colour.empty() ? "" : " ") + layer.values[i];
        return colour;
    }
    static std::string lineDifference(const std::string& a, const std::string& b)
    {
        std::istringstream first(a), second(b);
        std::string x, y, shown;
        int line = 0;
        while (std::getline(first, x) && std::getline(second, y)) {
            ++line;
            if (x != y)
                shown += std::to_string(line) + ": " + x + " | " + y + "\n";
        }
        return shown;
    }
    // The dump without the model space's draw order, which keeps the shown position on top.
    static std::string withoutDrawOrder(const std::string& all)
    {
        std::string kept;
        bool inTable = false;
        size_t start = 0;
        while (start < all.size()) {
            const size_t end = all.find('\n', start);
            const std::string line = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
            start = end == std::string::npos ? all.size() : end + 1;
            if (line.rfind("OBJECT ", 0) == 0)
                inTable = line.find(" AcDbSortentsTable ") != std::string::npos ||
                          line.find(" AcDbDictionary owner 14") != std::string::npos;
            if (!inTable && line.find("HardOwnershipId") == std::string::npos)
                kept += line + "\n";
        }
        return kept;
    }
};

TEST_F(PositionManagerEndToEndTest, RenumbersAllAndOpensAGapWithTheCurrentNumberFollowing)
{
    drawPositions({3, 8, 12});
    ASSERT_TRUE(run(L"_POSMANAGER\ndialog 113\nlook 220\nchoose 220 8\nclick 206\nlook 220\nclick 205\nlook 220\nok\n"))
        << session->error() << text();
    EXPECT_TRUE(shows(L"dialog 113 control 220: items \"3\", \"8\", \"12\"; selected \"3\"")) << text();
    EXPECT_TRUE(shows(L"dialog 113 control 220: items \"1\", \"2\", \"3\"; selected \"2\"")) << text();
    EXPECT_EQ(list(), L"control 220: items \"1\", \"3\", \"4\"; selected \"3\"");
    EXPECT_EQ(numbers(), (std::vector<std::string>{"1", "3", "4"}));
    EXPECT_EQ(setting("lastManager"), "String \"3\"");
    ASSERT_TRUE(saveAndReopen("renumbered")) << session->error();
    EXPECT_EQ(numbers(), (std::vector<std::string>{"1", "3", "4"}));
    // Escape keeps the number stored.
    ASSERT_TRUE(manage(L"choose 220 4\n")) << session->error();
    EXPECT_EQ(setting("lastManager"), "String \"3\"");
}

TEST_F(PositionManagerEndToEndTest, RenumberingsAsATable)
{
    const struct {
        std::initializer_list<int> drawn;
        std::wstring steps;
        std::vector<std::string> after;
        std::wstring list;
    } cases[] = {
        {{5, 6, 7, 8}, L"choose 220 7\ndialog 112\nset 216 5\nok\nclick 204\n", {"6", "7", "5", "8"},
         L"items \"5\", \"6\", \"7\", \"8\"; selected \"5\""},
        {{5, 6, 7, 8}, L"choose 220 5\ndialog 112\nset 216 7\nok\nclick 204\n", {"7", "6", "8", "9"},
         L"items \"6\", \"7\", \"8\", \"9\"; selected \"7\""},
        {{2, 4, 5, 9}, L"choose 220 4\nclick 205\n", {"2", "5", "6", "10"},
         L"items \"2\", \"5\", \"6\", \"10\"; selected \"5\""},
        {{2, 4, 5, 9}, L"choose 220 4\ndialog 112\nset 216 9\nok\nclick 209\n", {"2", "9", "5", "4"},
         L"items \"2\", \"4\", \"5\", \"9\"; selected \"9\""},
        {{2, 4, 5, 9}, L"choose 220 4\nclick 207\n", {"4", "2", "5", "9"}, L"items \"2\", \"4\", \"5\", \"9\"; selected \"2\""},
        {{2, 4, 5, 9}, L"choose 220 4\nclick 208\n", {"2", "5", "4", "9"}, L"items \"2\", \"4\", \"5\", \"9\"; selected \"5\""},
        {{2, 4, 5, 9}, L"choose 220 2\nclick 207\n", {"2", "4", "5", "9"}, L"items \"2\", \"4\", \"5\", \"9\"; selected \"2\""},
        {{2, 4, 5, 9}, L"choose 220 9\nclick 208\n", {"2", "4", "5", "9"}, L"items \"2\", \"4\", \"5\", \"9\"; selected \"9\""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.steps.begin(), each.steps.end()));
        drawPositions(each.drawn);
        ASSERT_TRUE(manage(each.steps + L"look 220\n")) << session->error() << text();
        EXPECT_EQ(numbers(), each.after);
        EXPECT_EQ(list(), L"control 220: " + each.list);
        stop();
    }
}

// Numbers run from 1 to 1000: a renumbering that would take a position past them changes nothing
// and says which position and number; one that stays inside them is made. No number is ever
// given twice, and the manager lists every position afterwards.
TEST_F(PositionManagerEndToEndTest, NoRenumberingGoesPastTheLastNumber)
{
    const std::vector<std::string> top = {"998", "999", "1000"};
    const struct {
        std::initializer_list<int> drawn;
        std::wstring steps;
        std::vector<std::string> after;
        const wchar_t* refused;
    } cases[] = {
        // A gap at the last number, twice.
        {{998, 999, 1000}, L"choose 220 1000\nclick 205\nclick 205\n", top, L"Position 1000 würde die Nummer 1001"},
        {{998, 999, 1000}, L"choose 220 998\nclick 205\n", top, L"Position 1000 würde die Nummer 1001"},
        // A new number whose run of followers reaches the last number.
        {{998, 999, 1000}, L"choose 220 998\ndialog 112\nset 216 999\nok\nclick 204\n", top,
         L"Position 1000 würde die Nummer 1001"},
        {{5, 7, 1000}, L"choose 220 7\nclick 205\n", {"5", "7", "1000"}, L"Position 1000 würde die Nummer 1001"},
        {{5, 7, 1000}, L"choose 220 5\ndialog 112\nset 216 7\nok\nclick 204\n", {"7", "8", "1000"}, nullptr},
        {{5, 7, 1000}, L"choose 220 1000\ndialog 112\nset 216 5\nok\nclick 209\n", {"1000", "7", "5"}, nullptr},
        {{998, 1000}, L"choose 220 1000\nclick 207\n", {"1000", "998"}, nullptr},
        {{998, 1000}, L"choose 220 998\nclick 208\n", {"1000", "998"}, nullptr},
        {{998, 999, 1000}, L"choose 220 999\nclick 206\n", {"1", "2", "3"}, nullptr},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.steps.begin(), each.steps.end()));
        drawPositions(each.drawn);
        ASSERT_TRUE(manage(each.steps + L"look 220\n")) << session->error() << text();
        const std::vector<std::string> after = numbers();
        EXPECT_EQ(after, each.after);
        std::set<int> distinct;
        for (const std::string& number : after) {
            EXPECT_TRUE(std::stoi(number) >= 1 && std::stoi(number) <= 1000) << number;
            distinct.insert(std::stoi(number));
        }
        EXPECT_EQ(distinct.size(), after.size()) << "a number given twice";
        std::wstring listed = L"control 220: items";
        for (int number : distinct)
            listed += (number == *distinct.begin() ? L" \"" : L", \"") + std::to_wstring(number) + L"\"";
        EXPECT_TRUE(list().starts_with(listed + L";")) << list();
        if (each.refused != nullptr)
            EXPECT_TRUE(shows(each.refused)) << text();
        else
            EXPECT_FALSE(shows(L"würde die Nummer")) << text();
        stop();
    }
}

TEST_F(PositionManagerEndToEndTest, TheNumberDialogRefusesWhatNoPositionCanTake)
{
    drawPositions({5, 6});
    const std::string before = dump();
    ASSERT_TRUE(manage(L"choose 220 5\ndialog 112\nset 216 0\nanswer ok\nclick 1\nset 216 1001\nanswer ok\nclick 1\n"
                       L"set 216 5\nok\nclick 204\ndialog 112\nset 216 99\nanswer ok\nclick 1\ncancel\nclick 209\n"))
        << session->error() << text();
    const std::vector<DriverLogEntry> boxes = shownMessageBoxes();
    ASSERT_EQ(boxes.size(), 3u) << text();
    EXPECT_NE(boxes[0].text.find(infoMessage(4)), std::wstring::npos);
    EXPECT_NE(boxes[1].text.find(infoMessage(5)), std::wstring::npos);
    EXPECT_NE(boxes[2].text.find(infoMessage(6)), std::wstring::npos);
    EXPECT_EQ(changedSince(before), "");
}

// A position on a locked layer: a swap with it changes no number and names it.
TEST_F(PositionManagerEndToEndTest, APositionOnALockedLayerKeepsEveryNumber)
{
    drawPositions({1, 2});
    ASSERT_TRUE(run(L"-LAYER\nLOck\n" + layerOfPositions() + L"\n\n")) << session->error() << text();
    const std::string before = dump();
    ASSERT_TRUE(manage(L"choose 220 1\nclick 208\nclick 206\nlook 220\n")) << session->error() << text();
    EXPECT_TRUE(shows(L"Position 1 kann nicht geändert werden")) << text();
    EXPECT_EQ(list(), L"control 220: items \"1\", \"2\"; selected \"1\"");
    EXPECT_EQ(changedSince(before), "");
}

// The position shown against a dimmed drawing: the layers grey, other entities in their layer's
// colour, all of it kept in the drawing; the restore gives back every colour, also after reopening.
TEST_F(PositionManagerEndToEndTest, HighlightDimsTheDrawingAndRestoreGivesItBack)
{
    drawPositions({3, 8});
    // The manager ends on position 8 below, which it keeps as the one to show first.
    ASSERT_TRUE(run(L"-LAYER\nMake\nOwn\n\nSETVAR\nCECOLOR\n3\nCIRCLE\n500,500\n10\n"
                    L"_POSMANAGER\ndialog 113\nchoose 220 8\nok\n"))
        << session->error() << text();
    const std::string before = withoutDrawOrder(dump());
    const std::string circle = entityColour(objects("AcDbCircle").back());
    ASSERT_TRUE(run(L"_POSMANAGER\ndialog 113\nchoose 220 3\nclick 202\nok\n")) << session->error() << text();
    EXPECT_EQ(objects("QZTRVisible").size(), 1u);
    for (const FiledObject& layer : objects("AcDbLayerTableRecord"))
        EXPECT_EQ(layerColour(layer), "UInt8 2 UInt16 0 UInt8 192 UInt8 192 UInt8 192") << layer.handle;
    EXPECT_NE(entityColour(objects("AcDbCircle").back()), circle) << "in its layer's colour";
    const std::string dimmed = dump();
    ASSERT_TRUE(saveAndReopen("dimmed")) << session->error();
    EXPECT_EQ(dump(), dimmed);
    // Another position shown: the colours recorded first stay.
    ASSERT_TRUE(run(L"_POSMANAGER\ndialog 113\nchoose 220 8\nclick 202\nok\n")) << session->error() << text();
    ASSERT_TRUE(run(L"_POSMANAGER\ndialog 113\nclick 203\nok\n")) << session->error() << text();
    EXPECT_TRUE(objects("QZTRVisible").empty());
    const std::string after = withoutDrawOrder(dump());
    EXPECT_EQ(after, before) << lineDifference(before, after);
}

// The highlight and the restore change layer colours and nothing more: no layer comes with them,
// and U of each gives back the drawing from before it.
TEST_F(PositionManagerEndToEndTest, HighlightRestoreAndUndoLeaveNoLayerBehind)
{
    startInfo();
    // A position without a placed bar: the drawing has no layer of definition points.
    ASSERT_TRUE(addBentPosition(3, 0)) << session->error() << text();
    const auto hasDefinitionPoints = [this] { return dump().find("\"KOBAR_Definitionspunkte\"") != std::string::npos; };
    ASSERT_FALSE(hasDefinitionPoints());
    const std::string before = dump();
    ASSERT_TRUE(run(L"_POSMANAGER\ndialog 113\nclick 202\nok\n")) << session->error() << text();
    const std::string highlighted = dump();
    ASSERT_TRUE(run(L"_POSMANAGER\ndialog 113\nclick 203\nok\n")) << session->error() << text();
    EXPECT_FALSE(hasDefinitionPoints());
    ASSERT_TRUE(run(L"U\n")) << session->error() << text();
    EXPECT_EQ(changedSince(highlighted), "");
    ASSERT_TRUE(run(L"U\n")) << session->error() << text();
    EXPECT_EQ(changedSince(before), "");
    EXPECT_FALSE(hasDefinitionPoints());
}

// What a locked layer keeps from being restored stays recorded until a later restore.
TEST_F(PositionManagerEndToEndTest, ARestoreKeepsWhatALockedLayerHolds)
{
    drawPositions({3});
    ASSERT_TRUE(run(L"-LAYER\nMake\nOwn\n\nSETVAR\nCECOLOR\n3\nCIRCLE\n500,500\n10\n")) << session->error() << text();
    const std::string circle = entityColour(objects("AcDbCircle").back());
    ASSERT_TRUE(run(L"_POSMANAGER\ndialog 113\nclick 202\nok\n-LAYER\nLOck\nOwn\n\n")) << session->error() << text();
    ASSERT_TRUE(run(L"_POSMANAGER\ndialog 113\nclick 203\nok\n")) << session->error() << text();
    EXPECT_TRUE(shows(L"1 Objekte und Layer konnten nicht zurückgesetzt werden")) << text();
    EXPECT_EQ(objects("QZTRVisible").size(), 1u);
    EXPECT_NE(entityColour(objects("AcDbCircle").back()), circle);
    ASSERT_TRUE(run(L"-LAYER\nUnlock\nOwn\n\n_POSMANAGER\ndialog 113\nclick 203\nok\n")) << session->error() << text();
    EXPECT_TRUE(objects("QZTRVisible").empty());
    EXPECT_EQ(entityColour(objects("AcDbCircle").back()), circle);
}

TEST_F(PositionManagerEndToEndTest, ADrawingWithoutPositionsOpensNoDialog)
{
    startInfo();
    ASSERT_TRUE(run(L"_POSMANAGER\nanswer ok\n")) << session->error() << text();
    ASSERT_EQ(shownMessageBoxes().size(), 1u);
    EXPECT_NE(shownMessageBoxes().front().text.find(infoMessage(1)), std::wstring::npos);
}

} // namespace
