/*
 * Checks how a bar shape is turned into bending elements, how an arc is described by radius, sweep
 * and tangents, and how a running metre is split into stock bars. The shape tests build a
 * polyline, collect its elements through elementsOf and compare them with expectElements. The
 * expected lists show the scheme: a straight element has a length and the turn that follows it, an
 * arc has its radius and its own sweep, both in degrees.
 */
#include "BendingData.h"

#include "BarShapeFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const double kPi = 4.0 * std::atan(1.0);

// For a straight element value is a length and angle the bend at its end, 0 on the last one; with
// arc set to 1 they are the radius and the swept angle.
struct Element {
    double value;
    double angle;
    int arc;
};

// Joins the three parallel arrays by index, so angles and arcFlags need at least as many items as
// values.
std::vector<Element> elementsOf(const AcDbPolyline& polyline, const BarShapeValues& shape)
{
    BendingElements elements;
    appendBendingElements(polyline, shape, tableBendingRadius, elements);
    std::vector<Element> list;
    for (int i = 0; i < elements.values.length(); ++i)
        list.push_back({elements.values[i], elements.angles[i], elements.arcFlags[i]});
    return list;
}

void expectElements(const std::vector<Element>& actual, const std::vector<Element>& expected, const std::string& name)
{
    // A wrong count ends this function before the loop can read past the shorter list; the caller
    // still goes on to its next case.
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].value, expected[i].value, 1e-6) << name << " element " << i;
        EXPECT_NEAR(actual[i].angle, expected[i].angle, 1e-6) << name << " element " << i;
        EXPECT_EQ(actual[i].arc, expected[i].arc) << name << " element " << i;
    }
}

TEST(BendingData, ElementsOfBarShapes)
{
    // Each drawn hook leg goes 70.71 in x and in y and is thus 100 long. The second one is
    // expected as 120, which shows that the stored hook length counts.
    const double h = 100 / std::sqrt(2.0);
    BarShapeValues hooks135;
    hooks135.firstHook = kHook135;
    hooks135.secondHook = kHook135;
    hooks135.firstLength = 100;
    hooks135.secondLength = 120;
    struct Case {
        std::string name;
        std::vector<BarVertex> bar;
        std::vector<BarVertex> firstHook;
        std::vector<BarVertex> secondHook;
        BarShapeValues shape;
        std::vector<Element> elements;
    };
    // Signs are relative to the first bend: the Z-bar turns by -90 and then +90, and both are
    // flipped to 90 and -90. In the kinked case the arc ends heading up while the next leg runs
    // back along -x. The arc's angle is already taken by its sweep, so an element of length 0
    // carries that bend of 90.
    const Case cases[] = {
        {"L-bar turning left", {{0, 0}, {1000, 0}, {1000, 500}}, {}, {}, {}, {{1000, 90, 0}, {500, 0, 0}}},
        {"L-bar turning right is made positive",
         {{0, 0}, {1000, 0}, {1000, -500}},
         {},
         {},
         {},
         {{1000, 90, 0}, {500, 0, 0}}},
        {"Z-bar whose first bend turns clockwise",
         {{0, 0}, {1000, 0}, {1000, -500}, {2000, -500}},
         {},
         {},
         {},
         {{1000, 90, 0}, {500, -90, 0}, {1000, 0, 0}}},
        {"straight bar with two 135 degree hooks",
         {{0, 0}, {1000, 0}},
         {{h, h}, {0, 0}},
         {{1000, 0}, {1000 - h, h}},
         hooks135,
         {{100, 135, 0}, {1000, 135, 0}, {120, 0, 0}}},
        {"arc continuing two legs smoothly",
         {{0, 0}, {1000, 0, std::tan(kPi / 8.0)}, {2000, 1000}, {2000, 2000}},
         {},
         {},
         {},
         {{1000, 0, 0}, {1000, 90, 1}, {1000, 0, 0}}},
        {"arc kinked against the next leg",
         {{0, 0}, {1000, 0, std::tan(kPi / 8.0)}, {2000, 1000}, {1000, 1000}},
         {},
         {},
         {},
         {{1000, 0, 0}, {1000, 90, 1}, {0, 90, 0}, {940, 0, 0}}},
    };
    for (const Case& c : cases) {
        AcDbPolyline polyline;
        buildShape(polyline, c.bar, c.firstHook, c.secondHook);
        expectElements(elementsOf(polyline, c.shape), c.elements, c.name);
    }
}

TEST(BendingData, CircleBarIsOneArcOfTheFullTurn)
{
    // Each drawn arc covers 180 degrees plus 0.1 rad, and the pair becomes one element of 360 +
    // 11.46 = 371.46 degrees.
    const double overlap = 0.1;
    const double bulge = std::tan((kPi + overlap) / 4.0);
    const double s = 500 * std::sin(overlap), c = 500 * std::cos(overlap);
    AcDbPolyline circle;
    buildShape(circle, {{s, c, bulge}, {0, -500, bulge}, {-s, c}});
    BarShapeValues circleBar;
    circleBar.posType = kPosTypeCircleBar;
    expectElements(elementsOf(circle, circleBar), {{500, 360 + 2 * overlap * 180 / kPi, 1}}, "circle bar");
}

TEST(BendingData, ArcParameterGivesTangentsInTheDirectionOfTravel)
{
    AcDbPolyline polyline;
    buildShape(polyline, {{0, 0}, {1000, 0, -std::tan(kPi / 8.0)}, {2000, -1000}});
    AcGeCircArc3d arc;
    // Segments 0 and 1 belong to the first hook and 2 is the straight leg, so the arc is segment
    // 3.
    polyline.getArcSegAt(3, arc);
    // The factor 10 scales the radius from 1000 to 10000 and leaves the sweep as it is. The
    // negative bulge makes the arc clockwise and its sweep negative.
    const ArcParameter clockwise = arcParameter(arc, 10);
    EXPECT_TRUE(clockwise.clockwise);
    EXPECT_NEAR(clockwise.radius, 10000, 1e-6);
    EXPECT_NEAR(clockwise.sweptAngle, -kPi / 2.0, 1e-12);
    EXPECT_TRUE(clockwise.startTangent.normal().isEqualTo(AcGeVector3d(1, 0, 0)));
    EXPECT_TRUE(clockwise.endTangent.normal().isEqualTo(AcGeVector3d(0, -1, 0)));
}

TEST(BendingData, RunningMetreIsOrderedInStockBars)
{
    struct Case {
        int run;
        int base;
        std::vector<int> pieces;
        std::vector<int> lengths;
    };
    // 25300 gives two bars of 12000 and a rest of 1300. An exact multiple adds no empty rest, a
    // base of 0 leaves the run in one piece, and a run of 0 yields nothing.
    for (const Case& c : {Case{25300, 12000, {2, 1}, {12000, 1300}}, Case{24000, 12000, {2}, {12000}},
                          Case{5000, 12000, {1}, {5000}}, Case{5000, 0, {1}, {5000}}, Case{0, 0, {}, {}}}) {
        AcArray<int> pieces, lengths;
        splitRunningMeter(c.run, c.base, pieces, lengths);
        EXPECT_EQ(std::vector<int>(pieces.asArrayPtr(), pieces.asArrayPtr() + pieces.length()), c.pieces) << c.run;
        EXPECT_EQ(std::vector<int>(lengths.asArrayPtr(), lengths.asArrayPtr() + lengths.length()), c.lengths) << c.run;
    }
}

} // namespace
