// COORDPOINTORIENT: the corner asked first, then the points, or the points selected before; as the
// points' right-click menu sends it, with a global keyword.
#include "FormworkSessionTest.h"

namespace {

// SetUp places two points and keeps their handles; the tests then run the command on one or both
// and read the corners back with labelCorner(). A newly placed point has corner 1, so a point that
// was left out is recognised by that value.
class CoordPointOrientEndToEndTest : public FormworkSessionTest {
protected:
    void SetUp() override
    {
        FormworkSessionTest::SetUp();
        startFormwork();
        first = placeCoordPoint(L"P1", L"0,0");
        second = placeCoordPoint(L"P2", L"500,0");
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on both
        // handles.
        ASSERT_FALSE(first.empty()) << text();
        ASSERT_FALSE(second.empty()) << text();
    }

    std::wstring first;
    std::wstring second;
};

TEST_F(CoordPointOrientEndToEndTest, EachAnswerGivesItsCornerToTheSelectedPoints)
{
    const struct {
        const wchar_t* answer;
        // The order matters: the points stand at corner 3 when the empty answer comes, so the 1
        // expected then is the prompt's default and not the corner they had.
        int corner;
    } cases[] = {{L"UntenLinks", 4}, {L"_UpperLeft", 2}, {L"untenrechts", 3}, {L"", 1}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(CString(entry.answer));
        ASSERT_TRUE(
            run(L"_COORDPOINTORIENT\n" + std::wstring(entry.answer) + L"\nhandles " + first + L" " + second + L"\n\n"))
            << session->error() << text();
        EXPECT_EQ(labelCorner(first), entry.corner);
        EXPECT_EQ(labelCorner(second), entry.corner);
    }
}

TEST_F(CoordPointOrientEndToEndTest, ThePointsSelectedBeforeAreTakenWithoutAsking)
{
    ASSERT_TRUE(run(L".select handles " + second + L"\n_COORDPOINTORIENT\n_LowerRight\n"))
        << session->error() << text();
    EXPECT_EQ(labelCorner(first), 1);
    EXPECT_EQ(labelCorner(second), 3);
}

TEST_F(CoordPointOrientEndToEndTest, EscapeOrAnEmptySelectionChangesNothing)
{
    const std::string before = dump();
    // The first Escape ends the corner prompt without a message, the second ends the selection and
    // reports it, hence one message for two runs.
    ASSERT_TRUE(run(L"_COORDPOINTORIENT\n*CANCEL*\n_COORDPOINTORIENT\n_LowerLeft\n*CANCEL*\n")) << session->error();
    EXPECT_EQ(changedSince(before), "");
    EXPECT_EQ(count(L"Es wurde nichts gewählt."), 1) << text();
    // Only coordinate points are selected: a line alone is nothing.
    ASSERT_TRUE(run(L"LINE\n0,100\n100,100\n\n_COORDPOINTORIENT\n_LowerLeft\nlast\n\n")) << session->error();
    // The count covers the whole session: one message from the cancelled selection above and one
    // from the line.
    EXPECT_EQ(count(L"Es wurde nichts gewählt."), 2) << text();
    EXPECT_EQ(labelCorner(first), 1);
}

} // namespace
