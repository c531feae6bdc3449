#include "PositionDrawingFixture.h"

#include "PositionLinksRepair.h"

#include "db/AcDbObjectPointer.h"

#include <vector>

namespace {

using PositionLinksRepair = PositionDrawing;

// A shape of the given number of vertices in model space, with or without its link reactor.
AcDbObjectId appendShape(unsigned int vertices, bool withReactor)
{
    auto* shape = new QZTRPosHeraus();
    for (unsigned int i = 0; i < vertices; ++i)
        shape->addVertexAt(i, AcGePoint2d(100.0 * i, 0.0));
    AcDbObjectId id;
    EXPECT_TRUE(appendToModelSpace(id, shape, false));
    if (withReactor) {
        EXPECT_TRUE(shape->addNewReactor());
    }
    shape->close();
    return id;
}

AcDbObjectId appendPlacedBar(AcDbObjectId shapeId)
{
    auto* placed = new QZTRPosVerlegt();
    placed->setPosHeraus(shapeId);
    AcDbObjectId id;
    EXPECT_TRUE(appendToModelSpace(id, placed, true));
    return id;
}

AcDbObjectIdArray containerList()
{
    AcDbObjectPointer<QZTRPosHerausContainer> container(getHerausContainerId(), AcDb::kForRead);
    return container->getPosHerausArray();
}

TEST_F(PositionLinksRepair, RefillsTheContainerWithTheShapesOfTheDrawing)
{
    const AcDbObjectId listed = appendShape(7, true);
    const AcDbObjectId unlisted = appendShape(6, true);
    const AcDbObjectId foreign = appendLine();
    const AcDbObjectId erased = appendShape(6, true);
    for (AcDbObjectId id : {foreign, erased, listed})
        appendToHerausContainer(id);
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(erased, AcDb::kForWrite);
        ASSERT_EQ(shape->erase(), Acad::eOk);
        // Its reactor took it out; the damaged list still holds it.
        appendToHerausContainer(erased);
    }
    // The shape that was not listed is the one correction.
    EXPECT_EQ(rebuildReactors(), 1);
    EXPECT_EQ(containerList(), AcDbObjectIdArray({listed, unlisted}));
    EXPECT_EQ(rebuildReactors(), 0);
}

TEST_F(PositionLinksRepair, ErasesShapesTooShortAndGivesTheOthersTheirReactor)
{
    const AcDbObjectId tooShort = appendShape(5, true);
    const AcDbObjectId bare = appendShape(6, false);
    appendToHerausContainer(bare);
    EXPECT_EQ(rebuildReactors(), 1);
    EXPECT_TRUE(isErased(tooShort));
    AcDbObjectPointer<QZTRPosHeraus> shape(bare, AcDb::kForRead);
    EXPECT_FALSE(shape->getReactorId().isNull());
    shape.close();
    EXPECT_EQ(containerList(), AcDbObjectIdArray({bare}));
    EXPECT_EQ(rebuildReactors(), 0);
}

// A shape that lost the link to its reactor gets that reactor back, with its lists.
TEST_F(PositionLinksRepair, RelinksAShapeToTheReactorItKeeps)
{
    const AcDbObjectId shapeId = appendShape(6, true);
    const AcDbObjectId placed = appendPlacedBar(shapeId);
    appendToHerausContainer(shapeId);
    AcDbObjectId reactorId;
    {
        AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForWrite);
        reactorId = shape->getReactorId();
        AcDbObjectPointer<QZTRPosHerausReact>(reactorId, AcDb::kForWrite)->addPosVerlegt(placed);
        ASSERT_EQ(shape->removePersistentReactor(reactorId), Acad::eOk);
        EXPECT_FALSE(shape->addNewReactor());
    }
    EXPECT_EQ(rebuildReactors(), 1);
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
    EXPECT_EQ(shape->getReactorId(), reactorId);
    EXPECT_EQ(AcDbObjectPointer<QZTRPosHerausReact>(reactorId, AcDb::kForRead)->getPosVerlegtAt(0), placed);
}

AcDbObjectIdArray placedListOf(AcDbObjectId shapeId)
{
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
    AcDbObjectPointer<QZTRPosHerausReact> reactor(shape->getReactorId(), AcDb::kForRead);
    AcDbObjectIdArray placed;
    for (int i = 0; i < static_cast<int>(reactor->countPosVerlegt()); ++i)
        placed.append(reactor->getPosVerlegtAt(i));
    return placed;
}

void listPlaced(AcDbObjectId shapeId, std::initializer_list<AcDbObjectId> placed)
{
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
    AcDbObjectPointer<QZTRPosHerausReact> reactor(shape->getReactorId(), AcDb::kForWrite);
    for (AcDbObjectId id : placed)
        reactor->addPosVerlegt(id);
}

// A placed bar keeps the shape it names and is listed by that shape's reactor alone; one that
// names none takes the shape that lists it; what is no placed bar leaves the list.
TEST_F(PositionLinksRepair, ListsEachPlacedBarWithItsOwnShape)
{
    const AcDbObjectId first = appendShape(6, true), second = appendShape(6, true);
    const AcDbObjectId misplaced = appendPlacedBar(first);
    const AcDbObjectId unlisted = appendPlacedBar(second);
    const AcDbObjectId orphan = appendPlacedBar(AcDbObjectId::kNull);
    const AcDbObjectId notPlaced = appendLine();
    for (AcDbObjectId shape : {first, second})
        appendToHerausContainer(shape);
    listPlaced(second, {misplaced, orphan, notPlaced});
    // The misplaced bar added to its shape and taken from the other, the unlisted one added, the
    // orphan given its shape, the line dropped.
    EXPECT_EQ(rebuildReactors(), 5);
    EXPECT_EQ(placedListOf(first), AcDbObjectIdArray({misplaced}));
    EXPECT_EQ(placedListOf(second), AcDbObjectIdArray({orphan, unlisted}));
    EXPECT_EQ(AcDbObjectPointer<QZTRPosVerlegt>(misplaced, AcDb::kForRead)->posHeraus(), first);
    EXPECT_EQ(AcDbObjectPointer<QZTRPosVerlegt>(orphan, AcDb::kForRead)->posHeraus(), second);
    EXPECT_EQ(rebuildReactors(), 0);
}

// Special shapes are linked and listed as bar shapes are, and so are their placements.
TEST_F(PositionLinksRepair, ListsSpecialShapesAndTheirPlacements)
{
    AcDbObjectId first, second;
    for (AcDbObjectId* shapeId : {&first, &second}) {
        auto* shape = new QZTRDivHeraus();
        ASSERT_TRUE(appendToModelSpace(*shapeId, shape, true));
    }
    AcDbObjectPointer<QZTRDivHeraus>(first, AcDb::kForWrite)->addNewReactor();
    AcDbObjectId placedId;
    {
        auto* placed = new QZTRDivVerlegt();
        placed->setDivHeraus(first);
        ASSERT_TRUE(appendToModelSpace(placedId, placed, true));
    }
    // Neither shape is in the container, the second has no reactor, the placement is unlisted.
    EXPECT_EQ(rebuildReactors(), 4);
    EXPECT_EQ(containerList(), AcDbObjectIdArray({first, second}));
    AcDbObjectPointer<QZTRDivHeraus> shape(first, AcDb::kForRead);
    EXPECT_EQ(AcDbObjectPointer<QZTRDivHerausReact>(shape->getReactorId(), AcDb::kForRead)->getDivVerlegt(),
              AcDbObjectIdArray({placedId}));
    shape.close();
    EXPECT_FALSE(AcDbObjectPointer<QZTRDivHeraus>(second, AcDb::kForRead)->getReactorId().isNull());
    EXPECT_EQ(rebuildReactors(), 0);
}

// The labels of the segments, by index, as the shape lists them.
std::vector<int> labelIndices(AcDbObjectId shapeId)
{
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
    std::vector<int> indices;
    for (const AcDbObjectId& labelId : shape->getPosLaengeIds()) {
        AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForRead);
        EXPECT_EQ(label->posHeraus(), shapeId);
        indices.push_back(label->index());
    }
    return indices;
}

// Labels for the listed segment indices.
void addLabels(AcDbObjectId shapeId, std::initializer_list<int> indices)
{
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForWrite);
    for (int index : indices)
        shape->addPosLaenge(shape->newPosLaenge(index));
}

TEST_F(PositionLinksRepair, GivesEachSegmentWithoutALabelItsLabel)
{
    const AcDbObjectId shortOfLabels = appendShape(8, true);
    addLabels(shortOfLabels, {0, 1, 2, 3, 4});
    // As many labels as segments: the list is taken as it is.
    const AcDbObjectId fullList = appendShape(8, true);
    addLabels(fullList, {0, 1, 2, 2, 4, 5, 6});
    rebuildReactors();
    EXPECT_EQ(labelIndices(shortOfLabels), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(labelIndices(fullList), (std::vector<int>{0, 1, 2, 2, 4, 5, 6}));
}

} // namespace
