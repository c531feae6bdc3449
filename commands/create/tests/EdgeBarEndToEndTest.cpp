// NEWBAR and NEWFORM as the engineer uses them: bars at a cover inside the edges of a drawn
// outline (a drawing in centimetres, covers in millimetres), their ends trimmed in the trim
// dialog, made positions whose placed bars lie where the bar was built.
#include "CreateSessionTest.h"

namespace {

class EdgeBarEndToEndTest : public CreateSessionTest {
protected:
    // Made a position: properties as proposed, shape dragged to 0,2000, label at 500,2100.
    static constexpr const wchar_t* kMakePosition = L"dialog 110\nok\n0,2000\n500,2100\n\n";
    static constexpr const wchar_t* kRectangle = L"PLINE\n0,0\n1000,0\n1000,500\n0,500\nClose\n";

    // The placed bar's corners, the hook vertices that coincide with them left out.
    std::vector<std::string> placedCorners() const
    {
        std::vector<std::string> corners;
        const std::vector<FiledObject> placed = objects("QZTRPosVerlegt");
        if (placed.empty())
            return corners;
        for (const std::string& value : placed[0].values)
            if (value.rfind("Point2d ", 0) == 0 && (corners.empty() || corners.back() != value.substr(8)))
                corners.push_back(value.substr(8));
        return corners;
    }

    // Only the drawn geometry is left of the temporary lines, polylines and markers.
    void expectNoTemporaries(size_t drawnLines, size_t drawnPolylines)
    {
        EXPECT_EQ(objects("AcDbLine").size(), drawnLines);
        // Each position has its real outline.
        EXPECT_EQ(objects("AcDbPolyline").size(), drawnPolylines + objects("QZTRPosHeraus").size());
        EXPECT_EQ(objects("AcDbCircle").size(), 0u);
    }
};

TEST_F(EdgeBarEndToEndTest, ABarLiesAtItsCoverOnThePickedSideOfTheEdge)
{
    struct Case {
        const wchar_t* side;
        const wchar_t* trims;
        std::vector<std::string> corners;
    };
    const Case cases[] = {
        {L"500,100", L"dialog 115\nok\ndialog 115\nok\n", {"0 3", "1000 3"}},
        {L"500,-100", L"dialog 115\nok\ndialog 115\nok\n", {"0 -3", "1000 -3"}},
        // A deduction of 5 cm at the first end; the last end trimmed to a picked point.
        {L"500,100", L"dialog 115\nset 301 5\nclick 283\nok\ndialog 115\nclick 280\nok\n900,50\n",
         {"5 3", "900 3"}},
        // A point behind the inner vertex does not trim.
        {L"500,100", L"dialog 115\nok\ndialog 115\nanswer ok\nclick 280\nok\n-100,50\n", {"0 3", "1000 3"}},
        // A deduction of the whole length is refused.
        {L"500,100", L"dialog 115\nset 301 1000\nanswer ok\nclick 283\nok\ndialog 115\nok\n", {"0 3", "1000 3"}},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(std::string(example.side, example.side + wcslen(example.side)));
        startCreate();
        ASSERT_TRUE(run(std::wstring(L"LINE\n0,0\n1000,0\n\n_NEWBAR\npick 500,0\n30\n") + example.side + L"\n" +
                        example.trims + kMakePosition))
            << session->error() << text();
        ASSERT_EQ(objects("QZTRPosHeraus").size(), 1u) << text();
        EXPECT_EQ(placedCorners(), example.corners);
        expectNoTemporaries(1, 0);
        stop();
    }
}

TEST_F(EdgeBarEndToEndTest, ThreeSidesOfARectangleGiveABarAtEachSidesCover)
{
    startCreate();
    // Left side 30, bottom 30, right side 50; the first end set to 400 cm, an anchorage of 50 cm
    // added at the last end.
    ASSERT_TRUE(run(std::wstring(kRectangle) +
                    L"_NEWFORM\npick 0,250\n30\npick 500,0\n\npick 1000,250\n50\n\n"
                    L"dialog 115\nset 300 400\nok\ndialog 115\ndialog 116\nset 300 50\nok\nclick 282\nok\n" +
                    kMakePosition))
        << session->error() << text();
    ASSERT_EQ(objects("QZTRPosHeraus").size(), 1u) << text();
    const std::vector<std::string> corners = {"3 403", "3 3", "995 3", "995 550"};
    EXPECT_EQ(placedCorners(), corners);
    EXPECT_EQ(ShapeRecord(objects("QZTRPosHeraus").at(0)).segmentLabels.size(), 7u);
    expectNoTemporaries(0, 1);

    ASSERT_TRUE(saveAndReopen("form")) << session->error();
    EXPECT_EQ(placedCorners(), corners);
    EXPECT_EQ(objects("QZTRPosLaenge").size(), 7u);
}

TEST_F(EdgeBarEndToEndTest, CancelLeavesTheDrawingAsItWas)
{
    struct Case {
        const wchar_t* script;
        const wchar_t* note = L"";
    };
    const Case cancels[] = {
        {L"_NEWBAR\npick 500,0\n*CANCEL*\n"},
        {L"_NEWBAR\npick 500,0\n30\n500,100\ndialog 115\ncancel\n"},
        {L"_NEWBAR\npick 500,0\n30\n500,100\ndialog 115\nok\ndialog 115\nok\ndialog 110\ncancel\n"},
        {L"_NEWFORM\npick 0,250\n30\npick 500,0\n*CANCEL*\n"},
        // An arc segment is no edge: the note, then the pick ends.
        {L"_NEWFORM\npick 1250,250\n\n", L"Bogensegmente"},
    };
    for (const Case& cancel : cancels) {
        const std::wstring script = cancel.script;
        SCOPED_TRACE(std::string(script.begin(), script.end()));
        startCreate();
        ASSERT_TRUE(run(std::wstring(kRectangle) + L"PLINE\n1000,0\nArc\n1000,500\n\n")) << session->error() << text();
        const std::string before = dump();
        ASSERT_TRUE(run(script)) << session->error() << text();
        EXPECT_EQ(changedSince(before), "");
        if (*cancel.note != 0) {
            EXPECT_EQ(count(cancel.note), 1) << text();
        }
        stop();
    }
}

} // namespace
