/*
 * Runs MOVE, COPY, ROTATE, SCALE, MIRROR, STRETCH, ERASE and U from scripted input and checks the
 * drawing they leave. Geometry is compared through Shape: shapeOf reads an entity, transformed
 * works out what it should become, and expectShape compares the two. Where the way to the result
 * matters, EditCommandTestEntity takes the place of a plain entity, and its event list shows the
 * order of previews, clones and real edits. Refusals are looked for in the command transcript.
 */
#include "EditCommandFixture.h"

#include "db/AcDbCircle.h"
#include "db/AcDbLine.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbText.h"
#include "ge/AcGePlane.h"

#include <numbers>

namespace {

// What a transform must do to an entity: its defining points move with it, its sizes scale. A
// text is seen by the box it covers (a mirrored text turns to read forwards again, covering the
// mirror image's box).
struct Shape {
    std::vector<AcGePoint3d> points;
    std::vector<double> sizes;
    // Tells transformed to sort the corners again, because a turned or mirrored box no longer has
    // its minimum first.
    bool isBox = false;
};

// Opens the entity for read only while it is being measured, so a command run afterwards finds it
// closed. A kind not listed here gives an empty shape.
Shape shapeOf(AcDbObjectId id)
{
    Shape shape;
    AcDbEntityPointer entity(id, AcDb::kForRead);
    if (auto* line = AcDbLine::cast(entity.object())) {
        shape.points = {line->startPoint(), line->endPoint()};
    } else if (auto* polyline = AcDbPolyline::cast(entity.object())) {
        for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
            AcGePoint3d vertex;
            polyline->getPointAt(i, vertex);
            shape.points.push_back(vertex);
        }
    } else if (auto* circle = AcDbCircle::cast(entity.object())) {
        shape.points = {circle->center()};
        shape.sizes = {circle->radius()};
    } else if (auto* text = AcDbText::cast(entity.object())) {
        AcDbExtents box;
        text->getGeomExtents(box);
        shape.points = {box.minPoint(), box.maxPoint()};
        shape.sizes = {text->height()};
        shape.isBox = true;
    }
    return shape;
}

// Takes the shape by value, so the caller's measurement from before the command stays as it was.
// For example, a quarter turn about 1,1 takes the line end 4,2 to 0,4: the offset 3,1 becomes
// -1,3.
Shape transformed(Shape shape, const AcGeMatrix3d& xform)
{
    for (AcGePoint3d& point : shape.points)
        point.transformBy(xform);
    // Mirroring x from 1 and 3 gives -1 and -3, so the minimum and maximum change places and are
    // found anew. Two opposite corners are enough for quarter turns and for mirroring in an axis;
    // at 45 degrees they would no longer span the box.
    if (shape.isBox) {
        AcDbExtents box;
        for (const AcGePoint3d& corner : shape.points)
            box.addPoint(corner);
        shape.points = {box.minPoint(), box.maxPoint()};
    }
    // The scale is 1 for moves, turns and mirrors, so the sizes change only in the scaling case.
    for (double& size : shape.sizes)
        size *= xform.scale();
    return shape;
}

void expectShape(const Shape& actual, const Shape& expected)
{
    // A failed assert leaves only this helper, not the test that called it; here it keeps the loop
    // from indexing past the shorter list.
    ASSERT_EQ(actual.points.size(), expected.points.size());
    for (size_t i = 0; i < actual.points.size(); ++i)
        expectPoint(actual.points[i], expected.points[i]);
    ASSERT_EQ(actual.sizes.size(), expected.sizes.size());
    for (size_t i = 0; i < actual.sizes.size(); ++i)
        EXPECT_NEAR(actual.sizes[i], expected.sizes[i], 1e-6);
}

} // namespace

class EditCommandTest : public EditCommandFixture {
protected:
    // A line, a polyline with an arc segment, a circle and a text.
    AcDbObjectIdArray drawSample()
    {
        auto* polyline = new AcDbPolyline();
        // A bulge is the tangent of a quarter of the arc's angle, so 0.5 makes the first segment
        // an arc of about 106 degrees.
        polyline->addVertexAt(0, AcGePoint2d(0, 0), 0.5);
        polyline->addVertexAt(1, AcGePoint2d(5, 0));
        polyline->addVertexAt(2, AcGePoint2d(5, 5));
        // The order here is the order in model space, which the transform test relies on to pair
        // each source with its result.
        return {append(new AcDbLine(AcGePoint3d(1, 0, 0), AcGePoint3d(4, 2, 0))), append(polyline),
                append(new AcDbCircle(AcGePoint3d(2, 3, 0), AcGeVector3d::kZAxis, 1.5)),
                append(new AcDbText(AcGePoint3d(1, 1, 0), L"AB", AcDbObjectId::kNull, 2.5))};
    }
};

TEST_F(EditCommandTest, TransformCommandsMoveEveryKindOfEntityOrCopiesIt)
{
    struct Case {
        const char* name;
        // The list only refers to its elements. They live as long as the cases array braced in
        // place below; a Case returned from a function would be left with a dangling list.
        std::initializer_list<const wchar_t*> script;
        AcGeMatrix3d xform;
        bool keepsSource;
    };
    // The first empty string in each script ends the selection. In "move by displacement" the
    // second one stands for the base point, so 3,4 is read as the displacement itself. The mirror
    // line from 0,0 to 0,1 is the y axis, hence the plane with the x axis as its normal; Enter at
    // the last prompt keeps the source.
    const Case cases[] = {
        {"move", {L"MOVE", kEverything, L"", L"1,1", L"11,6"}, AcGeMatrix3d::translation({10, 5, 0}), false},
        {"move by displacement", {L"MOVE", kEverything, L"", L"", L"3,4"}, AcGeMatrix3d::translation({3, 4, 0}), false},
        {"copy", {L"COPY", kEverything, L"", L"0,0", L"10,5", L""}, AcGeMatrix3d::translation({10, 5, 0}), true},
        {"rotate",
         {L"ROTATE", kEverything, L"", L"1,1", L"90"},
         AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kZAxis, {1, 1, 0}),
         false},
        {"scale", {L"SCALE", kEverything, L"", L"0,0", L"2"}, AcGeMatrix3d::scaling(2.0), false},
        {"mirror erasing the source",
         {L"MIRROR", kEverything, L"", L"0,0", L"0,1", L"Y"},
         AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis)),
         false},
        {"mirror keeping the source",
         {L"MIRROR", kEverything, L"", L"0,0", L"0,1", L""},
         AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis)),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets an empty drawing, as the counts of 4 and 8 and the indices below would be
        // wrong with entities left from the case before.
        drawing_ = std::make_unique<AcDbDatabase>();
        work(drawing_.get());
        const AcDbObjectIdArray sources = drawSample();
        std::vector<Shape> before;
        for (const AcDbObjectId& id : sources)
            before.push_back(shapeOf(id));
        script(c.script);
        const AcDbObjectIdArray after = modelSpace();
        // The sample has four entities, and a command that keeps the sources adds four more.
        ASSERT_EQ(after.length(), c.keepsSource ? 8 : 4);
        for (int i = 0; i < sources.length(); ++i) {
            // The sources keep their ids and places, edited or not, and copies follow in the same
            // order: the copy of source 1 is at index 5.
            EXPECT_EQ(after[i], sources[i]);
            expectShape(shapeOf(sources[i]), c.keepsSource ? before[i] : transformed(before[i], c.xform));
            if (c.keepsSource)
                expectShape(shapeOf(after[i + 4]), transformed(before[i], c.xform));
        }
    }
}

TEST_F(EditCommandTest, CopyPlacesACopyForEachSecondPointUntilEnter)
{
    append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    script({L"COPY", L"0.5,0", L"", L"0,0", L"0,10", L"0,20", L""});
    const AcDbObjectIdArray lines = modelSpace();
    ASSERT_EQ(lines.length(), 3);
    // Both second points are measured from the base point 0,0, so the last copy lies at y = 20 and
    // not at 30, where adding the two displacements would put it.
    expectShape(shapeOf(lines[2]), Shape{{AcGePoint3d(0, 20, 0), AcGePoint3d(1, 20, 0)}, {}});
}

TEST_F(EditCommandTest, StretchMovesWhatIsInsideAndStretchPointsOfWhatCrosses)
{
    auto* frame = new AcDbPolyline();
    frame->addVertexAt(0, AcGePoint2d(0, 0));
    frame->addVertexAt(1, AcGePoint2d(10, 0));
    frame->addVertexAt(2, AcGePoint2d(10, 10));
    frame->addVertexAt(3, AcGePoint2d(0, 10));
    frame->setClosed(true);
    const AcDbObjectId frameId = append(frame);
    // Both ends, at x = 9 and 11, lie in the window, so this line moves whole. The next one has
    // only its end at 11,5 inside and gets longer.
    const AcDbObjectId inside = append(new AcDbLine(AcGePoint3d(9, 2, 0), AcGePoint3d(11, 3, 0)));
    const AcDbObjectId crossing = append(new AcDbLine(AcGePoint3d(5, 5, 0), AcGePoint3d(11, 5, 0)));
    const AcDbObjectId outside = append(new AcDbCircle(AcGePoint3d(3, 3, 0), AcGeVector3d::kZAxis, 1.0));

    // The window covers x from 8 to 12 and y from -1 to 11. It holds the frame's two right-hand
    // vertices, while the circle reaches only to x = 4 and is left alone.
    script({L"STRETCH", L"crossing 12,11 8,-1", L"", L"0,0", L"5,0"});

    expectShape(
        shapeOf(frameId),
        Shape{{AcGePoint3d(0, 0, 0), AcGePoint3d(15, 0, 0), AcGePoint3d(15, 10, 0), AcGePoint3d(0, 10, 0)}, {}});
    expectShape(shapeOf(inside), Shape{{AcGePoint3d(14, 2, 0), AcGePoint3d(16, 3, 0)}, {}});
    expectShape(shapeOf(crossing), Shape{{AcGePoint3d(5, 5, 0), AcGePoint3d(16, 5, 0)}, {}});
    expectShape(shapeOf(outside), Shape{{AcGePoint3d(3, 3, 0)}, {1.0}});
}

TEST_F(EditCommandTest, PreviewsTransformDragCopiesBeforeTheEntitiesThemselves)
{
    const AcDbObjectId watched = append(new EditCommandTestEntity(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)));
    const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 5, 0), AcGePoint3d(2, 5, 0)));
    script({L"MOVE", kEverything, L"", L"0,0", L"3,0"});

    const auto& events = EditCommandTestEntity::events();
    // One transform is the preview's, on a copy without an object id, and the other is the real
    // one. The entity itself must not be touched while the preview runs.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].dragCopy);
    EXPECT_FALSE(events[1].dragCopy);
    for (const auto& event : events) {
        EXPECT_EQ(event.what, L"transform");
        EXPECT_EQ(event.commandNames, L"MOVE");
        // Compared by handle with both entities, since the whole selection should be visible
        // during each single transform.
        EXPECT_EQ(handlesOf(event.currentSelection), handlesOf(AcDbObjectIdArray{watched, line}));
    }
    AcDbObjectPointer<EditCommandTestEntity> moved(watched, AcDb::kForRead);
    expectPoint(moved->start(), AcGePoint3d(3, 0, 0));
    EXPECT_GE(TransientGraphics::instance().dragDrawCount(), 2);
}

TEST_F(EditCommandTest, CopyClonesInTheCopyContextAndTransformsTheClone)
{
    const AcDbObjectId watched = append(new EditCommandTestEntity(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)));
    script({L"COPY", L"1,0", L"", L"0,0", L"0,4", L""});

    std::vector<std::wstring> seen;
    for (const auto& event : EditCommandTestEntity::events()) {
        seen.push_back(event.what + (event.dragCopy ? L" (drag copy)" : L""));
        EXPECT_EQ(event.commandNames, L"COPY");
        // The selection stays the source alone, even while the clone is being transformed.
        EXPECT_EQ(handlesOf(event.currentSelection), handlesOf(AcDbObjectIdArray{watched}));
        if (event.what == L"deepClone") {
            EXPECT_EQ(event.cloneContext, AcDb::kDcCopy);
        }
    }
    // The last transform is not marked as a drag copy, so the clone already has its object id, and
    // is in the database, when it is moved into place.
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"transform (drag copy)", L"deepClone", L"transform"}));
    const AcDbObjectIdArray entities = modelSpace();
    ASSERT_EQ(entities.length(), 2);
    AcDbObjectPointer<EditCommandTestEntity> copy(entities[1], AcDb::kForRead);
    expectPoint(copy->start(), AcGePoint3d(0, 4, 0));
}

TEST_F(EditCommandTest, EraseShowsItsSelectionAndUndoBringsEverythingBack)
{
    const AcDbObjectId watched = append(new EditCommandTestEntity(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)));
    const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 5, 0), AcGePoint3d(2, 5, 0)));
    script({L"ERASE", kEverything, L""});
    EXPECT_TRUE(isErased(watched));
    EXPECT_TRUE(isErased(line));
    // Calling front() on an empty vector is undefined, so the test stops here if no event came.
    ASSERT_FALSE(EditCommandTestEntity::events().empty());
    const auto& erase = EditCommandTestEntity::events().front();
    EXPECT_EQ(erase.what, L"erase");
    EXPECT_EQ(erase.commandNames, L"ERASE");
    EXPECT_EQ(handlesOf(erase.currentSelection), handlesOf(AcDbObjectIdArray{watched, line}));

    // A single U has to bring back both entities, so the erase must count as one step.
    script({L"U"});
    EXPECT_FALSE(isErased(watched));
    EXPECT_FALSE(isErased(line));
}

TEST_F(EditCommandTest, UndoTakesBackAWholeMoveOfSeveralEntities)
{
    const AcDbObjectId first = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    const AcDbObjectId second = append(new AcDbCircle(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 1.0));
    // U follows in the same script and must undo the move of both entities at once.
    script({L"MOVE", kEverything, L"", L"0,0", L"7,7", L"U"});
    expectShape(shapeOf(first), Shape{{AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)}, {}});
    expectShape(shapeOf(second), Shape{{AcGePoint3d(5, 5, 0)}, {1.0}});
}

TEST_F(EditCommandTest, RefusalsAreReportedAndTheOthersAreStillEdited)
{
    auto* stubborn = new EditCommandTestEntity(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
    stubborn->refuseErase(true);
    stubborn->refuseTransforms(true);
    const AcDbObjectId refusing = append(stubborn);
    const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 5, 0), AcGePoint3d(2, 5, 0)));

    // The refusing entity comes first in the drawing, so this also shows that a refusal does not
    // end the loop over the others.
    script({L"MOVE", kEverything, L"", L"0,0", L"0,1"});
    EXPECT_NE(transcript().find(L"1 was not able to be moved."), std::wstring::npos);
    expectShape(shapeOf(line), Shape{{AcGePoint3d(0, 6, 0), AcGePoint3d(2, 6, 0)}, {}});
    AcDbObjectPointer<EditCommandTestEntity> kept(refusing, AcDb::kForRead);
    expectPoint(kept->start(), AcGePoint3d(0, 0, 0));
    // Closed before ERASE runs: an entity still open for read could not be opened for write, and
    // the erase would fail for the wrong reason.
    kept.close();

    script({L"ERASE", kEverything, L""});
    EXPECT_NE(transcript().find(L"1 was not able to be erased."), std::wstring::npos);
    EXPECT_FALSE(isErased(refusing));
    EXPECT_TRUE(isErased(line));
}

// A part that refuses changes of its own but goes with its owner (moved with it, erased with it)
// counts as done, whichever of the two the selection meets first; selected alone, it stays and is
// counted as refused.
TEST_F(EditCommandTest, WhatGoesWithItsOwnerIsNotCountedAsRefused)
{
    // Both drawing orders are run because the part may be refused before its owner has taken it
    // along, or already moved when its own turn comes.
    for (const bool partFirst : {true, false}) {
        SCOPED_TRACE(partFirst ? "the part drawn first" : "the owner drawn first");
        auto* stubborn = new EditCommandTestEntity(AcGePoint3d(0, 1, 0), AcGePoint3d(2, 1, 0));
        stubborn->refuseErase(true);
        stubborn->refuseTransforms(true);
        auto* owning = new EditCommandTestEntity(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
        owning->takePartnerAlong(true);
        AcDbObjectId part;
        AcDbObjectId owner;
        if (partFirst) {
            part = append(stubborn);
            owner = append(owning);
        } else {
            owner = append(owning);
            part = append(stubborn);
        }
        {
            // The block closes the owner before the commands need to open it.
            AcDbObjectPointer<EditCommandTestEntity> open(owner, AcDb::kForWrite);
            open->setPartner(part);
        }
        // Remembers where the transcript ends now, so that later calls return only what this pass
        // has added and not the messages of the pass before.
        const auto said = [from = transcript().size()] { return transcript().substr(from); };

        script({L"MOVE", kEverything, L"", L"0,0", L"0,5"});
        // The first move brought the owner to y = 5 and the part from 1 to 6. A window from 5.5 to
        // 6.5 therefore catches the part alone, which refuses and stays at 6.
        script({L"MOVE", L"crossing -1,5.5 3,6.5", L"", L"0,0", L"0,5"});
        {
            AcDbObjectPointer<EditCommandTestEntity> moved(part, AcDb::kForRead);
            expectPoint(moved->start(), AcGePoint3d(0, 6, 0));
        }
        // Only the second move, of the part alone, left something as it was.
        const std::wstring moves = said();
        const size_t refusal = moves.find(L"not able to be moved.");
        // "1 was " is six characters long, so a smaller position would make the subtraction below
        // wrap around.
        ASSERT_GE(refusal, 6u) << moves;
        ASSERT_NE(refusal, std::wstring::npos) << moves;
        EXPECT_EQ(moves.substr(refusal - 6, 6), L"1 was ") << moves;
        // A second message would mean that the first move had also counted the part as refused.
        EXPECT_EQ(moves.find(L"not able to be moved.", refusal + 1), std::wstring::npos) << moves;

        script({L"ERASE", kEverything, L""});
        // The text still includes both moves, but their message says "moved", so this search can
        // only find a refusal by ERASE.
        EXPECT_EQ(said().find(L"not able to be erased"), std::wstring::npos) << said();
        EXPECT_TRUE(isErased(owner));
        EXPECT_TRUE(isErased(part));
    }
}

// A displacement that would carry an entity past the largest number leaves it no finite geometry:
// the entity refuses it, is reported and keeps its place; what stays finite moves.
TEST_F(EditCommandTest, ADisplacementPastTheLargestNumberIsRefused)
{
    // The largest double is about 1.8e308, so 1e308 is still finite, but adding another 1e308
    // overflows to infinity.
    const AcDbObjectId far = append(new AcDbLine(AcGePoint3d(1e308, 0, 0), AcGePoint3d(1e308, 10, 0)));
    const AcDbObjectId near = append(new AcDbLine(AcGePoint3d(0, 5, 0), AcGePoint3d(2, 5, 0)));

    script({L"MOVE", L"all", L"", L"0,0", L"1e308,0"});
    EXPECT_NE(transcript().find(L"1 was not able to be moved."), std::wstring::npos);
    expectShape(shapeOf(far), Shape{{AcGePoint3d(1e308, 0, 0), AcGePoint3d(1e308, 10, 0)}, {}});
    // At this size neighbouring doubles are far more than 2 apart, so 2 + 1e308 rounds to 1e308
    // and both ends get the same x.
    expectShape(shapeOf(near), Shape{{AcGePoint3d(1e308, 5, 0), AcGePoint3d(1e308, 5, 0)}, {}});

    // The window takes the far line's start at y = 0 but not its end at y = 10. The near line, now
    // at y = 5, is outside, so the one refusal is the far line's.
    script({L"STRETCH", L"crossing 9e307,-1 1.5e308,1", L"", L"0,0", L"1e308,0"});
    EXPECT_NE(transcript().find(L"1 was not able to be stretched."), std::wstring::npos);
    expectShape(shapeOf(far), Shape{{AcGePoint3d(1e308, 0, 0), AcGePoint3d(1e308, 10, 0)}, {}});
}

TEST_F(EditCommandTest, UsesThePickFirstSetWithoutAsking)
{
    const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    append(new AcDbLine(AcGePoint3d(0, 5, 0), AcGePoint3d(1, 5, 0)));
    // Set before the command starts; the script then holds no answer to a selection prompt.
    SelectionSets::instance().setPickfirst(AcDbObjectIdArray{line});
    script({L"ERASE"});
    EXPECT_TRUE(isErased(line));
    EXPECT_EQ(modelSpace().length(), 1);
    // The erased line must not stay in the pick-first set, where the next command would find it.
    EXPECT_TRUE(SelectionSets::instance().pickfirst().isEmpty());
}
