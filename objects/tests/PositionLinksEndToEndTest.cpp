// Positions and what hangs on them as a user meets them: erased with the shape and brought back by
// U, and repaired when a drawing with faulty positions is opened.
#include "ObjectsSessionTest.h"

#include <filesystem>
#include <string>

namespace {

class PositionLinksEndToEndTest : public ObjectsSessionTest {
protected:
    struct Placed {
        std::wstring shape;
        std::wstring placedBar;
    };

    // A position with its dependants, as the test command places it.
    Placed placePosition()
    {
        EXPECT_TRUE(run(L"TESTLINKEDPOSITION\n0,0\n")) << session->error();
        const std::wstring shown = after(L"Position ");
        Placed placed;
        placed.shape = shown.substr(0, shown.find(L':'));
        const std::wstring marker = L"placed bar ";
        const size_t at = shown.find(marker) + marker.size();
        placed.placedBar = shown.substr(at, shown.find(L',', at) - at);
        return placed;
    }

    // What the test command tells about the position's links.
    std::wstring links(const std::wstring& shape)
    {
        EXPECT_TRUE(run(L"TESTLINKS\n" + shape + L"\n")) << session->error();
        return after(L"Position " + shape + L" ");
    }
};

constexpr const wchar_t* kStanding =
    L"standing: 0 of 11 dependants erased, in the container, 1 placed, running metre 26200";

TEST_F(PositionLinksEndToEndTest, ErasingAShapeErasesItsDependantsAndUBringsThemBack)
{
    startWithAllModules();
    const Placed placed = placePosition();
    ASSERT_FALSE(placed.shape.empty()) << text();
    EXPECT_EQ(links(placed.shape), kStanding);

    // The placed bar is selected with the shape: the command erases it, the shape's link reactor
    // the rest.
    ASSERT_TRUE(run(L"ERASE\nhandles " + placed.shape + L" " + placed.placedBar + L"\n\n")) << session->error();
    EXPECT_EQ(links(placed.shape),
              L"erased: 11 of 11 dependants erased, not in the container, 1 placed, running metre 0");

    // The first U takes back the look at the links, the second the erase.
    ASSERT_TRUE(run(L"U\nU\n")) << session->error();
    EXPECT_EQ(links(placed.shape), kStanding);
}

// A faulty position is replaced by a fresh copy under its handle when its drawing opens: its
// running metre, its dependants and its links stay, and the drawing is consistent afterwards.
TEST_F(PositionLinksEndToEndTest, AFaultyPositionIsRepairedWhenItsDrawingOpens)
{
    startWithAllModules();
    const Placed placed = placePosition();
    // A copy of the drawing, so that it is opened anew and not just made current again.
    ASSERT_TRUE(run(L".save " + drawingFile("saved.kdw") + L"\n")) << session->error();
    const std::wstring file = drawingFile("faulty.kdw");
    std::filesystem::copy_file(drawingFile("saved.kdw"), file);
    ASSERT_TRUE(run(L"TESTFAULTY\n" + file + L"\n" + placed.shape + L"\n\n.open " + file + L"\n")) << session->error();
    EXPECT_TRUE(shows(L"1 fehlerhafte Kobar Objekte wurden automatisch korrigiert.")) << text();
    EXPECT_EQ(links(placed.shape), kStanding);
    ASSERT_TRUE(run(L"TESTREBUILD\n")) << session->error();
    EXPECT_EQ(after(L"Corrected links: "), L"0");
}

} // namespace
