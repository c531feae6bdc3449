// One object after the other gets a new scale: every kind is sized for it, and an object whose
// scale changes leaves its drawing space.
#include "EntityScale.h"

#include "DimensionRecords.h"
#include "DrawSpaceFixtures.h"
#include "DrawSpaceMembership.h"
#include "DrawSpaceRecords.h"
#include "DrawingFixture.h"
#include "QZTRDrawSpace.h"
#include "QZTRPosHeraus.h"
#include "ResbufItems.h"

#include "HandleText.h"

#include "db/AcDbBlockReference.h"
#include "db/AcDbDatabaseReactor.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbRotatedDimension.h"
#include "db/AcDbText.h"
#include "ed/SystemVariables.h"
#include "rx/AcRxClass.h"

#include <gtest/gtest.h>

namespace {

// CVPORT is 1 while paper space itself is active and 2 or more in a model space viewport.
constexpr short kModelSpaceViewport = 2;
constexpr short kPaperSpaceViewport = 1;

// One row of the table below. The members start with mode, unit and scale, whereas getUnitFactor
// takes scale, unit and mode, so the call must name them one by one.
struct UnitFactorCase {
    int scaleMode;
    int unit;
    int scale;
    double blockScale;
    short viewport;
    double expected;
};

class UnitFactor : public ::testing::TestWithParam<UnitFactorCase> {
protected:
    // The system variables are one shared instance, so a paper space case would otherwise carry
    // over into the tests after it.
    void TearDown() override { SystemVariables::instance().setValue(L"CVPORT", kModelSpaceViewport); }
};

TEST_P(UnitFactor, ConvertsTheBlockIntoTheDrawingUnit)
{
    const UnitFactorCase& c = GetParam();
    SystemVariables::instance().setValue(L"CVPORT", c.viewport);
    EXPECT_DOUBLE_EQ(getUnitFactor(c.scale, c.unit, c.scaleMode, c.blockScale), c.expected);
}

// Mode 1 in model space gives scale / unit * blockScale: 50 / 10 * 2.0 = 10. In paper space only
// blockScale remains, 2.0. Modes 2, 3 and 4 give 1, 10 and 1000 divided by the unit, so mode 3 in
// unit 1000 is 0.01 at scale 50 and at 200 alike. Mode 0 returns blockScale.
INSTANTIATE_TEST_SUITE_P(
    EntityScale, UnitFactor,
    ::testing::Values(
        // A symbol follows the scale in model space only.
        UnitFactorCase{1, 10, 50, 2.0, kModelSpaceViewport, 10.0}, UnitFactorCase{1, 1000, 50, 1.0, kModelSpaceViewport, 0.05},
        UnitFactorCase{1, 10, 50, 2.0, kPaperSpaceViewport, 2.0},
        // Millimetres, centimetres and metres into the drawing unit, whatever the scale.
        UnitFactorCase{2, 1, 50, 3.0, kModelSpaceViewport, 1.0}, UnitFactorCase{2, 10, 50, 3.0, kModelSpaceViewport, 0.1},
        UnitFactorCase{2, 1000, 50, 3.0, kModelSpaceViewport, 0.001},
        UnitFactorCase{3, 1000, 50, 3.0, kModelSpaceViewport, 0.01},
        UnitFactorCase{3, 1000, 200, 3.0, kModelSpaceViewport, 0.01}, UnitFactorCase{3, 1, 50, 3.0, kModelSpaceViewport, 10.0},
        UnitFactorCase{4, 10, 50, 3.0, kModelSpaceViewport, 100.0}, UnitFactorCase{4, 1000, 50, 3.0, kPaperSpaceViewport, 1.0},
        // A block kept as inserted.
        UnitFactorCase{0, 10, 50, 3.0, kModelSpaceViewport, 3.0}));

class EntityScale : public DrawingFixture {
protected:
    // The drawing's own classes have to be registered before the hierarchy is built, since casts
    // and isKindOf depend on it.
    static void SetUpTestSuite()
    {
        AcDbPolyline::desc();
        QZTRDrawSpace::rxInit();
        QZTRPosHeraus::rxInit();
        acrxBuildClassHierarchy();
    }

    void SetUp() override
    {
        DrawingFixture::SetUp();
        // A fresh drawing space at scale 50 for each test; entities given another scale are
        // expected to drop out of it.
        space_ = append(newDrawSpace(50, 1));
    }

    // Appended and listed by its drawing space, as the database reactor does.
    AcDbObjectId appendMember(AcDbEntity* entity)
    {
        // The entity goes into the database first, which takes it over and gives it the id that
        // the space lists.
        const AcDbObjectId id = append(entity);
        AcDbObjectPointer<AcDbEntity> opened(id, AcDb::kForRead);
        addToDrawSpace(opened.object());
        return id;
    }

    AcDbObjectIdArray members() const
    {
        AcDbObjectPointer<QZTRDrawSpace> space(space_, AcDb::kForRead);
        return space->getEntities();
    }

    // Asks the entity for its space, while members() asks the space for its entities. The tests
    // check both sides, because a change of scale has to undo both.
    static AcDbObjectId spaceOf(AcDbObjectId id)
    {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        return findDrawSpace(entity.object());
    }

    // The text carries its scale and space in its xdata, written before it is appended so that
    // addToDrawSpace finds them.
    AcDbObjectId appendText(double height, int scale, AcDbObjectId space)
    {
        auto* text = new AcDbText(AcGePoint3d(0, 0, 0), L"A", AcDbObjectId::kNull, height);
        setTextXData(text, scale, 1, space);
        return appendMember(text);
    }

    static double heightOf(AcDbObjectId id)
    {
        AcDbObjectPointer<AcDbText> text(id, AcDb::kForRead);
        return text->height();
    }

    AcDbObjectId space_;
};

TEST_F(EntityScale, TextIsResizedAndLeavesItsSpaceForGood)
{
    const AcDbObjectId text = appendText(2.5, 50, space_);
    ASSERT_EQ(members().length(), 1);

    // From 50 to 100 the height doubles, 2.5 * 100 / 50 = 5.0, and the link is gone on both sides.
    setEntityScale(text, 100);
    EXPECT_DOUBLE_EQ(heightOf(text), 5.0);
    EXPECT_TRUE(spaceOf(text).isNull());
    EXPECT_EQ(members().length(), 0);

    // Back at the space's scale it stays outside.
    setEntityScale(text, 50);
    EXPECT_DOUBLE_EQ(heightOf(text), 2.5);
    EXPECT_TRUE(spaceOf(text).isNull());
    EXPECT_EQ(members().length(), 0);
}

// Setting the scale an object already has must still report a modification but leave its
// membership alone; a different scale then removes that object and no other.
TEST_F(EntityScale, TheSameScaleKeepsTheSpaceButStillModifies)
{
    auto* shape = new QZTRPosHeraus();
    shape->setScale(50);
    shape->setDrawSpace(space_);
    const AcDbObjectId id = appendMember(shape);
    const AcDbObjectId text = appendText(2.5, 50, space_);

    int modified = 0;
    struct Counter : AcDbDatabaseReactor {
        AcDbObjectId watched;
        int* count;
        void objectModified(const AcDbDatabase*, const AcDbObject* object) override
        {
            // Only the shape is counted, so a modification of another object cannot make the test
            // pass.
            if (object->objectId() == watched)
                ++*count;
        }
    } counter;
    counter.watched = id;
    counter.count = &modified;
    db_->addReactor(&counter);
    setEntityScale(id, 50);
    // The counter lives on the stack and has to come off the database before it goes out of scope;
    // this also keeps the later change to 20 out of the count.
    db_->removeReactor(&counter);
    // At least one, as a single call may open and close the object more than once.
    EXPECT_GE(modified, 1);
    EXPECT_EQ(spaceOf(id), space_);
    EXPECT_EQ(members().length(), 2);

    setEntityScale(id, 20);
    {
        AcDbObjectPointer<QZTRPosHeraus> changed(id, AcDb::kForRead);
        EXPECT_EQ(changed->scale(), 20);
        EXPECT_TRUE(changed->drawSpace().isNull());
    }
    // The text, still at 50, is the one member left.
    ASSERT_EQ(members().length(), 1);
    EXPECT_EQ(members()[0], text);
}

// Mode 3 depends on the unit alone: 10 / 1000 = 0.01, although the scale goes from 50 to 100. The
// insertion point must not move, and the record must take the new scale while unit and mode stay.
TEST_F(EntityScale, BlockTakesTheFactorOfItsModeAndUnit)
{
    auto* block = new AcDbBlockReference(AcGePoint3d(5, 5, 0), db_->rootObjectId(AcDbDatabase::kModelSpace));
    // Drawn in centimetres, placed into a drawing in metres.
    setBlockXData(block, 50, 1000, 3, 1.0, space_);
    const AcDbObjectId id = appendMember(block);

    setEntityScale(id, 100);
    AcDbObjectPointer<AcDbBlockReference> scaled(id, AcDb::kForRead);
    EXPECT_DOUBLE_EQ(scaled->scaleFactors().sx, 0.01);
    EXPECT_DOUBLE_EQ(scaled->scaleFactors().sy, 0.01);
    EXPECT_EQ(scaled->position(), AcGePoint3d(5, 5, 0));
    BlockXData data;
    ASSERT_TRUE(readBlockXData(scaled.object(), data));
    EXPECT_EQ(data.scale, 100);
    EXPECT_EQ(data.unit, 1000);
    EXPECT_EQ(data.scaleMode, 3);
    // A handle of "0" stands for no drawing space.
    EXPECT_EQ(data.spaceHandle, L"0");
}

TEST_F(EntityScale, DimensionGivenAnotherScaleNamesNoSpace)
{
    const AcDbObjectId id = appendMember(
        new AcDbRotatedDimension(0.0, AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(50, 20, 0)));
    // A dimension keeps its scale and space in a record of its own. Read back, the scale is item
    // 3, the space's handle item 4 and the real number item 5.
    putDimensionRecord(id, acutBuildList(1, L"Version 2.0", 90, 1, 90, 50, 1, idToHandleString(space_).GetString(), 40,
                                         -1.0, 0));

    // The record already holds 50, so the handle has to survive this call.
    setEntityScale(id, 50);
    EXPECT_EQ(dimensionRecordOf(id).textAt(4, 1), idToHandleString(space_));

    // Another scale replaces 50 by 100 and the handle by "0", and leaves the -1.0 behind them
    // untouched.
    setEntityScale(id, 100);
    const ResbufItems items = dimensionRecordOf(id);
    EXPECT_EQ(items.intAt(3, 90, 0), 100);
    EXPECT_EQ(items.textAt(4, 1), L"0");
    EXPECT_EQ(items.realAt(5, 40, 0.0), -1.0);
}

TEST_F(EntityScale, HostEntitiesWithoutRecordsAreNotScaled)
{
    // Uses append and not appendMember, and writes no xdata, so the text has no recorded scale to
    // be resized from.
    const AcDbObjectId text = append(new AcDbText(AcGePoint3d(0, 0, 0), L"A", AcDbObjectId::kNull, 2.5));
    setEntityScale(text, 100);
    EXPECT_DOUBLE_EQ(heightOf(text), 2.5);
    AcDbObjectPointer<AcDbText> opened(text, AcDb::kForWrite);
    // Called directly, the function answers 1 for such a text and must not attach a record to it
    // either.
    EXPECT_EQ(setTextScale(opened.object(), 100, true), 1);
    EXPECT_EQ(opened->xData(kTextXDataApp), nullptr);
}

} // namespace
