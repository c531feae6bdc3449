#include "QZTRSegmentChain.h"

#include "DrawingFixture.h"

#include "db/AcDbArc.h"
#include "db/AcDbCircle.h"
#include "db/AcDbLine.h"
#include "db/AcDbPolyline.h"

#include <cmath>
#include <vector>

namespace {

const double kPi = 4.0 * std::atan(1.0);

struct Vertex {
    double x;
    double y;
    double bulge;
};

class SegmentChain : public DrawingFixture {
protected:
    static AcDbObjectId line(double x1, double y1, double x2, double y2, double z1 = 0.0, double z2 = 0.0)
    {
        return append(new AcDbLine(AcGePoint3d(x1, y1, z1), AcGePoint3d(x2, y2, z2)));
    }

    // Chains the ids; the vertices of the polyline, none when there is none.
    std::vector<Vertex> chain(const AcDbObjectIdArray& ids, double tolerance = 1e-7)
    {
        chain_.setInputIds(ids);
        chain_.setTolerance(tolerance);
        EXPECT_EQ(chain_.createPolyline(polylineId_), Acad::eOk);
        return verticesOf(polylineId_);
    }

    static std::vector<Vertex> verticesOf(AcDbObjectId polylineId)
    {
        std::vector<Vertex> vertices;
        AcDbObjectPointer<AcDbPolyline> polyline(polylineId, AcDb::kForRead);
        if (polyline.openStatus() != Acad::eOk)
            return vertices;
        EXPECT_FALSE(polyline->isClosed());
        EXPECT_EQ(polyline->colorIndex(), 1);
        for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
            AcGePoint3d point;
            double bulge = 0.0;
            polyline->getPointAt(i, point);
            polyline->getBulgeAt(i, bulge);
            vertices.push_back({point.x, point.y, bulge});
        }
        return vertices;
    }

    static void expectVertices(const std::vector<Vertex>& actual, const std::vector<Vertex>& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i) {
            EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << "vertex " << i;
            EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << "vertex " << i;
            EXPECT_NEAR(actual[i].bulge, expected[i].bulge, 1e-9) << "vertex " << i;
        }
    }

    QZTRSegmentChain chain_;
    AcDbObjectId polylineId_;
};

TEST_F(SegmentChain, SingleLineAndSingleArc)
{
    expectVertices(chain({line(0, 0, 10, 0)}), {{0, 0, 0}, {10, 0, 0}});
    const AcDbObjectId arc = append(new AcDbArc(AcGePoint3d(0, 0, 0), 5.0, 0.0, kPi / 2.0));
    expectVertices(chain({arc}), {{5, 0, std::tan(kPi / 8.0)}, {0, 5, 0}});
}

TEST_F(SegmentChain, RunsReversedPiecesBackwards)
{
    // The second line drawn towards the first; the arc drawn counter-clockwise from its far end.
    const AcDbObjectId first = line(0, 0, 10, 0);
    const AcDbObjectId second = line(10, 5, 10, 0);
    const AcDbObjectId arc = append(new AcDbArc(AcGePoint3d(5, 5, 0), 5.0, kPi, 0.0));
    expectVertices(chain({first, second, arc}),
                   {{0, 0, 0}, {10, 0, 0}, {10, 5, -1.0}, {0, 5, 0}});
    EXPECT_EQ(chain_.joinedIds(), AcDbObjectIdArray({first, second, arc}));
    EXPECT_EQ(chain_.leftoverIds().length(), 0);
}

TEST_F(SegmentChain, ClosedRectangleStartsAtTheLastLineAndStaysOpen)
{
    const AcDbObjectIdArray ids = {line(0, 0, 10, 0), line(10, 0, 10, 5), line(10, 5, 0, 5), line(0, 5, 0, 0)};
    expectVertices(chain(ids), {{0, 5, 0}, {0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}});
}

TEST_F(SegmentChain, EndsJoinUpToTheTolerance)
{
    const AcDbObjectId first = line(0, 0, 10, 0);
    const AcDbObjectId touching = line(10.5, 0, 20, 0);
    EXPECT_EQ(chain({first, touching}, 0.5).size(), 3u);

    const AcDbObjectId apart = line(10.5000001, 0, 20, 0);
    EXPECT_EQ(chain({first, apart}, 0.5).size(), 2u);
    EXPECT_EQ(chain_.leftoverIds(), AcDbObjectIdArray({apart}));
}

TEST_F(SegmentChain, BranchTakesTheEarliestPieceAndLeavesTheOther)
{
    const AcDbObjectId stem = line(0, 0, 10, 0);
    const AcDbObjectId up = line(10, 0, 10, 10);
    const AcDbObjectId down = line(10, 0, 10, -10);
    expectVertices(chain({stem, up, down}), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    EXPECT_EQ(chain_.leftoverIds(), AcDbObjectIdArray({down}));
    EXPECT_EQ(chain_.inputIds(), AcDbObjectIdArray({stem, up}));
    EXPECT_EQ(chain_.joinedIds(), AcDbObjectIdArray({stem, up}));
}

// Pieces that cannot be joined stay in the input ids, where callers used to erase them with the
// joined ones: only the joined ids name what the polyline now stands for.
TEST_F(SegmentChain, SkippedPiecesAreNotReportedAsJoined)
{
    const AcDbObjectId flat = line(0, 0, 10, 0);
    const AcDbObjectId sloped = line(10, 0, 20, 0, 0.0, 3.0);
    const AcDbObjectId raised = line(10, 0, 20, 0, 2.0, 2.0);
    const AcDbObjectId circle = append(new AcDbCircle(AcGePoint3d(10, 0, 0), AcGeVector3d::kZAxis, 1.0));
    const AcDbObjectId next = line(10, 0, 10, 10);
    expectVertices(chain({flat, sloped, raised, circle, next}), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    EXPECT_EQ(chain_.inputIds(), AcDbObjectIdArray({flat, sloped, raised, circle, next}));
    EXPECT_EQ(chain_.joinedIds(), AcDbObjectIdArray({flat, next}));
    EXPECT_EQ(chain_.leftoverIds().length(), 0);
}

TEST_F(SegmentChain, NothingToJoinMakesNothing)
{
    const AcDbObjectId circle = append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0));
    EXPECT_TRUE(chain({circle, AcDbObjectId::kNull}).empty());
    EXPECT_TRUE(polylineId_.isNull());
    EXPECT_EQ(chain_.inputIds().length(), 2);
    EXPECT_EQ(chain_.joinedIds().length(), 0);
}

TEST_F(SegmentChain, LiesAtTheElevationOfItsPieces)
{
    chain({line(0, 0, 10, 0, 4.0, 4.0), line(10, 0, 10, 10, 4.0, 4.0)});
    AcDbObjectPointer<AcDbPolyline> polyline(polylineId_, AcDb::kForRead);
    ASSERT_EQ(polyline.openStatus(), Acad::eOk);
    EXPECT_DOUBLE_EQ(polyline->elevation(), 4.0);
}

// MAKEPOLYLINE joins a selection into one polyline after another. Each next polyline is the one a
// chain of its own makes of the segments the polylines before left, whatever plane the first of
// them fixes: the segments are read once, and each polyline starts where a chain of its own would.
TEST_F(SegmentChain, EachNextPolylineIsTheOneOfTheSegmentsLeft)
{
    AcDbObjectIdArray ids;
    // Raised lines: the plane of the first holds the second (within the tolerance) and the third,
    // not the fourth, which the plane of the second holds. Each polyline's first segment fixes its
    // own plane.
    ids.append(line(-10, 0, 0, 0, 2.0, 2.0));
    ids.append(line(-30, 40, -40, 40, 2.0 + 0.9e-6, 2.0 + 0.9e-6));
    // A grid of two by two cells: every line meets others at both ends.
    for (int row = 0; row <= 2; ++row)
        for (int cell = 0; cell < 2; ++cell)
            ids.append(line(10.0 * cell, 10.0 * row, 10.0 * cell + 10, 10.0 * row));
    ids.append(line(-10, 0, -10, 10, 2.0, 2.0));
    ids.append(line(-40, 40, -50, 40, 2.0 + 1.8e-6, 2.0 + 1.8e-6));
    for (int column = 2; column >= 0; --column)
        for (int cell = 1; cell >= 0; --cell)
            ids.append(line(10.0 * column, 10.0 * cell + 10, 10.0 * column, 10.0 * cell));
    // An arc and a branch on the grid, a lone line, and a circle, which is no segment.
    ids.append(append(new AcDbArc(AcGePoint3d(25, 10, 0), 5.0, kPi, 0.0)));
    ids.append(line(30, 10, 30, 30));
    ids.append(line(50, 50, 60, 50));
    ids.append(append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0)));

    QZTRSegmentChain successive;
    successive.setInputIds(ids);
    successive.setTolerance(0.01);
    AcDbObjectIdArray left = ids;
    int made = 0;
    for (;;) {
        AcDbObjectId next;
        ASSERT_EQ(successive.createNextPolyline(next), Acad::eOk);
        QZTRSegmentChain alone;
        alone.setInputIds(left);
        alone.setTolerance(0.01);
        AcDbObjectId expected;
        ASSERT_EQ(alone.createPolyline(expected), Acad::eOk);
        ASSERT_EQ(next.isNull(), expected.isNull()) << "polyline " << made;
        if (next.isNull())
            break;
        expectVertices(verticesOf(next), verticesOf(expected));
        ASSERT_EQ(successive.joinedIds(), alone.joinedIds()) << "polyline " << made;
        AcDbObjectIdArray notJoined;
        for (const AcDbObjectId& id : left)
            if (!alone.joinedIds().contains(id))
                notJoined.append(id);
        left = notJoined;
        ++made;
    }
    EXPECT_EQ(left, AcDbObjectIdArray({ids.last()}));
    EXPECT_GT(made, 4);
}

} // namespace
