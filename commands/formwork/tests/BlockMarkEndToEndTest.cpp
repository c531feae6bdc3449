// The block-mark commands: a new mark at a centre or over four corners, and the edit dialog that
// writes at once and whose Cancel takes its changes back.
#include "FormworkSessionTest.h"

#include <algorithm>

namespace {

class BlockMarkEndToEndTest : public FormworkSessionTest {
protected:
    void SetUp() override
    {
        FormworkSessionTest::SetUp();
        startFormwork();
    }

    // Each block mark as "text at centre lines point | point" ("BL05 at 0 0 0 lines 20 0 0").
    std::vector<std::string> marks()
    {
        std::vector<std::string> shown;
        for (const FiledObject& mark : objects("QZTRBlockMark")) {
            const auto text = std::find_if(mark.values.begin(), mark.values.end(),
                                           [](const std::string& value) { return value.rfind("String ", 0) == 0; });
            if (mark.values.end() - text < 3)
                continue;
            std::string line = text->substr(7) + " at " + text[1].substr(8) + " lines";
            for (auto point = text + 3; point != mark.values.end() && point->rfind("Point3d ", 0) == 0; ++point)
                line += (point == text + 3 ? " " : " | ") + point->substr(8);
            shown.push_back(line);
        }
        return shown;
    }

    std::wstring lastMark()
    {
        const std::vector<FiledObject> found = objects("QZTRBlockMark");
        return found.empty() ? std::wstring() : std::wstring(found.back().handle.begin(), found.back().handle.end());
    }
};

TEST_F(BlockMarkEndToEndTest, AMarkAtACentreIsEditedByDoubleClickAndCancelTakesTheEditBack)
{
    ASSERT_TRUE(run(L"_BLOCKMARK\n0,0\n200,0\n0,200\n\ndialog 143\nset 240 BL05\nok\n")) << session->error() << text();
    const std::vector<std::string> placed{"\"BL05\" at 0 0 0 lines 200 0 0 | 0 200 0"};
    EXPECT_EQ(marks(), placed);
    const std::wstring mark = lastMark();

    // "Linie entfernen" near the first line, then Cancel: the text and both lines come back.
    const std::string before = dump();
    ASSERT_TRUE(run(L"dblclick handle " + mark + L"\ndialog 143\nset 240 X\nclick 251\ncancel\npick 150,0\n"))
        << session->error() << text();
    EXPECT_EQ(changedSince(before), "");
    EXPECT_EQ(marks(), placed);

    // Kept with OK: a line added, the one near the pick taken away, a pick elsewhere refused.
    ASSERT_TRUE(run(L"LINE\n100,100\n200,100\n\n")) << session->error();
    ASSERT_TRUE(run(L"_BLOCKMARKEDIT\npick 150,100\n500,500\nhandle " + mark +
                    L"\ndialog 143\nset 240 BL06\nclick 250\nclick 251\nclick 251\nok\n300,300\npick 0,150\npick 150,100\n"))
        << session->error() << text();
    EXPECT_EQ(count(L"Element ist keine Blockmarkierung."), 1) << text();
    EXPECT_EQ(count(L"Gewähltes Element ist nicht die Blockmarkierung."), 1) << text();
    EXPECT_EQ(count(L"Es wurde nichts gewählt."), 1) << text();
    const std::vector<std::string> edited{"\"BL06\" at 0 0 0 lines 200 0 0 | 300 300 0"};
    EXPECT_EQ(marks(), edited);
    ASSERT_TRUE(saveAndReopen("blockmark")) << session->error();
    EXPECT_EQ(marks(), edited);
}

TEST_F(BlockMarkEndToEndTest, EscapeAtALinePointLeavesNoMarkAndEnterGivesOneWithoutLines)
{
    ASSERT_TRUE(run(L"_BLOCKMARK\n0,0\n200,0\n*CANCEL*\n")) << session->error() << text();
    EXPECT_TRUE(marks().empty());
    // Cancel in the dialog of a new mark keeps it as the dialog left it.
    ASSERT_TRUE(run(L"_BLOCKMARK\n10,10\n\ndialog 143\nset 240 A1\ncancel\n")) << session->error() << text();
    EXPECT_EQ(marks(), std::vector<std::string>{"\"A1\" at 10 10 0 lines"});
}

TEST_F(BlockMarkEndToEndTest, FourCornersMarkWhereTheirSegmentsCross)
{
    ASSERT_TRUE(run(L"_BLOCKMARK\n\n0,0\n40,20\n0,20\n40,0\ndialog 143\nok\n")) << session->error() << text();
    EXPECT_EQ(marks(), std::vector<std::string>{"\"XXXX\" at 20 10 0 lines 0 0 0 | 40 20 0 | 0 20 0 | 40 0 0"});

    const std::string before = dump();
    ASSERT_TRUE(run(L"_BLOCKMARK\n\n0,0\n40,0\n0,20\n40,20\n_BLOCKMARK\n\n0,0\n40,0\n*CANCEL*\n"))
        << session->error() << text();
    EXPECT_EQ(changedSince(before), "");
}

} // namespace
