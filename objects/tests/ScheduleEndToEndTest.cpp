// The schedules in the host: the bending schedule's table is computed when it is placed and again
// before the drawing is saved or plotted, so that what leaves the system shows the positions as they
// are; the bar list stays readable however the user turns it, and both keep what they are through
// saving and reopening.
#include "ObjectsSessionTest.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <regex>
#include <string>
#include <vector>

namespace {

class ScheduleEndToEndTest : public ObjectsSessionTest {
protected:
    // Reals as a filer writes them one after the other.
    static std::string filed(std::initializer_list<double> values)
    {
        std::string bytes;
        for (double value : values) {
            char raw[sizeof value];
            std::memcpy(raw, &value, sizeof value);
            bytes.append(raw, sizeof raw);
        }
        return bytes;
    }

    // Every text of a picture: the first two numbers of its matrix give the direction it reads in,
    // the last two where it starts.
    struct PictureText {
        double alongX, alongY, x, y;
        std::string text;
    };
    std::vector<PictureText> picturedTexts(const char* picture) const
    {
        const std::string svg = fileContent(picture);
        const std::regex element("<text transform=\"matrix\\(([-0-9.]+) ([-0-9.]+) [-0-9.]+ [-0-9.]+ ([-0-9.]+) "
                                 "([-0-9.]+)\\)\"[^>]*>([^<]*)</text>");
        std::vector<PictureText> texts;
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element); it != std::sregex_iterator(); ++it)
            texts.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]),
                             (*it)[5].str()});
        return texts;
    }
};

// The table counts again when a command changed the positions: the change of the table is part
// of that command, and its U brings the old table back; a save that finds nothing to change
// keeps it.
TEST_F(ScheduleEndToEndTest, APositionChangedThroughTheInterfaceShowsWhenItsCommandEnds)
{
    startWithAllModules();
    ASSERT_TRUE(run(L"TESTBAR\n0,0\n1000,0\n\n12\n"
                    L"TESTBENDINGLIST\n0,-1000\n"
                    L"TESTSCHEDULETABLE\nlast\n"))
        << session->error();
    const std::wstring before = after(L"table:");
    EXPECT_NE(before.find(L"|12|"), std::wstring::npos) << before;
    EXPECT_EQ(before.find(L"|16|"), std::wstring::npos) << before;

    ASSERT_TRUE(run(L"TESTDIAMETER\npick 500,0\n16\nTESTSCHEDULETABLE\nlast\n")) << session->error();
    const std::wstring changed = after(L"table:");
    EXPECT_NE(changed.find(L"|16|"), std::wstring::npos) << changed;
    EXPECT_EQ(changed.find(L"|12|"), std::wstring::npos) << changed;

    ASSERT_TRUE(run(L"QSAVE\n" + drawingFile("schedule") + L"\nTESTSCHEDULETABLE\nlast\n")) << session->error();
    EXPECT_EQ(after(L"table:"), changed);

    // Back over the look at the table, the save, the look before it and the change.
    ASSERT_TRUE(run(L"UNDO\n4\nTESTSCHEDULETABLE\nlast\n")) << session->error();
    EXPECT_EQ(after(L"table:"), before);
}

// A drawing whose schedule holds a height below one row (written by hand or damaged) opens with the
// least height that holds a row; the next save writes that height, and the table continues its rows
// in a column block each.
TEST_F(ScheduleEndToEndTest, AHeightBelowOneRowOpensAndIsSavedAsTheLeastThatHoldsOne)
{
    startWithAllModules();
    const std::wstring file = drawingFile("low.kdw");
    ASSERT_TRUE(run(L"TESTBAR\n0,0\n1000,0\n\n12\nTESTBAR\n0,500\n2000,500\n\n16\n"
                    L"TESTBENDINGLIST\n0,-1000\nSAVEAS\n" + file + L"\nCLOSE\n"))
        << session->error();
    const std::wstring schedule = madeHandle(L"Schedule");
    ASSERT_FALSE(schedule.empty());
    // The base angle and the maximum height end the schedule's record.
    ASSERT_TRUE(rewriteDrawing("low.kdw", filed({0.0, 287.0}), filed({0.0, 30.0})));

    ASSERT_TRUE(run(L"OPEN\n" + file + L"\nTESTSCHEDULETABLE\nhandle " + schedule + L"\nQSAVE\nCLOSE\n"))
        << session->error();
    EXPECT_EQ(after(L"maximum height: "), L"40");
    const std::string saved = fileContent("low.kdw");
    EXPECT_NE(saved.find(filed({0.0, 40.0})), std::string::npos);
    EXPECT_EQ(saved.find(filed({0.0, 30.0})), std::string::npos);

    ASSERT_TRUE(run(L"OPEN\n" + file + L"\nTESTSCHEDULETABLE\nhandle " + schedule + L"\n")) << session->error();
    EXPECT_EQ(after(L"maximum height: "), L"40");
    const std::wstring table = after(L"table:");
    const std::wstring title = L"B I E G E L I S T E";
    const size_t first = table.find(title);
    ASSERT_NE(first, std::wstring::npos) << table;
    EXPECT_NE(table.find(title, first + 1), std::wstring::npos) << "one block per row: " << table;
}

// Turned half round with ROTATE, the bar list stands upright over the place the turned table
// covers, and is so when the drawing is opened again.
TEST_F(ScheduleEndToEndTest, ABarListTurnedHalfRoundReadsLeftToRightAlsoWhenReopened)
{
    startWithAllModules();
    const std::wstring file = drawingFile("turned.kdw");
    ASSERT_TRUE(run(L"TESTBAR\n0,0\n1000,0\n\n12\nTESTBARLIST\n0,-1000\n.svg " + drawingFile("placed.svg") + L"\n"))
        << session->error();
    const std::wstring list = madeHandle(L"Bar list");
    ASSERT_FALSE(list.empty());
    ASSERT_TRUE(run(L"ROTATE\nhandles " + list + L"\n\n0,-1000\n180\n.svg " + drawingFile("turned.svg") +
                    L"\nSAVEAS\n" + file + L"\nCLOSE\nOPEN\n" + file + L"\n.svg " + drawingFile("reopened.svg") +
                    L"\n"))
        << session->error();
    // Saving leaves the drawing as it wrote it: CLOSE asks nothing, and the drawing is read again.
    EXPECT_EQ(count(L"Save changes to"), 0) << text();

    const std::string title = "M E N G E N L I S T E  -  S T A B S T A H L";
    auto titleOf = [&](const std::vector<PictureText>& texts) {
        for (const PictureText& text : texts)
            if (text.text == title)
                return text;
        ADD_FAILURE() << "no title";
        return PictureText{};
    };
    const PictureText placed = titleOf(picturedTexts("placed.svg"));
    for (const char* picture : {"turned.svg", "reopened.svg"}) {
        SCOPED_TRACE(picture);
        const std::vector<PictureText> texts = picturedTexts(picture);
        const auto backwards = std::count_if(texts.begin(), texts.end(), [](const PictureText& text) {
            return text.alongX < 0.999 || std::abs(text.alongY) > 1e-6;
        });
        EXPECT_EQ(backwards, 0) << "of " << texts.size() << " texts";
        // The table, 90 wide, now lies left of the turning point; its title moves along.
        const PictureText turned = titleOf(texts);
        EXPECT_NEAR(turned.x, placed.x - 90.0, 1e-3);
        EXPECT_LT(turned.y, placed.y) << "above the turning point";
    }
}

} // namespace
