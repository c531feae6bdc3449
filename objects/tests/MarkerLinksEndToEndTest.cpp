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
    const std::wstring placed =
        place(L"TESTBARSHAPE\n0\n0,3000\n1000,3000\n1000,3500\n\nTESTPLACEBAR\npick 500,3000\n0,5000\n0\n",
              L"Placed bar");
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

    ASSERT_TRUE(run(L".save " + drawingFile("relinked.kdw") + L"\n.close\n.open " + drawingFile("relinked.kdw") + L"\n"))
        << session->error();
    EXPECT_EQ(rebuild(), L"0");
    EXPECT_EQ(textsOf(combLabel), combTexts);
}

} // namespace
