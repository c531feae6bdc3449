// Texts, block references, dimensions and the system's own entities name their drawing space, and
// the drawing space lists them.
#include "DrawSpaceMembership.h"
#include "DrawSpaceFixtures.h"
#include "DrawSpaceRecords.h"
#include "DrawingFixture.h"
#include "QZTRDrawSpace.h"
#include "QZTRPosHeraus.h"
#include "ResbufItems.h"

#include "HandleText.h"

#include "db/AcDbBlockReference.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDatabaseReactor.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbRegAppTable.h"
#include "db/AcDbRotatedDimension.h"
#include "db/AcDbText.h"
#include "db/AcDbXrecord.h"
#include "db/resbuf.h"
#include "ed/SystemVariables.h"
#include "rx/AcRxClass.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives each test one drawing space, scale 50 and unit 10, in space_. A link has two sides that
// the tests check apart: spaceOf asks the entity which space it names, members asks the space what
// it lists. The helpers open an object just for the call, so that the next one can open it for
// writing.
class DrawSpaceMembership : public DrawingFixture {
protected:
    static void SetUpTestSuite()
    {
        // The base class comes first, since QZTRDrawSpace registers beneath it.
        // acrxBuildClassHierarchy has to follow the registrations to link the new classes into the
        // class tree.
        AcDbPolyline::desc();
        QZTRDrawSpace::rxInit();
        QZTRPosHeraus::rxInit();
        acrxBuildClassHierarchy();
    }

    void SetUp() override
    {
        DrawingFixture::SetUp();
        space_ = appendToModelSpace(newDrawSpace(50, 10));
    }

    AcDbObjectId appendToModelSpace(AcDbEntity* entity) { return appendTo(*db_, AcDbDatabase::kModelSpace, entity); }

    // Appends the entity and lets it join its drawing space, as the database reactor does.
    AcDbObjectId appendMember(AcDbEntity* entity)
    {
        const AcDbObjectId id = appendToModelSpace(entity);
        // Joining needs the entity in the drawing first, because the space lists its members by
        // object id.
        AcDbObjectPointer<AcDbEntity> opened(id, AcDb::kForRead);
        addToDrawSpace(opened.object());
        return id;
    }

    void erase(AcDbObjectId id)
    {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        entity->erase();
        // Called while the erased entity is still open: a plain open by id would refuse it from
        // now on.
        removeFromDrawSpace(entity.object());
    }

    // Returned by value, so the caller gets a snapshot that later joins and erasures do not alter.
    AcDbObjectIdArray members() const
    {
        AcDbObjectPointer<QZTRDrawSpace> space(space_, AcDb::kForRead);
        return space->getEntities();
    }

    // The chain starts with the 1001 item naming the application, hence the item numbers from 0 in
    // the tests; null when the entity has no data under that name.
    static resbuf* xdata(AcDbObjectId id, const wchar_t* app)
    {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        return entity->xData(app);
    }

    template <class T> AcDbObjectId spaceOf(AcDbObjectId id) const
    {
        AcDbObjectPointer<T> entity(id, AcDb::kForRead);
        return findDrawSpace(entity.object());
    }

    AcDbObjectId space_;
};

TEST_F(DrawSpaceMembership, TextsJoinThroughTheirRecordAndLeaveWhenErased)
{
    auto* sized = new AcDbText(AcGePoint3d(10, 10, 0), L"A");
    setTextXData(sized, 50, 10, space_);
    const AcDbObjectId text = appendMember(sized);
    ASSERT_EQ(members().length(), 1);
    EXPECT_EQ(members()[0], text);
    const ResbufItems items(xdata(text, kTextXDataApp));
    EXPECT_EQ(items.textAt(0, 1001), CString(kTextXDataApp));
    EXPECT_EQ(items.intAt(1, 1071, 0), 50);
    EXPECT_EQ(items.intAt(2, 1071, 0), 10);
    EXPECT_EQ(items.textAt(3, 1000), idToHandleString(space_));

    // ITEXT lists its text itself; erasing the text takes it out all the same.
    runCommand(L"ITEXT");
    // While ITEXT runs, appendMember leaves the list alone although the record names the space, so
    // the count stays at 1 until addEntity plays the command's part.
    auto* typed = new AcDbText(AcGePoint3d(20, 10, 0), L"B");
    setTextXData(typed, 50, 10, space_);
    const AcDbObjectId typedId = appendMember(typed);
    EXPECT_EQ(members().length(), 1);
    {
        AcDbObjectPointer<QZTRDrawSpace> space(space_, AcDb::kForWrite);
        space->addEntity(typedId);
    }
    runCommand(L"ERASE");
    erase(typedId);
    erase(text);
    EXPECT_EQ(members().length(), 0);
}

// The property palette writes the scale items alone: such a text names no drawing space until it
// is linked, which adds the handle.
TEST_F(DrawSpaceMembership, TextWithScaleItemsOnlyNamesNoSpaceUntilLinked)
{
    // Extended data can be attached only under a registered application name.
    acdbRegApp(kTextXDataApp);
    auto* text = new AcDbText(AcGePoint3d(10, 10, 0), L"A");
    resbuf* scaleOnly = acutBuildList(1001, kTextXDataApp, 1071, 100, 1071, 1, 0);
    text->setXData(scaleOnly);
    acutRelRb(scaleOnly);
    const AcDbObjectId id = appendMember(text);
    EXPECT_TRUE(spaceOf<AcDbText>(id).isNull());
    EXPECT_EQ(members().length(), 0);

    setEntityDrawSpace(id, space_);
    EXPECT_EQ(spaceOf<AcDbText>(id), space_);
    const ResbufItems items(xdata(id, kTextXDataApp));
    // The text keeps its own scale 100 and unit 1; the space's 50 and 10 are not copied.
    // Dimensions differ: their record takes over the space's values.
    EXPECT_EQ(items.intAt(1, 1071, 0), 100);
    EXPECT_EQ(items.intAt(2, 1071, 0), 1);
    // Linking changes no member list.
    EXPECT_EQ(members().length(), 0);

    // A text without the record stays unlinked.
    const AcDbObjectId plain = appendMember(new AcDbText(AcGePoint3d(0, 0, 0), L"C"));
    // The handle is added to an existing record only; no record is created to hold it.
    setEntityDrawSpace(plain, space_);
    EXPECT_EQ(xdata(plain, kTextXDataApp), nullptr);
}

TEST_F(DrawSpaceMembership, UnlinkingABlockKeepsItsScaleModeAndBlockScale)
{
    auto* block = new AcDbBlockReference(AcGePoint3d(5, 5, 0), db_->rootObjectId(AcDbDatabase::kModelSpace));
    // A symbol drawn at paper size (mode 1).
    setBlockXData(block, 50, 10, 1, 2.5, space_);
    const AcDbObjectId id = appendMember(block);
    EXPECT_EQ(spaceOf<AcDbBlockReference>(id), space_);
    ASSERT_EQ(members().length(), 1);

    setEntityDrawSpace(id, AcDbObjectId::kNull);
    EXPECT_TRUE(spaceOf<AcDbBlockReference>(id).isNull());
    // The stored order differs from the arguments of setBlockXData: scale mode, block scale,
    // scale, unit, handle. Unlinking sets the handle to 0 instead of dropping it, so the items
    // keep their places.
    const ResbufItems items(xdata(id, kBlockXDataApp));
    EXPECT_EQ(items.intAt(1, 1071, 0), 1);
    EXPECT_EQ(items.realAt(2, 1040, 0.0), 2.5);
    EXPECT_EQ(items.intAt(3, 1071, 0), 50);
    EXPECT_EQ(items.intAt(4, 1071, 0), 10);
    EXPECT_EQ(items.textAt(5, 1000), L"0");
}

TEST_F(DrawSpaceMembership, OwnEntitiesAreFoundThroughTheirField)
{
    auto* shape = new QZTRPosHeraus();
    shape->setDrawSpace(space_);
    const AcDbObjectId id = appendMember(shape);
    EXPECT_EQ(spaceOf<QZTRPosHeraus>(id), space_);
    ASSERT_EQ(members().length(), 1);

    const AcDbObjectId other = appendToModelSpace(newDrawSpace(20, 1));
    setEntityDrawSpace(id, other);
    EXPECT_EQ(spaceOf<QZTRPosHeraus>(id), other);
    // Drawing spaces themselves belong to none.
    EXPECT_TRUE(spaceOf<QZTRDrawSpace>(other).isNull());
}

// Counts the modifications of one object.
class ModificationCounter : public AcDbDatabaseReactor {
public:
    explicit ModificationCounter(AcDbObjectId watched) : watched_(watched) {}
    void objectModified(const AcDbDatabase*, const AcDbObject* object) override
    {
        if (object->objectId() == watched_)
            ++count;
    }
    int count = 0;

private:
    AcDbObjectId watched_;
};

class DimensionMembership : public DrawSpaceMembership {
protected:
    // The dimension has no record yet and so names no space when it is appended; the tests that
    // need a link write the record afterwards.
    AcDbObjectId appendDimension()
    {
        return appendMember(
            new AcDbRotatedDimension(0.0, AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(50, 20, 0)));
    }

    // Opening for reading is enough, as the link is kept in the record in the extension
    // dictionary, which is an object of its own.
    void setSpace(AcDbObjectId dimensionId, AcDbObjectId spaceId)
    {
        AcDbObjectPointer<AcDbRotatedDimension> dimension(dimensionId, AcDb::kForRead);
        setDimensionDrawSpace(dimension.object(), spaceId);
    }
};

TEST_F(DimensionMembership, RecordNamesTheSpaceAndFollowsALink)
{
    const AcDbObjectId other = appendToModelSpace(newDrawSpace(20, 1));
    const AcDbObjectId id = appendDimension();
    // Items count from 1: version, unit, scale, handle of the space, then values that linking must
    // leave alone.
    putDimensionRecord(id, acutBuildList(1, L"Version 2.0", 90, 10, 90, 50, 1, idToHandleString(space_).GetString(), 40,
                                         -1.0, 90, -1, 0));
    EXPECT_EQ(spaceOf<AcDbRotatedDimension>(id), space_);

    setSpace(id, other);
    const ResbufItems items = dimensionRecordOf(id);
    // Unit and scale now come from the other space, 1 and 20 in place of 10 and 50.
    EXPECT_EQ(items.intAt(2, 90, 0), 1);
    EXPECT_EQ(items.intAt(3, 90, 0), 20);
    EXPECT_EQ(items.textAt(4, 1), idToHandleString(other));
    EXPECT_EQ(items.realAt(5, 40, 0.0), -1.0);
    EXPECT_EQ(spaceOf<AcDbRotatedDimension>(id), other);
}

TEST_F(DimensionMembership, RecordWithoutHandleGetsNone)
{
    const AcDbObjectId id = appendDimension();
    putDimensionRecord(id, acutBuildList(1, L"Version 2.0", 90, 10, 90, 50, 40, -1.0, 0));
    EXPECT_TRUE(spaceOf<AcDbRotatedDimension>(id).isNull());
    setSpace(id, space_);
    const ResbufItems items = dimensionRecordOf(id);
    EXPECT_EQ(items.intAt(3, 90, 0), 50);
    // The real number is still item 4: linking fills in a handle where one exists and does not
    // insert one, so the dimension stays unlinked.
    EXPECT_EQ(items.realAt(4, 40, 0.0), -1.0);
    EXPECT_TRUE(spaceOf<AcDbRotatedDimension>(id).isNull());
}

TEST_F(DimensionMembership, WithoutRecordOrSpaceNothingChanges)
{
    const AcDbObjectId id = appendDimension();
    setSpace(id, space_);
    EXPECT_EQ(dimensionRecordOf(id).size(), 0);
    EXPECT_TRUE(spaceOf<AcDbRotatedDimension>(id).isNull());

}

// Unlinked, the record names no space and keeps its scale values; the dimension is modified, so
// that it is adapted again.
TEST_F(DimensionMembership, UnlinkingNamesNoSpaceAndKeepsTheScale)
{
    const AcDbObjectId id = appendDimension();
    putDimensionRecord(id,
                       acutBuildList(1, L"Version 2.0", 90, 10, 90, 50, 1, idToHandleString(space_).GetString(), 0));
    ModificationCounter counter(id);
    db_->addReactor(&counter);
    setEntityDrawSpace(id, AcDbObjectId::kNull);
    // The database holds a bare pointer to the counter, so it must be removed before the counter
    // goes out of scope.
    db_->removeReactor(&counter);
    // The dimension itself has to report the change, although the link is stored in the record: a
    // reactor watching the dimension would not hear of a change to the record alone.
    EXPECT_EQ(counter.count, 1);
    EXPECT_TRUE(spaceOf<AcDbRotatedDimension>(id).isNull());
    const ResbufItems items = dimensionRecordOf(id);
    EXPECT_EQ(items.intAt(2, 90, 0), 10);
    EXPECT_EQ(items.intAt(3, 90, 0), 50);
    EXPECT_EQ(items.textAt(4, 1), idToHandleString(AcDbObjectId::kNull));
}

} // namespace
