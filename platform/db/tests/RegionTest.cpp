/*
 * Checks the area properties of planar regions built from closed curves against values worked out
 * by hand. The helper regionOf builds a region from one curve and propsOf reads its properties
 * along the world X and Y axes, so the tests compare a filled AreaProps with closed formulas. A
 * polygon, a polyline with an arc and a full circle cover the accepted outlines; open curves and
 * skewed axes cover the refusals.
 */
#include "db/AcDbCircle.h"
#include "db/AcDbLine.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbRegion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

struct AreaProps {
    double perimeter = 0.0;
    double area = 0.0;
    AcGePoint2d centroid;
    double moments[2] = {};
    double product = 0.0;
    double principal[2] = {};
    AcGeVector2d axes[2];
    double gyration[2] = {};
    AcGePoint2d low;
    AcGePoint2d high;
};

// Takes ownership of the curve and deletes it on return, so the region is measured after its
// source is gone. The caller owns the region; if none was made the result is null, besides the
// failed expectations.
std::unique_ptr<AcDbRegion> regionOf(AcDbCurve* curve)
{
    std::unique_ptr<AcDbCurve> owned(curve);
    AcDbVoidPtrArray curves{curve};
    AcDbVoidPtrArray regions;
    EXPECT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eOk);
    EXPECT_EQ(regions.length(), 1);
    return std::unique_ptr<AcDbRegion>(regions.isEmpty() ? nullptr : static_cast<AcDbRegion*>(regions[0]));
}

AreaProps propsOf(const AcDbRegion& region, const AcGePoint3d& origin = AcGePoint3d::kOrigin)
{
    AreaProps p;
    EXPECT_EQ(region.getAreaProp(origin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, p.perimeter, p.area, p.centroid,
                                 p.moments, p.product, p.principal, p.axes, p.gyration, p.low, p.high),
              Acad::eOk);
    return p;
}

std::unique_ptr<AcDbPolyline> rectangle(double width, double height, bool clockwise)
{
    auto outline = std::make_unique<AcDbPolyline>();
    const AcGePoint2d corners[] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    // Both directions start at the origin: clockwise, (4 - i) % 4 takes the corners as 0, 3, 2, 1.
    for (unsigned int i = 0; i < 4; ++i)
        outline->addVertexAt(i, corners[clockwise ? (4 - i) % 4 : i]);
    outline->setClosed(true);
    return outline;
}

TEST(RegionTest, RectangleHasTheTextbookProperties)
{
    for (bool clockwise : {false, true}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
        auto region = regionOf(rectangle(10, 20, clockwise).release());
        const AreaProps p = propsOf(*region);
        EXPECT_NEAR(p.area, 200.0, 1e-9);
        EXPECT_NEAR(p.perimeter, 60.0, 1e-9);
        EXPECT_NEAR(p.centroid.x, 5.0, 1e-9);
        EXPECT_NEAR(p.centroid.y, 10.0, 1e-9);
        // About the given origin: 10 * 20^3 / 3 = 26666.67. The principal moments below are about
        // the centroid, so the area times the squared distance comes off: 26666.67 - 200 * 10^2 =
        // 6666.67, which equals 10 * 8000 / 12.
        EXPECT_NEAR(p.moments[0], 10.0 * 8000.0 / 3.0, 1e-6); // of y squared
        EXPECT_NEAR(p.moments[1], 20.0 * 1000.0 / 3.0, 1e-6); // of x squared
        EXPECT_NEAR(p.product, 25.0 * 400.0, 1e-6);
        EXPECT_NEAR(p.principal[0], 20.0 * 1000.0 / 12.0, 1e-6);
        EXPECT_NEAR(p.principal[1], 10.0 * 8000.0 / 12.0, 1e-6);
        // An axis may point either way, so its sign is left out.
        EXPECT_NEAR(std::fabs(p.axes[1].x), 1.0, 1e-9); // the larger moment is about the long side's axis
        EXPECT_TRUE(p.high.isEqualTo(AcGePoint2d(10, 20)));
    }
}

TEST(RegionTest, ArcsCountExactly)
{
    // The upper half of the unit disk: a half circle and its diameter.
    auto outline = new AcDbPolyline();
    // The bulge is the tangent of a quarter of the arc's angle: tan(180 / 4 degrees) = 1 gives a
    // half circle, counter-clockwise and so over the top.
    outline->addVertexAt(0, AcGePoint2d(1, 0), 1.0);
    outline->addVertexAt(1, AcGePoint2d(-1, 0));
    outline->setClosed(true);
    auto half = regionOf(outline);
    AreaProps p = propsOf(*half);
    EXPECT_NEAR(p.area, kPi / 2.0, 1e-12);
    EXPECT_NEAR(p.centroid.x, 0.0, 1e-12);
    EXPECT_NEAR(p.centroid.y, 4.0 / (3.0 * kPi), 1e-12);
    EXPECT_NEAR(p.moments[0], kPi / 8.0, 1e-12);
    EXPECT_NEAR(p.perimeter, kPi + 2.0, 1e-12);

    // Measured from another origin the centroid moves with it.
    p = propsOf(*half, AcGePoint3d(1, 1, 0));
    EXPECT_NEAR(p.centroid.x, -1.0, 1e-12);
    EXPECT_NEAR(p.centroid.y, 4.0 / (3.0 * kPi) - 1.0, 1e-12);

    auto disk = regionOf(new AcDbCircle(AcGePoint3d(3, 4, 0), AcGeVector3d::kZAxis, 2.0));
    double area = 0.0;
    disk->getArea(area);
    EXPECT_NEAR(area, 4.0 * kPi, 1e-12);
    EXPECT_TRUE(propsOf(*disk).centroid.isEqualTo(AcGePoint2d(3, 4)));
}

TEST(RegionTest, OnlyClosedCurvesMakeRegions)
{
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    auto open = rectangle(2, 2, false);
    open->setClosed(false);
    // Both curves stay with the test, one of them on the stack, so createFromCurves must not take
    // them over.
    AcDbVoidPtrArray curves{&line, open.get()};
    AcDbVoidPtrArray regions;
    EXPECT_EQ(AcDbRegion::createFromCurves(curves, regions), Acad::eInvalidInput);
    EXPECT_TRUE(regions.isEmpty());

    // Axes not at right angles to each other have no meaning for the moments.
    auto region = regionOf(rectangle(1, 1, false).release());
    AreaProps p;
    EXPECT_EQ(region->getAreaProp(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d(1, 1, 0), p.perimeter,
                                  p.area, p.centroid, p.moments, p.product, p.principal, p.axes, p.gyration, p.low,
                                  p.high),
              Acad::eInvalidInput);
}

} // namespace
