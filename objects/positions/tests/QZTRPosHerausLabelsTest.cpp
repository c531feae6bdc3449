// The bar shape's work through its segment labels: totals, variable lengths, letters, schedule
// texts, and keeping the labels on the shape.
#include "ModifiedCounter.h"
#include "ShapeDrawingFixture.h"

#include "SegmentLengthTypes.h"

#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePlane.h"

namespace {

// Two legs of 1000 and 500. The built shape has two more vertices at each end, so these three
// points become vertices 2 to 4 of seven, and the legs are segments 2 and 3 of six.
const std::vector<BarVertex> kLBar = {{0, 0}, {1000, 0}, {1000, 500}};

class PosHerausLabels : public ShapeDrawingTest {
protected:
    // Gives a label a length that runs from start to end. The bundle value 25 is written either
    // way, so two calls with the same lengths differ in the bundle flag alone.
    static void makeVariable(AcDbObjectId labelId, double start, double end, bool bundle = false)
    {
        editLabel(labelId, [&](QZTRPosLaenge& label) {
            label.setLenType(1);
            label.setStartLength(start);
            label.setEndLength(end);
            label.setIsBundle(bundle ? 1 : 0);
            label.setBundle(25);
        });
    }

    // Opens the label on each call, so the side is read as it stands after the last change.
    static int sideOf(AcDbObjectId labelId)
    {
        AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForRead);
        return label->textSide();
    }
};

// Label k must describe segment k, which is why the other tests can address a segment by its
// label's position.
TEST_F(PosHerausLabels, CreatesOneLabelPerSegment)
{
    const AcDbObjectId shapeId = appendShape(kLBar);
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
    ASSERT_EQ(shape->countPosLaenge(), 6);
    for (int k = 0; k < 6; ++k) {
        AcDbObjectPointer<QZTRPosLaenge> label(shape->getPosLaengeIdAt(k), AcDb::kForRead);
        ASSERT_EQ(label.openStatus(), Acad::eOk);
        EXPECT_EQ(label->index(), k);
        EXPECT_EQ(label->lenType(), kLenTypeFixed);
        EXPECT_EQ(label->posHeraus(), shapeId);
        // The side is asked for in three ways, from the label and from the shape by index and by
        // position, and they must agree.
        EXPECT_EQ(label->textSide(), shape->getSideOnIndex(k));
        EXPECT_EQ(shape->getSideAtIndex(k), label->textSide());
    }
    // Seven vertices make six segments, so 5 is the last index with a label and 6 is one too far.
    EXPECT_TRUE(shape->hasLaengeOnIndex(5));
    EXPECT_FALSE(shape->hasLaengeOnIndex(6));

    // Labels belong to a shape in a drawing.
    QZTRPosHeraus loose;
    buildShape(loose, kLBar);
    EXPECT_EQ(loose.createPosLaengen(), Acad::eNotInDatabase);
    EXPECT_EQ(loose.countPosLaenge(), 0);
}

// The total is 1000 + 500 = 1500, and with no variable segment the start and end lengths equal it.
// The texts show a tenth of the length: 1000 becomes 100 and 500 becomes 50. The two segments
// before the first leg carry no text.
TEST_F(PosHerausLabels, LBarOfTheWorkedExample)
{
    const AcDbObjectId shapeId = appendShape(kLBar);
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
    EXPECT_EQ(shape->getLength(), 1500);
    EXPECT_EQ(shape->getStartLength(), 1500);
    EXPECT_EQ(shape->getEndLength(), 1500);
    EXPECT_EQ(shape->getTotalDelta(), 0);
    EXPECT_FALSE(shape->hasDelta());
    EXPECT_EQ(shape->getBiegeTextAt(2), L"100");
    EXPECT_EQ(shape->getBiegeTextAt(3), L"50");
    EXPECT_EQ(shape->getBiegeTextAt(0), L"");
    EXPECT_EQ(shape->getBiegeTextAt(1), L"");
}

// The short leg stays at 500 while the long one runs from 1000 to 1400. The shape therefore runs
// from 500 + 1000 = 1500 to 500 + 1400 = 1900, a range of 400 with a mean of 1700.
TEST_F(PosHerausLabels, VariableSegmentCountsWithItsRange)
{
    const AcDbObjectId shapeId = appendShape(kLBar);
    const AcDbObjectId variableId = labelAt(shapeId, 2);
    makeVariable(variableId, 1000, 1400);
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
        EXPECT_EQ(shape->getCountDelta(), 1);
        EXPECT_TRUE(shape->hasDelta());
        EXPECT_EQ(shape->getTotalDelta(), 400);
        EXPECT_EQ(shape->getStartLength(), 1500);
        EXPECT_EQ(shape->getEndLength(), 1900);
        // Without bars the mean of start and end.
        EXPECT_EQ(shape->getLength(), 1700);
        // Starts at a value that no sum of lengths can give, so the 500 below must have been
        // written by the call.
        int fixedSum = -1;
        const AcDbObjectIdArray variables = shape->getDetaLengthIds(fixedSum);
        ASSERT_EQ(variables.length(), 1);
        EXPECT_EQ(variables[0], variableId);
        EXPECT_EQ(fixedSum, 500);
        // A variable segment shows a letter in place of its length, as one number could not stand
        // for the range.
        EXPECT_EQ(shape->getBiegeTextAt(2), L"A");
        EXPECT_FALSE(shape->hasBundle());
        EXPECT_TRUE(shape->getBundleId().isNull());
        EXPECT_EQ(shape->deltaType(), 0);
        // No placed bars: no pieces, no bars to list.
        EXPECT_EQ(shape->getPieces(), 0);
        EXPECT_TRUE(shape->getDeltaPieces().isEmpty());
        EXPECT_TRUE(shape->getDeltaLengths().isEmpty());
        EXPECT_TRUE(shape->getBundleArray().isEmpty());
    }

    // Cut in bundles, the position lists its bars by letter.
    makeVariable(variableId, 1000, 1400, true);
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
    EXPECT_TRUE(shape->hasBundle());
    EXPECT_EQ(shape->getBundleId(), variableId);
    EXPECT_EQ(shape->deltaType(), 1);
}

// Letters count the variable segments and not the positions: the segment at position 4 is the
// second variable one and gets B, although a fixed segment lies between it and the first.
TEST_F(PosHerausLabels, VariableSegmentsAreLetteredInOrder)
{
    // Six bar segments: labels 2 to 7.
    const AcDbObjectId shapeId =
        appendShape({{0, 0}, {100, 0}, {100, 100}, {200, 100}, {200, 0}, {300, 0}, {300, 100}});
    for (int position : {2, 4, 7})
        makeVariable(labelAt(shapeId, position), 100, 200);
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
    EXPECT_EQ(shape->getDeltaString(2), L"A");
    EXPECT_EQ(shape->getDeltaString(4), L"B");
    EXPECT_EQ(shape->getDeltaString(7), L"C");
    EXPECT_EQ(shape->getBiegeTextAt(7), L"C");
    EXPECT_EQ(shape->getCountDelta(), 3);
}

TEST_F(PosHerausLabels, ArcAndCircleSchedulesTexts)
{
    // A bulge of 1 makes a half circle over the chord of 1000, so the radius is 500 and the arc
    // length is pi times 500, about 1571. In tenths that gives 157 with a radius of 50.
    const AcDbObjectId shapeId = appendShape({{0, 0, 1.0}, {1000, 0}});
    editLabel(labelAt(shapeId, 0), [](QZTRPosLaenge& label) {
        label.setLenType(kLenTypeCircleOverlap);
        label.setStartLength(405);
    });
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
    EXPECT_EQ(shape->getBiegeTextAt(2), L"157 Ra50");
    // 405 is 40.5 in tenths and shows as 40, not 41.
    EXPECT_EQ(shape->getBiegeTextAt(0), L"\u00FC 40");
}

// The two hooks are given opposite directions and then both are turned, so each label has to
// change from one side to the other. A side that was merely fixed would pass one half of the test
// and fail the other.
TEST_F(PosHerausLabels, TurningAHookTakesItsTextToTheOtherSide)
{
    const AcDbObjectId shapeId = appendShape(kLBar);
    const AcDbObjectId first = labelAt(shapeId, 0), last = labelAt(shapeId, 5);
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForWrite);
        shape->setFirstDir(1);
        shape->setSecondDir(-1);
    }
    EXPECT_EQ(sideOf(first), 0);
    EXPECT_EQ(sideOf(last), 1);
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForWrite);
        shape->setFirstDir(-1);
        shape->setSecondDir(1);
        EXPECT_EQ(shape->firstDir(), -1);
    }
    EXPECT_EQ(sideOf(first), 1);
    EXPECT_EQ(sideOf(last), 0);
}

TEST_F(PosHerausLabels, LabelsFollowTheShape)
{
    const AcDbObjectId shapeId = appendShape(kLBar);
    // The positions are those of the legs: 2 is the long one along x, 3 the short one along y.
    const AcDbObjectId shortLeg = labelAt(shapeId, 3), longLeg = labelAt(shapeId, 2);
    // The point (200, 0) lies away from the leg's middle at (500, 0), so a recalculation that
    // moved this text would show.
    editLabel(longLeg, [](QZTRPosLaenge& label) {
        label.setOnOrigin(0);
        label.setBasePoint(AcGePoint3d(200, 0, 0));
    });
    {
        // The short leg grows to 800; the long leg's text, placed by the user, stays where it is.
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForWrite);
        // Vertices 4 to 6 share the end point of the short leg. They have to move together, or the
        // segments behind the leg would get a length of their own.
        for (unsigned int vertex = 4; vertex <= 6; ++vertex)
            shape->setPointAt(vertex, AcGePoint2d(1000, 800));
        shape->calculatePosLaenge();
    }
    // Halfway up the leg that now reaches from 0 to 800.
    EXPECT_EQ(basePointOf(shortLeg), AcGePoint3d(1000, 400, 0));
    EXPECT_EQ(basePointOf(longLeg), AcGePoint3d(200, 0, 0));

    // Mirrored about the y axis: the straight legs' texts change sides.
    AcGeMatrix3d mirror;
    // The plane passes through the origin with its normal along x, so x changes its sign and y
    // stays.
    mirror.setToMirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis));
    // Read before the mirroring, because the check below is for a change of side and not for a
    // certain side.
    const int sideBefore = sideOf(shortLeg);
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForWrite);
        ASSERT_EQ(shape->transformBy(mirror), Acad::eOk);
    }
    EXPECT_EQ(basePointOf(shortLeg), AcGePoint3d(-1000, 400, 0));
    // The text placed by hand keeps its place relative to the shape: it is mirrored with it, from
    // 200 to -200.
    EXPECT_EQ(basePointOf(longLeg), AcGePoint3d(-200, 0, 0));
    EXPECT_EQ(sideOf(shortLeg), sideBefore == 0 ? 1 : 0);

    // The host's drag copy moves copies of the labels, never the labels themselves.
    AcGeMatrix3d shift;
    shift.setToTranslation(AcGeVector3d(0, 300, 0));
    // The clone is not added to the drawing, so the test owns it and must delete it.
    std::unique_ptr<QZTRPosHeraus> dragged;
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
        dragged.reset(QZTRPosHeraus::cast(shape->clone()));
    }
    ASSERT_NE(dragged, nullptr);
    dragged->transformPosLaenge(shift);
    // Had the shift reached the drawing's own label, its y would be 700 instead of 400.
    EXPECT_EQ(basePointOf(shortLeg), AcGePoint3d(-1000, 400, 0));
}

// Every label is watched, not just the expected ones, and the whole map is compared: a label
// changed needlessly adds an entry, and one changed twice has a count of 2.
TEST_F(PosHerausLabels, MarksTheLabelsThatShowVariableOrRunningLengthsChanged)
{
    const AcDbObjectId shapeId = appendShape(kLBar);
    // Segment 3 becomes the variable one, which leaves segment 2 as the fixed leg.
    makeVariable(labelAt(shapeId, 3), 400, 600);
    ModifiedCounter counter;
    AcDbObjectIdArray labels;
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
        labels = shape->getPosLaengeIds();
    }
    for (int k = 0; k < labels.length(); ++k) {
        AcDbObjectPointer<QZTRPosLaenge> label(labels[k], AcDb::kForRead);
        label->addReactor(&counter);
    }
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
        shape->updateDeltaLaenge();
    }
    EXPECT_EQ(counter.changes, (std::map<AcDbObjectId, int>{{labels[3], 1}}));
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
        shape->updateLfmLaenge();
    }
    // The counter is not reset between the calls. The second call therefore adds the label of
    // segment 2, while the count for segment 3 stays at 1.
    EXPECT_EQ(counter.changes, (std::map<AcDbObjectId, int>{{labels[2], 1}, {labels[3], 1}}));
    // The labels live on in the drawing while the counter is a local variable, so it has to be
    // detached from each of them before it is destroyed.
    for (int k = 0; k < labels.length(); ++k) {
        AcDbObjectPointer<QZTRPosLaenge> label(labels[k], AcDb::kForRead);
        label->removeReactor(&counter);
    }
}

} // namespace
