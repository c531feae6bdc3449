#pragma once
// The database's side of an object: what the handle table, undo, the drawing file and the clones
// do to an object that its public interface does not offer.
#include "db/AcDbObject.h"

#include <functional>
#include <vector>

class AcDbStub;

class AcDbObjectState {
public:
    // Links a new object to its handle-table entry; the object is open for write by its creator.
    static void attach(AcDbObject* object, AcDbStub* stub);
    // Links an object being read from a drawing; it is open for write, silently, until finishLoad.
    static void beginLoad(AcDbObject* object, AcDbStub* stub);
    static void finishLoad(AcDbObject* object);
    // Ends any opening without notifications (the database is going away).
    static void forceClosed(AcDbObject* object);

    static Acad::ErrorStatus open(AcDbObject* object, AcDb::OpenMode mode, bool openErased,
                                  bool forceOnLockedLayer = false);
    // An entity whose layer is locked: it opens for write only when forced (eOnLockedLayer).
    static bool isOnLockedLayer(const AcDbObject* object);
    // Write access for undo, whoever holds the object open: an opening of undo's own when the
    // object is closed; the holder's write period when it is open for write; while it is open for
    // read, a write period that ends (with its notifications) when undo is done with it.
    enum class UndoAccess { kOwn, kHolders, kLent };
    static Acad::ErrorStatus beginUndoWrite(AcDbObject* object, UndoAccess& access);
    static void endUndoWrite(AcDbObject* object, UndoAccess access);

    // Read access for filing without an opening (save, dump): the object counts as read-open.
    static void beginFiling(const AcDbObject* object);
    static void endFiling(const AcDbObject* object);
    // That access for a scope, ended however the scope is left (a filer that runs short of memory).
    class Filing {
    public:
        explicit Filing(const AcDbObject* object) : object_(object) { beginFiling(object); }
        ~Filing() { endFiling(object_); }
        Filing(const Filing&) = delete;
        Filing& operator=(const Filing&) = delete;

    private:
        const AcDbObject* object_;
    };

    static void setOwner(AcDbObject* object, AcDbObjectId ownerId) { object->ownerId_ = ownerId; }
    static void setErasedSilently(AcDbObject* object, bool erased) { object->erased_ = erased; }
    static AcDbStub* stub(const AcDbObject* object) { return object->stub_; }
    // The object of an id without opening it, for what a container keeps of its entries (a
    // symbol table's names): the lookup works whoever holds the entry open. Null when the id
    // names no object.
    static const AcDbObject* peek(AcDbObjectId id);
    static void setStub(AcDbObject* object, AcDbStub* stub) { object->stub_ = stub; }

    // Files contents into a new object, linked in or not, as its maker holds it: no undo, no
    // notifications (a clone naming the objects it owns once they are cloned).
    static Acad::ErrorStatus fileInWhileMade(AcDbObject* object, AcDbDwgFiler* filer);
    // Gives a new object, in place of each of its persistent reactors, the one `map` answers for
    // it (none for null), without undo or notifications.
    static void mapPersistentReactors(AcDbObject* object, const std::function<AcDbObjectId(AcDbObjectId)>& map);

    // The object's state as the undo filer writes it.
    static std::vector<Adesk::UInt8> fileState(const AcDbObject* object);
    static void restoreState(AcDbObject* object, const std::vector<Adesk::UInt8>& state);

    // Notifications to the object's reactors and the database's, each in attach order.
    static void notifyAppended(AcDbObject* object);
    static void notifyUnAppended(AcDbObject* object);
    static void notifyReAppended(AcDbObject* object);
    static void notifyModifyUndone(AcDbObject* object);
    static void notifyGoodbye(AcDbObject* object);
};
