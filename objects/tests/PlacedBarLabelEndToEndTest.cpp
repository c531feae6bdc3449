// Labels of placed bars as a user meets them: free and linked labels of a position with their
// texts, edited, saved and opened again; the repair pass; the label's right-click menu.
#include "ObjectsSessionTest.h"

#include "ed/ContextMenus.h"
#include "rx/AcRxClass.h"

#include <string>
#include <utility>

namespace {

class PlacedBarLabelEndToEndTest : public ObjectsSessionTest {
protected:
    // Position 7, Ø14, at 1:50 from the origin, a free label of it at (0,1000) stating nothing and a
    // label linked to that one at (0,2000) with the multiplier 2.
    void labelPosition()
    {
        startWithAllModules();
        ASSERT_TRUE(run(L"TESTNUMBEREDPOSITION\n0,0\n7\n14\n50\n")) << session->error();
        shape = madeHandle(L"Position ");
        shapeLabelHandle = madeHandle(L"Shape label ");
        ASSERT_TRUE(run(L"TESTFREELABEL\nhandle " + shape + L"\n0,1000\n0\n0\n0\n")) << session->error();
        freeLabel = madeHandle(L"Free label ");
        ASSERT_TRUE(run(L"TESTLINKEDLABEL\nhandle " + freeLabel + L"\n0,2000\n2\n")) << session->error();
        linkedLabel = madeHandle(L"Linked label ");
        ASSERT_FALSE(freeLabel.empty() || linkedLabel.empty()) << text();
    }

    std::wstring madeHandle(const std::wstring& what) const
    {
        const std::wstring rest = after(what);
        return rest.substr(0, rest.find(L' '));
    }

    std::wstring textsOf(const std::wstring& handle)
    {
        EXPECT_TRUE(run(L"TESTTEXTS\nhandle " + handle + L"\n")) << session->error();
        return after(L"texts ");
    }

    std::wstring shape;
    std::wstring shapeLabelHandle;
    std::wstring freeLabel;
    std::wstring linkedLabel;
};

TEST_F(PlacedBarLabelEndToEndTest, FreeAndLinkedLabelsStateTheirCountsBeforeAndAfterSaving)
{
    labelPosition();
    // Number, description, count text; a label without pieces shows none, only a multiplier.
    EXPECT_EQ(textsOf(freeLabel), L"7|Ø14|F0");
    EXPECT_EQ(textsOf(linkedLabel), L"7|2*Ø14|V0");

    // Six pieces and six in all, as the label's dialog writes them. The linked label shows them
    // with its multiplier and states the free label's total; the shape label counts both and
    // states the bar's length.
    ASSERT_TRUE(run(L"TESTLABELCOUNTS\nhandle " + freeLabel + L"\n6\n6\n")) << session->error();
    EXPECT_EQ(textsOf(freeLabel), L"7|6Ø14|F6");
    EXPECT_EQ(textsOf(linkedLabel), L"7|2*6Ø14|V6");
    EXPECT_EQ(textsOf(shapeLabelHandle), L"7|12Ø14 lg.=100cm|6+6=12");

    ASSERT_TRUE(run(L".save " + drawingFile("labels.kdw") + L"\n.close\n.open " + drawingFile("labels.kdw") + L"\n"))
        << session->error();
    EXPECT_EQ(textsOf(freeLabel), L"7|6Ø14|F6");
    EXPECT_EQ(textsOf(linkedLabel), L"7|2*6Ø14|V6");
    EXPECT_EQ(textsOf(shapeLabelHandle), L"7|12Ø14 lg.=100cm|6+6=12");

    // Erasing the source leaves the linked label free, stating nothing of its own.
    ASSERT_TRUE(run(L"ERASE\nhandle " + freeLabel + L"\n\n")) << session->error();
    EXPECT_EQ(textsOf(linkedLabel), L"7|2*Ø14|F0");
}

TEST_F(PlacedBarLabelEndToEndTest, TheRepairPassPutsTheLabelledShapeFirstOnce)
{
    labelPosition();
    ASSERT_TRUE(run(L"TESTREBUILD\n")) << session->error();
    EXPECT_EQ(after(L"Corrected links: "), L"0");
    ASSERT_TRUE(run(L"TESTMISDIRECTLABEL\nhandle " + freeLabel + L"\nhandle " + linkedLabel + L"\n")) << session->error();
    ASSERT_TRUE(run(L"TESTREBUILD\n")) << session->error();
    EXPECT_EQ(after(L"Corrected links: "), L"1");
    ASSERT_TRUE(run(L"TESTREBUILD\n")) << session->error();
    EXPECT_EQ(after(L"Corrected links: "), L"0");
    EXPECT_EQ(textsOf(freeLabel), L"7|Ø14|F0");
}

// A dash on a placed bar of position 3: the label states the placed bar's pieces and spacing,
// the shape label counts them; saved and opened again, the same.
TEST_F(PlacedBarLabelEndToEndTest, ADashLabelStatesThePiecesOfItsPlacedBar)
{
    startWithAllModules();
    ASSERT_TRUE(run(L"TESTNUMBEREDPOSITION\n0,0\n3\n12\n50\n")) << session->error();
    shape = madeHandle(L"Position ");
    shapeLabelHandle = madeHandle(L"Shape label ");
    ASSERT_TRUE(run(L"TESTPLACEBAR\nhandle " + shape + L"\n0,2000\n0\n")) << session->error();
    const std::wstring placed = madeHandle(L"Placed bar ");
    ASSERT_TRUE(run(L"TESTDASHLABEL\nhandle " + placed + L"\n500,2000\n800,2600\n5\n150\n")) << session->error();
    const std::wstring dashLabel = madeHandle(L"Dash label ");
    ASSERT_FALSE(dashLabel.empty()) << text();
    EXPECT_EQ(textsOf(dashLabel), L"3|5Ø12/15|N5");
    EXPECT_NE(textsOf(shapeLabelHandle).find(L"|5Ø12 "), std::wstring::npos) << text();

    ASSERT_TRUE(run(L".save " + drawingFile("dash.kdw") + L"\n.close\n.open " + drawingFile("dash.kdw") + L"\n"))
        << session->error();
    EXPECT_EQ(textsOf(dashLabel), L"3|5Ø12/15|N5");
    EXPECT_NE(textsOf(shapeLabelHandle).find(L"|5Ø12 "), std::wstring::npos) << text();
}

// A comb label touches its comb on the side away from the bars; put down beyond the comb's end it
// sits on the comb's prolongation.
TEST_F(PlacedBarLabelEndToEndTest, ACombLabelTouchesItsCombOrSitsOnItsProlongation)
{
    startWithAllModules();
    ASSERT_TRUE(run(L"TESTSECTION\n5\n250\n0,0\n")) << session->error();
    const std::wstring section = madeHandle(L"Section ");
    ASSERT_TRUE(run(L"TESTCOMB\nhandle " + section + L"\n0\n0\n500,-400\n")) << session->error();
    const std::wstring comb = madeHandle(L"Comb ");
    ASSERT_TRUE(run(L"TESTMARKERLABEL\nhandle " + comb + L"\n2\n500,-300\n")) << session->error();
    ASSERT_TRUE(run(L"TESTLABELPLACE\nhandle " + madeHandle(L"Marker label ") + L"\n")) << session->error();
    const std::wstring beside = after(L"label at ");
    const double radius = std::stod(beside.substr(beside.find(L"radius ") + 7));
    ASSERT_GT(radius, 0.0) << beside;
    EXPECT_NEAR(std::stod(beside.substr(beside.find(L',') + 1)), -400.0 - radius, 0.01) << beside;
    EXPECT_EQ(beside.substr(0, beside.find(L',')), L"500.00") << beside;
    EXPECT_NE(beside.find(L" on line"), std::wstring::npos) << beside;

    ASSERT_TRUE(run(L"TESTMARKERLABEL\nhandle " + comb + L"\n2\n5000,-350\n")) << session->error();
    ASSERT_TRUE(run(L"TESTLABELPLACE\nhandle " + madeHandle(L"Marker label ") + L"\n")) << session->error();
    EXPECT_EQ(after(L"label at "), L"5000.00,-400.00 radius " + beside.substr(beside.find(L"radius ") + 7, beside.find(L" on") - beside.find(L"radius ") - 7) + L" on line on extension");
}

// The angle items send their own angle, 60 included; the direction, spacing and remark items the
// global keyword of their place in the command's list, which runs in every language.
TEST_F(PlacedBarLabelEndToEndTest, TheMenusItemsSendTheirAngleOrKeyword)
{
    labelPosition();
    EXPECT_EQ(ContextMenus::instance().shownItems(acrxFindClass(L"QZTRBezVerlegt"), {}).front(), L"Textrichtung");
    for (const auto& [item, sent] :
         {std::pair{L"32767", L"DESCRANGLE \"90\""}, std::pair{L"32768", L"DESCRANGLE \"60\""},
          std::pair{L"32872", L"DESCRANGLE \"-60\""}, std::pair{L"32762", L"DESCRDIRECT \"_Aligned\""},
          std::pair{L"32765", L"DESCRDIRECT \"_Vertical\""}, std::pair{L"32875", L"DESCRGRID \"_Hide\""},
          std::pair{L"32876", L"DESCRMEMOPOS \"_Above\""}, std::pair{L"32878", L"DESCRMEMOPOS \"_Below\""}}) {
        SCOPED_TRACE(item);
        ASSERT_TRUE(run(L"menu handle " + freeLabel + L" " + item + L"\n")) << session->error();
        EXPECT_EQ(count(std::wstring(sent) + L" for " + freeLabel + L"\n"), 1) << text();
    }
}

} // namespace
