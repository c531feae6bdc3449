/*
 * Files object ids as a 32-bit count followed by that many soft pointers, and reads them back in
 * that order. Reading drops invalid and repeated ids, while writing stores the list as it stands.
 */
#include "SoftIdLists.h"

#include "db/AcDbDwgFiler.h"

#include <unordered_set>

bool appendUniqueId(AcDbObjectIdArray& ids, AcDbObjectId id)
{
    if (ids.contains(id))
        return false;
    ids.append(id);
    return true;
}

AcDbObjectId idAtIndex(const AcDbObjectIdArray& ids, int index)
{
    return index >= 0 && index < ids.length() ? ids[index] : AcDbObjectId::kNull;
}

void writeSoftIds(AcDbDwgFiler* filer, const AcDbObjectIdArray& ids)
{
    filer->writeItem(static_cast<Adesk::UInt32>(ids.length()));
    for (int i = 0; i < ids.length(); ++i)
        filer->writeItem(AcDbSoftPointerId(ids[i]));
}

void readSoftIds(AcDbDwgFiler* filer, Adesk::UInt32 count, AcDbObjectIdArray& ids)
{
    ids.setLogicalLength(0);
    // Each id is looked up once, so that a long list reads in the time of its length.
    std::unordered_set<AcDbObjectId> listed;
    // Checking the filer stops the loop on a read error, even if the count is huge.
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbSoftPointerId id;
        filer->readItem(&id);
        // The item is consumed before it is judged, so skipping an id does not shift the data that
        // follows; the list may end up shorter than the count.
        if (id.isValid() && listed.insert(id).second)
            ids.append(id);
    }
}

void readCountedSoftIds(AcDbDwgFiler* filer, AcDbObjectIdArray& ids)
{
    // Starting at 0 means a count that is not filled in reads as an empty list.
    Adesk::UInt32 count = 0;
    filer->readItem(&count);
    readSoftIds(filer, count, ids);
}
