/*
 * Checks the calculations behind the special shapes on plain values, with no drawing or database.
 * The shape helper fills a SpecialShapeValues, which goes to the functions for cut length, bars of
 * a helix, bending data and view outlines. Expected numbers follow from the dimensions, in
 * millimetres unless a unit is given. Bending chains and outlines are delivered in arrays passed
 * in by the caller, which the tests empty before using them again. Extreme and zero values are
 * covered as well: results must stay bounded and the calculation must end quickly.
 */
#include "SpecialShapeGeometry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace {

// The unit is the divisor from millimetres to drawing units: 1 leaves them as they are, 10 gives
// centimetres. For a helix a to e are diameter, pitch, pitched turns, bar length and lap; for an
// angle loop d = 1 selects the round end.
SpecialShapeValues shape(int type, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d = 0,
                         std::uint32_t e = 0, int unit = 1)
{
    SpecialShapeValues values;
    values.type = type;
    values.a = a;
    values.b = b;
    values.c = c;
    values.d = d;
    values.e = e;
    values.unit = unit;
    return values;
}

TEST(SpecialShapeGeometry, CutLengthsOfEveryType)
{
    struct Case {
        const char* what;
        SpecialShapeValues shape;
        std::int32_t length;
    };
    // The chair is 2 × 200 + 300 + 2 × 150 = 1000, the inclined one 2 × 580 + 300 + 2 × 150 =
    // 1760. The square loop is 2 × 200 + 100 + 2 × 400 = 1300; the round one shortens its arms by
    // the radius: 2 × 200 + 2 × 350 + 160 = 1260. For the helix of 30200, five bars reach 30000
    // but need 32200 with four laps, so it takes six.
    const Case cases[] = {
        // 10 × sqrt(50² + (300π)²) + 600π = 11322.99: whole centimetres, shorter than a bar.
        {"helix within one bar", shape(kSpecialHelix, 300, 50, 10, 12000, 500), 11320},
        // 11320 over 6000: one more bar, one lap.
        {"helix of two bars", shape(kSpecialHelix, 300, 50, 10, 6000, 500), 11820},
        // 30200: five laps until the rest fits.
        {"helix of six bars", shape(kSpecialHelix, 300, 50, 30, 6000, 500), 32700},
        {"chair, vertical legs", shape(kSpecialChairVertical, 200, 300, 150), 1000},
        // Each leg 500 / cos 30° = 577.4, cut as 580.
        {"chair, inclined legs", shape(kSpecialChairInclined, 500, 300, 150), 1760},
        {"angle loop, square end", shape(kSpecialAngleLoop, 200, 100, 400, 0), 1300},
        // The half circle of diameter 100 adds 157.1, cut as 160.
        {"angle loop, round end", shape(kSpecialAngleLoop, 200, 100, 400, 1), 1260},
        {"unknown type", shape(7, 200, 100, 400), 0},
    };
    for (const Case& test : cases)
        EXPECT_EQ(specialShapeLength(test.shape), test.length) << test.what;
    // The first two rows are used again by index, so they must keep their places in the table.
    EXPECT_FALSE(helixNeedsSeveralBars(cases[0].shape));
    EXPECT_TRUE(helixNeedsSeveralBars(cases[1].shape));
    EXPECT_FALSE(helixNeedsSeveralBars(shape(kSpecialChairVertical, 200, 300, 150)));
}

TEST(SpecialShapeGeometry, HelixThatNoBarsCanCoverGetsNoLapsAndEndsAtOnce)
{
    // The time limit at the end catches a calculation that adds bars one by one, which would run
    // very long for the inputs below.
    const auto started = std::chrono::steady_clock::now();
    // Bars no longer than the lap, or no base length: adding bars never shortens the rest.
    EXPECT_EQ(specialShapeLength(shape(kSpecialHelix, 300, 50, 10, 500, 500)), 11320);
    EXPECT_EQ(specialShapeLength(shape(kSpecialHelix, 300, 50, 10, 400, 500)), 11320);
    EXPECT_EQ(specialShapeLength(shape(kSpecialHelix, 300, 50, 10, 0, 0)), 11320);
    // One millimetre gained per bar over a long helix: counted, not walked.
    EXPECT_EQ(specialShapeLength(shape(kSpecialHelix, 300, 50, 100000, 1001, 1000)), INT32_MAX);
    EXPECT_EQ(specialShapeLength(shape(kSpecialHelix, UINT32_MAX, 50, UINT32_MAX, 1001, 1000)), INT32_MAX);
    EXPECT_EQ(specialShapeLength(shape(kSpecialChairInclined, UINT32_MAX, UINT32_MAX, UINT32_MAX)), INT32_MAX);
    // Neither diameter nor pitch: nothing to divide the bars by.
    EXPECT_EQ(specialShapeLength(shape(kSpecialHelix, 0, 0, 5, 100, 10)), 0);
    EXPECT_TRUE(helixCoilData(shape(kSpecialHelix, 0, 0, 5, 100, 10)).turns[0][1] <= 0);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

TEST(SpecialShapeGeometry, HelixCoilDataSplitsIntoEqualEndBarsAndFullBars)
{
    // 11320 plus one lap of 500 is 11820, shared equally by two bars: 5910 each. Both are end
    // bars, so there is a single group.
    const HelixCoilData two = helixCoilData(shape(kSpecialHelix, 300, 50, 10, 6000, 500));
    EXPECT_EQ(two.radius, 150);
    EXPECT_EQ(two.angle, 360);
    ASSERT_EQ(two.counts.length(), 1);
    EXPECT_EQ(two.counts[0], 2);
    EXPECT_EQ(two.lengths[0], 5910.0);
    // k = 942, t = 943: one flat turn, then ceil((5910 - 942) / 943) pitched ones.
    EXPECT_EQ(two.turns[0], (AcArray<int>{1, 6}));
    EXPECT_EQ(two.pitches[0], (AcArray<int>{0, 50}));

    const HelixCoilData six = helixCoilData(shape(kSpecialHelix, 300, 50, 30, 6000, 500));
    // Two groups: the two end bars, then the full bars between them. Four full bars take 24000 of
    // 32700, leaving 8700, or 4350 for each end.
    ASSERT_EQ(six.counts.length(), 2);
    EXPECT_EQ(six.counts[0], 2);
    EXPECT_EQ(six.lengths[0], 4350.0);
    EXPECT_EQ(six.counts[1], 4);
    EXPECT_EQ(six.lengths[1], 6000.0);
    EXPECT_EQ(2 * six.lengths[0] + six.counts[1] * six.lengths[1], 32700.0);
    // A bar from the middle has no flat turn: 6000 / 943 = 6.4, rounded up to 7 pitched turns.
    EXPECT_EQ(six.turns[1], (AcArray<int>{7}));
    EXPECT_EQ(six.pitches[1], (AcArray<int>{50}));

    // Without a base length there are no bars to cut.
    EXPECT_TRUE(helixCoilData(shape(kSpecialHelix, 300, 50, 10, 0, 500)).counts.isEmpty());
    EXPECT_TRUE(helixCoilData(shape(kSpecialChairVertical, 300, 50, 10, 6000)).counts.isEmpty());
}

TEST(SpecialShapeGeometry, BendingDataOfTheHelixAndTheChains)
{
    int radius = 0;
    int angle = 0;
    AcArray<int> turns;
    AcArray<int> pitches;
    // An odd diameter shows the whole-number halving: 301 gives a radius of 150. The flat end
    // turns appear as turns with pitch 0 around the ten pitched ones.
    helixBendingData(shape(kSpecialHelix, 301, 50, 10), radius, angle, turns, pitches);
    EXPECT_EQ(radius, 150);
    EXPECT_EQ(angle, 360);
    EXPECT_EQ(turns, (AcArray<int>{1, 10, 1}));
    EXPECT_EQ(pitches, (AcArray<int>{0, 50, 0}));

    AcArray<int> x;
    AcArray<int> y;
    AcArray<int> z;
    // Entries with the same index in x, y and z form one straight piece: foot, leg up, top, leg
    // down, foot. A leg rises 500 and leans 500 × tan 30° = 288.7, cut off to 288.
    chainBendingData(shape(kSpecialChairInclined, 500, 300, 150), x, y, z);
    EXPECT_EQ(x, (AcArray<int>{150, 0, 0, 0, 150}));
    EXPECT_EQ(y, (AcArray<int>{0, 288, -300, 288, 0}));
    EXPECT_EQ(z, (AcArray<int>{0, 500, 0, -500, 0}));
    x.removeAll();
    y.removeAll();
    z.removeAll();
    // The chain keeps the full arm of 400 and a straight 100 across even with the round end,
    // unlike the cut length, which uses 350 and the arc.
    chainBendingData(shape(kSpecialAngleLoop, 200, 100, 400, 1), x, y, z);
    EXPECT_EQ(x, (AcArray<int>{0, 400, 0, -400, 0}));
    EXPECT_EQ(y, (AcArray<int>{0, 0, 100, 0, 0}));
    EXPECT_EQ(z, (AcArray<int>{200, 0, 0, 0, -200}));
    x.removeAll();
    // A helix has no chain of straight pieces, so nothing may be added. Just x is checked, hence
    // just x was emptied.
    chainBendingData(shape(kSpecialHelix, 300, 50, 10), x, y, z);
    EXPECT_TRUE(x.isEmpty());
}

TEST(SpecialShapeGeometry, ViewOutlinesInDrawingUnits)
{
    struct Case {
        const char* what;
        SpecialShapeValues shape;
        int view;
        int points;
    };
    // In the front view a turn takes two points, so the full helix has 12 × 2 = 24. A view that a
    // shape doesn't have, or an unknown view number, gives no points at all.
    const Case cases[] = {
        {"helix plan", shape(kSpecialHelix, 300, 50, 10, 12000), kViewPlan, 3},
        // Flat turn, ten zigzag turns, flat turn.
        {"helix front", shape(kSpecialHelix, 300, 50, 10, 12000), kViewFront, 24},
        {"long helix front, six turns", shape(kSpecialHelix, 300, 50, 10, 6000, 500), kViewFront, 15},
        {"helix has no side view", shape(kSpecialHelix, 300, 50, 10, 12000), kViewSide, 0},
        {"chair plan", shape(kSpecialChairVertical, 200, 300, 150), kViewPlan, 4},
        {"chair side", shape(kSpecialChairVertical, 200, 300, 150), kViewSide, 5},
        {"inclined chair plan", shape(kSpecialChairInclined, 500, 300, 150), kViewPlan, 6},
        {"angle loop side", shape(kSpecialAngleLoop, 200, 100, 400), kViewSide, 3},
        {"no such view", shape(kSpecialAngleLoop, 200, 100, 400), 3, 0},
    };
    for (const Case& test : cases) {
        AcGePoint3dArray points;
        AcArray<double> bulges;
        appendViewOutline(test.shape, test.view, points, bulges);
        EXPECT_EQ(points.length(), test.points) << test.what;
        // There must be one bulge per point, as both arrays together describe a polyline.
        EXPECT_EQ(bulges.length(), test.points) << test.what;
    }

    AcGePoint3dArray points;
    AcArray<double> bulges;
    appendViewOutline(shape(kSpecialChairInclined, 500, 300, 150, 0, 0, 10), kViewFront, points, bulges);
    ASSERT_EQ(points.length(), 3);
    // Half the spread of the legs at 30°, divided by the unit: 500 × tan 30° / 10 = 28.87 to the
    // left of the apex, which lies at 500 / 10 = 50.
    EXPECT_NEAR(points[0].x, -500 * std::tan(std::atan(1.0) * 4 / 6) / 10, 1e-9);
    EXPECT_EQ(points[1], AcGePoint3d(0, 50, 0));

    points.removeAll();
    bulges.removeAll();
    appendViewOutline(shape(kSpecialAngleLoop, 200, 100, 400, 1), kViewPlan, points, bulges);
    // A bulge is the tangent of a quarter of the arc's angle, so -1 is a clockwise half circle. It
    // belongs to the piece starting at the second point, where the arm ends at 400 - 50 = 350.
    EXPECT_EQ(bulges, (AcArray<double>{0.0, -1.0, 0.0, 0.0}));
    EXPECT_EQ(points[1], AcGePoint3d(350, 50, 0));

    points.removeAll();
    bulges.removeAll();
    appendViewOutline(shape(kSpecialHelix, 300, 50, 10, 12000), kViewPlan, points, bulges);
    // Two half circles, counter-clockwise, make up the full plan circle; the third point ends it
    // and has no arc of its own.
    EXPECT_EQ(bulges, (AcArray<double>{1.0, 1.0, 0.0}));
    points.removeAll();
    bulges.removeAll();
    appendViewOutline(shape(kSpecialHelix, 300, 50, 10, 12000), kViewFront, points, bulges);
    // The outline is centred on the origin: half the diameter is 150, and the height of 10 × 50 =
    // 500 runs from -250 to 250.
    EXPECT_EQ(points.first(), AcGePoint3d(150, -250, 0));
    EXPECT_EQ(points.last(), AcGePoint3d(150, 250, 0));
}

TEST(SpecialShapeGeometry, DrawnTurnsOfADamagedHelixAreBounded)
{
    AcGePoint3dArray points;
    AcArray<double> bulges;
    // Without diameter and pitch the length is 0 and fits in one bar, so the sketch isn't
    // shortened and the turn count alone would decide the number of points. The limit must hold:
    // two points per pitched turn, plus four for the flat ends.
    appendViewOutline(shape(kSpecialHelix, 0, 0, UINT32_MAX, UINT32_MAX), kViewFront, points, bulges);
    EXPECT_EQ(points.length(), 4 + 2 * static_cast<int>(kMaxDrawnHelixTurns));
}

} // namespace
