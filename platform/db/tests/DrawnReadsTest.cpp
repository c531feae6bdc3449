// The graphics a drawing keeps of a module entity are those of what it draws now: they are let go
// when the entity changes, and when an object or a module's value that its drawing read changes
// (undo and redo included); they stay for changes of anything else. A save files them as they are
// kept, captured in this session: graphics a drawing read from its file are captured once, at the
// first save, whatever the file held, unless the entity was drawn whole since and drew what they hold.
#include "CoreTestObjects.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbObjectPointer.h"
#include "db/DatabaseCore.h"
#include "db/AcDbDwgFiler.h"
#include "db/DrawnReads.h"
#include "db/ProxyGraphics.h"
#include "gi/PrimitiveRecorder.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The drawing's value that the labels ask for, as a module keeps it.
std::wstring shownUnit = L"cm";

// An entity of a module class that writes the number of the CoreThing it names (which it files),
// with the unit the drawing's value gives; with `own` set, it reads the thing as what it follows itself.
class ThingLabel : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(ThingLabel);
    AcDbObjectId thing;
    bool own = false;
    static int drawCount;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override
    {
        assertWriteEnabled();
        AcDbHardPointerId read;
        const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
        if (status == Acad::eOk)
            filer->readHardPointerId(&read);
        thing = read;
        return filer->filerStatus();
    }
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override
    {
        assertReadEnabled();
        const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
        if (status == Acad::eOk)
            filer->writeHardPointerId(thing);
        return filer->filerStatus();
    }

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override
    {
        ++drawCount;
        std::wstring text = L"?";
        {
            std::optional<ReadsFollowedByTheEntity> followed;
            if (own)
                followed.emplace();
            AcDbObjectPointer<CoreThing> shown(thing, AcDb::kForRead);
            if (shown.openStatus() == Acad::eOk)
                text = std::to_wstring(shown->value());
        }
        noteDrawnValue(L"unit", shownUnit);
        worldDraw->geometry().text(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.5, 1.0, 0.0,
                                   (text + L" " + shownUnit).c_str());
        return Adesk::kTrue;
    }
};
int ThingLabel::drawCount = 0;

} // namespace

ACRX_DXF_DEFINE_MEMBERS(ThingLabel, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, THINGLABEL,
                        L"\"KOBAR_TESTDBAPP\" drawn reads test entity")

namespace {

class DrawnReadsTest : public CoreFixture {
protected:
    DrawnReadsTest()
    {
        if (acrxFindClass(L"ThingLabel") == nullptr) {
            ThingLabel::rxInit();
            acrxBuildClassHierarchy();
        }
        shownUnit = L"cm";
        ThingLabel::drawCount = 0;
    }

    AcDbObjectId addLabel(AcDbObjectId thing, bool own = false)
    {
        auto* label = new ThingLabel();
        label->thing = thing;
        label->own = own;
        AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(db_->rootObjectId(AcDbDatabase::kModelSpace),
                                                           AcDb::kForWrite);
        AcDbObjectId id;
        EXPECT_EQ(modelSpace->appendAcDbEntity(id, label), Acad::eOk);
        label->close();
        return id;
    }
    // What a save files of it.
    void capture(AcDbObjectId id)
    {
        AcDbEntityPointer entity(id, AcDb::kForRead);
        ASSERT_EQ(entity.openStatus(), Acad::eOk);
        db_->core().proxyGraphics().of(id.stub(), entity.object());
    }
    bool current(AcDbObjectId id) const { return db_->core().proxyGraphics().current(id.stub()); }
    void setValue(AcDbObjectId thing, Adesk::Int32 value)
    {
        AcDbObjectPointer<CoreThing> written(thing, AcDb::kForWrite);
        written->setValue(value);
    }
};

TEST_F(DrawnReadsTest, KeptGraphicsAreLetGoWhenWhatTheEntityReadChangesAndOnlyThen)
{
    const AcDbObjectId thing = addThing(7);
    const AcDbObjectId other = addThing(8);
    const AcDbObjectId label = addLabel(thing);
    const AcDbObjectId ownRows = addLabel(thing, true);
    capture(label);
    capture(ownRows);
    ASSERT_TRUE(current(label));

    setValue(other, 9);
    EXPECT_TRUE(current(label)) << "it did not read the other thing";
    setValue(thing, 10);
    EXPECT_FALSE(current(label));
    EXPECT_TRUE(current(ownRows)) << "it follows the thing itself";

    // Captured again, it reads what it read before: undo of the change lets it go again.
    capture(label);
    ASSERT_TRUE(current(label));
    db_->beginUndoGroup();
    setValue(thing, 11);
    db_->endUndoGroup();
    capture(label);
    ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
    EXPECT_FALSE(current(label)) << "undo put the thing back";

    // An erased thing is read too: bringing it back changes what the label draws.
    capture(label);
    {
        AcDbObjectPointer<CoreThing> erased(thing, AcDb::kForWrite);
        erased->erase();
    }
    EXPECT_FALSE(current(label));
    capture(label);
    {
        AcDbObjectPointer<CoreThing> back(thing, AcDb::kForWrite, true);
        back->erase(false);
    }
    EXPECT_FALSE(current(label));
}

TEST_F(DrawnReadsTest, KeptGraphicsAreLetGoWhenAModulesValueTheEntityAskedForChanges)
{
    const AcDbObjectId label = addLabel(addThing(7));
    capture(label);

    drawnValueChanged(db_.get(), L"other");
    EXPECT_TRUE(current(label));
    drawnValueChanged(db_.get(), L"unit");
    EXPECT_FALSE(current(label));

    // Values read again: only one that is now another counts.
    capture(label);
    ASSERT_TRUE(anyDrawnValues(db_.get()));
    recheckDrawnValues(db_.get(), [](const std::wstring&) { return std::wstring(L"cm"); });
    EXPECT_TRUE(current(label));
    recheckDrawnValues(db_.get(), [](const std::wstring&) { return std::wstring(L"mm"); });
    EXPECT_FALSE(current(label));

    // A module that changed a value without saying so: the next capture that is given another
    // value than the others were lets theirs go.
    const AcDbObjectId second = addLabel(addThing(8));
    capture(label);
    shownUnit = L"m";
    capture(second);
    EXPECT_FALSE(current(label));
    EXPECT_TRUE(current(second));
}

TEST_F(DrawnReadsTest, TheFirstSaveOfADrawingReadCapturesEveryModuleEntityOnceWhateverTheFileHeld)
{
    const AcDbObjectId thing = addThing(7);
    addLabel(thing);
    addLabel(thing);
    const std::vector<Adesk::UInt8> saved = saveBytes(db_.get(), "first.kdw");
    // The file of an earlier session, whose labels drew another unit.
    shownUnit = L"mm";
    std::unique_ptr<AcDbDatabase> reopened = reopen(db_.get(), "first.kdw");
    ThingLabel::drawCount = 0;
    const std::vector<Adesk::UInt8> again = saveBytes(reopened.get(), "again.kdw");
    EXPECT_NE(again, saved);
    EXPECT_EQ(ThingLabel::drawCount, 2);
    EXPECT_EQ(saveBytes(reopened.get(), "next.kdw"), again);
    EXPECT_EQ(ThingLabel::drawCount, 2) << "captured in this session, they stay until they change";
}

// An entity drawn whole for another purpose (the open measures every entity of its space so) confirms
// the graphics its file held where it drew just those, with what that drawing read: the first save
// needs no capture of it. Where it drew otherwise (what it shows changed before), the save captures it.
TEST_F(DrawnReadsTest, AnEntityDrawnWholeAsItsFileHeldIsNotCapturedAgainAtTheFirstSave)
{
    const AcDbObjectId unchanged = addThing(7);
    const AcDbObjectId changed = addThing(8);
    const AcDbObjectId labels[] = {addLabel(unchanged), addLabel(changed)};
    setValue(changed, 9);
    const std::vector<Adesk::UInt8> expected = saveBytes(db_.get(), "expected.kdw");
    setValue(changed, 8);

    std::unique_ptr<AcDbDatabase> reopened = reopen(db_.get(), "first.kdw");
    const auto inReopened = [&](AcDbObjectId id) {
        AcDbObjectId found;
        EXPECT_EQ(reopened->getAcDbObjectId(found, false, id.handle()), Acad::eOk);
        return found;
    };
    const auto writeThing = [&](AcDbObjectId id, Adesk::Int32 value) {
        AcDbObjectPointer<CoreThing> thing(inReopened(id), AcDb::kForWrite);
        thing->setValue(value);
    };
    writeThing(changed, 9);
    for (const AcDbObjectId label : labels) {
        const AcDbObjectId id = inReopened(label);
        AcDbEntityPointer entity(id, AcDb::kForRead);
        ProxyGraphicsCache& cache = reopened->core().proxyGraphics();
        ASSERT_TRUE(cache.awaitsConfirmation(id.stub()));
        PrimitiveRecorder recorder;
        DrawnReads reads;
        {
            const DrawnReadsNoted noted(id.stub(), reads);
            recorder.draw(entity.object());
        }
        cache.confirm(id.stub(), recorder.primitives(), reads);
    }
    ThingLabel::drawCount = 0;
    EXPECT_EQ(saveBytes(reopened.get(), "again.kdw"), expected);
    EXPECT_EQ(ThingLabel::drawCount, 1) << "only the label whose thing changed is drawn";

    writeThing(unchanged, 10);
    saveBytes(reopened.get(), "next.kdw");
    EXPECT_EQ(ThingLabel::drawCount, 2) << "what the whole drawing read is followed";
}

} // namespace
