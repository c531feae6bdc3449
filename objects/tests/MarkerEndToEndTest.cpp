// Distribution markers as a user meets them: placed through their classes, drawn from the
// distribution they mark, saved and opened again, moved with the host's commands.
#include "ObjectsSessionTest.h"

#include "ed/ContextMenus.h"
#include "rx/AcRxClass.h"

#include <cmath>
#include <regex>

namespace {

// Runs scripted commands in a live session and judges markers by the text that the session
// answers. Creating commands give back the handle of the new object, and the later queries,
// transformations and menu calls find the object by that handle, even after the drawing is saved
// and opened again. What is drawn is compared as a string of pieces such as " L0,500/1200,500", so
// the expected values depend on its exact spelling and order. The queries are commands too and
// take up undo steps of their own.
class MarkerEndToEndTest : public ObjectsSessionTest {
protected:
    // The checks here are EXPECT because the fatal ASSERT macros need a function returning void. A
    // failed command is therefore recorded and the test runs on, which is why tests check the
    // handle for empty before building on it.
    std::wstring place(const std::wstring& command, const std::wstring& what)
    {
        EXPECT_TRUE(run(command)) << session->error();
        return madeHandle(what);
    }

    // Counts matches that do not overlap. The pattern has to be a named local, since the iterators
    // keep a pointer to it while they walk the text.
    static long matches(const std::wstring& text, const std::wstring& pattern)
    {
        const std::wregex expression(pattern);
        return std::distance(std::wsregex_iterator(text.begin(), text.end(), expression), std::wsregex_iterator());
    }

    // The result keeps the blank after the word "drawn", so every piece, the first included,
    // starts with a blank and its letter. Expected strings and patterns rely on that.
    std::wstring drawn(const std::wstring& handle)
    {
        EXPECT_TRUE(run(L"TESTDRAWN\nhandle " + handle + L"\n")) << session->error();
        return after(L"drawn");
    }

    // Gives the rest of the answer in the form " base x,y object handle label handle", with "none"
    // in place of the last handle while the marker has no label.
    std::wstring mark(const std::wstring& handle)
    {
        EXPECT_TRUE(run(L"TESTMARK\nhandle " + handle + L"\n")) << session->error();
        return after(L"marker");
    }
};

TEST_F(MarkerEndToEndTest, CombMarksTheEndBarsOfItsSectionAndKeepsThemThroughSaveAndOpen)
{
    startWithAllModules();
    const std::wstring section = place(L"TESTSECTION\n7\n200\n0,0\n", L"Section");
    ASSERT_FALSE(section.empty());
    const std::wstring comb = place(L"TESTCOMB\nhandle " + section + L"\n2\n0\n600,500\n", L"Comb");
    ASSERT_FALSE(comb.empty());
    // A base line through the base point over the marked bars and a tick towards each of bars 0, 1, 5, 6.
    const std::wstring lines = drawn(comb);
    EXPECT_EQ(matches(lines, L" L(0|200|1000|1200),500/\\1,[0-9.]+"), 4) << lines;
    EXPECT_NE(lines.find(L" L0,500/1200,500"), std::wstring::npos) << lines;

    ASSERT_TRUE(run(L"SAVEAS\n" + drawingFile("comb.kdw") + L"\nOPEN\n" + drawingFile("comb.kdw") + L"\n"))
        << session->error();
    EXPECT_EQ(drawn(comb), lines);
    EXPECT_EQ(mark(comb), L" base 600,500 object " + section + L" label none");

    // Automatic marks every bar a section distribution shows.
    const std::wstring automatic = place(L"TESTCOMB\nhandle " + section + L"\n-1\n0\n600,-500\n", L"Comb");
    const std::wstring all = drawn(automatic);
    // Here any x will do: seven bars 200 apart give seven ticks, and the base line again fails the
    // back reference.
    EXPECT_EQ(matches(all, L" L([0-9]+),-500/\\1,"), 7) << all;
}

TEST_F(MarkerEndToEndTest, ErasingTheCombAloneTakesItsLabelAndUndoBringsBothBack)
{
    startWithAllModules();
    const std::wstring section = place(L"TESTSECTION\n7\n200\n0,0\n", L"Section");
    const std::wstring comb = place(L"TESTCOMB\nhandle " + section + L"\n2\n0\n600,500\n", L"Comb");
    const std::wstring label = place(L"TESTMARKLABEL\nhandle " + comb + L"\n600,800\n", L"Label");
    ASSERT_FALSE(label.empty()) << text();
    EXPECT_EQ(mark(comb), L" base 600,500 object " + section + L" label " + label);
    // The label counts the seven bars of the section its comb marks.
    ASSERT_TRUE(run(L"TESTTEXTS\nhandle " + label + L"\n")) << session->error();
    const std::wstring texts = after(L"texts ");
    EXPECT_NE(texts.find(L"7\u00d810/20"), std::wstring::npos) << texts;
    EXPECT_NE(texts.find(L"N7"), std::wstring::npos) << texts;

    // The label marks nothing without the comb: it goes with it.
    ASSERT_TRUE(run(L"ERASE\nhandles " + comb + L"\n\nTESTTEXTS\nhandle " + label + L"\n")) << session->error();
    EXPECT_EQ(count(L"Nothing picked."), 1) << text();
    // The first U takes back the look at the label, the second the erase.
    ASSERT_TRUE(run(L"U\nU\n")) << session->error();
    ASSERT_TRUE(run(L"TESTTEXTS\nhandle " + label + L"\n")) << session->error();
    EXPECT_EQ(after(L"texts "), texts);
    EXPECT_EQ(mark(comb), L" base 600,500 object " + section + L" label " + label);
    // Undone, the comb still draws from its distribution.
    EXPECT_EQ(matches(drawn(comb), L" L(0|200|1000|1200),500/\\1,"), 4);
}

TEST_F(MarkerEndToEndTest, DashLeaderOfAPlacedBarEndsOnItsLabelCircle)
{
    startWithAllModules();
    // The shape's first leg, picked at its middle, comes to lie along y = 2000. The dash asked for
    // at 500,1990 is thus 10 off the bar and should snap to 500,2000.
    ASSERT_TRUE(run(L"TESTBARSHAPE\n0\n0,0\n1000,0\n1000,500\n\nTESTPLACEBAR\npick 500,0\n0,2000\n0\n"))
        << session->error();
    const std::wstring bar = madeHandle(L"Placed bar");
    const std::wstring dash = place(L"TESTDASH\nhandle " + bar + L"\n500,1990\n500,1500\n", L"Dash");
    ASSERT_FALSE(dash.empty()) << text();
    // Snapped onto the bar; without a label the leader starts at the base point.
    EXPECT_EQ(drawn(dash).substr(0, 20), L" L500,1500/500,2000 ");
    const std::wstring label = place(L"TESTMARKLABEL\nhandle " + dash + L"\n500,1500\n", L"Label");
    ASSERT_FALSE(label.empty()) << text();

    std::wsmatch circle;
    const std::wstring ring = drawn(label);
    // The match results point into the searched string, so the drawn text is held in a variable
    // that outlives them.
    ASSERT_TRUE(std::regex_search(ring, circle, std::wregex(L" C([-0-9.]+),([-0-9.]+)r([0-9.]+)"))) << ring;
    std::wsmatch leader;
    const std::wstring lines = drawn(dash);
    // Anchored to the start, because the leader is the first piece drawn. Its end on the bar must
    // stay put while its start may now differ.
    ASSERT_TRUE(std::regex_search(lines, leader, std::wregex(L"^ L([-0-9.]+),([-0-9.]+)/500,2000"))) << lines;
    const double dx = std::stod(leader[1].str()) - std::stod(circle[1].str());
    const double dy = std::stod(leader[2].str()) - std::stod(circle[2].str());
    const double radius = std::stod(circle[3].str());
    // With a radius of zero, a leader starting at the circle's centre would pass the distance
    // check below.
    EXPECT_GT(radius, 0.0);
    EXPECT_NEAR(std::hypot(dx, dy), radius, 0.01) << ring << lines;
}

TEST_F(MarkerEndToEndTest, SpiderAndFreeMarkFollowMoveRotateAndMirror)
{
    startWithAllModules();
    const std::wstring section = place(L"TESTSECTION\n3\n200\n0,0\n", L"Section");
    const std::wstring spider = place(L"TESTSPIDER\nhandle " + section + L"\n0\n200,400\n", L"Spider");
    const std::wstring free = place(L"TESTFREEMARK\n2\n100,100\n", L"Free mark");
    ASSERT_FALSE(spider.empty());
    ASSERT_FALSE(free.empty());
    // Without a label the rays start at the base point; they end on the section's dots.
    EXPECT_EQ(drawn(spider), L" L200,400/0,5 L200,400/200,5 L200,400/400,5");

    ASSERT_TRUE(run(L"MOVE\nhandles " + section + L" " + spider + L" " + free + L"\n\n0,0\n1000,0\n"))
        << session->error();
    EXPECT_EQ(mark(spider), L" base 1200,400 object " + section + L" label none");
    EXPECT_EQ(drawn(spider), L" L1200,400/1000,5 L1200,400/1200,5 L1200,400/1400,5");
    // Only the centre is compared; the ten characters stop before the radius.
    EXPECT_EQ(drawn(free).substr(0, 10), L" C1100,100");

    ASSERT_TRUE(run(L"ROTATE\nhandles " + section + L" " + spider + L" " + free + L"\n\n1000,0\n90\n"))
        << session->error();
    // A quarter turn about 1000,0 takes an offset dx,dy to -dy,dx: the base 1200,400 has the
    // offset 200,400, which becomes -400,200, giving 600,200. The dot at 1000,5 goes to 995,0 in
    // the same way.
    EXPECT_EQ(drawn(spider), L" L600,200/995,0 L600,200/995,200 L600,200/995,400");
    EXPECT_EQ(drawn(free).substr(0, 9), L" C900,100");

    ASSERT_TRUE(run(L"MIRROR\nhandles " + section + L" " + spider + L" " + free + L"\n\n0,0\n0,1000\nY\n"))
        << session->error();
    // Mirroring in the y axis only changes the sign of x. The Y answer drops the originals, and
    // the old handles are expected to show the mirrored objects.
    EXPECT_EQ(drawn(spider), L" L-600,200/-995,0 L-600,200/-995,200 L-600,200/-995,400");
    EXPECT_EQ(drawn(free).substr(0, 10), L" C-900,100");
}

TEST_F(MarkerEndToEndTest, CombAndSpiderMenusSendTheirCommandsByGlobalName)
{
    startWithAllModules();
    const std::wstring section = place(L"TESTSECTION\n3\n200\n0,0\n", L"Section");
    const std::wstring comb = place(L"TESTCOMB\nhandle " + section + L"\n0\n0\n200,400\n", L"Comb");
    const std::wstring spider = place(L"TESTSPIDER\nhandle " + section + L"\n0\n200,-400\n", L"Spider");
    EXPECT_EQ(ContextMenus::instance().shownItems(acrxFindClass(L"QZTRMarkKamm"), {}).front(), L"Automatisch");
    EXPECT_EQ(ContextMenus::instance().shownItems(acrxFindClass(L"QZTRMarkSpinne"), {}).back(), L"Jeder 3. Strich");
    // Automatic is a comb type; tick and section marking are its modes.
    const struct {
        std::wstring handle;
        int item;
        std::wstring said;
    } cases[] = {{comb, 32720, L"TYPECOMB got -1"}, {comb, 32724, L"TYPECOMB got 3"},
                 {comb, 32728, L"MODECOMB got 1"},  {spider, 32736, L"MODESPIDER got -1"},
                 {spider, 32731, L"MODESPIDER got 1"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(run(L"menu handle " + c.handle + L" " + std::to_wstring(c.item) + L"\n")) << session->error();
        // The count runs over everything the session has said so far, so each case needs an answer
        // of its own; two cases with the same answer would make it 2.
        EXPECT_EQ(count(c.said), 1) << c.item << text();
    }
}

} // namespace
