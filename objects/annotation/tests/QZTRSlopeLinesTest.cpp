// Slope hatching between two edges: the stations along the normal line or along an edge, long and
// short lines in turn, trimmed at a point edge, and the cases that hold no lines.
#include "QZTRSlopeLines.h"
#include "AnnotationFixture.h"

#include "db/AcDbArc.h"
#include "db/AcDbCircle.h"
#include "db/AcDbLine.h"
#include "db/AcDbPolyline.h"

#include <cmath>

namespace {

class QZTRSlopeLinesTest : public AnnotationFixture {
protected:
    AcDbObjectId line(const AcGePoint3d& from, const AcGePoint3d& to) { return append(new AcDbLine(from, to)); }
    AcDbObjectId polyline(const AcGePoint2d& from, const AcGePoint2d& to)
    {
        auto* guide = new AcDbPolyline();
        guide->addVertexAt(0, from);
        guide->addVertexAt(1, to);
        return append(guide);
    }
    AcDbObjectId circle(const AcGePoint3d& centre) { return append(new AcDbCircle(centre, AcGeVector3d::kZAxis, 1.0)); }

    // Two parallel edges 10 apart over x 0 to 100, a normal line along them; 1:1 in millimetres.
    void betweenParallelEdges(QZTRSlopeLines& slope, double normalFrom = 0.0, double normalTo = 100.0)
    {
        slope.upperEdge = line({0, 10, 0}, {100, 10, 0});
        slope.lowerEdge = line({0, 0, 0}, {100, 0, 0});
        slope.normalLine = polyline({normalFrom, 5}, {normalTo, 5});
        slope.normDist = 10.0;
    }

    static std::vector<double> lengths(const QZTRSlopeLines& slope)
    {
        std::vector<double> found;
        for (int i = 0; i < slope.lineStarts.length(); ++i)
            found.push_back(slope.lineStarts[i].distanceTo(slope.lineEnds[i]));
        return found;
    }
};

TEST_F(QZTRSlopeLinesTest, TenLinesBetweenParallelEdgesLongAndShortInTurn)
{
    QZTRSlopeLines slope;
    betweenParallelEdges(slope);
    ASSERT_TRUE(slope.calculateSlopeLines());
    ASSERT_EQ(slope.lineStarts.length(), 10);
    EXPECT_EQ(slope.pieces, 10);
    EXPECT_DOUBLE_EQ(slope.actualDist, 10.0);
    EXPECT_TRUE(slope.lineStarts[0].isEqualTo(AcGePoint3d(5, 10, 0)));
    EXPECT_TRUE(slope.lineStarts[1].isEqualTo(AcGePoint3d(15, 10, 0)));
    const std::vector<double> expected = {10, 5, 10, 5, 10, 5, 10, 5, 10, 5};
    const std::vector<double> found = lengths(slope);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(found[i], expected[i], 1e-9) << i;

    slope.startShort = 1;
    ASSERT_TRUE(slope.calculateSlopeLines());
    EXPECT_NEAR(lengths(slope)[0], 5.0, 1e-9);
}

TEST_F(QZTRSlopeLinesTest, ANormalLineIsLengthenedToTheFeetOfTheEdgesButNeverShortened)
{
    QZTRSlopeLines slope;
    betweenParallelEdges(slope, 30.0, 60.0);
    slope.extendNormalLine();
    AcDbObjectPointer<AcDbPolyline> normal(slope.normalLine, AcDb::kForRead);
    AcGePoint2d start;
    AcGePoint2d end;
    normal->getPointAt(0, start);
    normal->getPointAt(1, end);
    EXPECT_TRUE(start.isEqualTo(AcGePoint2d(0, 5)));
    EXPECT_TRUE(end.isEqualTo(AcGePoint2d(100, 5)));
    normal.close();

    QZTRSlopeLines longer;
    betweenParallelEdges(longer, -20.0, 130.0);
    longer.extendNormalLine();
    AcDbObjectPointer<AcDbPolyline> kept(longer.normalLine, AcDb::kForRead);
    kept->getPointAt(0, start);
    EXPECT_TRUE(start.isEqualTo(AcGePoint2d(-20, 5)));
}

TEST_F(QZTRSlopeLinesTest, PointEdgesTrimFullLinesAndStartAwayFromTheCentre)
{
    QZTRSlopeLines toPoint;
    toPoint.upperEdge = line({0, 100, 0}, {100, 100, 0});
    toPoint.lowerType = 0;
    toPoint.lowerEdge = circle({50, 0, 0});
    toPoint.normDist = 10.0;
    ASSERT_TRUE(toPoint.calculateSlopeLines());
    const double first = toPoint.lineStarts[0].distanceTo(AcGePoint3d(50, 0, 0));
    EXPECT_NEAR(lengths(toPoint)[0], 0.95 * first, 1e-9);
    const double second = toPoint.lineStarts[1].distanceTo(AcGePoint3d(50, 0, 0));
    EXPECT_NEAR(lengths(toPoint)[1], 0.5 * second, 1e-9);
    toPoint.longPercent = 90;
    ASSERT_TRUE(toPoint.calculateSlopeLines());
    EXPECT_NEAR(lengths(toPoint)[0], 0.9 * first, 1e-9) << "only a full-length line is trimmed";

    QZTRSlopeLines fromPoint;
    fromPoint.upperType = 0;
    fromPoint.upperEdge = circle({50, 100, 0});
    fromPoint.lowerEdge = line({0, 0, 0}, {100, 0, 0});
    fromPoint.normDist = 10.0;
    ASSERT_TRUE(fromPoint.calculateSlopeLines());
    const double distance = fromPoint.lineEnds[0].distanceTo(AcGePoint3d(50, 100, 0)) / 1.0;
    EXPECT_NEAR(fromPoint.lineStarts[0].distanceTo(AcGePoint3d(50, 100, 0)), 0.05 * distance, 1e-9);
}

TEST_F(QZTRSlopeLinesTest, StationsFollowAnArcEdgeAndAPolylineNormalLine)
{
    // A quarter circle of radius 100 about the point edge: every line runs to the centre.
    QZTRSlopeLines fan;
    fan.upperEdge = append(new AcDbArc(AcGePoint3d::kOrigin, 100.0, 0.0, std::atan(1.0) * 2.0));
    fan.lowerType = 0;
    fan.lowerEdge = circle(AcGePoint3d::kOrigin);
    fan.normDist = 10.0;
    ASSERT_TRUE(fan.calculateSlopeLines());
    // round((157.08 - 10) / 10) + 1 lines on the arc's length.
    EXPECT_EQ(fan.lineStarts.length(), 16);
    EXPECT_NEAR(fan.spanLength, 50.0 * std::atan(1.0) * 4.0, 1e-9);
    for (int i = 0; i < fan.lineStarts.length(); ++i) {
        EXPECT_NEAR(fan.lineStarts[i].distanceTo(AcGePoint3d::kOrigin), 100.0, 1e-9) << i;
        const AcGeVector3d along = fan.lineEnds[i] - fan.lineStarts[i];
        EXPECT_NEAR(along.normal().dotProduct(-fan.lineStarts[i].asVector().normal()), 1.0, 1e-9) << i;
    }

    // Between an arc and a line, square to a bent normal line the stations still meet both edges.
    QZTRSlopeLines bent;
    bent.upperEdge = append(new AcDbArc(AcGePoint3d(50, -40, 0), 60.0, 0.0, std::atan(1.0) * 4.0));
    bent.lowerEdge = line({0, 0, 0}, {100, 0, 0});
    auto* normal = new AcDbPolyline();
    normal->addVertexAt(0, {10, 5});
    normal->addVertexAt(1, {90, 5});
    bent.normalLine = append(normal);
    bent.normDist = 10.0;
    ASSERT_TRUE(bent.calculateSlopeLines());
    for (int i = 0; i < bent.lineStarts.length(); ++i) {
        EXPECT_NEAR(bent.lineStarts[i].distanceTo(AcGePoint3d(50, -40, 0)), 60.0, 1e-9) << i;
        EXPECT_NEAR(bent.lineStarts[i].x, bent.lineEnds[i].x, 1e-9) << "square to the normal line";
    }
}

TEST_F(QZTRSlopeLinesTest, PiecesSetTheSpacingAndEveryDegenerateCaseGivesNoLines)
{
    QZTRSlopeLines slope;
    slope.spanLength = 30.0;
    slope.setPieces(4);
    EXPECT_DOUBLE_EQ(slope.normDist, 7.5);
    EXPECT_EQ(slope.getMaxPieces(), 30);

    QZTRSlopeLines shortSpan;
    shortSpan.upperEdge = line({0, 10, 0}, {3, 10, 0});
    shortSpan.lowerEdge = line({0, 0, 0}, {3, 0, 0});
    shortSpan.normalLine = polyline({0, 5}, {3, 5});
    shortSpan.normDist = 10.0;
    ASSERT_TRUE(shortSpan.calculateSlopeLines());
    EXPECT_EQ(shortSpan.lineStarts.length(), 2) << "a short span still holds two lines";

    QZTRSlopeLines noSpacing;
    betweenParallelEdges(noSpacing);
    noSpacing.normDist = 0.0;
    EXPECT_FALSE(noSpacing.calculateSlopeLines());
    EXPECT_TRUE(noSpacing.lineStarts.isEmpty());

    QZTRSlopeLines apart;
    apart.upperEdge = line({0, 10, 0}, {40, 10, 0});
    apart.lowerEdge = line({60, 0, 0}, {100, 0, 0});
    apart.normalLine = polyline({0, 5}, {100, 5});
    apart.normDist = 10.0;
    EXPECT_FALSE(apart.calculateSlopeLines()) << "edges that do not overlap hold no lines";

    QZTRSlopeLines lone;
    lone.spanLength = 0.0;
    lone.startPercent = 0;
    lone.endPercent = 0;
    lone.setPieces(1);
    EXPECT_DOUBLE_EQ(lone.normDist, 1.0) << "one line without gaps leaves the spacing";

    QZTRSlopeLines notACircle;
    notACircle.upperEdge = line({0, 100, 0}, {100, 100, 0});
    notACircle.lowerType = 0;
    notACircle.lowerEdge = line({0, 0, 0}, {1, 0, 0});
    EXPECT_FALSE(notACircle.calculateSlopeLines());
}

} // namespace
