/*
 * Files one change to a list of ids as a class address, a change code, an index for a removal
 * only, and the id, then replays such a record on either list type through one template. Replaying
 * files the opposite change through the same writer, so undo and redo records share one layout.
 * Whoever calls apply has already read the class address; reading here starts at the change code.
 */
#include "db/OwnedIdsUndo.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbObject.h"
#include "db/RoomToGrow.h"

#include <algorithm>

namespace {

enum class Change : Adesk::UInt8 { kAppend = 1, kRemove = 2 };

void fileChange(AcDbObject* container, const AcRxClass* containerClass, Change change, AcDbObjectId id, int index)
{
    AcDbDwgFiler* filer = container->undoFiler();
    if (filer == nullptr)
        return;
    filer->writeAddress(containerClass);
    filer->writeUInt8(static_cast<Adesk::UInt8>(change));
    // Only a removal carries an index, and applyTo makes the same distinction when it reads; the
    // two must change together.
    if (change == Change::kRemove)
        filer->writeUInt32(static_cast<Adesk::UInt32>(index));
    filer->writeSoftPointerId(id);
}

// The id appended last is at the end, unless later appends were kept: search from there.
int lastIndexOf(const std::vector<AcDbObjectId>& ids, AcDbObjectId id)
{
    const auto found = std::find(ids.rbegin(), ids.rend(), id);
    // The distance to rend counts the found element too, hence the minus one: for B in {A, B, C}
    // it is 2, giving index 1.
    return found == ids.rend() ? -1 : static_cast<int>(std::distance(found, ids.rend())) - 1;
}

int lastIndexOf(const AcDbObjectIdArray& ids, AcDbObjectId id)
{
    for (int i = ids.length() - 1; i >= 0; --i)
        if (ids[i] == id)
            return i;
    return -1;
}

int lengthOf(const std::vector<AcDbObjectId>& ids)
{
    return static_cast<int>(ids.size());
}
int lengthOf(const AcDbObjectIdArray& ids)
{
    return ids.length();
}
void eraseAt(std::vector<AcDbObjectId>& ids, int index)
{
    ids.erase(ids.begin() + index);
}
void eraseAt(AcDbObjectIdArray& ids, int index)
{
    ids.removeAt(index);
}
void insertAt(std::vector<AcDbObjectId>& ids, int index, AcDbObjectId id)
{
    ids.insert(ids.begin() + index, id);
}
void insertAt(AcDbObjectIdArray& ids, int index, AcDbObjectId id)
{
    ids.insertAt(index, id);
}

template <class List>
Acad::ErrorStatus applyTo(AcDbObject* container, const AcRxClass* containerClass, AcDbDwgFiler* filer, List& ids)
{
    Adesk::UInt8 change = 0;
    filer->readUInt8(&change);
    Adesk::UInt32 place = 0;
    if (change == static_cast<Adesk::UInt8>(Change::kRemove))
        filer->readUInt32(&place);
    AcDbSoftPointerId filed;
    filer->readSoftPointerId(&filed);
    const AcDbObjectId id = filed;
    // Checked before the list is touched, so a failed read leaves the container as it was.
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    // The record that walks the change forward is filed before it, as every undo record is.
    if (change == static_cast<Adesk::UInt8>(Change::kAppend)) {
        // Looked up before anything is filed: the opposite record needs the place the id is taken
        // from, and an id that is not listed ends here with nothing filed or changed.
        const int index = lastIndexOf(ids, id);
        if (index < 0)
            return Acad::eKeyNotFound;
        fileChange(container, containerClass, Change::kRemove, id, index);
        eraseAt(ids, index);
        return Acad::eOk;
    }
    if (change != static_cast<Adesk::UInt8>(Change::kRemove))
        return Acad::eInvalidInput;
    // Comes first, so that running out of memory here leaves neither an opposite record nor a
    // half-made change.
    makeRoom(ids);
    fileChange(container, containerClass, Change::kAppend, id, 0);
    // A place past the end is brought back to it: place 5 in a list of 3 inserts at 3.
    insertAt(ids, std::min(static_cast<int>(place), lengthOf(ids)), id);
    return Acad::eOk;
}

} // namespace

namespace OwnedIdsUndo {

void fileAppend(AcDbObject* container, const AcRxClass* containerClass, AcDbObjectId id)
{
    fileChange(container, containerClass, Change::kAppend, id, 0);
}

void fileRemoval(AcDbObject* container, const AcRxClass* containerClass, AcDbObjectId id, int index)
{
    fileChange(container, containerClass, Change::kRemove, id, index);
}

Acad::ErrorStatus apply(AcDbObject* container, const AcRxClass* containerClass, AcDbDwgFiler* filer,
                        std::vector<AcDbObjectId>& ids)
{
    return applyTo(container, containerClass, filer, ids);
}

Acad::ErrorStatus apply(AcDbObject* container, const AcRxClass* containerClass, AcDbDwgFiler* filer,
                        AcDbObjectIdArray& ids)
{
    return applyTo(container, containerClass, filer, ids);
}

} // namespace OwnedIdsUndo
