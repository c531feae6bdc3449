#pragma once
#include "db/AcDb.h"
#include "db/AcDbObjectId.h"
#include "gi/AcGiDrawable.h"

class AcDbDatabase;
class AcDbDwgFiler;
class AcDbEntity;
class AcDbIdMapping;
class AcDbObjectReactor;
struct resbuf;

// The reactor list of an object: transient reactors (AcDbObjectReactor*) and persistent ones,
// which acdbIsPersistentReactor recognises and acdbPersistentReactorObjectId names.
using AcDbVoidPtrArray = AcArray<void*>;
bool acdbIsPersistentReactor(const void* reactor);
AcDbObjectId acdbPersistentReactorObjectId(const void* reactor);

// Every object of a drawing. An object is opened by id (acdbOpenObject), read or changed, and
// closed; closing after a change sends the notifications. A new object belongs to its creator
// until it is appended to a database, and to the database from then on (never delete it then).
class AcDbObject : public AcGiDrawable {
public:
    ACRX_DECLARE_MEMBERS(AcDbObject);

    // A drawing being read makes its objects in its own memory (DrawingMemory).
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    AcDbObject();
    ~AcDbObject() override;
    AcDbObject(const AcDbObject&) = delete;
    AcDbObject& operator=(const AcDbObject&) = delete;

    // Null while the object is not in a database (a new object, a drag copy).
    AcDbObjectId objectId() const;
    AcDbObjectId ownerId() const { return ownerId_; }
    virtual Acad::ErrorStatus setOwnerId(AcDbObjectId ownerId);
    AcDbDatabase* database() const;
    AcDbHandle handle() const;
    void getAcDbHandle(AcDbHandle& handle) const { handle = this->handle(); }

    // Ends this opening. The last close after a change sends modified notifications; closing an
    // erased object that is in no database deletes it.
    Acad::ErrorStatus close();
    // Ends this opening and throws away its changes: the state undo filed at the opening's first
    // write comes back (inside an undo group; outside one the changes stay) and an erase is taken
    // back. The reactors hear cancelled.
    Acad::ErrorStatus cancel();
    // From read to write: eWasOpenForWrite when it already is open for write, eWasOpenForRead
    // when others read it too.
    Acad::ErrorStatus upgradeOpen();
    // From write to read: ends the change as close would (notifications), keeps the object open.
    Acad::ErrorStatus downgradeOpen();
    // Inside a notification of this object: become writable for a moment, then go back.
    Acad::ErrorStatus upgradeFromNotify(Adesk::Boolean& wasWritable);
    Acad::ErrorStatus downgradeToNotify(Adesk::Boolean wasWritable);

    bool isReadEnabled() const;
    bool isWriteEnabled() const;
    bool isNotifyEnabled() const;
    bool isNotifying() const;
    bool isUndoing() const;
    bool isNewObject() const;
    bool isModified() const;
    bool isModifiedXData() const;
    bool isModifiedGraphics() const;
    bool isErased() const { return erased_; }
    bool isEraseStatusToggled() const;
    bool isAProxy() const;

    void assertReadEnabled() const;
    // The first write of an open-for-write period files the object's state for undo (inside an
    // undo group) and tells the reactors that the object is about to change.
    void assertWriteEnabled(Adesk::Boolean autoUndo = true, Adesk::Boolean recordModified = true);
    void assertNotifyEnabled() const;

    // Partial undo, for an object whose change is small against its whole state (a container
    // gaining or losing an entry): it asserts the write with assertWriteEnabled(false), and files
    // what undo needs into undoFiler(): its class's desc() through writeAddress, then its own
    // items. Undo hands that record to applyPartialUndo with the class read back; a class applies
    // the records of its own class and passes the others to its parent. undoFiler() is nullptr
    // when no record is needed (no undo group, recording off, the whole state already filed in
    // this group, a new object). While applyPartialUndo runs, undoFiler() takes the record of
    // the opposite change, so that REDO can apply the change again: a class that files none
    // makes the undo step one that cannot be redone.
    AcDbDwgFiler* undoFiler();
    virtual Acad::ErrorStatus applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj);

    // Asks subErase first: a refusal cancels the erase and is answered. Erasing sends erased to the
    // reactors at once and takes the extension dictionary along.
    Acad::ErrorStatus erase(Adesk::Boolean erasing = true);

    // Filing wrappers: the whole object, base classes first; the answer is the filer's status.
    Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer);
    Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;
    // A class files its parent's fields first, then its own; a reader answers the filer's status,
    // or eMakeMeProxy for a record it does not understand (a newer version).
    virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;

    void addReactor(AcDbObjectReactor* reactor) const;
    void removeReactor(AcDbObjectReactor* reactor) const;
    virtual void addPersistentReactor(AcDbObjectId reactorId);
    virtual Acad::ErrorStatus removePersistentReactor(AcDbObjectId reactorId);
    bool hasPersistentReactor(AcDbObjectId reactorId) const;
    const AcDbVoidPtrArray* reactors() const { return &reactors_; }

    AcDbObjectId extensionDictionary() const;
    Acad::ErrorStatus createExtensionDictionary();
    // Erases the extension dictionary when it is empty; a non-empty one answers eNotApplicable.
    Acad::ErrorStatus releaseExtensionDictionary();

    // The xdata of one registered application (1001 item first), or of all when app is null; the
    // caller releases the chain with acutRelRb. nullptr when there is none.
    virtual resbuf* xData(const ACHAR* regappName = nullptr) const;
    // Replaces the xdata of each application the chain names; an application with nothing after
    // its 1001 item loses its xdata. Every application must be in the regapp table.
    virtual Acad::ErrorStatus setXData(const resbuf* xdata);

    // A copy of the same class outside any database, with the same filed contents (copy filer).
    AcRxObject* clone() const override;
    // Takes over the filed contents of another object of the same class.
    Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

    Acad::ErrorStatus deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                Adesk::Boolean isPrimary = true) const;
    Acad::ErrorStatus wblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                  Adesk::Boolean isPrimary = true) const;
    // Exchanges the identities of two objects of one database; xdata and extension dictionary go
    // along only when asked.
    Acad::ErrorStatus swapIdWith(AcDbObjectId otherId, Adesk::Boolean swapXdata = false,
                                 Adesk::Boolean swapExtDict = false);

    void recordGraphicsModified(Adesk::Boolean setModified = true);
    // Sends modified to the reactors now, without waiting for close.
    void xmitPropagateModify() const;

    // Notifications an object receives as a persistent reactor of another object.
    virtual void cancelled(const AcDbObject* object);
    virtual void copied(const AcDbObject* object, const AcDbObject* newObject);
    virtual void erased(const AcDbObject* object, Adesk::Boolean erasing = true);
    virtual void goodbye(const AcDbObject* object);
    virtual void openedForModify(const AcDbObject* object);
    virtual void modified(const AcDbObject* object);
    virtual void modifiedGraphics(const AcDbEntity* entity);
    virtual void modifiedXData(const AcDbObject* object);
    virtual void modifyUndone(const AcDbObject* object);
    virtual void unappended(const AcDbObject* object);
    virtual void reappended(const AcDbObject* object);
    virtual void objectClosed(AcDbObjectId objectId);

protected:
    virtual Acad::ErrorStatus subOpen(AcDb::OpenMode mode);
    virtual Acad::ErrorStatus subClose();
    virtual Acad::ErrorStatus subErase(Adesk::Boolean erasing);
    virtual Acad::ErrorStatus subCancel();
    // The host's clone: a new object of the same class with the same fields, appended to the
    // owner's database (the caller's owner links it), its owned objects cloned along, the pair
    // recorded in the map. The clone keeps the source's ids until the map translates them.
    virtual Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                           Adesk::Boolean isPrimary = true) const;
    // As subDeepClone into the map's destination database, hard pointers followed as well.
    virtual Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                             Adesk::Boolean isPrimary = true) const;

    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    void subViewportDraw(AcGiViewportDraw* viewportDraw) override;
    Adesk::UInt32 subSetAttributes(AcGiDrawableTraits* traits) override;

    // The write of a value the object has already (a setter that compared): asserted as any write
    // is, so that undo files the state and the reactors hear of it, but the state stays as filed,
    // which the closing undo group then need not file again to judge.
    void assertWriteOfTheSameValue();

private:
    friend class AcDbObjectState;
    void assertWrite(bool autoUndo, bool recordModified, bool mayChangeTheState);
    // Ends an open-for-write period: the modified notifications, repeated while reactors change
    // the object again.
    void finishWrite();
    // Ends a cancelled open-for-write period, its state restored.
    void endCancelledWrite();
    // Inside an undo group, and nothing of this object filed in it yet.
    bool needsUndoRecord() const;
    void fileUndoState();

    AcDbStub* stub_ = nullptr;
    AcDbObjectId ownerId_;
    mutable AcDbVoidPtrArray reactors_;
    AcDbObjectId extensionDictionary_;
    resbuf* xdata_ = nullptr;
    bool erased_ = false;
    int readers_ = 0;
    // An opening took the object whatever its layer (forceOpenOnLockedLayer): until it is closed
    // for good, it may be upgraded to write on a locked layer too.
    bool openedOnLockedLayer_ = false;
    // Exists while the object is open for write (from append to close for a new object).
    struct WriteSession;
    WriteSession* write_ = nullptr;
};

// Opens the object of an id. kForRead: many readers, eWasOpenForWrite while it is open for write;
// kForWrite: one writer, eWasOpenForWrite when it already is open for write, eWasOpenForRead
// while it is open for read, eWasNotifying inside its own notification, eOnLockedLayer for an
// entity on a locked layer unless forceOpenOnLockedLayer (for what follows an object the user
// changed, such as a label following its bar). An erased object opens only with openErased
// (eWasErased otherwise); eNotThatKindOfClass when it is not a T.
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false,
                                     bool forceOpenOnLockedLayer = false);
Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false,
                                     bool forceOpenOnLockedLayer = false);

template <class T>
Acad::ErrorStatus acdbOpenObject(T*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false,
                                 bool forceOpenOnLockedLayer = false)
{
    object = nullptr;
    AcDbObject* opened = nullptr;
    Acad::ErrorStatus status = acdbOpenAcDbObject(opened, id, mode, openErased, forceOpenOnLockedLayer);
    if (status != Acad::eOk)
        return status;
    object = T::cast(opened);
    if (object == nullptr) {
        opened->close();
        return Acad::eNotThatKindOfClass;
    }
    return Acad::eOk;
}
