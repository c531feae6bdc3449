#pragma once
#include "db/AcDbHandle.h"

class AcDbDatabase;
class AcDbObject;

// An entry of a database's handle table, which an AcDbObjectId points at. It lives as long as its
// database, so an id stays comparable and answerable after its object is erased.
class AcDbStub {
public:
    AcDbStub(AcDbDatabase* database, AcDbHandle handle) : database(database), handle(handle) {}

    // The object has a record of the drawing being read that is not read yet.
    bool isPending() const { return pendingRecord >= 0; }
    // An object owns the handle, or a record of the drawing being read will.
    bool isFilled() const { return object != nullptr || isPending(); }

    AcDbDatabase* database;
    AcDbHandle handle;
    AcDbObject* object = nullptr;
    long pendingRecord = -1;
    // The object was erased and let go, since nothing could bring it back.
    bool released = false;
    // Whether the object changed since the extents index last measured the entity's outline (for
    // picks) and its drawn extents (for the view), each of which it marks apart.
    bool extentsChanged = false;
    bool drawnExtentsChanged = false;
    // Where the entity's drawn extents are in its block's list of the extents index.
    int drawnExtentsSlot = -1;
    // The undo group that already holds this object's state (or its append).
    Adesk::UInt64 undoSerial = 0;
    // How often the object was written, erased, unerased or appended: what an entity drawn from it
    // showed stands while the count does (db/DrawnReads.h).
    Adesk::UInt64 writes = 0;
    // The state that group holds is the object's state still: only writes of values it had already
    // were made since it was filed (AcDbObject::assertWriteOfTheSameValue).
    bool filedStateStands = false;
    // Where the entity's extents are in the block's tree of the extents index.
    AcDbStub* extentsBlock = nullptr;
    int extentsLeaf = -1;
    // Where the entity's proxy graphics, as its drawing's read filed them, lie in the database's
    // copy of them (none: no bytes), until it changes: a save copies them from there
    // (ProxyGraphicsCache).
    Adesk::UInt32 filedGraphicsLength = 0;
    Adesk::UInt64 filedGraphicsOffset = 0;
    // The block whose list holds the entity's drawn extents at drawnExtentsSlot.
    AcDbStub* drawnExtentsBlock = nullptr;
};
