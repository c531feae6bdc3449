// COORDPOINTINS: new points named from the drawing's defaults, numbered while numbering is on,
// their label corner chosen while dragging, the symbol block read from its template once.
#include "FormworkSessionTest.h"

namespace {

// The tests script the point settings in dialog 117, run the insert command and read the result
// back from the drawing. A point is checked through its handle, which lastPoint() takes from the
// list of filed objects, so it has to be called right after the insertion it is meant for. The
// counter setting outlives a single command, and the numbering checks rest on the order of the
// insertions.
class CoordPointInsertEndToEndTest : public FormworkSessionTest {
protected:
    std::wstring lastPoint()
    {
        const std::vector<FiledObject> points = objects("QZTRCoordPoint");
        return points.empty() ? std::wstring() : std::wstring(points.back().handle.begin(), points.back().handle.end());
    }
};

TEST_F(CoordPointInsertEndToEndTest, NumberedPointsAdvanceOnlyWhenPlaced)
{
    startFormwork();
    // The typed 9 comes out as K09 and the next point as K10, which leaves the counter at 11.
    ASSERT_TRUE(run(L"_COORDPOINTSET\ndialog 117\nset 240 K\ncheck 300\nset 241 9\nset 242 3\nok\n"))
        << session->error() << text();
    ASSERT_TRUE(run(L"_COORDPOINTINS\n100,200\n")) << session->error() << text();
    EXPECT_EQ(shown(lastPoint()).substr(0, 6), L"K09 at");
    // The keyword is given twice to show that a repeated answer keeps corner 2 and does not switch
    // it back.
    ASSERT_TRUE(run(L"_COORDPOINTINS\n_UpperLeft\n_UpperLeft\n300,200\n")) << session->error() << text();
    const std::wstring second = lastPoint();
    EXPECT_EQ(shown(second).substr(0, 6), L"K10 at");
    EXPECT_EQ(labelCorner(second), 2);
    const std::string before = dump();
    // A command cancelled during the drag must not use up a number, so the counter still reads 11.
    ASSERT_TRUE(run(L"_COORDPOINTINS\n*CANCEL*\n")) << session->error() << text();
    EXPECT_EQ(changedSince(before), "");
    EXPECT_EQ(setting(L"coordPointNumber"), L"11");
    ASSERT_TRUE(saveAndReopen("points")) << session->error();
    EXPECT_EQ(objects("QZTRCoordPoint").size(), 2U);
    EXPECT_EQ(shown(second).substr(0, 6), L"K10 at");
}

TEST_F(CoordPointInsertEndToEndTest, WithoutNumberingEveryPointTakesTheBareName)
{
    startFormwork();
    ASSERT_TRUE(run(L"_COORDPOINTSET\ndialog 117\nset 240 Achse\nuncheck 300\nok\n")) << session->error() << text();
    ASSERT_TRUE(run(L"_COORDPOINTINS\n0,0\n_COORDPOINTINS\n100,0\n")) << session->error() << text();
    for (const FiledObject& point : objects("QZTRCoordPoint"))
        EXPECT_EQ(shown(std::wstring(point.handle.begin(), point.handle.end())).substr(0, 9), L"Achse at ");
    EXPECT_EQ(setting(L"coordPointNumber"), L"1");
}

TEST_F(CoordPointInsertEndToEndTest, AMissingTemplateStopsTheCommandWithAMessage)
{
    std::filesystem::remove(folder.file("Template/QZTR_Coord.dwg"));
    startFormwork();
    ASSERT_TRUE(run(L"_COORDPOINTINS\nanswer ok\n")) << session->error() << text();
    EXPECT_EQ(count(L"Die Vorlagezeichnung des Blocks kann nicht gelesen werden."), 1) << text();
    EXPECT_TRUE(objects("QZTRCoordPoint").empty());
}

} // namespace
