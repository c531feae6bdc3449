// Segment labels as a user meets them: an L-bar shows the length of each leg beside it, its texts
// follow their grips, and everything comes back unchanged from the file.
#include "ObjectsSessionTest.h"

#include <regex>
#include <sstream>

namespace {

class SegmentLabelEndToEndTest : public ObjectsSessionTest {
protected:
    // The handles of the position labelled last and of its segment labels, in segment order.
    std::vector<std::wstring> labelledHandles() const
    {
        const std::wstring lines = text();
        const std::wregex labelled(L"Position ([0-9A-F]+) labelled with segment labels((?: [0-9A-F]+)+)");
        std::wsmatch match;
        std::vector<std::wstring> handles;
        if (!std::regex_search(lines, match, labelled))
            return handles;
        handles.push_back(match[1].str());
        std::wstringstream words(match[2].str());
        for (std::wstring handle; words >> handle;)
            handles.push_back(handle);
        return handles;
    }

    // An L-bar of 1000 and 500 mm, diameter 10, drawn at 1:50 in a millimetre drawing, with its
    // segment labels: the handles of the position and its labels.
    std::vector<std::wstring> placeLBar()
    {
        if (!run(L"TESTBAR\n0,0\n1000,0\n1000,500\n\n10\n"))
            return {};
        std::wsmatch made;
        const std::wstring lines = text();
        if (!std::regex_search(lines, made, std::wregex(L"Bar ([0-9A-F]+) made")))
            return {};
        if (!run(L"TESTLABELS\nhandle " + made[1].str() + L"\n50\n"))
            return {};
        return labelledHandles();
    }

    static int occurrences(const std::string& text, const std::string& part)
    {
        int found = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
            ++found;
        return found;
    }
};

TEST_F(SegmentLabelEndToEndTest, AnLBarShowsItsLegsAndKeepsThemThroughTheFile)
{
    startWithAllModules();
    const std::vector<std::wstring> handles = placeLBar();
    ASSERT_EQ(handles.size(), 7u) << text();
    ASSERT_TRUE(run(L".svg " + drawingFile("l-bar.svg") + L"\n")) << session->error();
    const std::wstring& position = handles[0];

    // The lengths in centimetres, the drawing's default; the hooks and their connecting pieces
    // have none and show nothing.
    const std::string svg = fileContent("l-bar.svg");
    EXPECT_EQ(occurrences(svg, "<text"), 2) << svg;
    EXPECT_EQ(occurrences(svg, ">100</text>"), 1) << svg;
    EXPECT_EQ(occurrences(svg, ">50</text>"), 1) << svg;
    ASSERT_TRUE(run(L"TESTSHOWPOSITION\nhandle " + position + L"\n")) << session->error();
    EXPECT_TRUE(shows(L"position length 1500 start 1500 end 1500")) << text();
    EXPECT_TRUE(shows(L"segment 2 length 1000 side 0 at 500,0 schedule \"100\"")) << text();
    EXPECT_TRUE(shows(L"segment 3 length 500 side 0 at 1000,250 schedule \"50\"")) << text();
    EXPECT_TRUE(shows(L"segment 0 length 0 side 0 at 0,0 schedule \"\"")) << text();

    // The text of the short leg dragged into the L changes sides; the text of the long leg slid
    // along its leg stays on it.
    ASSERT_TRUE(run(L"GRIP_STRETCH\nhandle " + handles[4] + L"\ngrip 1\n800,250\nGRIP_STRETCH\nhandle " + handles[3] +
                    L"\ngrip 0\n300,40\nTESTSHOWPOSITION\nhandle " + position + L"\n"))
        << session->error();
    EXPECT_TRUE(shows(L"segment 3 length 500 side 1 at 1000,250")) << text();
    EXPECT_TRUE(shows(L"segment 2 length 1000 side 0 at 300,0")) << text();

    // Saved, opened and saved again: the same bytes, the same position.
    ASSERT_TRUE(run(L".save " + drawingFile("l-bar.kdw") + L"\nCLOSE\n.open " + drawingFile("l-bar.kdw") + L"\n.save " +
                    drawingFile("again.kdw") + L"\nTESTSHOWPOSITION\nhandle " + position + L"\n"))
        << session->error();
    EXPECT_EQ(fileContent("l-bar.kdw"), fileContent("again.kdw"));
    EXPECT_EQ(count(L"position length 1500 start 1500 end 1500"), 3) << text();
    EXPECT_EQ(count(L"segment 3 length 500 side 1 at 1000,250"), 2) << text();
}

TEST_F(SegmentLabelEndToEndTest, ErasingALabelErasesItsPositionAndUndoBringsAllBack)
{
    startWithAllModules();
    const std::vector<std::wstring> handles = placeLBar();
    ASSERT_EQ(handles.size(), 7u) << text();
    const std::wstring show = L"TESTSHOWPOSITION\nhandle " + handles[0] + L"\n";
    // The svg shows what is left: no bar, no text.
    ASSERT_TRUE(run(L"ERASE\nhandles " + handles[4] + L"\n\n.svg " + drawingFile("erased.svg") + L"\n"))
        << session->error();
    const std::string erased = fileContent("erased.svg");
    EXPECT_EQ(occurrences(erased, "<text"), 0) << erased;
    EXPECT_EQ(occurrences(erased, "<polyline"), 0) << erased;

    ASSERT_TRUE(run(L"U\n" + show + L".svg " + drawingFile("back.svg") + L"\n")) << session->error();
    EXPECT_TRUE(shows(L"segment 3 length 500 side 0 at 1000,250 schedule \"50\"")) << text();
    EXPECT_EQ(occurrences(fileContent("back.svg"), "<text"), 2);
}

TEST_F(SegmentLabelEndToEndTest, TextsFollowTheShapeWhenAPlacedBarIsReshaped)
{
    startWithAllModules();
    const std::vector<std::wstring> handles = placeLBar();
    ASSERT_EQ(handles.size(), 7u) << text();
    // The corner of a placement 2000 above dragged 200 further out: the shape's corner goes along,
    // and the texts of both legs stay at their middles.
    ASSERT_TRUE(run(L"TESTPLACEBAR\nhandle " + handles[0] +
                    L"\n0,2000\n0\nGRIP_STRETCH\npick 500,2000\ngrip 1\n1200,2000\n" + L"TESTSHOWPOSITION\nhandle " +
                    handles[0] + L"\n"))
        << session->error();
    // The corner now turns by more than a right angle: each leg loses its share of the bend.
    EXPECT_TRUE(shows(L"segment 2 length 1190 side 0 at 600,0 schedule \"119\"")) << text();
    EXPECT_TRUE(shows(L"segment 3 length 520 side 0 at 1100,250 schedule \"52\"")) << text();
}

} // namespace
