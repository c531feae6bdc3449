#pragma once
#include "db/AcDbDatabase.h"
#include "db/AcDbLayerStateManager.h"
#include "db/AcDbStub.h"
#include "db/ClassIndex.h"
#include "db/DrawingMemory.h"
#include "db/ExtentsIndex.h"
#include "db/HeaderVariables.h"
#include "db/ProxyGraphics.h"
#include "db/UndoHistory.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class AcDbDatabaseReactor;
class DrawingReader;

// The state behind an AcDbDatabase: the handle table, the root ids, the header variables, the
// reactors, undo, and the reader of the drawing file while one is read.
class DatabaseCore {
public:
    explicit DatabaseCore(AcDbDatabase* database);
    ~DatabaseCore();
    DatabaseCore(const DatabaseCore&) = delete;
    DatabaseCore& operator=(const DatabaseCore&) = delete;

    AcDbDatabase* database() const { return database_; }

    // A stub for the next free handle.
    AcDbStub* newStub();
    // The stub of a handle; with create, a new empty one when the handle has none.
    AcDbStub* stubOf(AcDbHandle handle, bool create);
    // Makes room for that many more stubs at once (a drawing being read knows its count).
    void reserveStubs(std::size_t count) { byHandle_.reserve(byHandle_.size() + count); }
    AcDbHandle handseed() const { return handseed_; }
    void raiseHandseed(AcDbHandle atLeast);
    // Stubs with an object (or a pending record), in handle order.
    std::vector<AcDbStub*> filledStubsInHandleOrder() const;
    Adesk::Int32 objectCount() const { return objectCount_; }
    void countObject(int delta) { objectCount_ += delta; }

    // The object of a stub, read from the drawing first when its record is still pending;
    // nullptr when there is none or the record cannot be read.
    AcDbObject* resident(AcDbStub* stub);
    // Ends, without notifications, the openings that code which ran out of memory left behind on
    // its way out: nothing holds them any more, and what they changed is walked back.
    void closeLeftOpen();
    // Deletes an erased object that nothing can bring back any more (its append was taken back and
    // can no longer be redone); its id stays, erased. An object someone holds open is kept.
    void releaseErased(AcDbStub* stub);
    void setReader(DrawingReader* reader) { reader_ = reader; }
    DrawingArena& arena() { return arena_; }
    DrawingReader* reader() const { return reader_; }

    // What a drawing's tables set before its first object is read, so that a file refused then
    // leaves the database as it found it.
    struct TablesState {
        std::size_t stubCount;
        AcDbHandle handseed;
        HeaderVariables header;
        std::array<AcDbObjectId, AcDbDatabase::kRootObjectCount> roots;
    };
    TablesState tablesState() const;
    // Drops the stubs made since (they have no object yet) and puts the rest back.
    void restoreTables(const TablesState& state);

    AcDbObjectId rootId(AcDbDatabase::RootObject root) const { return roots_[root]; }
    void setRootId(AcDbDatabase::RootObject root, AcDbObjectId id) { roots_[root] = id; }

    // Sets a header variable: reactors hear before and after, undo records the old value.
    void setHeaderVariable(HeaderVariables::Variable variable, const HeaderVariables::Value& value);
    HeaderVariables& header() { return header_; }
    const HeaderVariables& header() const { return header_; }
    UndoHistory& undo() { return undo_; }
    const UndoHistory& undo() const { return undo_; }
    ClassIndex& classIndex() { return classIndex_; }
    const ClassIndex& classIndex() const { return classIndex_; }

    // What the host keeps of the objects' graphics: the entities' extents, to find them by place,
    // and the proxy graphics of module entities, to save them. An object that changes (appended,
    // modified, erased, unerased, undone) has both made again when they are next needed.
    void objectChanged(AcDbStub* stub)
    {
        // Forgetting takes no memory: a shortage as the extents are marked leaves no old graphics
        // to be saved as the entity's.
        proxyGraphics_.forget(stub);
        extentsIndex_.changed(stub);
    }
    // An object was written, erased or appended: what the host keeps of it is made again, the
    // graphics kept of the entities that read it no longer stand (its count of writes moved), and
    // the undo history counts the change where no group holds it. Marking an entity's graphics
    // alone (objectChanged) changes no data of the drawing.
    void objectWritten(AcDbStub* stub)
    {
        ++stub->writes;
        objectChanged(stub);
        undo_.noteObjectChange();
    }
    ExtentsIndex& extentsIndex() { return extentsIndex_; }
    ProxyGraphicsCache& proxyGraphics() { return proxyGraphics_; }

    void addReactor(AcDbDatabaseReactor* reactor);
    void removeReactor(AcDbDatabaseReactor* reactor);
    // The database's goodbye: each reactor leaves it as it hears it, in attach order. Takes no
    // memory, since a drawing closes however short of memory the host is.
    void sayGoodbye();
    // Calls each reactor attached now that is still attached when its turn comes, in attach order.
    template <class Call> void forEachReactor(Call call)
    {
        std::vector<AcDbDatabaseReactor*> snapshot = reactors_;
        for (AcDbDatabaseReactor* reactor : snapshot)
            if (isAttached(reactor))
                call(reactor);
    }

    std::wstring fileName;
    std::wstring lastFileError;
    // Made when it is first asked for.
    std::unique_ptr<AcDbLayerStateManager> layerStateManager;

private:
    bool isAttached(AcDbDatabaseReactor* reactor) const;

    AcDbDatabase* database_;
    // First, so that it goes last: the objects and stubs a read made live in it.
    DrawingArena arena_;
    std::deque<AcDbStub, DrawingAllocator<AcDbStub>> stubs_;
    std::unordered_map<Adesk::UInt64, AcDbStub*, std::hash<Adesk::UInt64>, std::equal_to<>,
                       DrawingAllocator<std::pair<const Adesk::UInt64, AcDbStub*>>>
        byHandle_;
    AcDbHandle handseed_{1};
    Adesk::Int32 objectCount_ = 0;
    std::array<AcDbObjectId, AcDbDatabase::kRootObjectCount> roots_;
    HeaderVariables header_;
    UndoHistory undo_;
    ClassIndex classIndex_;
    ExtentsIndex extentsIndex_;
    ProxyGraphicsCache proxyGraphics_;
    std::vector<AcDbDatabaseReactor*> reactors_;
    DrawingReader* reader_ = nullptr;
};
