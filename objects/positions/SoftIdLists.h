#pragma once
// The id lists that objects keep of other objects of the drawing by soft pointer: each id once, in
// the order it came, filed as a count followed by the ids.
#include "db/AcDbObjectId.h"

class AcDbDwgFiler;

// Appends the id unless it is listed already; false when it was.
bool appendUniqueId(AcDbObjectIdArray& ids, AcDbObjectId id);
// The id at the index; null outside the list.
AcDbObjectId idAtIndex(const AcDbObjectIdArray& ids, int index);

void writeSoftIds(AcDbDwgFiler* filer, const AcDbObjectIdArray& ids);
// Reads count ids into the emptied list and keeps the valid ones, each once. A damaged count stops
// at the end of the record (the filer fails there).
void readSoftIds(AcDbDwgFiler* filer, Adesk::UInt32 count, AcDbObjectIdArray& ids);
// The same with the count read first, as writeSoftIds files it.
void readCountedSoftIds(AcDbDwgFiler* filer, AcDbObjectIdArray& ids);
