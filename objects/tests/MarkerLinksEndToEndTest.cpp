// The links between markers, the objects they mark and their labels as a user meets them: set right
// by the repair pass, kept by erasing and undoing, and by copying.
#include "ObjectsSessionTest.h"

#include <string>

namespace {

class MarkerLinksEndToEndTest : public ObjectsSessionTest {
protected:
    std::wstring place(const std::wstring& command, const std::wstring& what)
    {
        EXPECT_TRUE(run(command)) << session->error();
        return madeHandle(what);
    }

    std::wstring mark(const std::wstring& handle)
    {
        EXPECT_TRUE(run(L"TESTMARK\nhandle " + handle + L"\n")) << session->error();
        return after(L"marker");
    }

    // The marker the distribution names.
    std::wstring markOf(const std::wstring& distribution)
    {
        EXPECT_TRUE(run(L"TESTSHOWDISTRIBUTION\n" + distribution + L"\n")) << session->error();
        const std::wstring rest = after(L", mark ");
        return rest.substr(0, rest.find(L','));
    }

    std::wstring textsOf(const std::wstring& handle)
    {
        EXPECT_TRUE(run(L"TESTTEXTS\nhandle " + handle + L"\n")) << session->error();
        return after(L"texts ");
    }

    std::wstring shapeOf(const std::wstring& distribution)
    {
        EXPECT_TRUE(run(L"TESTSHOWDISTRIBUTION\n" + distribution + L"\n")) << session->error();
        const std::wstring rest = after(L", shape ");
        return rest.substr(0, rest.find(L' '));
    }

    std::wstring countOf(const std::wstring& className)
    {
        EXPECT_TRUE(run(L"TESTCOUNT\n" + className + L"\n")) << session->error();
        const std::wstring shown = text();
        const size_t end = shown.rfind(L" of " + className);
        const size_t start = shown.rfind(L'\n', end);
        return end == std::wstring::npos ? L"" : shown.substr(start + 1, end - start - 1);
    }

    // The pieces the shape label states.
    std::wstring piecesOf(const std::wstring& shapeLabel)
    {
        const std::wstring shown = textsOf(shapeLabel);
        const size_t from = shown.find(L'|') + 1;
        return shown.substr(from, shown.find(L'\u00d8') - from);
    }

    std::wstring rebuild()
    {
        EXPECT_TRUE(run(L"TESTREBUILD\n")) << session->error();
        return after(L"Corrected links: ");
    }
};

// A section that no longer names its comb, a comb its label no longer lists, a dash that no longer
// names its placed bar: one correction each, and nothing left for a second pass, nor after saving.
TEST_F(MarkerLinksEndToEndTest, TheRepairPassRelinksMarkersToWhatTheyMarkAndToTheirLabels)
{
    startWithAllModules();
    const std::wstring section = place(L"TESTSECTION\n7\n200\n0,0\n", L"Section");
    const std::wstring comb = place(L"TESTCOMB\nhandle " + section + L"\n2\n0\n600,500\n", L"Comb");
    const std::wstring combLabel = place(L"TESTMARKLABEL\nhandle " + comb + L"\n600,800\n", L"Label");
    const std::wstring placed = place(
        L"TESTBARSHAPE\n0\n0,3000\n1000,3000\n1000,3500\n\nTESTPLACEBAR\npick 500,3000\n0,5000\n0\n", L"Placed bar");
    const std::wstring dash = place(L"TESTDASH\nhandle " + placed + L"\n500,4990\n500,4500\n", L"Dash");
    const std::wstring dashLabel = place(L"TESTMARKLABEL\nhandle " + dash + L"\n500,4500\n", L"Label");
    ASSERT_FALSE(combLabel.empty() || dashLabel.empty()) << text();
    EXPECT_EQ(rebuild(), L"0");
    const std::wstring combTexts = textsOf(combLabel);

    ASSERT_TRUE(run(L"TESTUNLINKMARK\nhandle " + comb + L"\n0\nTESTUNLINKMARK\nhandle " + comb +
                    L"\n2\nTESTUNLINKMARK\nhandle " + dash + L"\n1\n"))
        << session->error();
    EXPECT_EQ(markOf(section), L"none");
    EXPECT_EQ(mark(dash), L" base 500,4500 object none label " + dashLabel);

    EXPECT_EQ(rebuild(), L"3");
    EXPECT_EQ(rebuild(), L"0");
    EXPECT_EQ(markOf(section), comb);
    EXPECT_EQ(mark(dash), L" base 500,4500 object " + placed + L" label " + dashLabel);
    EXPECT_EQ(textsOf(combLabel), combTexts);

    // A second comb on the section takes its name; the first one marks it still, and neither pass
    // takes the name from the other.
    const std::wstring second = place(L"TESTCOMB\nhandle " + section + L"\n0\n0\n600,-500\n", L"Comb");
    EXPECT_EQ(rebuild(), L"0");
    EXPECT_EQ(markOf(section), second);

    ASSERT_TRUE(
        run(L".save " + drawingFile("relinked.kdw") + L"\n.close\n.open " + drawingFile("relinked.kdw") + L"\n"))
        << session->error();
    EXPECT_EQ(rebuild(), L"0");
    EXPECT_EQ(textsOf(combLabel), combTexts);
}

// Erasing the comb alone takes its label along, the section names no marker any more and the shape
// label no longer counts the comb's seven bars; U brings all of it back, linked as before. Erasing
// the label alone leaves the comb.
TEST_F(MarkerLinksEndToEndTest, ErasingACombAloneTakesItsLabelAndItsBarsAndUBringsThemBack)
{
    startWithAllModules();
    const std::wstring section = place(L"TESTSECTION\n7\n200\n0,0\n", L"Section");
    const std::wstring shapeLabel =
        place(L"TESTSHAPELABEL\nhandle " + shapeOf(section) + L"\n0,-1000\n", L"Shape label");
    const std::wstring comb = place(L"TESTCOMB\nhandle " + section + L"\n2\n0\n600,500\n", L"Comb");
    const std::wstring label = place(L"TESTMARKLABEL\nhandle " + comb + L"\n600,800\n", L"Label");
    ASSERT_FALSE(shapeLabel.empty() || label.empty()) << text();
    const std::wstring labelTexts = textsOf(label);
    EXPECT_EQ(piecesOf(shapeLabel), L"7");

    ASSERT_TRUE(run(L"ERASE\nhandles " + comb + L"\n\n")) << session->error();
    EXPECT_EQ(markOf(section), L"none");
    EXPECT_EQ(countOf(L"QZTRBezVerlegt"), L"0");
    EXPECT_EQ(piecesOf(shapeLabel), L"0");

    // Back over the three looks and the erase.
    ASSERT_TRUE(run(L"U\nU\nU\nU\n")) << session->error();
    EXPECT_EQ(markOf(section), comb);
    EXPECT_EQ(mark(comb), L" base 600,500 object " + section + L" label " + label);
    EXPECT_EQ(textsOf(label), labelTexts);
    EXPECT_EQ(piecesOf(shapeLabel), L"7");
    ASSERT_TRUE(run(L".save " + drawingFile("undone.kdw") + L"\n.close\n.open " + drawingFile("undone.kdw") + L"\n"))
        << session->error();
    EXPECT_EQ(markOf(section), comb);
    EXPECT_EQ(piecesOf(shapeLabel), L"7");
    EXPECT_EQ(rebuild(), L"0");

    // The label erased alone leaves its comb standing on the section, without a label.
    ASSERT_TRUE(run(L"ERASE\nhandles " + label + L"\n\n")) << session->error();
    EXPECT_EQ(mark(comb), L" base 600,500 object " + section + L" label none");
    EXPECT_EQ(markOf(section), comb);
    EXPECT_EQ(piecesOf(shapeLabel), L"0");
}

// A label of two combs copied with one comb and its section but without the other section: the
// copy lists the copied comb only, and the original keeps both. The label copied alone makes no
// copy.
TEST_F(MarkerLinksEndToEndTest, ACopiedLabelListsOnlyTheCombsCopiedWithTheirSections)
{
    startWithAllModules();
    const std::wstring first = place(L"TESTSECTION\n7\n200\n0,0\n", L"Section");
    const std::wstring firstComb = place(L"TESTCOMB\nhandle " + first + L"\n2\n0\n600,500\n", L"Comb");
    const std::wstring label = place(L"TESTMARKLABEL\nhandle " + firstComb + L"\n600,800\n", L"Label");
    const std::wstring second = place(L"TESTSECTION\n7\n200\n0,2000\n", L"Section");
    const std::wstring secondComb = place(L"TESTCOMB\nhandle " + second + L"\n2\n0\n600,2500\n", L"Comb");
    ASSERT_TRUE(run(L"TESTADDMARK\nhandle " + secondComb + L"\nhandle " + label + L"\n")) << session->error();
    const std::wstring both = textsOf(label);
    EXPECT_EQ(both, L"7|7+7\u00d810/20|N14M");

    ASSERT_TRUE(
        run(L"COPY\nhandles " + first + L" " + firstComb + L" " + secondComb + L" " + label + L"\n\n0,0\n0,5000\n\n"))
        << session->error();
    EXPECT_EQ(countOf(L"QZTRMarkKamm"), L"3");
    EXPECT_EQ(countOf(L"QZTRBezVerlegt"), L"2");
    ASSERT_TRUE(run(L"TESTLISTEDDISTRIBUTIONS\nhandle " + shapeOf(first) + L"\n")) << session->error();
    const std::wstring listed = after(L"Distributions of ");
    const std::wstring copy = listed.substr(listed.rfind(L' ') + 1);
    ASSERT_NE(copy, first) << listed;
    const std::wstring copiedComb = markOf(copy);
    const std::wstring copiedMark = mark(copiedComb);
    ASSERT_EQ(copiedMark.rfind(L" base 600,5500 object " + copy + L" label ", 0), 0u) << copiedMark;
    const std::wstring copiedLabel = copiedMark.substr(copiedMark.rfind(L' ') + 1);
    EXPECT_NE(copiedLabel, label);
    EXPECT_EQ(textsOf(copiedLabel), L"7|7\u00d810/20|N7");
    EXPECT_EQ(textsOf(label), both);

    ASSERT_TRUE(run(L"COPY\nhandles " + label + L"\n\n0,0\n0,9000\n\n")) << session->error();
    EXPECT_EQ(countOf(L"QZTRBezVerlegt"), L"2");
}

} // namespace
