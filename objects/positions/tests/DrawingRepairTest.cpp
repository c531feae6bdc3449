#include "PositionDrawingFixture.h"

#include "DrawingRepair.h"

#include "db/AcDbObjectPointer.h"

namespace {

using DrawingRepair = PositionDrawing;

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

AcDbObjectIdArray containerList()
{
    AcDbObjectPointer<QZTRPosHerausContainer> container(getHerausContainerId(), AcDb::kForRead);
    return container->getPosHerausArray();
}

TEST_F(DrawingRepair, RefillsTheContainerWithTheShapesOfTheDrawing)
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

TEST_F(DrawingRepair, ErasesShapesTooShortAndGivesTheOthersTheirReactor)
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

} // namespace
