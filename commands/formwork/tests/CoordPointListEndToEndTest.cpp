// COORDPOINTLIST: the groups the drawing's points have, the chosen one's points in a list titled
// in the text dialog and dragged into place; nothing stays when the user stops at any step.
#include "FormworkSessionTest.h"

namespace {

class CoordPointListEndToEndTest : public FormworkSessionTest {};

TEST_F(CoordPointListEndToEndTest, ADrawingWithoutPointsIsToldSo)
{
    startFormwork();
    ASSERT_TRUE(run(L"_COORDPOINTLIST\nanswer ok\n")) << session->error() << text();
    EXPECT_EQ(count(L"Die Zeichnung enthält keine Koordinatenpunkte."), 1) << text();
}

// The group comes from the chosen item, whatever the sorted list box made of the order: "Gruppe_10"
// sorts before "Gruppe_2".
TEST_F(CoordPointListEndToEndTest, TheChosenGroupsPointsMakeTheList)
{
    startFormwork();
    ASSERT_FALSE(placeCoordPoint(L"A", L"0,0", 2).empty()) << text();
    ASSERT_FALSE(placeCoordPoint(L"B", L"100,0", 10).empty()) << text();
    ASSERT_FALSE(placeCoordPoint(L"C", L"200,0", 10).empty()) << text();
    ASSERT_TRUE(run(L"_COORDPOINTLIST\ndialog 118\nchoose 290 Gruppe_10\nok\ndialog 119\nok\n0,-1000\n"))
        << session->error() << text();
    const std::vector<FiledObject> lists = objects("QZTRCoordPointList");
    ASSERT_EQ(lists.size(), 1U);
    const std::wstring handle(lists[0].handle.begin(), lists[0].handle.end());
    // Placed in model space of a drawing at 1:50 in centimetres: 5 drawing units a millimetre of the
    // plotted sheet.
    EXPECT_EQ(shown(handle), L"rows B C from 0.000,-1000.000 along 5,0");
    bool titled = false;
    for (const std::string& value : lists[0].values)
        titled = titled || value == "String \"Gruppe 10\"";
    EXPECT_TRUE(titled);
    EXPECT_EQ(setting(L"coordPointListGroup"), L"10");
}

TEST_F(CoordPointListEndToEndTest, StoppingAtTheDialogsOrTheDragLeavesNothing)
{
    startFormwork();
    ASSERT_FALSE(placeCoordPoint(L"A", L"0,0", 3).empty()) << text();
    ASSERT_TRUE(run(L"_COORDPOINTLIST\ndialog 118\ncancel\n")) << session->error() << text();
    ASSERT_TRUE(run(L"_COORDPOINTLIST\ndialog 118\nok\ndialog 119\ncancel\n")) << session->error() << text();
    ASSERT_TRUE(run(L"_COORDPOINTLIST\ndialog 118\nok\ndialog 119\nok\n*CANCEL*\n")) << session->error() << text();
    EXPECT_TRUE(objects("QZTRCoordPointList").empty());
    // The stored group 1 is none of the drawing's: the only group, 3, is offered and taken.
    EXPECT_EQ(setting(L"coordPointListGroup"), L"3");
}

} // namespace
