// What the user's "all" takes of a drawing with a bar shape: never the bar's hidden outline, which
// no pick or window takes either. BLOCK, EXPLODE and CONVERTPOLY of all change the drawing's other
// objects and leave the bar with its outline, and the drawing read back is the session's.
#include "ObjectsSessionTest.h"

namespace {

class SelectionOfAllEndToEndTest : public ObjectsSessionTest {};

TEST_F(SelectionOfAllEndToEndTest, BlockExplodeAndConvertpolyOfAllLeaveTheBarWithItsOutline)
{
    const struct {
        const char* name;
        const wchar_t* command;
    } cases[] = {
        {"block-delete", L"-BLOCK\nAlles\n0,0\nall\n\n\n"},
        {"block-convert", L"-BLOCK\nAlles\n0,0\nall\n\nConvert\n"},
        {"explode", L"EXPLODE\nall\n\n"},
        {"convertpoly", L"CONVERTPOLY\nHeavy\nall\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startWithAllModules();
        ASSERT_TRUE(run(L"TESTBAR\n0,0\n1000,0\n1000,500\n\n10\nLINE\n0,-100\n1000,-100\n\n"
                        L"PLINE\n0,-200\n500,-200\n500,-400\n\n"))
            << session->error();
        const std::string placed = dump();
        ASSERT_TRUE(run(c.command)) << session->error() << text();
        EXPECT_NE(changedSince(placed), "");

        // The bar keeps its outline in the session and in the drawing read back.
        const std::wstring showBar = L"TESTSHOWBAR\npick 500,0\n";
        ASSERT_TRUE(run(showBar)) << session->error();
        const std::string before = dump();
        ASSERT_TRUE(saveAndReopen(c.name)) << session->error();
        EXPECT_EQ(changedSince(before), "");
        ASSERT_TRUE(run(showBar)) << session->error();
        EXPECT_EQ(
            count(L"outline hidden 0.00,0.00/0.0000 970.00,0.00/0.4142 1000.00,30.00/0.0000 1000.00,500.00/0.0000"), 2)
            << text();
        stop();
    }
}

} // namespace
