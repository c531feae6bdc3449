/*
 * Plays drawing calls into a PrimitiveRecorder and checks the list it keeps. For a drawable the
 * recorder first runs the traits callback, then the world callback, and the viewport callback if
 * the world one answered false; some tests skip the drawable and call the recorder's world
 * geometry directly. Both ways append to one list, where an entry holds its geometry in model
 * coordinates together with the traits and the model transform in force at the call. The tests
 * therefore set state first, draw, and read the list by position afterwards; the last one compares
 * its text dump.
 */
#include "TestDrawable.h"

#include "gi/AcGiTextStyle.h"
#include "gi/AcGiViewport.h"
#include "gi/AcGiViewportGeometry.h"
#include "gi/AcGiWorldGeometry.h"
#include "gi/PrimitiveRecorder.h"
#include "rx/AcRxClass.h"

#include "ge/AcGePoint2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

using Kind = RecordedPrimitive::Kind;
constexpr double kPi = std::numbers::pi;

const AcDbObjectId kLayerZero = testId(0x100);
const AcDbObjectId kLayerWalls = testId(0x200);
const AcDbObjectId kLayerDims = testId(0x300);
const AcDbObjectId kDashed = testId(0x400);

void line(AcGiGeometry& geometry, const AcGePoint3d& from, const AcGePoint3d& to) {
    // This array ends with the call, while tests read the recorded points later, so the recorder
    // has to hold copies.
    const AcGePoint3d points[] = {from, to};
    geometry.polyline(2, points);
}

// An entity that sets its traits as a CAD entity does and draws one line.
TestDrawable entityOn(const AcDbObjectId& layer, Adesk::UInt16 color, AcDb::LineWeight weight) {
    TestDrawable entity;
    // Captured by value, since the callback runs after this function has returned and its
    // reference parameter may be gone.
    entity.attributes = [=](AcGiDrawableTraits* traits) {
        traits->setLayer(layer);
        traits->setColor(color);
        traits->setLineWeight(weight);
    };
    entity.world = [](AcGiWorldDraw* wd) {
        line(wd->geometry(), {0, 0, 0}, {1, 0, 0});
        return true;
    };
    return entity;
}

TEST(PrimitiveRecorder, EachPrimitiveKeepsTheTraitsSetBeforeIt) {
    PrimitiveRecorder recorder;
    TestDrawable entity;
    entity.attributes = [](AcGiDrawableTraits* traits) {
        traits->setLayer(kLayerWalls);
        traits->setColor(256);
        traits->setLineWeight(AcDb::kLnWt035);
    };
    entity.world = [](AcGiWorldDraw* wd) {
        AcGiSubEntityTraits& traits = wd->subEntityTraits();
        EXPECT_EQ(traits.layerId(), kLayerWalls); // what setAttributes set
        line(wd->geometry(), {0, 0, 0}, {10, 0, 0});
        traits.setColor(1);
        traits.setLayer(kLayerDims);
        traits.setLineType(kDashed);
        traits.setFillType(kAcGiFillAlways);
        traits.setSelectionMarker(7);
        const AcGePoint3d triangle[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        wd->geometry().polygon(3, triangle);
        traits.setTrueColor(AcCmEntityColor(10, 20, 30));
        EXPECT_EQ(traits.trueColor(), AcCmEntityColor(10, 20, 30));
        wd->geometry().circle({5, 5, 0}, 0.0, AcGeVector3d::kZAxis);
        return true;
    };
    recorder.draw(&entity);

    const auto& p = recorder.primitives();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].kind, Kind::kPolyline);
    EXPECT_TRUE(p[0].traits.color.isByLayer());
    EXPECT_EQ(p[0].traits.layerId, kLayerWalls);
    EXPECT_EQ(p[0].traits.lineWeight, AcDb::kLnWt035);
    // The fill was switched on after this line was drawn, so its entry must still show the
    // default: entries are snapshots, not references to the current traits.
    EXPECT_EQ(p[0].traits.fillType, kAcGiFillNever);

    EXPECT_EQ(p[1].kind, Kind::kPolygon);
    EXPECT_EQ(p[1].traits.color, AcCmEntityColor::fromColorIndex(1));
    EXPECT_EQ(p[1].traits.layerId, kLayerDims);
    EXPECT_EQ(p[1].traits.lineTypeId, kDashed);
    EXPECT_EQ(p[1].traits.fillType, kAcGiFillAlways);
    EXPECT_EQ(p[1].traits.selectionMarker, 7);

    EXPECT_EQ(p[2].kind, Kind::kCircle);
    EXPECT_EQ(p[2].radius, 0.0);
    EXPECT_EQ(p[2].traits.color, AcCmEntityColor(10, 20, 30));
}

TEST(PrimitiveRecorder, DrawablesAreRuntimeClasses) {
    const TestDrawable entity;
    EXPECT_STREQ(AcGiDrawable::desc()->name(), L"AcGiDrawable");
    EXPECT_TRUE(entity.isKindOf(AcRxObject::desc()));
    EXPECT_EQ(AcGiDrawable::cast(&entity), &entity);
}

TEST(PrimitiveRecorder, EveryDrawableStartsFromItsOwnTraits) {
    PrimitiveRecorder recorder;
    TestDrawable first = entityOn(kLayerWalls, 3, AcDb::kLnWt050);
    TestDrawable second; // sets nothing: the defaults, not what the first left
    second.world = first.world;
    recorder.draw(&first);
    recorder.draw(&second);

    ASSERT_EQ(recorder.primitives().size(), 2u);
    EXPECT_EQ(recorder.primitives()[1].traits, PrimitiveTraits());
}

TEST(PrimitiveRecorder, ModelTransformsStackAndUnwindWithTheDrawable) {
    PrimitiveRecorder recorder;
    const AcGeMatrix3d moveRight = AcGeMatrix3d::translation({100, 0, 0});
    const AcGeMatrix3d turn = AcGeMatrix3d::rotation(0.5 * kPi, AcGeVector3d::kZAxis);
    const AcGeMatrix3d doubleSize = AcGeMatrix3d::scaling(2.0);

    TestDrawable entity;
    entity.world = [&](AcGiWorldDraw* wd) {
        AcGiWorldGeometry& g = wd->geometry();
        line(g, {0, 0, 0}, {1, 0, 0});
        g.pushModelTransform(turn);
        line(g, {0, 0, 0}, {1, 0, 0});
        g.pushModelTransform(doubleSize);
        line(g, {0, 0, 0}, {1, 0, 0});
        g.popModelTransform();
        line(g, {0, 0, 0}, {1, 0, 0});
        g.pushModelTransform(doubleSize); // left pushed: dropped when the entity is done
        return true;
    };

    recorder.pushModelTransform(moveRight);
    recorder.draw(&entity);
    // The second run must repeat the same four transforms. A doubling left over from the first
    // would already show in primitive 4, which is compared with moveRight alone.
    recorder.draw(&entity);
    recorder.popModelTransform();
    recorder.popModelTransform(); // unbalanced: the world stays
    EXPECT_TRUE(recorder.modelTransform().isEqualTo(AcGeMatrix3d::kIdentity));

    const auto& p = recorder.primitives();
    ASSERT_EQ(p.size(), 8u);
    // A pushed transform is multiplied on the right, so the one pushed last acts on the points
    // first. The fourth line matches the second because the pop removed just the doubling.
    const AcGeMatrix3d expected[] = {moveRight, moveRight * turn, moveRight * turn * doubleSize,
                                     moveRight * turn};
    for (std::size_t i = 0; i < p.size(); ++i)
        EXPECT_TRUE(p[i].modelTransform.isEqualTo(expected[i % 4])) << "primitive " << i;

    // The transform takes model coordinates into the world: turned, doubled and moved.
    const AcGePoint3d end = p[2].modelTransform * p[2].points[1];
    // (1, 0, 0) doubles to (2, 0, 0), turns to (0, 2, 0) and moves to (100, 2, 0). The tolerance
    // absorbs the rounding of the quarter turn, whose cosine is not exactly zero.
    EXPECT_TRUE(end.isEqualTo({100, 2, 0}, AcGeTol(1e-9, 1e-9)));
}

TEST(PrimitiveRecorder, NestedDrawablesTakeByBlockTraitsAndLayerZeroFromTheirBlock) {
    PrimitiveRecorder recorder;
    // Needed before drawing: without it kLayerZero is an ordinary layer to the recorder and would
    // not be replaced by the block's.
    recorder.setLayerZeroId(kLayerZero);

    // Colour 0, the by-block weight and layer 0 make these traits depend on where the entity is
    // drawn: in the block, in the inner block and at the top level.
    TestDrawable byBlockOnZero = entityOn(kLayerZero, 0, AcDb::kLnWtByBlock);
    TestDrawable ownTraits = entityOn(kLayerWalls, 5, AcDb::kLnWt018);
    TestDrawable innerBlock; // a block inside the block: by block itself
    innerBlock.attributes = [](AcGiDrawableTraits* traits) {
        traits->setLayer(kLayerZero);
        traits->setColor(0);
        traits->setLineWeight(AcDb::kLnWtByBlock);
    };
    innerBlock.world = [&](AcGiWorldDraw* wd) {
        wd->geometry().draw(&byBlockOnZero);
        return true;
    };
    TestDrawable block;
    block.attributes = [](AcGiDrawableTraits* traits) {
        traits->setLayer(kLayerDims);
        traits->setColor(2);
        traits->setLineWeight(AcDb::kLnWt070);
    };
    block.world = [&](AcGiWorldDraw* wd) {
        wd->geometry().draw(&byBlockOnZero);
        wd->geometry().draw(&ownTraits);
        wd->geometry().draw(&innerBlock);
        // The block's own traits are back after its contents drew.
        line(wd->geometry(), {0, 0, 0}, {2, 0, 0});
        return true;
    };
    recorder.draw(&block);
    recorder.draw(&byBlockOnZero); // at the top level, nothing to inherit

    const auto& p = recorder.primitives();
    ASSERT_EQ(p.size(), 5u);
    // The three traits of the outer block, with a null line type and defaults for the rest.
    // Entries 0, 2 and 3 must equal it: the direct by-block child, the same child inside the inner
    // block, and the block's own line.
    const PrimitiveTraits fromBlock{AcCmEntityColor::fromColorIndex(2), kLayerDims, {}, AcDb::kLnWt070};
    EXPECT_EQ(p[0].traits, fromBlock);
    EXPECT_EQ(p[1].traits,
              (PrimitiveTraits{AcCmEntityColor::fromColorIndex(5), kLayerWalls, {}, AcDb::kLnWt018}));
    // Inheritance goes through two levels: the inner block first takes colour 2, kLayerDims and
    // weight 70 from the outer one, and its child then takes them from the inner block.
    EXPECT_EQ(p[2].traits, fromBlock);
    EXPECT_EQ(p[3].traits, fromBlock);
    // Drawn outside a block, the by-block values stay unresolved in the entry, so a consumer of
    // the list has to handle them itself.
    EXPECT_EQ(p[4].traits,
              (PrimitiveTraits{AcCmEntityColor::fromColorIndex(0), kLayerZero, {}, AcDb::kLnWtByBlock}));
}

TEST(PrimitiveRecorder, WorldDrawAnsweringFalseIsAskedForTheView) {
    PrimitiveRecorder recorder;
    recorder.setView({AcGeVector3d(0, 0, 1), 4.0});
    recorder.setRegenType(kAcGiSaveWorldDrawForProxy);
    recorder.setDragging(true);

    int viewportCalls = 0;
    TestDrawable entity;
    entity.world = [](AcGiWorldDraw* wd) {
        EXPECT_EQ(wd->regenType(), kAcGiSaveWorldDrawForProxy);
        EXPECT_TRUE(wd->isDragging());
        EXPECT_FALSE(wd->regenAbort());
        return false;
    };
    entity.perViewport = [&](AcGiViewportDraw* vd) {
        ++viewportCalls;
        EXPECT_TRUE(vd->viewport().viewDir().isEqualTo(AcGeVector3d::kZAxis));
        AcGePoint2d pixels;
        vd->viewport().getNumPixelsInUnitSquare(AcGePoint3d::kOrigin, pixels);
        EXPECT_EQ(pixels.x, 4.0);
        line(vd->geometry(), {0, 0, 0}, {1, 1, 0});
    };
    recorder.draw(&entity);
    // perViewport stays set for the second draw. A world callback that answers true must keep it
    // from running, so both counts below remain at 1.
    entity.world = [](AcGiWorldDraw*) { return true; };
    recorder.draw(&entity);

    EXPECT_EQ(viewportCalls, 1);
    EXPECT_EQ(recorder.primitives().size(), 1u);
}

TEST(PrimitiveRecorder, ThreePointShapesAreKeptInCentreForm) {
    PrimitiveRecorder recorder;
    AcGiWorldGeometry& g = recorder.worldDraw().geometry();
    // Equal distances from the origin give centre (0, 0, 0) and radius 10; passing through (0, 10,
    // 0) settles the side, hence a sweep of pi about +Z.
    g.circularArc({10, 0, 0}, {0, 10, 0}, {-10, 0, 0});                // counter-clockwise half
    g.circularArc({-10, 0, 0}, {0, 10, 0}, {10, 0, 0}, kAcGiArcChord); // clockwise half
    g.circle({1, 0, 0}, {0, 1, 0}, {-1, 0, 0});
    g.circularArc({0, 0, 0}, {1, 1, 0}, {2, 2, 0}); // on a line: the straight path
    // Leaves no entry, which is why five calls give four primitives: unlike the arc, a full circle
    // has no path to fall back on when its points are collinear.
    g.circle({0, 0, 0}, {1, 0, 0}, {2, 0, 0});      // no circle at all

    const auto& p = recorder.primitives();
    ASSERT_EQ(p.size(), 4u);
    const AcGeTol tol(1e-9, 1e-9);
    EXPECT_EQ(p[0].kind, Kind::kArc);
    EXPECT_TRUE(p[0].center.isEqualTo(AcGePoint3d::kOrigin, tol));
    EXPECT_NEAR(p[0].radius, 10.0, 1e-9);
    EXPECT_TRUE(p[0].normal.isEqualTo(AcGeVector3d::kZAxis, tol));
    // Here the start vector reaches from the centre to the first point and is as long as the
    // radius. An arc given by its centre keeps the vector it was passed, a unit vector in the dump
    // test, so its length does not tell the radius.
    EXPECT_TRUE(p[0].startVector.isEqualTo({10, 0, 0}, tol));
    EXPECT_NEAR(p[0].sweepAngle, kPi, 1e-9);

    // Clockwise seen from above is counter-clockwise about -Z.
    EXPECT_TRUE(p[1].normal.isEqualTo(-AcGeVector3d::kZAxis, tol));
    EXPECT_TRUE(p[1].startVector.isEqualTo({-10, 0, 0}, tol));
    EXPECT_NEAR(p[1].sweepAngle, kPi, 1e-9);
    EXPECT_EQ(p[1].arcType, kAcGiArcChord);

    EXPECT_EQ(p[2].kind, Kind::kCircle);
    EXPECT_NEAR(p[2].radius, 1.0, 1e-9);

    EXPECT_EQ(p[3].kind, Kind::kPolyline);
    EXPECT_EQ(p[3].points.size(), 3u);
}

TEST(PrimitiveRecorder, TextTakesItsStyleAndShowsItsCodes) {
    PrimitiveRecorder recorder;
    AcGiWorldGeometry& g = recorder.worldDraw().geometry();
    AcGiTextStyle style(L"arial.ttf", L"", 1.0, 0.8, 0.1, true, false);
    style.setTextSize(2.5);
    // A length of -1 takes the whole string, and raw false turns %%c into U+2205.
    g.text({1, 2, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kYAxis, L"%%c12 lg.", -1, false, style);
    // Length 5 cuts the text after %%c12, and raw true keeps the code as typed.
    g.text({1, 2, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"%%c12 lg.", 5, true, style);
    g.text({0, 0, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 3.5, 1.0, 0.0, L"90%%d");

    const auto& p = recorder.primitives();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].text, L"\u220512 lg.");
    EXPECT_EQ(p[0].height, 2.5);
    EXPECT_EQ(p[0].widthFactor, 0.8);
    EXPECT_EQ(p[0].oblique, 0.1);
    EXPECT_TRUE(p[0].isBackward);
    EXPECT_TRUE(p[0].direction.isEqualTo(AcGeVector3d::kYAxis));
    EXPECT_EQ(p[1].text, L"%%c12");
    EXPECT_EQ(p[2].text, L"90\u00B0");
    EXPECT_EQ(p[2].height, 3.5);
}

TEST(PrimitiveRecorder, DropsPrimitivesThatAreNotNumbers) {
    PrimitiveRecorder recorder;
    AcGiWorldGeometry& g = recorder.worldDraw().geometry();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const AcGePoint3d broken[] = {{0, 0, 0}, {nan, 0, 0}};
    g.polyline(2, broken);
    g.circle({0, 0, 0}, std::numeric_limits<double>::infinity(), AcGeVector3d::kZAxis);
    // Zero points, a null array and a null drawable are ignored without being counted, so the two
    // rejections come from the NaN coordinate and the infinite radius above.
    g.polyline(0, broken);
    g.polygon(3, nullptr);
    g.draw(nullptr);
    EXPECT_TRUE(recorder.primitives().empty());
    EXPECT_EQ(recorder.rejectedCount(), 2u);
}

TEST(PrimitiveRecorder, DumpIsFixedTextWithIdsInOrderOfAppearance) {
    PrimitiveRecorder recorder;
    TestDrawable entity;
    entity.attributes = [](AcGiDrawableTraits* traits) {
        traits->setLayer(kLayerWalls);
        traits->setColor(256);
    };
    entity.world = [](AcGiWorldDraw* wd) {
        AcGiWorldGeometry& g = wd->geometry();
        const AcGePoint3d points[] = {{0, 0, 0}, {10.0005, -0.0004, 0}};
        const AcGeVector3d normal = AcGeVector3d::kZAxis;
        g.polyline(2, points, &normal, 3);
        wd->subEntityTraits().setLayer(kLayerDims);
        wd->subEntityTraits().setLineType(kDashed);
        wd->subEntityTraits().setColor(0);
        wd->subEntityTraits().setLineWeight(AcDb::kLnWt050);
        wd->subEntityTraits().setFillType(kAcGiFillAlways);
        g.circularArc({1, 1, 0}, 2.5, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, -kPi / 2, kAcGiArcSector);
        // The push affects the text that follows. The dump leaves its position at the origin and
        // adds the matrix as a separate part, which the two untransformed primitives do not have.
        g.pushModelTransform(AcGeMatrix3d::translation({5, 6, 0}));
        wd->subEntityTraits().setTrueColor(AcCmEntityColor(1, 2, 3));
        g.text({0, 0, 0}, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.0, 1.0, 0.0, L"\"Ma\u00DF\"");
        return true;
    };
    recorder.draw(&entity);

    // Layers and line types share one numbering: kLayerWalls is #1, kLayerDims #2 and kDashed #3,
    // while a null id prints as null and uses no number. The quotes in the text are escaped, and
    // the letter outside ASCII becomes its code point in braces.
    EXPECT_EQ(
        dumpPrimitives(recorder.primitives()),
        "polyline 2 (0.000,0.000,0.000) (10.001,0.000,0.000) normal=(0.000,0.000,1.000) marker=3"
        " | color=bylayer layer=#1 linetype=null lineweight=bylayer fill=never\n"
        "arc center=(1.000,1.000,0.000) radius=2.500 normal=(0.000,0.000,1.000) start=(1.000,0.000,0.000)"
        " sweep=-1.571 type=sector"
        " | color=byblock layer=#2 linetype=#3 lineweight=50 fill=always\n"
        "text \"\\\"Ma\\u{DF}\\\"\" position=(0.000,0.000,0.000) normal=(0.000,0.000,1.000)"
        " direction=(1.000,0.000,0.000) height=2.000 width=1.000 oblique=0.000"
        " | color=rgb(1,2,3) layer=#2 linetype=#3 lineweight=50 fill=always"
        " | transform=[1.000 0.000 0.000 5.000; 0.000 1.000 0.000 6.000; 0.000 0.000 1.000 0.000]\n");

    // A namer given by the caller replaces the numbering and is asked about null ids as well: the
    // polyline has no line type, yet its dump reads linetype=x.
    const IdNamer byName = [](const AcDbObjectId& id) {
        return id == kLayerWalls ? std::string("Walls") : std::string("x");
    };
    EXPECT_TRUE(dumpPrimitives(recorder.primitives(), 1, byName)
                    .starts_with("polyline 2 (0.0,0.0,0.0) (10.0,0.0,0.0) normal=(0.0,0.0,1.0) marker=3"
                                 " | color=bylayer layer=Walls linetype=x "));
}

} // namespace
