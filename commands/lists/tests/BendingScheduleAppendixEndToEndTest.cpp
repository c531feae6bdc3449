// The appendix of the drawing's bending schedule as the engineer sees it in the drawing's picture:
// the title of a sub-table stays inside its frame, in either font a viewer may draw it with.
#include "ListSessionTest.h"

#include "SvgTextTouches.h"

#include <algorithm>
#include <filesystem>

namespace {

class BendingScheduleAppendixEndToEndTest : public ListSessionTest {};

// Ten bars from 1.00 to 2.00 m cut in bundles: a bundle table of one variable leg, 57 wide, whose
// title "Pos. 1  1*10 Stk.  Ø12  lg.= 136cm i.M." runs some 9 past it at its natural width.
TEST_F(BendingScheduleAppendixEndToEndTest, TheTitleOfABundleTableEndsInsideItsFrame)
{
    startLists();
    ASSERT_TRUE(run(L"SAVEAS\n" + drawingFile("Slab") + L"\n")) << session->error();
    ASSERT_TRUE(addBundledBarPosition()) << session->error() << text();
    ASSERT_TRUE(run(L"_BENDINGLIST\ndialog 110\nclick 240\nok\n9000,0\n")) << session->error() << text();
    const std::filesystem::path picture = folder.root() / "Slab.svg";
    ASSERT_TRUE(run(L".svg " + picture.wstring() + L"\n")) << session->error();

    for (const reader_fonts::Font font : reader_fonts::kFonts) {
        SCOPED_TRACE(reader_fonts::name(font));
        ASSERT_EQ(reader_fonts::missing(font), "");
        const svg_touches::GlyphFont glyphs(font);
        const svg_touches::Picture drawn = svg_touches::read(picture.string(), glyphs);
        auto find = [&](const std::string& start) {
            return std::find_if(drawn.texts.begin(), drawn.texts.end(),
                                [&](const svg_touches::Text& text) { return text.content.rfind(start, 0) == 0; });
        };
        const auto heading = find("Pos. 1");
        const auto description = find("1*10 Stk.");
        ASSERT_NE(heading, drawn.texts.end());
        ASSERT_NE(description, drawn.texts.end());
        // The frame: the vertical lines through the heading's middle nearest to its start.
        const svg_touches::Point middle = svg_touches::centre(*heading);
        const double start = std::min(heading->corners[0].x, heading->corners[3].x);
        double left = -1e300;
        double right = 1e300;
        for (const auto& [a, b] : drawn.lines) {
            if (std::abs(a.x - b.x) > 1e-6 || std::min(a.y, b.y) > middle.y || std::max(a.y, b.y) < middle.y)
                continue;
            if (a.x < start)
                left = std::max(left, a.x);
            else
                right = std::min(right, a.x);
        }
        ASSERT_LT(right, 1e300) << "no frame right of the heading";
        for (const svg_touches::Point& corner : description->corners) {
            EXPECT_GT(corner.x, left);
            EXPECT_LT(corner.x, right) << description->content;
        }
    }
}

} // namespace
