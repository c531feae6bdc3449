// Which bars the comb and the spider mark, by their type and the distribution's kind.
#include "MarkerDrawingFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class MarkerBars : public MarkerDrawing {};

// Copies into a standard vector, which compares directly with the expected lists.
std::vector<int> listed(const AcArray<int>& indices)
{
    return {indices.begin(), indices.end()};
}

// The bar indices of the points among the section's bars (200 mm apart from the origin).
std::vector<int> barsAt(const AcGePoint3dArray& points)
{
    std::vector<int> bars;
    for (const AcGePoint3d& point : points)
        bars.push_back(static_cast<int>(std::lround(point.x / 200.0)));
    // Rounding absorbs small errors in the coordinates: x = 399.9999 still gives bar 2.
    return bars;
}

// The lists hold bar indices counted from 0. Of 7 bars, type 1 takes one at each end and type 2
// takes two; type 5 would overlap in the middle, so all appear once.
TEST_F(MarkerBars, CombTypesChooseEndBarsOrTheEdgeDistributionsShownOnes)
{
    const AcDbObjectId sectionId = appendSection(7);
    AcDbObjectPointer<QZTRAusSchnittLinear> section(sectionId, AcDb::kForRead);
    ASSERT_EQ(section->getPieces(), 7);
    QZTRMarkKamm comb;
    const struct {
        Adesk::Int16 type;
        std::vector<int> bars;
    } sectionCases[] = {
        {0, {0, 1, 2, 3, 4, 5, 6}}, {2, {0, 1, 5, 6}}, {5, {0, 1, 2, 3, 4, 5, 6}}, {1, {0, 6}},
        // Automatic: a section distribution shows every bar.
        {-1, {0, 1, 2, 3, 4, 5, 6}}};
    for (const auto& c : sectionCases) {
        comb.setType(c.type);
        EXPECT_EQ(listed(comb.getDrawnPoints(7, *section.object())), c.bars) << c.type;
    }

    QZTRAusRandLinear edge;
    edge.setCountVisible(3);
    comb.setType(-1);
    // Three shown at each end cover all 5 bars, while 8 bars leave out 3 and 4.
    EXPECT_EQ(listed(comb.getDrawnPoints(5, edge)), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(listed(comb.getDrawnPoints(8, edge)), (std::vector<int>{0, 1, 2, 5, 6, 7}));
    edge.setShowSingle(1);
    // The single index counts from 1, so 4 adds bar 3.
    edge.setSingleIndex(4);
    EXPECT_EQ(listed(comb.getDrawnPoints(8, edge)), (std::vector<int>{0, 1, 2, 3, 5, 6, 7}));
}

// Type -1 steps by 2 and type -2 by 3. With 8 bars, -2 gives 0, 3, 6 and then the last bar 7; with
// 7 bars, -1 reaches 6 by itself and it is not repeated. Type -3 marks nothing.
TEST_F(MarkerBars, SpiderTakesEverySecondOrThirdBarAndAlwaysTheLast)
{
    const struct {
        int count;
        Adesk::Int16 type;
        std::vector<int> bars;
    } cases[] = {{7, -1, {0, 2, 4, 6}}, {8, -1, {0, 2, 4, 6, 7}}, {8, -2, {0, 3, 6, 7}}, {8, 2, {0, 1, 6, 7}},
                 {8, -3, {}}};
    for (const auto& c : cases) {
        const AcDbObjectId sectionId = appendSection(c.count);
        auto* spider = new QZTRMarkSpinne();
        spider->setType(c.type);
        const AcDbObjectId spiderId = appendMark(spider, sectionId, AcGePoint3d(500, 800, 0));
        AcDbObjectPointer<QZTRMarkSpinne> open(spiderId, AcDb::kForRead);
        EXPECT_EQ(barsAt(open->getMarkPoints()), c.bars) << c.count << " bars, type " << c.type;
    }
}

TEST_F(MarkerBars, SpiderOnAnEdgeDistributionTakesItsShownBarsAndTheSingleOne)
{
    QZTRMarkSpinne spider;
    auto* edge = new QZTRAusRandLinear();
    edge->setStartPoint(AcGePoint3d(0, 0, 0));
    edge->setEndPoint(AcGePoint3d(1000, 0, 0));
    edge->setGrid(200);
    edge->setCountVisible(2);
    const AcDbObjectId edgeId = appendDistribution(edge, appendShape(10));
    AcDbObjectPointer<QZTRAusRandLinear> open(edgeId, AcDb::kForWrite);
    const AcGePoint3dArray bars = open->getSectionPoints();
    ASSERT_EQ(bars.length(), 6);
    // The spider is in no database, so it is given the open distribution directly.
    spider.setTempAus(open.object());
    const auto indices = [&] {
        std::vector<int> found;
        for (const AcGePoint3d& point : spider.getMarkPoints())
            for (int i = 0; i < bars.length(); ++i)
                if (point == bars[i])
                    found.push_back(i);
        return found;
    };
    const struct {
        Adesk::Int16 type;
        std::vector<int> bars;
    } cases[] = {{0, {0, 1, 4, 5}}, {1, {0, 5}}, {3, {0, 1, 4, 5}}, {-1, {}}};
    for (const auto& c : cases) {
        spider.setType(c.type);
        EXPECT_EQ(indices(), c.bars) << c.type;
    }
    open->setShowSingle(1);
    open->setSingleIndex(3);
    spider.setType(0);
    // The single bar comes last, not in its place along the row, and the comparison checks that
    // order.
    EXPECT_EQ(indices(), (std::vector<int>{0, 1, 4, 5, 2}));
    spider.setType(-2);
    EXPECT_EQ(indices(), (std::vector<int>{2}));
    // The pointer is only borrowed: open was declared after spider and is destroyed first, so the
    // link is cleared before that.
    spider.setTempAus(nullptr);
}

} // namespace
