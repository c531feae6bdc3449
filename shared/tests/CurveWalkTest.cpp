#include "CurveCrossings.h"
#include "CurveDistances.h"

#include "db/AcDbLine.h"
#include "db/AcDbPolyline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <optional>
#include <vector>

namespace {

// A zigzag with an arc, a doubled vertex and a run back over itself: lines cross it at joints,
// within pieces, through the arc and past its ends.
std::unique_ptr<AcDbPolyline> zigzag()
{
    auto polyline = std::make_unique<AcDbPolyline>();
    const std::vector<std::pair<AcGePoint2d, double>> vertices = {
        {{0, 0}, 0.0}, {{10, 5}, 0.0}, {{20, 0}, 0.5}, {{30, 0}, 0.0}, {{30, 0}, 0.0},
        {{40, 10}, 0.0}, {{35, 12}, -1.0}, {{50, 12}, 0.0}, {{60, 0}, 0.0}};
    for (unsigned int i = 0; i < vertices.size(); ++i)
        polyline->addVertexAt(i, vertices[i].first, vertices[i].second);
    return polyline;
}

void expectSamePoints(const AcGePoint3dArray& found, const AcGePoint3dArray& expected, const AcDbLine& line)
{
    SCOPED_TRACE(testing::Message() << "line " << line.startPoint().x << "," << line.startPoint().y << " to "
                                    << line.endPoint().x << "," << line.endPoint().y);
    ASSERT_EQ(found.length(), expected.length());
    for (int i = 0; i < found.length(); ++i)
        EXPECT_LT(found[i].distanceTo(expected[i]), 1e-9) << i;
}

} // namespace

// Lines through every vertex, across every piece, slanted, parallel to pieces and missing the curve
// meet it where crossing the whole curve meets it, in the same order.
TEST(CurveCrossings, FindWhatCrossingTheWholeCurveFinds)
{
    const auto polyline = zigzag();
    const CurveCrossings crossings(*polyline);
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines;
    for (double x = -5.0; x <= 65.0; x += 2.5)
        lines.emplace_back(AcGePoint3d(x, 1, 0), AcGePoint3d(x, 2, 0));
    for (double y = -1.0; y <= 14.0; y += 1.0) {
        lines.emplace_back(AcGePoint3d(0, y, 0), AcGePoint3d(1, y, 0));
        lines.emplace_back(AcGePoint3d(0, y, 0), AcGePoint3d(1, y + 0.5, 0));
        lines.emplace_back(AcGePoint3d(30, y, 0), AcGePoint3d(31, y - 1.0, 0));
    }
    // Along pieces, and through a piece's end only.
    lines.emplace_back(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0));
    lines.emplace_back(AcGePoint3d(60, 0, 0), AcGePoint3d(70, 0, 0.0001));
    lines.emplace_back(AcGePoint3d(60, 0, 0), AcGePoint3d(60, 0, 0));
    for (const auto& [from, to] : lines) {
        const AcDbLine line(from, to);
        AcGePoint3dArray expected;
        line.intersectWith(polyline.get(), AcDb::kExtendThis, expected);
        expectSamePoints(crossings.along(line), expected, line);
    }
}

TEST(CurveCrossings, ALineOrArcIsItsOwnPiece)
{
    const AcDbLine edge(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    const AcDbLine across(AcGePoint3d(4, 1, 0), AcGePoint3d(4, 2, 0));
    const AcDbLine beyond(AcGePoint3d(11, 1, 0), AcGePoint3d(11, 2, 0));
    EXPECT_EQ(CurveCrossings(edge).along(across).length(), 1);
    EXPECT_TRUE(CurveCrossings(edge).along(beyond).isEmpty());
}

// At joints, within pieces, along the arc, at the doubled vertex, before the start and past the
// end, a polyline walked once gives the parameters it gives asked distance by distance.
TEST(CurveDistances, AWalkGivesTheParametersOfEachDistanceAskedAlone)
{
    const auto polyline = zigzag();
    double end = 0.0;
    polyline->getDistAtParam(polyline->numVerts() - 1.0, end);
    std::vector<double> distances = {-1.0, -1e-12, end, end + 1e-12, end + 1e-3, end + 5.0};
    for (unsigned int i = 0; i + 1 < polyline->numVerts(); ++i) {
        double joint = 0.0;
        polyline->getDistAtParam(i, joint);
        distances.insert(distances.end(), {joint, joint + 0.25, joint + 1.0});
    }
    std::sort(distances.begin(), distances.end());
    const std::vector<std::optional<double>> params = paramsAtDistances(*polyline, distances);
    ASSERT_EQ(params.size(), distances.size());
    for (std::size_t i = 0; i < distances.size(); ++i) {
        double expected = 0.0;
        const bool on = polyline->getParamAtDist(distances[i], expected) == Acad::eOk;
        ASSERT_EQ(params[i].has_value(), on) << distances[i];
        if (on) {
            EXPECT_NEAR(*params[i], expected, 1e-9) << distances[i];
        }
    }
}
