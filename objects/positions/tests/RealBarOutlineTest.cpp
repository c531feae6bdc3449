/*
 * Checks how realOutlineElements turns a bar's axis and its hooks into lines and arcs, and how a
 * shape in a drawing keeps the hidden polyline made from such an outline. The first tests need no
 * drawing: they pass normRadius and normHook in as the bending data, and compare the pieces either
 * as text from describe or by their geometry. The fixture tests put a shape in model space without
 * a data module, rebuild its outline, and count the entities to see that nothing is left behind.
 */
#include "RealBarOutline.h"

#include "BarShapeFixtures.h"
#include "BendFillets.h"
#include "DrawingFixture.h"
#include "QZTRPosHeraus.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "rx/AcRxClass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

const double kPi = 4.0 * std::atan(1.0);

// The norm's mandrel of 4 diameters: a bending radius of 3 diameters to the bar's axis, whatever
// the turn.
double normRadius(int diameter, double)
{
    return 3.0 * diameter;
}

// The hook data of that norm for diameter 10 (radius 30): a leg of 100 mm behind every bend.
int normHook(int, int hookType, int, int, double& offset, double& leg)
{
    // The offset is the distance between the bar and the leg's near end that the bend takes up.
    // For radius 30 it is 0 for 90 degrees, (0.4142 + 1) * 30 = 42.43 for 135 degrees, and 60, two
    // radii, for 180 degrees, where the leg runs back parallel to the bar.
    offset = hookType == kHook90 ? 0.0 : hookType == kHook135 ? (std::tan(kPi / 8.0) + 1.0) * 30.0 : 60.0;
    leg = 100.0;
    return 100;
}

// A line as "L x1,y1 x2,y2", an arc as "A cx,cy r from..to degrees", rounded to 0.001.
std::string describe(const OutlineElement& element)
{
    auto number = [](double value) {
        // Rounding first lets results that differ only by floating-point noise compare equal as
        // text.
        const double rounded = std::round(value * 1000.0) / 1000.0;
        // A tiny negative value rounds to -0.0, which would print with a minus sign; it equals
        // 0.0, so the condition replaces it with a plain zero.
        std::string text = std::to_string(rounded == 0.0 ? 0.0 : rounded);
        // The decimal point stops the trimming, so zeros of the whole part stay: 1000.000000
        // becomes "1000." and then "1000", and 0.500000 becomes "0.5".
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
        return text;
    };
    auto point = [&](const AcGePoint3d& p) { return number(p.x) + "," + number(p.y); };
    if (!element.isArc)
        return "L " + point(element.line.startPoint()) + " " + point(element.line.endPoint());
    // The arc's angles count from its reference vector, so that vector's own angle is added to get
    // angles from the x axis. The sum is not brought into one turn: -90..0 and 270..360 are the
    // same arc but different text. It also takes the arc to run counter-clockwise about +z.
    const double reference = std::atan2(element.arc.refVec().y, element.arc.refVec().x) * 180.0 / kPi;
    return "A " + point(element.arc.center()) + " r" + number(element.arc.radius()) + " " +
           number(reference + element.arc.startAng() * 180.0 / kPi) + ".." +
           number(reference + element.arc.endAng() * 180.0 / kPi);
}

// The default shape values mean no hooks and a diameter of 10, hence the radius of 30 in the
// expected texts.
std::vector<std::string> outline(const AcDbPolyline& polyline, const BarShapeValues& shape = {})
{
    std::vector<std::string> described;
    for (const OutlineElement& element : realOutlineElements(polyline, shape, normRadius, normHook))
        described.push_back(describe(element));
    return described;
}

struct OutlineCase {
    std::string name;
    std::vector<BarVertex> bar;
    std::vector<std::string> outline;
};

TEST(RealBarOutline, BarsWithoutHooks)
{
    const double quarterBulge = std::tan(kPi / 8.0);
    // A bend takes radius * tan(turn / 2) from each leg. For a right angle that is 30 * tan(45
    // degrees) = 30, so the leg of 1000 ends at 970 and the next starts at 30. A leg of 20 is too
    // short for it, and for a turn straight back the tangent grows without limit. Clockwise bends
    // are listed counter-clockwise too, so 0..90 begins at the end the bar reaches last.
    const OutlineCase cases[] = {
        {"straight bar is the bar itself", {{0, 0}, {1000, 0}}, {"L 0,0 1000,0"}},
        {"L-bar is bent round the norm's radius",
         {{0, 0}, {1000, 0}, {1000, 500}},
         {"L 0,0 970,0", "A 970,30 r30 -90..0", "L 1000,30 1000,500"}},
        {"drawn clockwise the bend turns the other way",
         {{0, 0}, {1000, 0}, {1000, -500}},
         {"L 0,0 970,0", "A 970,-30 r30 0..90", "L 1000,-30 1000,-500"}},
        {"a zero-length piece leaves the bend as it is",
         {{0, 0}, {1000, 0}, {1000, 0}, {1000, 500}},
         {"L 0,0 970,0", "A 970,30 r30 -90..0", "L 1000,30 1000,500"}},
        {"an arc that runs on from the leg gets no bend",
         {{0, 0}, {1000, 0, quarterBulge}, {1500, 500}},
         {"L 0,0 1000,0", "A 1000,500 r500 -90..0"}},
        {"a leg shorter than the bend keeps its corner sharp",
         {{0, 0}, {1000, 0}, {1000, 20}},
         {"L 0,0 1000,0", "L 1000,0 1000,20"}},
        {"a turn straight back has no room for its bend and stays sharp",
         {{0, 0}, {1000, 0}, {500, 0}},
         {"L 0,0 1000,0", "L 1000,0 500,0"}},
    };
    for (const OutlineCase& c : cases) {
        AcDbPolyline polyline;
        buildShape(polyline, c.bar);
        EXPECT_EQ(outline(polyline), c.outline) << c.name;
    }
}

// The bend between a leg and an arc it kinks into lies tangent to both.
TEST(RealBarOutline, BendBetweenLineAndArcTouchesBoth)
{
    AcDbPolyline polyline;
    // The quarter arc over the chord of 1000 has its centre at (500, 500) and radius 500 * sqrt(2)
    // = 707.1. It leaves the corner at 45 degrees to the leg, so there is a kink to bend.
    buildShape(polyline, {{0, 0}, {1000, 0, std::tan(kPi / 8.0)}, {1000, 1000}});
    const std::vector<OutlineElement> elements = realOutlineElements(polyline, {}, normRadius, normHook);
    ASSERT_EQ(elements.size(), 3u);
    ASSERT_TRUE(elements[1].isArc);
    const AcGeCircArc3d& bend = elements[1].arc;
    EXPECT_NEAR(bend.radius(), 30.0, 1e-9);
    // Touching the leg on y = 0 puts the centre 30 above it; touching the arc from inside puts it
    // 707.1 - 30 = 677.1 from the arc's centre.
    EXPECT_NEAR(bend.center().y, 30.0, 1e-9);
    EXPECT_NEAR(bend.center().distanceTo(AcGePoint3d(500, 500, 0)), 500.0 * std::sqrt(2.0) - 30.0, 1e-9);
    EXPECT_TRUE(elements[0].line.endPoint().isEqualTo(bend.startPoint()));
    EXPECT_TRUE(elements[2].arc.startPoint().isEqualTo(bend.endPoint()) ||
                elements[2].arc.endPoint().isEqualTo(bend.endPoint()));
}

// Tries all four pairings of ends, because an arc is stored counter-clockwise whichever way the
// bar runs: the bend "A 970,-30 r30 0..90" starts at (1000, -30), though the bar enters it at
// (970, 0).
bool sharesAnEnd(const OutlineElement& a, const OutlineElement& b)
{
    const AcGeTol tol(1e-6, 1e-6);
    const AcGePoint3d aEnds[] = {a.isArc ? a.arc.startPoint() : a.line.startPoint(),
                                 a.isArc ? a.arc.endPoint() : a.line.endPoint()};
    const AcGePoint3d bEnds[] = {b.isArc ? b.arc.startPoint() : b.line.startPoint(),
                                 b.isArc ? b.arc.endPoint() : b.line.endPoint()};
    for (const AcGePoint3d& p : aEnds)
        for (const AcGePoint3d& q : bEnds)
            if (p.isEqualTo(q, tol))
                return true;
    return false;
}

// Two arcs that meet at a kink: the bend touches both circles from inside the turn.
TEST(RealBarOutline, BendBetweenTwoArcsTouchesBoth)
{
    AcDbPolyline polyline;
    const double bulge = 0.2;
    // Bulge 0.2 over a chord of 1000 gives a radius of 1000 * (1 + 0.04) / (4 * 0.2) = 1300 for
    // both arcs.
    buildShape(polyline, {{0, 0, bulge}, {1000, 0, bulge}, {1000, 1000}});
    const std::vector<OutlineElement> elements = realOutlineElements(polyline, {}, normRadius, normHook);
    ASSERT_EQ(elements.size(), 3u);
    ASSERT_TRUE(elements[0].isArc && elements[1].isArc && elements[2].isArc);
    const AcGeCircArc3d& bend = elements[1].arc;
    EXPECT_NEAR(bend.radius(), 30.0, 1e-9);
    for (const int piece : {0, 2}) {
        const AcGeCircArc3d& arc = elements[static_cast<size_t>(piece)].arc;
        const double apart = bend.center().distanceTo(arc.center());
        // Circles touch when their centres lie the difference or the sum of the radii apart, here
        // 1270 or 1330; either is accepted.
        EXPECT_TRUE(std::fabs(apart - (arc.radius() - 30.0)) < 1e-6 || std::fabs(apart - (arc.radius() + 30.0)) < 1e-6)
            << "piece " << piece;
        EXPECT_TRUE(sharesAnEnd(elements[1], elements[static_cast<size_t>(piece)])) << "piece " << piece;
    }
}

TEST(RealBarOutline, HooksAreBentRoundTheirOwnBends)
{
    AcDbPolyline polyline;
    buildShape(polyline, {{0, 0}, {1000, 0}});
    BarShapeValues hooks;
    hooks.firstHook = kHook90;
    hooks.secondHook = kHook180;
    // The 90-degree leg reaches 100 from the bar, bend included, so its straight part runs from
    // 100 to 30. The 180-degree leg lies 60 from the bar and ends 100 behind the bar's end, at
    // 900. This last line is listed from its free end towards the bend.
    EXPECT_EQ(outline(polyline, hooks), (std::vector<std::string>{"L 0,100 0,30", "A 30,30 r30 180..270",
                                                                  "L 30,0 970,0", "A 970,-30 r30 -90..90",
                                                                  "L 900,-60 970,-60"}));

    // A raised shape keeps its whole outline at its height, the hooks too.
    polyline.setElevation(5.0);
    for (const OutlineElement& element : realOutlineElements(polyline, hooks, normRadius, normHook)) {
        const AcGePoint3d start = element.isArc ? element.arc.startPoint() : element.line.startPoint();
        const AcGePoint3d end = element.isArc ? element.arc.endPoint() : element.line.endPoint();
        EXPECT_DOUBLE_EQ(start.z, 5.0) << describe(element);
        EXPECT_DOUBLE_EQ(end.z, 5.0) << describe(element);
    }

    // Legs from the hook data that the bends do not fit on are drawn from the shape's own vertices.
    const auto shortHooks = [](int, int, int, int, double& offset, double& leg) {
        offset = 0.0;
        // A bend of radius 30 cannot fit on a negative leg, which forces the fallback to the hook
        // vertices given to buildShape below, with sharp corners.
        leg = -20.0;
        return 0;
    };
    AcDbPolyline drawn;
    buildShape(drawn, {{0, 0}, {1000, 0}}, {{0, 100}, {0, 0}}, {{1000, 0}, {1000, -100}});
    hooks.secondHook = kHook90;
    std::vector<std::string> described;
    for (const OutlineElement& element : realOutlineElements(drawn, hooks, normRadius, shortHooks))
        described.push_back(describe(element));
    EXPECT_EQ(described, (std::vector<std::string>{"L 0,100 0,0", "L 0,0 1000,0", "L 1000,0 1000,-100"}));
}


// Every hook kind on a straight and on a curved bar end: leg, bend and bar run on without a gap.
TEST(RealBarOutline, EveryHookBendJoinsItsLegToTheBar)
{
    // The bulge of a 45-degree arc, tan(45 / 4 degrees). It makes the curved bar begin and end
    // with an arc, so there the hook bends have to meet arcs instead of lines.
    const double eighthBulge = std::tan(kPi / 16.0);
    const std::vector<BarVertex> bars[] = {{{0, 0}, {1000, 0}},
                                           {{0, 0, eighthBulge}, {1000, 200}, {1500, 1000, -eighthBulge}, {2500, 1200}}};
    for (const std::vector<BarVertex>& bar : bars) {
        for (int hook : {kHook90, kHook135, kHook180}) {
            for (int direction : {1, -1}) {
                AcDbPolyline polyline;
                buildShape(polyline, bar);
                BarShapeValues shape;
                shape.firstHook = hook;
                shape.secondHook = hook;
                shape.firstDir = direction;
                // Opposite signs make the two ends of one bar differ, and the loop over both
                // directions gives each end both signs.
                shape.secondDir = -direction;
                const std::vector<OutlineElement> elements =
                    realOutlineElements(polyline, shape, normRadius, normHook);
                const std::string name = "hook " + std::to_string(hook) + " direction " + std::to_string(direction) +
                                         " on a bar of " + std::to_string(bar.size()) + " vertices";
                // The least outline is leg, bend, bar, bend, leg; the check also guards the
                // indexing below.
                ASSERT_GE(elements.size(), 5u) << name;
                EXPECT_FALSE(elements.front().isArc) << name;
                EXPECT_TRUE(elements[1].isArc) << name;
                EXPECT_TRUE(elements[elements.size() - 2].isArc) << name;
                EXPECT_FALSE(elements.back().isArc) << name;
                for (size_t i = 1; i < elements.size(); ++i)
                    EXPECT_TRUE(sharesAnEnd(elements[i - 1], elements[i])) << name << ", element " << i;
            }
        }
    }
}

TEST(RealBarOutline, ArcsAreMadeCounterClockwise)
{
    // About -z the quarter runs from (10, 0) to (0, -10). Turned to +z it has to start at (0,
    // -10), so the ends swap while the arc covers the same points.
    AcGeCircArc3d clockwise(AcGePoint3d(0, 0, 0), -AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 10.0, 0.0, kPi / 2.0);
    const AcGePoint3d start = clockwise.startPoint();
    const AcGePoint3d end = clockwise.endPoint();
    normalizeArc(clockwise);
    EXPECT_EQ(clockwise.normal(), AcGeVector3d::kZAxis);
    EXPECT_TRUE(clockwise.startPoint().isEqualTo(end));
    EXPECT_TRUE(clockwise.endPoint().isEqualTo(start));
    // The start angle stays 0, so the reference vector must now point at the new start.
    EXPECT_DOUBLE_EQ(clockwise.startAng(), 0.0);
    EXPECT_NEAR(clockwise.endAng(), kPi / 2.0, 1e-12);
}

class RealOutlineOfAShape : public DrawingFixture {
protected:
    // The hierarchy is built last because classes registered after it would not be part of it.
    static void SetUpTestSuite()
    {
        AcDbPolyline::desc();
        QZTRPosHeraus::rxInit();
        acrxBuildClassHierarchy();
    }

    // The model-space entities that are not erased.
    int modelSpaceCount() const
    {
        AcDbObjectPointer<AcDbBlockTable> table(db_->blockTableId(), AcDb::kForRead);
        AcDbBlockTableRecord* modelSpace = nullptr;
        table->getAt(ACDB_MODEL_SPACE, modelSpace, AcDb::kForRead);
        table.close();
        AcDbBlockTableRecordIterator* iterator = nullptr;
        // By default the iterator skips erased entities, so replaced outlines and temporary pieces
        // drop out of the count.
        modelSpace->newIterator(iterator);
        int count = 0;
        for (; !iterator->done(); iterator->step())
            ++count;
        // The caller owns the iterator and has to delete it; the record opened by getAt needs its
        // own close.
        delete iterator;
        modelSpace->close();
        return count;
    }
};

TEST_F(RealOutlineOfAShape, EveryRebuildReplacesTheHiddenOutline)
{
    auto* shape = new QZTRPosHeraus();
    buildShape(*shape, {{0, 0}, {1000, 0}, {1000, 500}});
    AcDbObjectId shapeId;
    // The false leaves the shape open, so the pointer can be used until the close below.
    ASSERT_TRUE(appendToModelSpace(shapeId, shape, false));
    ASSERT_EQ(shape->createRealPoly(), Acad::eOk);
    const AcDbObjectId first = shape->realPolyId();
    shape->updateRealPoly();
    const AcDbObjectId second = shape->realPolyId();
    shape->close();

    EXPECT_NE(first, second);
    EXPECT_TRUE(isErased(first));
    // The shape and its outline: the pieces it was joined from are gone again.
    EXPECT_EQ(modelSpaceCount(), 2);
    AcDbObjectPointer<AcDbPolyline> outline(second, AcDb::kForRead);
    ASSERT_EQ(outline.openStatus(), Acad::eOk);
    EXPECT_EQ(outline->visibility(), AcDb::kInvisible);
    // Without the data module there is no bending radius: the corner stays sharp.
    ASSERT_EQ(outline->numVerts(), 3u);
    AcGePoint3d corner;
    outline->getPointAt(1, corner);
    EXPECT_EQ(corner, AcGePoint3d(1000, 0, 0));
}

TEST_F(RealOutlineOfAShape, OutlineThatCannotBeOpenedIsKept)
{
    auto* shape = new QZTRPosHeraus();
    buildShape(*shape, {{0, 0}, {1000, 0}});
    AcDbObjectId shapeId;
    ASSERT_TRUE(appendToModelSpace(shapeId, shape, false));
    const AcDbObjectId erased = append(new AcDbPolyline());
    {
        // The inner block closes the erased polyline before the update tries to open it, so the
        // failure comes from the erasure and not from a polyline still open for write.
        AcDbObjectPointer<AcDbPolyline> outline(erased, AcDb::kForWrite);
        outline->erase();
    }
    shape->setRealPolyId(erased);
    shape->updateRealPoly();
    // The id is kept although it names an erased polyline, and the count of 1 shows that no new
    // outline was added beside the shape.
    EXPECT_EQ(shape->realPolyId(), erased);
    shape->close();
    EXPECT_EQ(modelSpaceCount(), 1);
}

} // namespace
