// Where a drawing stands as its undo history knows it: a group that left nothing behind moves no
// step, U and REDO move back and forth through the steps, and a change that no kept group holds is
// counted, so that two equal standings are the same drawing.
#include "CoreTestObjects.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbObjectReactor.h"
#include "db/AcDbXrecord.h"
#include "db/DatabaseCore.h"

#include <functional>

namespace {

class UndoStandingTest : public CoreFixture {
protected:
    UndoHistory::Standing standing() const { return db_->core().undo().standing(); }

    // The work inside a group, as the command runner opens one around a command.
    void asACommand(const std::function<void()>& work)
    {
        db_->beginUndoGroup();
        work();
        db_->endUndoGroup();
    }
    void undoCommand()
    {
        asACommand([&] { ASSERT_EQ(db_->undoLastGroup(), Acad::eOk); });
    }
    void redoCommand()
    {
        asACommand([&] { ASSERT_EQ(db_->redoLastGroup(), Acad::eOk); });
    }

    void setValue(AcDbObjectId id, Adesk::Int32 value)
    {
        AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
        thing->setValue(value);
    }
    void setPropertiesOf(AcDbObjectId id, const std::function<void(AcDbEntity&)>& set)
    {
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForWrite);
        set(*entity.object());
    }
    void erase(AcDbObjectId id, bool erasing = true)
    {
        AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite, true);
        ASSERT_EQ(object->erase(erasing), Acad::eOk);
    }
    // A new entry of the named-object dictionary under the key; its id.
    AcDbObjectId addEntry(const wchar_t* key)
    {
        AcDbObjectPointer<AcDbDictionary> named(db_->namedObjectsDictionaryId(), AcDb::kForWrite);
        AcDbObjectId id;
        auto* record = new AcDbXrecord();
        EXPECT_EQ(named->setAt(key, record, id), Acad::eOk);
        record->close();
        return id;
    }
};

// Writes another object otherwise whenever it hears that its object changed: what it writes
// beside a walk of the history leaves the drawing other than the walk alone would, which no group
// holds.
class FollowingReactor : public AcDbObjectReactor {
public:
    explicit FollowingReactor(AcDbObjectId follower) : follower_(follower) {}
    void modified(const AcDbObject*) override
    {
        AcDbObjectPointer<CoreThing> follower(follower_, AcDb::kForWrite);
        follower->setValue(follower->value() + 1);
    }

private:
    AcDbObjectId follower_;
};

// Keeps what it is given in step with its object whenever it hears that the object changed, in a
// command and while the history is walked.
class KeepingInStep : public AcDbObjectReactor {
public:
    explicit KeepingInStep(std::function<void(const CoreThing&)> keep) : keep_(std::move(keep)) {}
    void modified(const AcDbObject* object) override
    {
        if (const CoreThing* thing = CoreThing::cast(object))
            keep_(*thing);
    }

private:
    std::function<void(const CoreThing&)> keep_;
};

TEST_F(UndoStandingTest, AGroupMovesTheStepOnlyWhenItLeftTheDrawingOtherThanItFoundIt)
{
    const AcDbObjectId thing = addThing(1);
    const AcDbObjectId other = addThing(2);
    const AcDbObjectId line = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    // What MATCHPROP sets of an entity whose properties match its source's.
    const auto sameProperties = [](AcDbEntity& entity) {
        entity.setLayer(entity.layerId());
        entity.setColor(entity.color());
        entity.setLinetype(entity.linetypeId());
        entity.setLinetypeScale(entity.linetypeScale());
        entity.setLineWeight(entity.lineWeight());
        entity.setVisibility(entity.visibility());
    };
    const struct {
        const char* name;
        std::function<void()> work;
        bool changes;
    } cases[] = {
        {"nothing", [] {}, false},
        {"a value written back the same", [&] { setValue(thing, 1); }, false},
        {"a value changed and changed back",
         [&] {
             setValue(thing, 5);
             setValue(thing, 1);
         },
         false},
        {"a line made and dropped in model space", [&] { erase(addLine(AcGePoint3d(0, 5, 0), AcGePoint3d(1, 5, 0))); },
         false},
        {"a dictionary entry made and dropped", [&] { erase(addEntry(L"HELPER")); }, false},
        {"an erase taken back",
         [&] {
             erase(line);
             erase(line, false);
         },
         false},
        {"a header variable set and set back",
         [&] {
             const Adesk::Int16 precision = db_->luprec();
             db_->setLuprec(static_cast<Adesk::Int16>(precision + 1));
             db_->setLuprec(precision);
         },
         false},
        // Set to the values it has, the line's state stays as the group filed it.
        {"a line's general properties set to what they are", [&] { setPropertiesOf(line, sameProperties); }, false},
        {"a line's colour set to what it is, then to another",
         [&] {
             setPropertiesOf(line, sameProperties);
             setPropertiesOf(line, [](AcDbEntity& entity) { entity.setColorIndex(3); });
         },
         true},
        {"a line's colour set to another, then back",
         [&] {
             Adesk::UInt16 was = 0;
             setPropertiesOf(line, [&](AcDbEntity& entity) {
                 was = entity.colorIndex();
                 entity.setColorIndex(4);
             });
             setPropertiesOf(line, [&](AcDbEntity& entity) { entity.setColorIndex(was); });
         },
         false},
        {"a value changed", [&] { setValue(thing, 7); }, true},
        {"a line made", [&] { addLine(AcGePoint3d(0, 9, 0), AcGePoint3d(1, 9, 0)); }, true},
        {"an erase", [&] { erase(line); }, true},
        {"a header variable changed", [&] { db_->setLuprec(static_cast<Adesk::Int16>(db_->luprec() + 1)); }, true},
        // The object keeps the dropped reactor in its list, and a save would name it.
        {"a reactor made and dropped, left attached",
         [&] {
             const AcDbObjectId reactor = addThing(0);
             AcDbObjectPointer<CoreThing>(other, AcDb::kForWrite)->addPersistentReactor(reactor);
             erase(reactor);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const UndoHistory::Standing before = standing();
        asACommand(c.work);
        EXPECT_EQ(standing() != before, c.changes);
    }
}

TEST_F(UndoStandingTest, UAndRedoStepBackAndForthThroughTheSteps)
{
    const AcDbObjectId thing = addThing(1);
    const UndoHistory::Standing opened = standing();
    asACommand([&] { setValue(thing, 2); });
    const UndoHistory::Standing first = standing();
    asACommand([&] { setValue(thing, 3); });
    const UndoHistory::Standing second = standing();
    asACommand([] {});
    EXPECT_EQ(standing(), second) << "a command that changed nothing";

    undoCommand();
    EXPECT_EQ(standing(), second);
    undoCommand();
    EXPECT_EQ(standing(), first);
    undoCommand();
    EXPECT_EQ(standing(), opened);
    redoCommand();
    EXPECT_EQ(standing(), first);

    // A change after U stands elsewhere, though it gives the value the undone step gave.
    asACommand([&] { setValue(thing, 3); });
    EXPECT_NE(standing(), second);
    EXPECT_NE(standing(), first);
}

TEST_F(UndoStandingTest, AChangeThatNoKeptGroupHoldsIsCounted)
{
    const AcDbObjectId thing = addThing(1);
    const AcDbObjectId follower = addThing(0);

    UndoHistory::Standing before = standing();
    setValue(thing, 2);
    EXPECT_NE(standing(), before) << "outside any group";

    before = standing();
    db_->disableUndoRecording(true);
    asACommand([&] { setValue(thing, 3); });
    db_->disableUndoRecording(false);
    EXPECT_NE(standing(), before) << "with recording off";

    // An undo command's own group is dropped: what it changed beside its walk counts, what it
    // wrote back the same does not.
    asACommand([&] { setValue(thing, 4); });
    before = standing();
    asACommand([&] {
        ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
        setValue(follower, 0);
    });
    asACommand([&] { ASSERT_EQ(db_->redoLastGroup(), Acad::eOk); });
    EXPECT_EQ(standing(), before) << "written back the same in the undo command";
    asACommand([&] {
        ASSERT_EQ(db_->undoLastGroup(), Acad::eOk);
        setValue(follower, 9);
    });
    asACommand([&] { ASSERT_EQ(db_->redoLastGroup(), Acad::eOk); });
    EXPECT_NE(standing(), before) << "changed in the undo command";

    // A reactor that writes another object while the walk restores its own.
    before = standing();
    FollowingReactor reactor(follower);
    AcDbObjectPointer<CoreThing>(thing, AcDb::kForRead)->addReactor(&reactor);
    undoCommand();
    AcDbObjectPointer<CoreThing>(thing, AcDb::kForRead)->removeReactor(&reactor);
    redoCommand();
    EXPECT_NE(standing(), before) << "beside the walk";
}

// What a reactor writes while U or REDO walks a group belongs to the walk: the walk stands where it
// went when every object the reactor wrote is as the walk alone would have left it, whether the
// walk put the object back before the reactor wrote it or after.
TEST_F(UndoStandingTest, WhatAReactorWritesDuringAWalkIsJudgedWithTheWalk)
{
    const AcDbObjectId follower = addThing(10);
    db_->setLuprec(1);
    const struct {
        const char* name;
        std::function<void(const CoreThing&)> keep;
        bool leftOtherwise;
    } cases[] = {
        {"another object kept in step", [&](const CoreThing& thing) { setValue(follower, thing.value() * 10); }, false},
        {"a header variable kept in step",
         [&](const CoreThing& thing) { db_->setLuprec(static_cast<Adesk::Int16>(thing.value())); }, false},
        {"a helper made and dropped",
         [&](const CoreThing&) { erase(addLine(AcGePoint3d(0, 5, 0), AcGePoint3d(1, 5, 0))); }, false},
        {"another object written otherwise each time",
         [&](const CoreThing&) {
             AcDbObjectPointer<CoreThing> written(follower, AcDb::kForWrite);
             written->setValue(written->value() + 1);
         },
         true},
        {"a line made each time", [&](const CoreThing&) { addLine(AcGePoint3d(0, 9, 0), AcGePoint3d(1, 9, 0)); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AcDbObjectId thing = addThing(1);
        KeepingInStep reactor(c.keep);
        AcDbObjectPointer<CoreThing>(thing, AcDb::kForRead)->addReactor(&reactor);
        const UndoHistory::Standing before = standing();
        asACommand([&] { setValue(thing, 2); });
        const UndoHistory::Standing after = standing();
        ASSERT_NE(after, before);
        undoCommand();
        EXPECT_EQ(standing() != before, c.leftOtherwise) << "U";
        redoCommand();
        EXPECT_EQ(standing() != after, c.leftOtherwise) << "REDO";
        AcDbObjectPointer<CoreThing>(thing, AcDb::kForRead)->removeReactor(&reactor);
    }
}

// A save or CLOSE's question inside a command sees what the command changed so far.
TEST_F(UndoStandingTest, TheOpenGroupTellsWhatTheCommandChangedSoFar)
{
    const AcDbObjectId thing = addThing(1);
    UndoHistory& history = db_->core().undo();
    db_->beginUndoGroup();
    EXPECT_FALSE(history.openGroupChanged(db_->core()));
    setValue(thing, 2);
    EXPECT_TRUE(history.openGroupChanged(db_->core()));
    setValue(thing, 1);
    EXPECT_FALSE(history.openGroupChanged(db_->core())) << "written back the same";
    erase(addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    EXPECT_FALSE(history.openGroupChanged(db_->core())) << "made and dropped";
    db_->endUndoGroup();
    EXPECT_FALSE(history.openGroupChanged(db_->core())) << "no group open";
}

} // namespace
