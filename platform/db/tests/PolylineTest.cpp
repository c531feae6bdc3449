#include "db/AcDbArc.h"
#include "db/AcDbLine.h"
#include "db/AcDbPolyline.h"
#include "ge/AcGeCircArc3d.h"
#include "ge/AcGeLineSeg3d.h"
#include "ge/AcGePlane.h"
#include "gi/PrimitiveRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTol = 1e-9;

// A line along the X axis, a counter-clockwise half circle up the right side (centre (10,5)),
// and a clockwise half circle back to the left that dips to (5,5) (centre (5,10)).
std::unique_ptr<AcDbPolyline> sPolyline()
{
    auto polyline = std::make_unique<AcDbPolyline>();
    polyline->addVertexAt(0, AcGePoint2d(0, 0));
    polyline->addVertexAt(1, AcGePoint2d(10, 0), 1.0);
    polyline->addVertexAt(2, AcGePoint2d(10, 10), -1.0);
    polyline->addVertexAt(3, AcGePoint2d(0, 10));
    return polyline;
}

void expectPoint(const AcGePoint3d& actual, double x, double y, double z = 0.0)
{
    EXPECT_NEAR(actual.x, x, kTol);
    EXPECT_NEAR(actual.y, y, kTol);
    EXPECT_NEAR(actual.z, z, kTol);
}

struct ParamCase {
    double param;
    AcGePoint3d point;
    double dist;
    AcGeVector3d firstDeriv; // by the parameter: the segment's length along its tangent
};

const ParamCase kParamCases[] = {
    {0.0, {0, 0, 0}, 0.0, {10, 0, 0}},
    {0.5, {5, 0, 0}, 5.0, {10, 0, 0}},
    {1.0, {10, 0, 0}, 10.0, {5 * kPi, 0, 0}},            // a vertex takes the segment leaving it
    {1.5, {15, 5, 0}, 10.0 + 2.5 * kPi, {0, 5 * kPi, 0}},
    {2.0, {10, 10, 0}, 10.0 + 5 * kPi, {0, -5 * kPi, 0}}, // clockwise: heading down at its start
    {2.5, {5, 5, 0}, 10.0 + 7.5 * kPi, {-5 * kPi, 0, 0}},
    {3.0, {0, 10, 0}, 10.0 + 10 * kPi, {0, 5 * kPi, 0}}, // the end takes the last segment
};

TEST(PolylineTest, ParameterPointDistanceAndDerivativeAgree)
{
    auto polyline = sPolyline();
    double end = 0.0;
    ASSERT_EQ(polyline->getEndParam(end), Acad::eOk);
    EXPECT_DOUBLE_EQ(end, 3.0);
    for (const ParamCase& c : kParamCases) {
        SCOPED_TRACE(c.param);
        AcGePoint3d point;
        ASSERT_EQ(polyline->getPointAtParam(c.param, point), Acad::eOk);
        expectPoint(point, c.point.x, c.point.y);
        double dist = 0.0;
        ASSERT_EQ(polyline->getDistAtParam(c.param, dist), Acad::eOk);
        EXPECT_NEAR(dist, c.dist, kTol);
        double param = 0.0;
        ASSERT_EQ(polyline->getParamAtDist(c.dist, param), Acad::eOk);
        EXPECT_NEAR(param, c.param, kTol);
        ASSERT_EQ(polyline->getParamAtPoint(c.point, param), Acad::eOk);
        if (c.param != 1.0 && c.param != 2.0) { // a vertex belongs to the segment that ends there first
            EXPECT_NEAR(param, c.param, kTol);
        }
        AcGeVector3d deriv;
        ASSERT_EQ(polyline->getFirstDeriv(c.param, deriv), Acad::eOk);
        EXPECT_NEAR(deriv.x, c.firstDeriv.x, kTol);
        EXPECT_NEAR(deriv.y, c.firstDeriv.y, kTol);
    }
    AcGePoint3d point;
    EXPECT_EQ(polyline->getPointAtParam(3.5, point), Acad::eInvalidInput);
    double param = 0.0;
    EXPECT_EQ(polyline->getParamAtPoint(AcGePoint3d(5, 1, 0), param), Acad::eInvalidInput);
    EXPECT_EQ(polyline->getParamAtPoint(AcGePoint3d(5, 0, 1), param), Acad::eInvalidInput);
    double dist = 0.0;
    ASSERT_EQ(polyline->getDistAtPoint(AcGePoint3d(15, 5, 0), dist), Acad::eOk);
    EXPECT_NEAR(dist, 10.0 + 2.5 * kPi, kTol);
}

struct ClosestCase {
    AcGePoint3d given;
    bool extend;
    AcGePoint3d expected;
};

const ClosestCase kClosestCases[] = {
    {{20, 5, 0}, false, {15, 5, 0}},  // beside the outward arc
    {{5, 6, 0}, false, {5, 5, 0}},    // inside the clockwise arc, nearer to it than to the line
    {{-5, 0, 0}, false, {0, 0, 0}},   // before the start
    {{-5, 0, 0}, true, {-5, 0, 0}},   // the first segment runs on backwards
    {{-5, 3, 0}, true, {-5, 0, 0}},
    {{3, -2, 7}, false, {3, 0, 0}},   // a point above the plane is seen straight down
};

TEST(PolylineTest, ClosestPoints)
{
    auto polyline = sPolyline();
    for (const ClosestCase& c : kClosestCases) {
        SCOPED_TRACE(testing::Message() << c.given.x << "," << c.given.y << " extend " << c.extend);
        AcGePoint3d closest;
        ASSERT_EQ(polyline->getClosestPointTo(c.given, closest, c.extend), Acad::eOk);
        expectPoint(closest, c.expected.x, c.expected.y);
    }
}

TEST(PolylineTest, SegmentsAsTheHostDescribesThem)
{
    auto polyline = sPolyline();
    EXPECT_EQ(polyline->segType(0), AcDbPolyline::kLine);
    EXPECT_EQ(polyline->segType(1), AcDbPolyline::kArc);
    EXPECT_EQ(polyline->segType(2), AcDbPolyline::kArc);
    EXPECT_EQ(polyline->segType(3), AcDbPolyline::kPoint);
    EXPECT_EQ(AcDbPolyline().segType(0), AcDbPolyline::kEmpty);

    AcGeCircArc3d arc;
    ASSERT_EQ(polyline->getArcSegAt(1, arc), Acad::eOk);
    expectPoint(arc.center(), 10, 5);
    EXPECT_NEAR(arc.radius(), 5.0, kTol);
    expectPoint(arc.startPoint(), 10, 0);
    ASSERT_EQ(polyline->getArcSegAt(2, arc), Acad::eOk);
    expectPoint(arc.startPoint(), 10, 10); // a clockwise arc keeps its start by turning its normal over
    expectPoint(arc.endPoint(), 0, 10);
    EXPECT_EQ(polyline->getArcSegAt(0, arc), Acad::eNotApplicable);
    AcGeLineSeg3d line;
    ASSERT_EQ(polyline->getLineSegAt(0, line), Acad::eOk);
    expectPoint(line.endPoint(), 10, 0);
    EXPECT_EQ(polyline->getLineSegAt(9, line), Acad::eInvalidIndex);

    double param = 0.0;
    EXPECT_TRUE(polyline->onSegAt(1, AcGePoint2d(15, 5), param));
    EXPECT_NEAR(param, 1.5, kTol);
    EXPECT_FALSE(polyline->onSegAt(0, AcGePoint2d(15, 5), param));
    EXPECT_FALSE(polyline->onSegAt(3, AcGePoint2d(0, 10), param));

    // The outward and the inward half circle take and give the same: the square's area is left.
    double area = 0.0;
    ASSERT_EQ(polyline->getArea(area), Acad::eOk);
    EXPECT_NEAR(area, 100.0, 1e-9);
}

TEST(PolylineTest, ClosingAddsTheSegmentBack)
{
    auto polyline = sPolyline();
    polyline->setClosed(true);
    double end = 0.0;
    polyline->getEndParam(end);
    EXPECT_DOUBLE_EQ(end, 4.0);
    EXPECT_EQ(polyline->segType(3), AcDbPolyline::kLine);
    AcGePoint3d point;
    polyline->getPointAtParam(3.5, point);
    expectPoint(point, 0, 5);
    double dist = 0.0;
    polyline->getDistAtParam(4.0, dist);
    EXPECT_NEAR(dist, 20.0 + 10 * kPi, kTol);
}

TEST(PolylineTest, WidthsFollowTheConstantWidthUnlessGiven)
{
    AcDbPolyline polyline;
    ASSERT_EQ(polyline.setConstantWidth(2.0), Acad::eOk);
    polyline.addVertexAt(0, AcGePoint2d(0, 0));
    polyline.addVertexAt(1, AcGePoint2d(5, 0), 0.0, -1.0, -1.0);
    double width = 0.0;
    EXPECT_EQ(polyline.getConstantWidth(width), Acad::eOk);
    EXPECT_DOUBLE_EQ(width, 2.0);
    polyline.addVertexAt(2, AcGePoint2d(5, 5), 0.0, 1.0, 3.0);
    EXPECT_EQ(polyline.getConstantWidth(width), Acad::eNotApplicable);
    double start = 0.0;
    double finish = 0.0;
    polyline.getWidthsAt(2, start, finish);
    EXPECT_DOUBLE_EQ(start, 1.0);
    EXPECT_DOUBLE_EQ(finish, 3.0);
    EXPECT_EQ(polyline.setWidthsAt(7, 1.0, 1.0), Acad::eInvalidIndex);

    // A wide polyline's box takes in half its greatest width beyond the path.
    AcDbExtents extents;
    ASSERT_EQ(polyline.getGeomExtents(extents), Acad::eOk);
    EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(-1.5, -1.5, 0)));
    EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(6.5, 6.5, 0)));
}

TEST(PolylineTest, ExplodesIntoLinesAndArcs)
{
    auto polyline = sPolyline();
    polyline->setColorIndex(3);
    AcDbVoidPtrArray pieces;
    ASSERT_EQ(polyline->explode(pieces), Acad::eOk);
    ASSERT_EQ(pieces.length(), 3);
    std::unique_ptr<AcDbLine> line(AcDbLine::cast(static_cast<AcRxObject*>(pieces[0])));
    std::unique_ptr<AcDbArc> outward(AcDbArc::cast(static_cast<AcRxObject*>(pieces[1])));
    std::unique_ptr<AcDbArc> inward(AcDbArc::cast(static_cast<AcRxObject*>(pieces[2])));
    ASSERT_TRUE(line && outward && inward);
    expectPoint(line->endPoint(), 10, 0);
    EXPECT_EQ(line->colorIndex(), 3);
    expectPoint(outward->center(), 10, 5);
    EXPECT_NEAR(outward->startAngle(), 1.5 * kPi, kTol);
    EXPECT_NEAR(outward->endAngle(), 0.5 * kPi, kTol);
    // The clockwise half becomes a counter-clockwise arc from the end point's angle.
    expectPoint(inward->center(), 5, 10);
    EXPECT_NEAR(inward->startAngle(), kPi, kTol);
    EXPECT_NEAR(inward->endAngle(), 0.0, kTol);
}

TEST(PolylineTest, SplitsIntoPiecesWithPartialBulges)
{
    auto polyline = sPolyline();
    AcGeDoubleArray params{1.5, 0.5, 0.5};
    AcDbVoidPtrArray pieces;
    ASSERT_EQ(polyline->getSplitCurves(params, pieces), Acad::eOk);
    ASSERT_EQ(pieces.length(), 3);
    std::unique_ptr<AcDbPolyline> middle(AcDbPolyline::cast(static_cast<AcRxObject*>(pieces[1])));
    delete static_cast<AcDbPolyline*>(pieces[0]);
    delete static_cast<AcDbPolyline*>(pieces[2]);
    ASSERT_EQ(middle->numVerts(), 3u);
    double bulge = 0.0;
    middle->getBulgeAt(1, bulge);
    EXPECT_NEAR(bulge, std::tan(kPi / 8.0), kTol); // a quarter turn of the half circle
    AcGePoint3d end;
    middle->getEndPoint(end);
    expectPoint(end, 15, 5);
    double length = 0.0;
    middle->getDistAtParam(2.0, length);
    EXPECT_NEAR(length, 5.0 + 2.5 * kPi, kTol);
}

TEST(PolylineTest, MirrorKeepsTheNormalAndTurnsTheBulges)
{
    auto polyline = sPolyline();
    polyline->setElevation(2.0);
    const AcGeMatrix3d mirror = AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis));
    ASSERT_EQ(polyline->transformBy(mirror), Acad::eOk);
    EXPECT_TRUE(polyline->normal().isEqualTo(AcGeVector3d::kZAxis));
    EXPECT_DOUBLE_EQ(polyline->elevation(), 2.0);
    double bulge = 0.0;
    polyline->getBulgeAt(1, bulge);
    EXPECT_DOUBLE_EQ(bulge, -1.0);
    AcGePoint3d point;
    polyline->getPointAtParam(1.5, point);
    expectPoint(point, -15, 5, 2);

    // Scaling a polyline with arcs differently along the axes would bend them into ellipses.
    AcGeMatrix3d squash;
    squash.entry[0][0] = 2.0;
    EXPECT_EQ(polyline->transformBy(squash), Acad::eNotApplicable);
}

// However small or large a uniform scale, a straight polyline's plane keeps its normal; a transform that leaves it
// none (it flattens the plane, or its numbers are not finite) is refused and changes nothing. A
// zero normal is never kept, nor read.
TEST(PolylineTest, KeepsANormalThroughAnyScaleAndRefusesWhatLeavesItNone)
{
    const auto straight = [] {
        auto polyline = std::make_unique<AcDbPolyline>();
        polyline->addVertexAt(0, AcGePoint2d(0, 0));
        polyline->addVertexAt(1, AcGePoint2d(10, 5));
        return polyline;
    };
    for (const double factor : {1e-300, 7e-307, 1e150}) {
        auto polyline = straight();
        ASSERT_EQ(polyline->transformBy(AcGeMatrix3d::scaling(factor, AcGePoint3d::kOrigin)), Acad::eOk) << factor;
        EXPECT_TRUE(polyline->normal().isEqualTo(AcGeVector3d::kZAxis)) << factor;
    }
    AcGeMatrix3d flattening;
    flattening.entry[1][1] = 0.0;
    AcGeMatrix3d notFinite = AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0));
    notFinite.entry[0][0] = std::nan("");
    for (const AcGeMatrix3d& leavesNoPlane : {flattening, notFinite}) {
        auto polyline = straight();
        EXPECT_EQ(polyline->transformBy(leavesNoPlane), Acad::eInvalidInput);
        EXPECT_TRUE(polyline->normal().isEqualTo(AcGeVector3d::kZAxis));
        AcGePoint3d end;
        polyline->getPointAt(1, end);
        expectPoint(end, 10, 5);
    }
    AcDbPolyline polyline;
    EXPECT_EQ(polyline.setNormal(AcGeVector3d(0, 0, 0)), Acad::eInvalidInput);
}

// Lifting the polyline lifts every vertex once, however many it has.
TEST(PolylineTest, MovedAlongItsNormalKeepsAllVerticesInOnePlane)
{
    auto polyline = sPolyline();
    polyline->setElevation(-4.0);
    ASSERT_EQ(polyline->transformBy(AcGeMatrix3d::translation(AcGeVector3d(20, 10, 4))), Acad::eOk);
    EXPECT_DOUBLE_EQ(polyline->elevation(), 0.0);
    for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
        AcGePoint3d point;
        polyline->getPointAt(i, point);
        EXPECT_DOUBLE_EQ(point.z, 0.0) << i;
    }
}

TEST(PolylineTest, DrawsRunsOfLinesAndArcs)
{
    auto polyline = sPolyline();
    PrimitiveRecorder recorder;
    recorder.draw(polyline.get());
    const auto& drawn = recorder.primitives();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].kind, RecordedPrimitive::Kind::kPolyline);
    EXPECT_EQ(drawn[1].kind, RecordedPrimitive::Kind::kArc);
    EXPECT_NEAR(drawn[1].sweepAngle, kPi, kTol);
    EXPECT_EQ(drawn[2].kind, RecordedPrimitive::Kind::kArc);
    EXPECT_NEAR(drawn[2].sweepAngle, -kPi, kTol);

    // A wide segment is a filled band.
    polyline->setConstantWidth(1.0);
    recorder.clear();
    recorder.draw(polyline.get());
    ASSERT_EQ(recorder.primitives().size(), 3u);
    EXPECT_EQ(recorder.primitives()[0].kind, RecordedPrimitive::Kind::kPolygon);
    EXPECT_EQ(recorder.primitives()[0].traits.fillType, kAcGiFillAlways);
}

TEST(PolylineTest, GripsSnapsAndIntersections)
{
    auto polyline = sPolyline();
    AcGePoint3dArray snaps;
    AcDbIntArray geomIds;
    polyline->getOsnapPoints(AcDb::kOsModeMid, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d::kIdentity, snaps, geomIds);
    ASSERT_EQ(snaps.length(), 3);
    expectPoint(snaps[1], 15, 5);
    snaps.removeAll();
    polyline->getOsnapPoints(AcDb::kOsModeCen, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d::kIdentity, snaps, geomIds);
    ASSERT_EQ(snaps.length(), 2);
    expectPoint(snaps[0], 10, 5);
    snaps.removeAll();
    polyline->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d::kIdentity, snaps, geomIds);
    EXPECT_EQ(snaps.length(), 4);

    // A vertical line through x = 5 crosses the base and the inward arc; extended it meets the
    // base only where the polyline's end runs on.
    AcDbLine across(AcGePoint3d(5, -1, 0), AcGePoint3d(5, 20, 0));
    AcGePoint3dArray points;
    ASSERT_EQ(polyline->intersectWith(&across, AcDb::kOnBothOperands, points), Acad::eOk);
    ASSERT_EQ(points.length(), 2);
    expectPoint(points[0], 5, 0);
    expectPoint(points[1], 5, 5);
    AcDbLine below(AcGePoint3d(-3, -1, 0), AcGePoint3d(-3, 1, 0));
    points.removeAll();
    polyline->intersectWith(&below, AcDb::kOnBothOperands, points);
    EXPECT_EQ(points.length(), 0);
    polyline->intersectWith(&below, AcDb::kExtendThis, points);
    ASSERT_EQ(points.length(), 1);
    expectPoint(points[0], -3, 0);

    AcDbIntArray moved{0};
    ASSERT_EQ(polyline->moveGripPointsAt(moved, AcGeVector3d(1, 2, 0)), Acad::eOk);
    AcGePoint2d first;
    polyline->getPointAt(0, first);
    EXPECT_TRUE(first.isEqualTo(AcGePoint2d(1, 2)));
}

} // namespace
