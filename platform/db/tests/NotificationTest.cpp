/*
 * Checks who is told about a change, in which order and how often. Reactors append to a shared
 * event log, which each logging test clears after its setup and compares as a whole. Objects are
 * changed through pointers in inner scopes, because the end of the scope closes the object and it
 * is the close that sends the modified events. Reactors that live on the stack are taken off again
 * before they go out of scope.
 */
#include "CoreTestObjects.h"

#include "db/AcDbObjectPointer.h"

namespace {
using NotificationTest = CoreFixture;

using Log = std::vector<std::string>;

TEST_F(NotificationTest, CloseAfterWriteNotifiesObjectReactorsThenDatabaseReactors)
{
    // The watcher is itself an object in the database and is attached by id; it appears in the log
    // as thing7, after its value.
    AcDbObjectId watcher = addThing(7);
    AcDbObjectId lineId = addLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    LoggingReactor transient("transient");
    LoggingDatabaseReactor databaseReactor;
    {
        // The reactors are attached in a session of their own, and the log is cleared afterwards,
        // so events from the setup do not count.
        AcDbObjectPointer<CoreLine> line(lineId, AcDb::kForWrite);
        line->addReactor(&transient);
        line->addPersistentReactor(watcher);
    }
    db_->addReactor(&databaseReactor);
    eventLog().clear();
    {
        AcDbObjectPointer<CoreLine> line(lineId, AcDb::kForWrite);
        line->set(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
        // The second change in the same session adds no event of its own; the log already holds
        // the three opening events and stays at that.
        line->set(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 0, 0));
        EXPECT_EQ(eventLog(), (Log{"transient:openedForModify", "thing7:openedForModify", "db:objectOpenedForModify"}))
            << "the first write announces the change, once";
    }
    // The close sends one set of events for both changes: transient reactor, persistent reactor,
    // then the graphics event, with the database reactor last.
    EXPECT_EQ(eventLog(), (Log{"transient:openedForModify", "thing7:openedForModify", "db:objectOpenedForModify",
                               "transient:modified", "thing7:modified", "transient:modifiedGraphics",
                               "db:objectModified"}));

    eventLog().clear();
    {
        AcDbObjectPointer<CoreLine> line(lineId, AcDb::kForWrite);
        line->erase();
        EXPECT_EQ(eventLog(), (Log{"transient:openedForModify", "thing7:openedForModify",
                                   "db:objectOpenedForModify", "transient:erased", "thing7:erased",
                                   "db:objectErased"}))
            << "erasing notifies at once";
    }
    // Still the six events seen inside the scope, so closing the erased line added none.
    EXPECT_EQ(eventLog().size(), 6u) << "an erase alone sends no modified";

    eventLog().clear();
    {
        // The line is erased by now, so it opens only with the third argument set to true.
        AcDbObjectPointer<CoreLine> line(lineId, AcDb::kForRead, true);
    }
    EXPECT_TRUE(eventLog().empty()) << "closing after a read notifies nothing";
    db_->removeReactor(&databaseReactor);
    AcDbObjectPointer<CoreLine> line(lineId, AcDb::kForWrite, true);
    // The reactor is a local variable, so the line must let go of it before the test ends;
    // removing it needs the line open for write.
    line->removeReactor(&transient);
}

// Adapts the object it hears about, as the dimension adaptation does: from inside the
// notification it switches the object to write (83: it already is), changes it and switches back.
class AdaptingReactor : public AcDbDatabaseReactor {
public:
    void objectModified(const AcDbDatabase*, const AcDbObject* object) override
    {
        // Counted before any early return, so calls includes the rounds in which nothing is
        // changed.
        ++calls;
        auto* thing = const_cast<CoreThing*>(CoreThing::cast(object));
        // The limit ends the chain: 5 becomes 105, and the notification caused by that change
        // finds a value of at least 100 and stops.
        if (thing == nullptr || thing->value() >= 100)
            return;
        upgradeStatus = thing->upgradeOpen();
        if (upgradeStatus != Acad::eOk && upgradeStatus != Acad::eWasOpenForWrite)
            return;
        thing->setValue(thing->value() + 100);
        // Objects open other objects for write inside notifications.
        AcDbObjectPointer<CoreThing> other(otherId, AcDb::kForWrite);
        // The other object receives the adapted value, 105, so its own notification also stops at
        // the limit.
        if (other.openStatus() == Acad::eOk)
            other->setValue(thing->value());
        thing->downgradeOpen();
    }
    int calls = 0;
    Acad::ErrorStatus upgradeStatus = Acad::eOk;
    AcDbObjectId otherId;
};

TEST_F(NotificationTest, ReactorChangingTheNotifiedObjectIsNotifiedAgain)
{
    AcDbObjectId id = addThing(1);
    AdaptingReactor reactor;
    reactor.otherId = addThing(2);
    db_->addReactor(&reactor);
    {
        AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
        thing->setValue(5);
    }
    db_->removeReactor(&reactor);
    EXPECT_EQ(reactor.upgradeStatus, Acad::eWasOpenForWrite);
    EXPECT_EQ(valueOf(id), 105);
    // The other object got the value after the addition, so both end at 5 + 100 = 105.
    EXPECT_EQ(valueOf(reactor.otherId), 105);
    // Round one for the thing, one for the other object, round two for the adapted thing.
    EXPECT_EQ(reactor.calls, 3);
    // Opening for write works only if the downgrade and the repeated round left no open state
    // behind.
    AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
    EXPECT_EQ(thing.openStatus(), Acad::eOk) << "the thing is closed after its notifications";
}

TEST_F(NotificationTest, ErasingCascadesThroughPersistentReactors)
{
    AcDbObjectId dependent = addThing(3);
    AcDbObjectId reactorId = addThing(2);
    {
        AcDbObjectPointer<CoreThing> reactor(reactorId, AcDb::kForWrite);
        // The reactor is linked to the dependent object and told to pass an erase on, so erasing
        // the shape should reach the dependent without naming it.
        reactor->setLink(dependent);
        reactor->cascadeErase = true;
    }
    AcDbObjectId shape = addThing(1);
    {
        AcDbObjectPointer<CoreThing> thing(shape, AcDb::kForWrite);
        thing->addPersistentReactor(reactorId);
    }
    eventLog().clear();
    {
        AcDbObjectPointer<CoreThing> thing(shape, AcDb::kForWrite);
        EXPECT_EQ(thing->erase(), Acad::eOk);
    }
    EXPECT_TRUE(shape.isErased());
    EXPECT_TRUE(dependent.isErased());
    EXPECT_FALSE(reactorId.isErased());
    // The log shows only the reactor's events for the shape; the dependent has no reactors to
    // report its own erase.
    EXPECT_EQ(eventLog(), (Log{"thing2:openedForModify", "thing2:erased"}));
}

TEST_F(NotificationTest, ReactorRemovedByAnEarlierOneIsNotCalled)
{
    struct Remover : AcDbObjectReactor {
        // Takes the victim off the object while the object is still going through its reactors, so
        // the list changes during the round.
        void modified(const AcDbObject* object) override { object->removeReactor(victim); }
        AcDbObjectReactor* victim = nullptr;
    } remover;
    LoggingReactor victim("victim");
    remover.victim = &victim;
    AcDbObjectId id = addThing(1);
    {
        AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
        // The order of adding matters: the remover has to be called before the victim for the
        // removal to come in time.
        thing->addReactor(&remover);
        thing->addReactor(&victim);
        eventLog().clear();
        thing->setValue(2);
    }
    // The opening event came before the removal and is logged; the modified event after it must
    // not reach the victim.
    EXPECT_EQ(eventLog(), (Log{"victim:openedForModify"}));
    AcDbObjectPointer<CoreThing> thing(id, AcDb::kForWrite);
    // The remover is a local variable and has to be detached before the object closes and could
    // call it again.
    thing->removeReactor(&remover);
}
} // namespace
