#include "HookTextPlacement.h"

#include "BarShapeFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// A hook's text looks for a clear place among the lines that can come near it. A bar of a metre,
// of the longest length a bar may have and of the 1 000 km a stretch once made are sampled alike:
// where they pass the text, never along their whole length, so that drawing the label of a long
// bar costs what a short one's does.
TEST(HookTextPlacement, OnlyTheLinesNearTheTextAreSampled)
{
    // Drawing units of centimetres, the text near the bar's start; the window's right edge lies
    // between two steps.
    const TextWindow window{AcGePoint2d(-10.0, -10.0), AcGePoint2d(10.25, 10.0)};
    constexpr double kStep = 0.5;
    // The bar's start (the zero-length hook pieces twice) and the steps along it to x = 10.
    constexpr long kInside = 4 + 21;
    // What a run sampled whole may add on either side of the window.
    constexpr long kMost = kInside + 2 * 17;
    struct Case {
        std::string name;
        double length;
    };
    const Case cases[] = {{"1 m", 1e2}, {"the longest bar, 1 km", 1e5}, {"1 000 km", 1e8}};
    for (const Case& c : cases) {
        AcDbPolyline bar;
        buildShape(bar, {{0.0, 0.0}, {c.length, 0.0}, {c.length, 50.0}});
        const std::vector<AcGePoint3d> points = pointsNearText(bar, kStep, window);
        const long inside = std::count_if(points.begin(), points.end(), [&](const AcGePoint3d& point) {
            return point.x >= window.low.x && point.x <= window.high.x && point.y >= window.low.y &&
                   point.y <= window.high.y;
        });
        EXPECT_EQ(inside, kInside) << c.name;
        EXPECT_LE(static_cast<long>(points.size()), kMost) << c.name;
    }
}

} // namespace
