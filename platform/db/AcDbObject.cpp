/*
 * Implements the life of a database object: opening, writing, notifying, undo, erasing, filing and
 * cloning. A stub ties an object to its database; without one the object counts as open for read
 * and write. Opening for write creates a WriteSession, and assertWriteEnabled, called before a
 * field changes, files undo state there and raises the modified flags. close hands the session to
 * finishWrite, which tells the reactors and ends it, while cancel puts the filed state back. One
 * list holds transient reactors as pointers and persistent ones as tagged ids. AcDbObjectState is
 * the database's entry to the same state.
 */
#include "db/AcDbObject.h"
#include "db/DrawingMemory.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDatabaseReactor.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbEntity.h"
#include "db/AcDbEntityReactor.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbObjectReactor.h"
#include "db/AcDbObjectState.h"
#include "db/AcDbProxyEntity.h"
#include "db/AcDbProxyObject.h"
#include "db/AcDbStub.h"
#include "db/DatabaseCore.h"
#include "db/MemoryFiler.h"
#include "db/ObjectAssertions.h"
#include "db/ObjectCloner.h"
#include "db/ResbufFiling.h"
#include "db/RoomToGrow.h"
#include "db/XData.h"
#include "db/resbuf.h"
#include "rx/AcRxClass.h"

#include <new>

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbObject, AcGiDrawable, nullptr, nullptr)

// The state of an open-for-write period.
struct AcDbObject::WriteSession {
    // Set by attach for an object just added; needsUndoRecord then files no earlier state for it.
    bool isNew = false;
    // Being read from a drawing: no undo, no notifications.
    bool silent = false;
    // Set by the first assertWrite of the opening, so that openedForModify goes out once.
    // isModified reports this flag, not the next one.
    bool writeAsserted = false;
    // This flag and the two below it say what the next round of finishWrite has to report, and are
    // cleared as the round begins.
    bool modified = false;
    bool modifiedXData = false;
    bool modifiedGraphics = false;
    // Flips with each change of the erased flag, so an erase followed by an unerase in one opening
    // cancels out.
    bool eraseToggled = false;
    // A depth count, above zero while reactors are being called. open then lets readers in and
    // answers a second writer with eWasNotifying.
    int notifying = 0;
    // True once fileUndoState has put this opening's starting state into backup; cancel restores
    // nothing without it.
    bool hasBackup = false;
    std::vector<Adesk::UInt8> backup;
};

namespace {
// Tested before the count goes up, so 256 readers fit and the next one gets eAtMaxReaders.
constexpr int kMaxReaders = 256;
// A reactor that changes the object it hears about makes the object notify again; a pair of
// reactors that keep changing it would never end, so the rounds are bounded.
constexpr int kMaxNotificationRounds = 8;

// The lowest bit tells the two kinds of reactor entry apart. It works because a reactor object's
// address is even through alignment, and it needs ids whose own lowest bit is clear, since reading
// an entry back masks that bit off.
constexpr Adesk::UIntPtr kPersistentTag = 1;

// The same id gives the same pointer value each time, so contains, find and remove can compare
// entries directly.
void* persistentEntry(AcDbObjectId id) { return reinterpret_cast<void*>(id.asOldId() | kPersistentTag); }

DatabaseCore* coreOf(const AcDbObject* object)
{
    AcDbDatabase* database = object->database();
    return database ? &database->core() : nullptr;
}

// Sends one notification to every reactor of the object, in attach order: a transient reactor
// by calling it, a persistent one by opening its object for notify. A reactor removed by an
// earlier one in the same round is not called.
template <class TransientCall, class PersistentCall>
void notifyReactors(const AcDbObject* object, TransientCall transientCall, PersistentCall persistentCall)
{
    const AcDbVoidPtrArray* list = object->reactors();
    if (list->isEmpty())
        return;
    // The calls may add or remove reactors, so the loop runs over a copy. A reactor added during
    // the round is not called until the next notification.
    AcDbVoidPtrArray snapshot = *list;
    for (void* entry : snapshot) {
        if (!object->reactors()->contains(entry))
            continue;
        if (acdbIsPersistentReactor(entry)) {
            AcDbObjectId reactorId = acdbPersistentReactorObjectId(entry);
            AcDbObject* reactor = nullptr;
            // An object that is its own persistent reactor is skipped, and so is a reactor that
            // cannot be opened, for instance an erased one; neither stops the round.
            if (reactorId == object->objectId() || acdbOpenAcDbObject(reactor, reactorId, AcDb::kForNotify) != Acad::eOk)
                continue;
            // The reactor was opened just above, so it is closed before the exception goes on;
            // otherwise it would stay open for notify.
            try {
                persistentCall(reactor);
            } catch (const std::bad_alloc&) {
                reactor->close();
                throw;
            }
            reactor->close();
        } else {
            transientCall(static_cast<AcDbObjectReactor*>(entry));
        }
    }
}

template <class Call> void notifyDatabase(const AcDbObject* object, Call call)
{
    // An object without a database has no database reactors to tell.
    if (DatabaseCore* core = coreOf(object))
        core->forEachReactor([&](AcDbDatabaseReactor* reactor) { call(reactor, core->database()); });
}
} // namespace

bool acdbIsPersistentReactor(const void* reactor) { return (reinterpret_cast<Adesk::UIntPtr>(reactor) & kPersistentTag) != 0; }

AcDbObjectId acdbPersistentReactorObjectId(const void* reactor)
{
    if (!acdbIsPersistentReactor(reactor))
        return AcDbObjectId::kNull;
    // Masks the tag off to get the id back; an untagged entry has already been answered with the
    // null id.
    return AcDbObjectId().setFromOldId(static_cast<Adesk::IntPtr>(reinterpret_cast<Adesk::UIntPtr>(reactor) & ~kPersistentTag));
}

void* AcDbObject::operator new(std::size_t size)
{
    // The class has its own allocator, and a null block is turned into the bad_alloc that the code
    // calling new relies on.
    void* block = DrawingMemory::allocate(size);
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}

// The destructor is virtual, so the size passed here is that of the most derived class, the same
// one operator new was given.
void AcDbObject::operator delete(void* block, std::size_t size) { DrawingMemory::deallocate(block, size); }

AcDbObject::AcDbObject() = default;

AcDbObject::~AcDbObject()
{
    // Deleting an object of a database is a module's bug; its id then names nothing, not freed memory.
    if (stub_ != nullptr && stub_->object == this)
        stub_->object = nullptr;
    // An opening still in progress is dropped here without its notifications.
    acutRelRb(xdata_);
    delete write_;
}

AcDbObjectId AcDbObject::objectId() const { return stub_ ? AcDbObjectId(stub_) : AcDbObjectId::kNull; }

Acad::ErrorStatus AcDbObject::setOwnerId(AcDbObjectId ownerId)
{
    ownerId_ = ownerId;
    return Acad::eOk;
}

AcDbDatabase* AcDbObject::database() const { return stub_ ? stub_->database : nullptr; }

AcDbHandle AcDbObject::handle() const { return stub_ ? stub_->handle : AcDbHandle(); }

// ---- opening and closing ----

Acad::ErrorStatus AcDbObjectState::open(AcDbObject* object, AcDb::OpenMode mode, bool openErased,
                                        bool forceOnLockedLayer)
{
    // An erased object is refused before the mode is looked at; callers that work on erased
    // objects pass openErased.
    if (object->erased_ && !openErased)
        return Acad::eWasErased;
    if (mode == AcDb::kForWrite) {
        // A writer excludes a second writer. The separate code for a notifying object tells a
        // reactor that the object is busy with the very round it is answering.
        if (object->write_)
            return object->write_->notifying > 0 ? Acad::eWasNotifying : Acad::eWasOpenForWrite;
        if (object->readers_ > 0)
            return Acad::eWasOpenForRead;
        if (!forceOnLockedLayer && isOnLockedLayer(object))
            return Acad::eOnLockedLayer;
        // subOpen can refuse the opening, so it runs before the session is made and a refusal
        // leaves nothing to take back.
        Acad::ErrorStatus status = object->subOpen(mode);
        if (status != Acad::eOk)
            return status;
        object->write_ = new AcDbObject::WriteSession();
        // Remembered until the object is closed, so that a later upgradeOpen does not ask about
        // the locked layer again.
        object->openedOnLockedLayer_ = object->openedOnLockedLayer_ || forceOnLockedLayer;
        return Acad::eOk;
    }
    // A reader would see a change half made; only the object's own notification round, when the
    // change is complete, a notify opening for persistent reactors, and the reader of a record
    // that another record's reader needs while the drawing is read may look at it.
    if (mode == AcDb::kForRead && object->write_ && !object->write_->silent && object->write_->notifying == 0)
        return Acad::eWasOpenForWrite;
    // Openings for read and for notify share this count. An opening for notify passes the test
    // above even in the middle of a write.
    if (object->readers_ >= kMaxReaders)
        return Acad::eAtMaxReaders;
    Acad::ErrorStatus status = object->subOpen(mode);
    if (status != Acad::eOk)
        return status;
    ++object->readers_;
    object->openedOnLockedLayer_ = object->openedOnLockedLayer_ || forceOnLockedLayer;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObjectState::beginUndoWrite(AcDbObject* object, UndoAccess& access)
{
    // Undo must be able to write whatever the object's state. With a writer present its session is
    // used; with readers a session is lent beside them; otherwise the object is opened, erased or
    // on a locked layer included. The access value records which case it was and has to be handed
    // to endUndoWrite.
    if (object->write_ != nullptr) {
        access = UndoAccess::kHolders;
        return Acad::eOk;
    }
    if (object->readers_ > 0) {
        access = UndoAccess::kLent;
        object->write_ = new AcDbObject::WriteSession();
        return Acad::eOk;
    }
    access = UndoAccess::kOwn;
    return open(object, AcDb::kForWrite, true, true);
}

void AcDbObjectState::endUndoWrite(AcDbObject* object, UndoAccess access)
{
    // Lent access ends with finishWrite because close would take away one of the readers and leave
    // the session standing. In the kHolders case nothing is done: the holder's own close ends the
    // session.
    if (access == UndoAccess::kOwn)
        object->close();
    else if (access == UndoAccess::kLent)
        object->finishWrite();
}

bool AcDbObjectState::isOnLockedLayer(const AcDbObject* object)
{
    const AcDbEntity* entity = AcDbEntity::cast(object);
    // Only entities have a layer, and one without a stub is not yet in a drawing.
    if (entity == nullptr || object->stub_ == nullptr)
        return false;
    // Looked at as the file writer looks at objects: without an opening, whoever holds them.
    beginFiling(entity);
    // The raised reader count lets the getter's read assertion pass although nobody opened the
    // object. Each beginFiling needs its endFiling, or the object would seem open for read for
    // good.
    const AcDbObjectId layerId = entity->layerId();
    endFiling(entity);
    const AcDbLayerTableRecord* layer = AcDbLayerTableRecord::cast(peek(layerId));
    // A layer that cannot be found counts as unlocked.
    if (layer == nullptr)
        return false;
    beginFiling(layer);
    const bool locked = layer->isLocked();
    endFiling(layer);
    return locked;
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                     bool forceOpenOnLockedLayer)
{
    // Cleared first, so that the caller holds null after any failure.
    object = nullptr;
    if (id.isNull())
        return Acad::eNullObjectId;
    AcDbStub* stub = id.stub();
    // What a drawing opens, or asks for and finds erased, is what it was drawn from.
    noteDrawnRead(stub);
    // An id may name a place with no object in it. A released one reports eWasErased, one that was
    // never filled in eUnknownHandle.
    if (!stub->isFilled())
        return stub->released ? Acad::eWasErased : Acad::eUnknownHandle;
    // The database core supplies the object in memory; null means that it could not be produced.
    AcDbObject* resident = stub->database->core().resident(stub);
    if (resident == nullptr)
        return Acad::eDwgObjectImproperlyRead;
    Acad::ErrorStatus status = AcDbObjectState::open(resident, mode, openErased, forceOpenOnLockedLayer);
    if (status == Acad::eOk)
        object = resident;
    return status;
}

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                     bool forceOpenOnLockedLayer)
{
    return acdbOpenObject(entity, id, mode, openErased, forceOpenOnLockedLayer);
}

Acad::ErrorStatus AcDbObject::close()
{
    if (stub_ == nullptr) {
        // A new object that was never appended and is erased is discarded by its last close.
        if (erased_)
            delete this;
        return Acad::eOk;
    }
    // More closes than openings: reported and refused, so the reader count cannot fall below zero
    // here.
    if (write_ == nullptr && readers_ == 0) {
        reportObjectAssertion("close of an object that is not open", this);
        return Acad::eInvalidOpenState;
    }
    Acad::ErrorStatus status = subClose();
    AcDbObjectId id = objectId();
    // While a session exists, a close takes off a reader as long as there is one. After an open
    // for write and a nested read, the first close ends the read and the second the write.
    if (write_ != nullptr && readers_ > 0) {
        // A read opened while the object was open for write ends first.
        --readers_;
        return status;
    }
    if (write_ != nullptr) {
        // finishWrite deletes the session, so the flag is copied out beforehand.
        bool silent = write_->silent;
        // When a notification runs out of memory, finishWrite has already dropped the session, and
        // only the locked layer flag is left to clear.
        try {
            finishWrite();
        } catch (const std::bad_alloc&) {
            openedOnLockedLayer_ = false;
            throw;
        }
        openedOnLockedLayer_ = false;
        // objectClosed follows the end of a write opening, once the session is gone, and carries
        // the id instead of the object. Closing a read sends nothing.
        if (!silent)
            notifyReactors(
                this, [&](AcDbObjectReactor* r) { r->objectClosed(id); }, [&](AcDbObject* r) { r->objectClosed(id); });
        return status;
    }
    if (--readers_ == 0)
        openedOnLockedLayer_ = false;
    return status;
}

void AcDbObject::finishWrite()
{
    WriteSession* session = write_;
    // The opening ends however its notifications end: one that runs out of memory ends the
    // command, never leaves the object open.
    struct EndOfWrite {
        AcDbObject* object;
        WriteSession* session;
        ~EndOfWrite()
        {
            object->write_ = nullptr;
            delete session;
        }
    } endOfWrite{this, session};
    // A round reports the flags raised since the last one. If a reactor answers modified by
    // changing the object, the flags rise again and a second round follows; after eight rounds the
    // loop stops even if flags are still up. A silent session sends nothing.
    for (int round = 0; !session->silent && round < kMaxNotificationRounds &&
                        (session->modified || session->modifiedXData || session->modifiedGraphics);
         ++round) {
        // The flags are copied and cleared before the calls, so a change made by a reactor shows
        // up as new work and not as part of this round.
        bool modified = session->modified;
        bool xdata = session->modifiedXData;
        bool graphics = session->modifiedGraphics;
        session->modified = session->modifiedXData = session->modifiedGraphics = false;
        ++session->notifying;
        if (modified)
            notifyReactors(
                this, [&](AcDbObjectReactor* r) { r->modified(this); }, [&](AcDbObject* r) { r->modified(this); });
        if (xdata)
            notifyReactors(
                this, [&](AcDbObjectReactor* r) { r->modifiedXData(this); },
                [&](AcDbObject* r) { r->modifiedXData(this); });
        // Entities alone send modifiedGraphics, and a transient reactor gets it only if it is an
        // AcDbEntityReactor.
        if (const AcDbEntity* entity = AcDbEntity::cast(this); entity != nullptr && graphics)
            notifyReactors(
                this,
                [&](AcDbObjectReactor* r) {
                    if (AcDbEntityReactor* entityReactor = AcDbEntityReactor::cast(r))
                        entityReactor->modifiedGraphics(entity);
                },
                [&](AcDbObject* r) { r->modifiedGraphics(entity); });
        // Database reactors hear objectModified once a round, whichever of the three flags caused
        // it.
        notifyDatabase(this, [&](AcDbDatabaseReactor* r, AcDbDatabase* db) { r->objectModified(db, this); });
        --session->notifying;
    }
}

Acad::ErrorStatus AcDbObject::cancel()
{
    if (stub_ == nullptr)
        return Acad::eOk;
    // A reader changed nothing, so cancelling is the same as giving up its place in the count.
    if (write_ == nullptr) {
        if (readers_ == 0)
            return Acad::eInvalidOpenState;
        if (--readers_ == 0)
            openedOnLockedLayer_ = false;
        return Acad::eOk;
    }
    // As in close, a read nested in the write ends first and the session goes on.
    if (readers_ > 0) {
        --readers_;
        return Acad::eOk;
    }
    // Unlike in subOpen, a failure here stops nothing; it is only passed back at the end.
    Acad::ErrorStatus status = subCancel();
    try {
        // The restore goes through dwgIn, whose write assertions need the session, so it has to
        // come before endCancelledWrite.
        if (write_->hasBackup)
            AcDbObjectState::restoreState(this, write_->backup);
    } catch (const std::bad_alloc&) {
        // Closed all the same: its undo record brings back what the restore could not.
        endCancelledWrite();
        throw;
    }
    endCancelledWrite();
    // Sent after the session is gone, so reactors see a closed object with its state restored.
    // finishWrite never runs here, and modified is not sent.
    notifyReactors(
        this, [&](AcDbObjectReactor* r) { r->cancelled(this); }, [&](AcDbObject* r) { r->cancelled(this); });
    return status;
}

void AcDbObject::endCancelledWrite()
{
    // The erased flag is no part of the filed state, so the restore does not touch it and it is
    // turned back here. After erase(true) and cancel the object is unerased; after an erase and an
    // unerase the toggle is false and nothing changes.
    if (write_->eraseToggled)
        erased_ = !erased_;
    delete write_;
    write_ = nullptr;
    openedOnLockedLayer_ = false;
}

Acad::ErrorStatus AcDbObject::upgradeOpen()
{
    if (stub_ == nullptr || write_ != nullptr)
        return Acad::eWasOpenForWrite;
    if (readers_ == 0)
        return Acad::eNotOpenForRead;
    // Only the sole reader may become the writer; another reader would see changes half made.
    if (readers_ > 1)
        return Acad::eWasOpenForRead;
    if (!openedOnLockedLayer_ && AcDbObjectState::isOnLockedLayer(this))
        return Acad::eOnLockedLayer;
    // Asked like a fresh opening for write, and before the counts change, so a refusal leaves the
    // object open for read.
    Acad::ErrorStatus status = subOpen(AcDb::kForWrite);
    if (status != Acad::eOk)
        return status;
    // The caller's read turns into the write, so one close ends it.
    readers_ = 0;
    write_ = new WriteSession();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen()
{
    if (stub_ == nullptr)
        return Acad::eOk;
    if (write_ == nullptr)
        return Acad::eNotOpenForWrite;
    // Inside its own notification the object stays writable until the notification is over.
    if (write_->notifying > 0)
        return Acad::eOk;
    // The write ends with its full notifications, but objectClosed is not sent, as the object
    // stays open for read.
    finishWrite();
    ++readers_;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::upgradeFromNotify(Adesk::Boolean& wasWritable)
{
    // Tells whether a session was already there. The caller must give the value back to
    // downgradeToNotify, which uses it to decide whose session it is.
    wasWritable = write_ != nullptr;
    if (wasWritable)
        return Acad::eOk;
    if (readers_ == 0)
        return Acad::eNotOpenForRead;
    // One reader's place becomes the write. Unlike upgradeOpen, this asks neither about other
    // readers nor about the locked layer.
    --readers_;
    write_ = new WriteSession();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeToNotify(Adesk::Boolean wasWritable)
{
    // The session belonged to someone else before the upgrade, so it is left for them to end.
    if (wasWritable)
        return Acad::eOk;
    if (write_ == nullptr)
        return Acad::eNotOpenForWrite;
    finishWrite();
    ++readers_;
    return Acad::eOk;
}

// A write session also counts as read access, so a getter such as rotation() in a text works
// inside a setter.
bool AcDbObject::isReadEnabled() const { return stub_ == nullptr || readers_ > 0 || write_ != nullptr; }
bool AcDbObject::isWriteEnabled() const { return stub_ == nullptr || write_ != nullptr; }
bool AcDbObject::isNotifyEnabled() const { return write_ != nullptr && write_->notifying > 0; }
bool AcDbObject::isNotifying() const { return isNotifyEnabled(); }
bool AcDbObject::isUndoing() const
{
    DatabaseCore* core = coreOf(this);
    return core != nullptr && core->undo().isUndoing();
}
bool AcDbObject::isNewObject() const { return write_ != nullptr && write_->isNew; }
// True from the first write assertion until the session ends. The xdata and graphics flags below
// it go back to false when finishWrite starts a round.
bool AcDbObject::isModified() const { return write_ != nullptr && write_->writeAsserted; }
bool AcDbObject::isModifiedXData() const { return write_ != nullptr && write_->modifiedXData; }
bool AcDbObject::isModifiedGraphics() const { return write_ != nullptr && write_->modifiedGraphics; }
bool AcDbObject::isEraseStatusToggled() const { return write_ != nullptr && write_->eraseToggled; }
bool AcDbObject::isAProxy() const
{
    return isKindOf(AcDbProxyObject::desc()) || isKindOf(AcDbProxyEntity::desc());
}

void AcDbObject::assertReadEnabled() const
{
    // The report is made here and control returns to the caller; these three checks give no
    // status.
    if (!isReadEnabled())
        reportObjectAssertion("object is not open for read", this);
}

void AcDbObject::assertNotifyEnabled() const
{
    if (!isNotifyEnabled())
        reportObjectAssertion("object is not notifying", this);
}

void AcDbObject::assertWriteEnabled(Adesk::Boolean autoUndo, Adesk::Boolean recordModified)
{
    // The first two switches are separate: code that files its own smaller undo record passes
    // false for autoUndo, and code whose change is not to count as a modification passes false for
    // recordModified.
    assertWrite(autoUndo, recordModified, true);
}

void AcDbObject::assertWriteOfTheSameValue()
{
    // Files undo and marks the object modified like an ordinary write, but leaves filedStateStands
    // alone, since the filed state comes out the same.
    assertWrite(true, true, false);
}

void AcDbObject::assertWrite(bool autoUndo, bool recordModified, bool mayChangeTheState)
{
    // An object outside a database has no undo, no session and nobody to tell, so a setter may go
    // straight on.
    if (stub_ == nullptr)
        return;
    if (write_ == nullptr) {
        reportObjectAssertion("object is not open for write", this);
        return;
    }
    WriteSession& session = *write_;
    // While an object is being read, its dwgInFields may assert write access freely; none of the
    // bookkeeping below takes place.
    if (session.silent)
        return;
    stub_->database->core().objectWritten(stub_);
    // Files the state as it is now, which is why the assertion must come before the caller changes
    // a field. Called afterwards, undo and cancel would bring back the new value.
    if (autoUndo)
        fileUndoState();
    if (mayChangeTheState)
        stub_->filedStateStands = false;
    // The first assertion of an opening announces the change while the old values still stand. The
    // flag is set before the calls, so an assertion made by a reactor does not announce it again.
    if (!session.writeAsserted) {
        session.writeAsserted = true;
        ++session.notifying;
        notifyReactors(
            this, [&](AcDbObjectReactor* r) { r->openedForModify(this); },
            [&](AcDbObject* r) { r->openedForModify(this); });
        notifyDatabase(this, [&](AcDbDatabaseReactor* r, AcDbDatabase* db) { r->objectOpenedForModify(db, this); });
        --session.notifying;
    }
    // The flags only collect here; the reactors hear of them when finishWrite runs. A recorded
    // change to an entity counts as a change to its graphics too.
    if (recordModified) {
        session.modified = true;
        if (isKindOf(AcDbEntity::desc()))
            session.modifiedGraphics = true;
    }
}

bool AcDbObject::needsUndoRecord() const
{
    // Relies on both write_ and stub_ being set; callers check that first. A new object has no
    // earlier state to return to.
    return !write_->isNew && stub_->database->core().undo().needsRecordOf(stub_);
}

void AcDbObject::fileUndoState()
{
    // Filing the state costs as much as the object is big: it is done once per undo group, and
    // the opening keeps it so that cancel can restore it.
    if (!needsUndoRecord())
        return;
    UndoHistory& undo = stub_->database->core().undo();
    if (!undo.isRecording()) {
        // Beside a walk of the history the state is filed to judge the walk by, and kept no longer.
        undo.fileStateBesideTheWalk(this);
        return;
    }
    // The bytes are kept twice: in the session for cancel, which ends with this opening, and in
    // the record for undo, which outlives it.
    write_->backup = AcDbObjectState::fileState(this);
    write_->hasBackup = true;
    UndoHistory::Record record;
    record.kind = UndoHistory::Record::Kind::kObjectState;
    record.stub = stub_;
    record.bytes = write_->backup;
    // The base class files neither the owner nor the erased flag, so the record carries them
    // beside the bytes.
    record.ownerId = ownerId_;
    record.erased = erased_;
    undo.add(std::move(record));
}

AcDbDwgFiler* AcDbObject::undoFiler()
{
    // Null tells the caller to file nothing, as fileReactorChange does.
    if (stub_ == nullptr || write_ == nullptr || write_->silent)
        return nullptr;
    // While undo or redo applies a partial record, the object files the record of the opposite
    // change here.
    UndoHistory& undo = stub_->database->core().undo();
    // While undo or redo is running, the filer is given out even if no record would otherwise be
    // needed.
    if (!undo.isUndoing() && !needsUndoRecord())
        return nullptr;
    return undo.partialFiler(stub_);
}


// ---- erasing ----

Acad::ErrorStatus AcDbObject::erase(Adesk::Boolean erasing)
{
    // Setting the flag to what it already is succeeds without a record or a notification.
    if (erasing == erased_)
        return Acad::eOk;
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    // A derived class can refuse the erase here, before anything has changed.
    Acad::ErrorStatus status = subErase(erasing);
    if (status != Acad::eOk)
        return status;
    // A new object just takes the flag; if it is erased, its next close deletes it.
    if (stub_ == nullptr) {
        erased_ = erasing;
        return Acad::eOk;
    }
    // An erase files its flag alone: undo sets it back.
    if (!write_->silent && needsUndoRecord()) {
        UndoHistory::Record record;
        record.kind = UndoHistory::Record::Kind::kErase;
        record.stub = stub_;
        // This record holds the new value of the flag, whereas the one made by fileUndoState holds
        // the value before the change.
        record.erased = erasing;
        stub_->database->core().undo().add(std::move(record));
    }
    // The erase record stands in for the full state, so neither undo filing nor the modified flags
    // are wanted. The call still sends openedForModify, and does so before the flag changes.
    assertWriteEnabled(false, false);
    erased_ = erasing;
    write_->eraseToggled = !write_->eraseToggled;
    if (!write_->silent) {
        ++write_->notifying;
        notifyReactors(
            this, [&](AcDbObjectReactor* r) { r->erased(this, erasing); },
            [&](AcDbObject* r) { r->erased(this, erasing); });
        notifyDatabase(this, [&](AcDbDatabaseReactor* r, AcDbDatabase* db) { r->objectErased(db, this, erasing); });
        --write_->notifying;
    }
    // The extension dictionary belongs to the object and goes with it; undo brings it back. One
    // that another object owns (it took over this object's place) stays. A walk through the undo
    // history erases it by its own record, so that a walk that runs short halfway can walk
    // forward again exactly what it did.
    if (erasing && !extensionDictionary_.isNull() && !isUndoing()) {
        AcDbObject* dictionary = nullptr;
        if (acdbOpenAcDbObject(dictionary, extensionDictionary_, AcDb::kForWrite) == Acad::eOk) {
            // The owner test finds out whether the dictionary is really this object's own. It is
            // closed either way, since it was opened just above.
            if (dictionary->ownerId() == objectId())
                dictionary->erase(true);
            dictionary->close();
        }
    }
    return Acad::eOk;
}

// Hooks for derived classes. A failing status from subOpen or subErase stops the operation, while
// one from subClose or subCancel is only handed back to the caller.
Acad::ErrorStatus AcDbObject::subOpen(AcDb::OpenMode) { return Acad::eOk; }
Acad::ErrorStatus AcDbObject::subClose() { return Acad::eOk; }
Acad::ErrorStatus AcDbObject::subErase(Adesk::Boolean) { return Acad::eOk; }
Acad::ErrorStatus AcDbObject::subCancel() { return Acad::eOk; }

// ---- filing ----

Acad::ErrorStatus AcDbObject::dwgIn(AcDbDwgFiler* filer)
{
    // A failure known only to the filer counts as well, so an override that returns eOk after a
    // short read is still caught.
    Acad::ErrorStatus status = dwgInFields(filer);
    return status != Acad::eOk ? status : filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dwgOut(AcDbDwgFiler* filer) const
{
    Acad::ErrorStatus status = dwgOutFields(filer);
    return status != Acad::eOk ? status : filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* filer)
{
    // Transient reactors are no part of the record: they stay as they are.
    AcDbVoidPtrArray kept;
    for (void* entry : reactors_)
        if (!acdbIsPersistentReactor(entry))
            kept.append(entry);
    // After a read the transient reactors come first and the persistent ones follow in filed
    // order.
    reactors_ = kept;
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    // The status is tested on each turn, so a damaged count stops at the first failed read.
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbSoftPointerId reactorId;
        filer->readSoftPointerId(&reactorId);
        if (!reactorId.isNull())
            reactors_.append(persistentEntry(reactorId));
    }
    AcDbHardOwnershipId dictionaryId;
    filer->readHardOwnershipId(&dictionaryId);
    extensionDictionary_ = dictionaryId;
    // The new chain is read before the old one is freed, and from then on the object owns it.
    resbuf* xdata = readResbufChain(filer);
    acutRelRb(xdata_);
    xdata_ = xdata;
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* filer) const
{
    // Only persistent reactors are filed, since a transient one is a bare address in this process.
    // The count goes first because dwgInFields reads it to know how many ids follow.
    Adesk::UInt32 count = 0;
    for (void* entry : reactors_)
        if (acdbIsPersistentReactor(entry))
            ++count;
    filer->writeUInt32(count);
    for (void* entry : reactors_)
        if (acdbIsPersistentReactor(entry))
            filer->writeSoftPointerId(acdbPersistentReactorObjectId(entry));
    filer->writeHardOwnershipId(extensionDictionary_);
    writeResbufChain(filer, xdata_);
    return filer->filerStatus();
}

// ---- reactors ----

void AcDbObject::addReactor(AcDbObjectReactor* reactor) const
{
    // A reactor is attached at most once, so it hears each notification once; null is ignored.
    if (reactor != nullptr && !reactors_.contains(reactor))
        reactors_.append(reactor);
}

void AcDbObject::removeReactor(AcDbObjectReactor* reactor) const { reactors_.remove(reactor); }

namespace {
// The partial-undo records of the base class: a persistent reactor attached or detached, filed
// as the reactor's id and its place among the persistent ones.
enum class ReactorChange : Adesk::UInt8 { kAdded = 1, kRemoved = 2 };

int persistentPlace(const AcDbVoidPtrArray& reactors, int index)
{
    // Transient entries are left out because they come and go without an undo record, so a list
    // index might not fit later. In a list of transient, persistent, transient, persistent, index
    // 3 has place 1.
    int place = 0;
    for (int i = 0; i < index; ++i)
        if (acdbIsPersistentReactor(reactors[i]))
            ++place;
    return place;
}

// The list index before the persistent reactor at that place (the end when there are fewer).
int indexOfPersistentPlace(const AcDbVoidPtrArray& reactors, int place)
{
    // The place counts down on persistent entries alone, as the second test runs only when the
    // first holds. For place 1 in persistent, transient, persistent, the result is index 2.
    for (int i = 0; i < reactors.length(); ++i)
        if (acdbIsPersistentReactor(reactors[i]) && place-- == 0)
            return i;
    return reactors.length();
}

void fileReactorChange(AcDbObject* object, ReactorChange change, AcDbObjectId reactorId, int place)
{
    AcDbDwgFiler* filer = object->undoFiler();
    if (filer == nullptr)
        return;
    // The class goes first so that the record can be handed to the applyPartialUndo that
    // understands it; the rest is read there in this same order.
    filer->writeAddress(AcDbObject::desc());
    filer->writeUInt8(static_cast<Adesk::UInt8>(change));
    filer->writeSoftPointerId(reactorId);
    filer->writeInt32(place);
}
} // namespace

void AcDbObject::addPersistentReactor(AcDbObjectId reactorId)
{
    if (reactorId.isNull() || hasPersistentReactor(reactorId))
        return;
    // Filing a whole object for one list entry would be costly, so automatic undo is off and the
    // small record below takes its place.
    assertWriteEnabled(false, false);
    // Room is made before the change is filed, so the append need not grow the list once the
    // record exists.
    makeRoom(reactors_);
    // The place is 0 because undoing an addition finds the reactor by its id and never uses it.
    fileReactorChange(this, ReactorChange::kAdded, reactorId, 0);
    reactors_.append(persistentEntry(reactorId));
}

Acad::ErrorStatus AcDbObject::removePersistentReactor(AcDbObjectId reactorId)
{
    if (!hasPersistentReactor(reactorId))
        return Acad::eKeyNotFound;
    assertWriteEnabled(false, false);
    const int index = reactors_.find(persistentEntry(reactorId));
    // The place must be worked out while the entry is still in the list.
    fileReactorChange(this, ReactorChange::kRemoved, reactorId, persistentPlace(reactors_, index));
    reactors_.removeAt(index);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj)
{
    // This class knows only its own records; any other class is refused before a byte is read.
    if (classObj != AcDbObject::desc())
        return Acad::eWrongObjectType;
    Adesk::UInt8 change = 0;
    undoFiler->readUInt8(&change);
    AcDbSoftPointerId reactorId;
    undoFiler->readSoftPointerId(&reactorId);
    Adesk::Int32 place = 0;
    undoFiler->readInt32(&place);
    if (undoFiler->filerStatus() != Acad::eOk)
        return undoFiler->filerStatus();
    void* entry = persistentEntry(reactorId);
    // Undoing an addition removes the reactor. The opposite change is filed first, so that redo
    // can put it back at the same place.
    if (change == static_cast<Adesk::UInt8>(ReactorChange::kAdded)) {
        const int index = reactors_.find(entry);
        if (index < 0)
            return Acad::eKeyNotFound;
        fileReactorChange(this, ReactorChange::kRemoved, reactorId, persistentPlace(reactors_, index));
        reactors_.removeAt(index);
        return Acad::eOk;
    }
    if (change != static_cast<Adesk::UInt8>(ReactorChange::kRemoved))
        return Acad::eInvalidInput;
    // A reactor that is already attached is left alone and no opposite record is filed, as nothing
    // changed.
    if (!reactors_.contains(entry)) {
        makeRoom(reactors_);
        fileReactorChange(this, ReactorChange::kAdded, reactorId, 0);
        // The place is turned back into a list index here, so the reactor regains its order among
        // the persistent ones whatever transient ones have come since.
        reactors_.insertAt(indexOfPersistentPlace(reactors_, place), entry);
    }
    return Acad::eOk;
}

bool AcDbObject::hasPersistentReactor(AcDbObjectId reactorId) const
{
    return !reactorId.isNull() && reactors_.contains(persistentEntry(reactorId));
}

void AcDbObject::xmitPropagateModify() const
{
    // Sends modified at once, without a session, flags or rounds, to the object's reactors and
    // then to those of the database.
    notifyReactors(
        this, [&](AcDbObjectReactor* r) { r->modified(this); }, [&](AcDbObject* r) { r->modified(this); });
    notifyDatabase(this, [&](AcDbDatabaseReactor* r, AcDbDatabase* db) { r->objectModified(db, this); });
}

void AcDbObject::recordGraphicsModified(Adesk::Boolean setModified)
{
    if (write_ == nullptr)
        return;
    // Passing false withdraws a mark set earlier in the opening, and finishWrite then sends no
    // modifiedGraphics for it.
    write_->modifiedGraphics = setModified;
    // The host draws the entity again: what it kept of its graphics is made anew.
    if (setModified && stub_ != nullptr && !write_->silent)
        stub_->database->core().objectChanged(stub_);
}

// ---- extension dictionary and xdata ----

AcDbObjectId AcDbObject::extensionDictionary() const { return extensionDictionary_; }

Acad::ErrorStatus AcDbObject::createExtensionDictionary()
{
    if (stub_ == nullptr)
        return Acad::eNotInDatabase;
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    // A dictionary that was erased does not stand in the way; a new one takes its place.
    if (!extensionDictionary_.isNull() && !extensionDictionary_.isErased())
        return Acad::eAlreadyInDb;
    auto* dictionary = new AcDbDictionary();
    dictionary->setOwnerId(objectId());
    AcDbObjectId dictionaryId;
    Acad::ErrorStatus status = database()->addAcDbObject(dictionaryId, dictionary);
    // A dictionary the database did not accept is still owned here and has to be deleted.
    if (status != Acad::eOk) {
        delete dictionary;
        return status;
    }
    // An added object comes back open for write, so it is closed before its id is stored.
    dictionary->close();
    assertWriteEnabled();
    extensionDictionary_ = dictionaryId;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::releaseExtensionDictionary()
{
    if (extensionDictionary_.isNull())
        return Acad::eOk;
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    AcDbDictionary* dictionary = nullptr;
    // Opened even if erased, so that a reference to an erased dictionary can be released too.
    Acad::ErrorStatus status = acdbOpenObject(dictionary, extensionDictionary_, AcDb::kForWrite, true);
    if (status != Acad::eOk)
        return status;
    // Entries would be lost with the dictionary, so one that is not empty is refused and the
    // reference stays.
    if (dictionary->numEntries() > 0) {
        dictionary->close();
        return Acad::eNotApplicable;
    }
    if (!dictionary->isErased())
        dictionary->erase(true);
    dictionary->close();
    assertWriteEnabled();
    extensionDictionary_.setNull();
    return Acad::eOk;
}

resbuf* AcDbObject::xData(const ACHAR* regappName) const
{
    assertReadEnabled();
    return xdataOfApplication(xdata_, regappName);
}

Acad::ErrorStatus AcDbObject::setXData(const resbuf* xdata)
{
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    resbuf* merged = nullptr;
    // The merged chain is built apart from the old one, so a failed merge leaves the object's
    // xdata and its modified state untouched.
    Acad::ErrorStatus status = mergeXData(xdata_, xdata, database(), merged);
    if (status != Acad::eOk)
        return status;
    assertWriteEnabled();
    acutRelRb(xdata_);
    xdata_ = merged;
    if (write_ != nullptr)
        write_->modifiedXData = true;
    return Acad::eOk;
}

// ---- copies and clones ----

AcRxObject* AcDbObject::clone() const
{
    // The copy is made by the class descriptor, so it has the object's real class; a class that
    // cannot create instances gives null.
    AcDbObject* copy = AcDbObject::cast(isA()->create());
    if (copy == nullptr)
        return nullptr;
    // The contents pass through memory: written out, rewound, read into the copy. The owner is set
    // separately because the record does not hold it, and the copy has no stub until it is added
    // to a database.
    MemoryFiler filer(AcDb::kCopyFiler, database());
    dwgOut(&filer);
    filer.rewind();
    copy->dwgIn(&filer);
    copy->ownerId_ = ownerId_;
    return copy;
}

Acad::ErrorStatus AcDbObject::copyFrom(const AcRxObject* other)
{
    const AcDbObject* source = AcDbObject::cast(other);
    // The record of one class is not readable by another, so the classes must match exactly; a
    // derived class is refused.
    if (source == nullptr || source->isA() != isA())
        return Acad::eNotThatKindOfClass;
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    assertWriteEnabled();
    // The copy takes the contents, not the other object's place in the drawing.
    AcDbVoidPtrArray ownReactors = reactors_;
    AcDbObjectId ownDictionary = extensionDictionary_;
    MemoryFiler filer(AcDb::kCopyFiler, database());
    source->dwgOut(&filer);
    filer.rewind();
    Acad::ErrorStatus status = dwgIn(&filer);
    // Reading replaces the persistent reactors and the dictionary id, so the object's own are put
    // back, even when the read fails.
    reactors_ = ownReactors;
    extensionDictionary_ = ownDictionary;
    return status;
}

Acad::ErrorStatus AcDbObject::deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                        Adesk::Boolean isPrimary) const
{
    clone = nullptr;
    AcDbIdPair known(objectId(), AcDbObjectId::kNull, false);
    // An object already cloned in this mapping is not cloned twice. The result is eOk with a null
    // clone, so callers must test the pointer and not just the status.
    if (idMap.compute(known) && known.isCloned())
        return Acad::eOk;
    Acad::ErrorStatus status = subDeepClone(owner, clone, idMap, isPrimary);
    // copied is sent only when a clone was really made.
    if (clone != nullptr)
        notifyReactors(
            this, [&](AcDbObjectReactor* r) { r->copied(this, clone); }, [&](AcDbObject* r) { r->copied(this, clone); });
    return status;
}

Acad::ErrorStatus AcDbObject::wblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                          Adesk::Boolean isPrimary) const
{
    clone = nullptr;
    AcDbIdPair known(objectId(), AcDbObjectId::kNull, false);
    // As in deepClone, an object the mapping already holds as cloned gives eOk and a null clone.
    if (idMap.compute(known) && known.isCloned())
        return Acad::eOk;
    Acad::ErrorStatus status = subWblockClone(owner, clone, idMap, isPrimary);
    if (clone != nullptr)
        notifyReactors(
            this, [&](AcDbObjectReactor* r) { r->copied(this, clone); }, [&](AcDbObject* r) { r->copied(this, clone); });
    return status;
}

Acad::ErrorStatus AcDbObject::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                           Adesk::Boolean isPrimary) const
{
    return ObjectCloner::cloneObject(this, owner, clone, idMap, isPrimary, ObjectCloner::Kind::kDeep);
}

Acad::ErrorStatus AcDbObject::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                             Adesk::Boolean isPrimary) const
{
    return ObjectCloner::cloneObject(this, owner, clone, idMap, isPrimary, ObjectCloner::Kind::kWblock);
}

Acad::ErrorStatus AcDbObject::swapIdWith(AcDbObjectId otherId, Adesk::Boolean swapXdata, Adesk::Boolean swapExtDict)
{
    if (stub_ == nullptr || otherId.isNull() || otherId.database() != database())
        return Acad::eWrongDatabase;
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    AcDbObject* other = nullptr;
    // Erased objects can be swapped as well. Passing the object's own id fails here, because it is
    // already open for write.
    Acad::ErrorStatus status = acdbOpenAcDbObject(other, otherId, AcDb::kForWrite, true);
    if (status != Acad::eOk)
        return status;
    // Both objects file their undo state before the stubs are exchanged, while each record still
    // goes under its old id.
    assertWriteEnabled();
    other->assertWriteEnabled();
    AcDbStub* mine = stub_;
    AcDbStub* theirs = other->stub_;
    std::swap(stub_, other->stub_);
    // The stubs must point back at their new objects; after this an id opened anywhere leads to
    // the other object.
    mine->object = other;
    theirs->object = this;
    // The class index goes by stub, and a stub now names an object of another class only if the
    // two classes differ.
    if (mine->object->isA() != theirs->object->isA()) {
        ClassIndex& index = mine->database->core().classIndex();
        index.add(mine);
        index.add(theirs);
    }
    // The owner stays with the id, so each object takes over the other's place. Xdata and the
    // extension dictionary stay with the id only if asked for; otherwise they go along with their
    // object.
    std::swap(ownerId_, other->ownerId_);
    if (swapXdata)
        std::swap(xdata_, other->xdata_);
    if (swapExtDict)
        std::swap(extensionDictionary_, other->extensionDictionary_);
    // Only the other object was opened here. Sessions are not swapped, so this object stays open
    // for its caller.
    other->close();
    return Acad::eOk;
}

// ---- notifications received as a persistent reactor: nothing by default ----

void AcDbObject::cancelled(const AcDbObject*) {}
void AcDbObject::copied(const AcDbObject*, const AcDbObject*) {}
void AcDbObject::erased(const AcDbObject*, Adesk::Boolean) {}
void AcDbObject::goodbye(const AcDbObject*) {}
void AcDbObject::openedForModify(const AcDbObject*) {}
void AcDbObject::modified(const AcDbObject*) {}
void AcDbObject::modifiedGraphics(const AcDbEntity*) {}
void AcDbObject::modifiedXData(const AcDbObject*) {}
void AcDbObject::modifyUndone(const AcDbObject*) {}
void AcDbObject::unappended(const AcDbObject*) {}
void AcDbObject::reappended(const AcDbObject*) {}
void AcDbObject::objectClosed(AcDbObjectId) {}

// Returning true tells the host that the drawing is complete and needs no separate pass per
// viewport.
Adesk::Boolean AcDbObject::subWorldDraw(AcGiWorldDraw*) { return Adesk::kTrue; }
void AcDbObject::subViewportDraw(AcGiViewportDraw*) {}
Adesk::UInt32 AcDbObject::subSetAttributes(AcGiDrawableTraits*) { return 0; }

// ---- the database's side ----

void AcDbObjectState::attach(AcDbObject* object, AcDbStub* stub)
{
    // Open for write before it is linked in, so that it is closed as an object of the database
    // whatever linking it in meets.
    if (object->write_ == nullptr)
        object->write_ = new AcDbObject::WriteSession();
    // Marked new so that later writes in this opening file no state. The session is left open, and
    // whoever adds the object closes it.
    object->write_->isNew = true;
    object->stub_ = stub;
    stub->object = object;
    stub->database->core().classIndex().add(stub);
    stub->database->core().objectWritten(stub);
}

void AcDbObjectState::beginLoad(AcDbObject* object, AcDbStub* stub)
{
    object->stub_ = stub;
    stub->object = object;
    stub->database->core().classIndex().add(stub);
    // The silent session lets dwgInFields pass its write assertions without undo records or
    // notifications. finishLoad has to end it.
    object->write_ = new AcDbObject::WriteSession();
    object->write_->silent = true;
}

void AcDbObjectState::finishLoad(AcDbObject* object)
{
    // The session is deleted directly instead of through finishWrite, so reading an object
    // notifies nobody. Readers let in during the load are dropped from the count.
    delete object->write_;
    object->write_ = nullptr;
    object->readers_ = 0;
}

void AcDbObjectState::forceClosed(AcDbObject* object)
{
    // Drops the session and the readers, whoever held them, with no notification and no restore.
    finishLoad(object);
    object->openedOnLockedLayer_ = false;
}

const AcDbObject* AcDbObjectState::peek(AcDbObjectId id)
{
    AcDbStub* stub = id.stub();
    // Gives the object without opening it, or null for a null id or an unfilled stub. Its getters
    // assert read access, so a caller brackets them with beginFiling and endFiling.
    return stub != nullptr && stub->isFilled() ? stub->database->core().resident(stub) : nullptr;
}

// Raises the reader count alone, with no limit, no check for a writer and no call to subOpen; the
// cast is needed because the caller has only a const view.
void AcDbObjectState::beginFiling(const AcDbObject* object) { ++const_cast<AcDbObject*>(object)->readers_; }

void AcDbObjectState::endFiling(const AcDbObject* object) { --const_cast<AcDbObject*>(object)->readers_; }

std::vector<Adesk::UInt8> AcDbObjectState::fileState(const AcDbObject* object)
{
    // The state is what dwgOut writes for the undo filer, so a field that a class does not file is
    // not brought back by restoreState.
    MemoryFiler filer(AcDb::kUndoFiler, object->database());
    object->dwgOut(&filer);
    return filer.takeBytes();
}

void AcDbObjectState::restoreState(AcDbObject* object, const std::vector<Adesk::UInt8>& state)
{
    MemoryFiler filer(AcDb::kUndoFiler, object->database());
    // The bytes are read where they lie, so the vector must live until dwgIn is done. The object
    // has to be writable at this point.
    filer.startReading(state.data(), state.size());
    object->dwgIn(&filer);
}

Acad::ErrorStatus AcDbObjectState::fileInWhileMade(AcDbObject* object, AcDbDwgFiler* filer)
{
    // Without a session there is nothing to silence, and the read runs as it is.
    if (object->write_ == nullptr)
        return object->dwgIn(filer);
    AcDbObject::WriteSession& session = *object->write_;
    const bool silent = session.silent;
    session.silent = true;
    // Silent for this read alone, however it ends: the maker's close notifies as it would have.
    struct Restore {
        AcDbObject::WriteSession& session;
        bool silent;
        ~Restore() { session.silent = silent; }
    } restore{session, silent};
    return object->dwgIn(filer);
}

void AcDbObjectState::mapPersistentReactors(AcDbObject* object, const std::function<AcDbObjectId(AcDbObjectId)>& map)
{
    AcDbVoidPtrArray kept;
    for (void* entry : object->reactors_) {
        // Transient reactors are carried over unchanged. A persistent one is replaced by the id
        // the map returns, and a null id drops it; the order stays the same.
        if (!acdbIsPersistentReactor(entry)) {
            kept.append(entry);
        } else if (const AcDbObjectId reactorId = map(acdbPersistentReactorObjectId(entry)); !reactorId.isNull()) {
            kept.append(persistentEntry(reactorId));
        }
    }
    object->reactors_ = std::move(kept);
}

void AcDbObjectState::notifyAppended(AcDbObject* object)
{
    // Only the reactors of the database hear of an appended object here, not the object's own.
    notifyDatabase(object, [&](AcDbDatabaseReactor* r, AcDbDatabase* db) { r->objectAppended(db, object); });
}

void AcDbObjectState::notifyUnAppended(AcDbObject* object)
{
    // The object's own reactors hear of it before those of the database; notifyReAppended keeps
    // the same order.
    notifyReactors(
        object, [&](AcDbObjectReactor* r) { r->unappended(object); }, [&](AcDbObject* r) { r->unappended(object); });
    notifyDatabase(object, [&](AcDbDatabaseReactor* r, AcDbDatabase* db) { r->objectUnAppended(db, object); });
}

void AcDbObjectState::notifyReAppended(AcDbObject* object)
{
    notifyReactors(
        object, [&](AcDbObjectReactor* r) { r->reappended(object); }, [&](AcDbObject* r) { r->reappended(object); });
    notifyDatabase(object, [&](AcDbDatabaseReactor* r, AcDbDatabase* db) { r->objectReAppended(db, object); });
}

void AcDbObjectState::notifyModifyUndone(AcDbObject* object)
{
    // Told to the object's own reactors alone, transient and persistent; the database's reactors
    // are not called.
    notifyReactors(
        object, [&](AcDbObjectReactor* r) { r->modifyUndone(object); }, [&](AcDbObject* r) { r->modifyUndone(object); });
}

void AcDbObjectState::notifyGoodbye(AcDbObject* object)
{
    // Each reactor leaves the object as it hears goodbye, so that one an earlier one took off hears
    // nothing; the list is never copied, since goodbye is said while a drawing closes, however short
    // of memory the host is. Only transient reactors hear it: persistent ones go away with the same
    // database.
    AcDbVoidPtrArray& reactors = object->reactors_;
    while (!reactors.isEmpty()) {
        void* entry = reactors.first();
        // Taken off before the call, so the loop never reads the entry again and ends even if the
        // reactor detaches itself or others while it answers. Persistent entries are removed
        // without a call.
        reactors.removeFirst();
        if (!acdbIsPersistentReactor(entry))
            static_cast<AcDbObjectReactor*>(entry)->goodbye(object);
    }
}
