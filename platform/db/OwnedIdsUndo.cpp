#include "db/OwnedIdsUndo.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbObject.h"

#include <algorithm>

namespace {
enum class Kind : Adesk::UInt8 { kAppend = 1, kRemoval = 2 };
}

namespace OwnedIdsUndo {

void fileAppend(AcDbObject* container, const AcRxClass* containerClass, AcDbObjectId id)
{
    AcDbDwgFiler* filer = container->undoFiler();
    if (filer == nullptr)
        return;
    filer->writeAddress(containerClass);
    filer->writeUInt8(static_cast<Adesk::UInt8>(Kind::kAppend));
    filer->writeSoftPointerId(id);
}

void fileRemoval(AcDbObject* container, const AcRxClass* containerClass, AcDbObjectId id, int index)
{
    AcDbDwgFiler* filer = container->undoFiler();
    if (filer == nullptr)
        return;
    filer->writeAddress(containerClass);
    filer->writeUInt8(static_cast<Adesk::UInt8>(Kind::kRemoval));
    filer->writeSoftPointerId(id);
    filer->writeInt32(index);
}

Acad::ErrorStatus readChange(AcDbDwgFiler* filer, Change& change)
{
    Adesk::UInt8 kind = 0;
    filer->readUInt8(&kind);
    AcDbSoftPointerId id;
    filer->readSoftPointerId(&id);
    change.id = id;
    change.appended = kind == static_cast<Adesk::UInt8>(Kind::kAppend);
    if (kind == static_cast<Adesk::UInt8>(Kind::kRemoval)) {
        Adesk::Int32 index = 0;
        filer->readInt32(&index);
        change.index = index;
    }
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    return change.appended || kind == static_cast<Adesk::UInt8>(Kind::kRemoval) ? Acad::eOk : Acad::eInvalidInput;
}

Acad::ErrorStatus undoAppend(AcDbDwgFiler* filer, std::vector<AcDbObjectId>& ids)
{
    Change change;
    const Acad::ErrorStatus status = readChange(filer, change);
    if (status != Acad::eOk)
        return status;
    if (!change.appended)
        return Acad::eInvalidInput;
    // The id appended last is at the end, unless later appends were kept: search from there.
    auto found = std::find(ids.rbegin(), ids.rend(), change.id);
    if (found == ids.rend())
        return Acad::eKeyNotFound;
    ids.erase(std::next(found).base());
    return Acad::eOk;
}

} // namespace OwnedIdsUndo
