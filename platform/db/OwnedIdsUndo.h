#pragma once
// The partial-undo record of a container that keeps its entries as a list of ids (a block, a
// symbol table, a module's container) and appended or removed one: the id (and where it was), not
// the whole list.
#include "db/AcDbObjectId.h"

#include <vector>

class AcDbDwgFiler;
class AcDbObject;
class AcRxClass;

namespace OwnedIdsUndo {

// The container asserted its write with assertWriteEnabled(false); containerClass is the class
// whose applyPartialUndo takes the record. An id appended: undo takes it out wherever it is.
void fileAppend(AcDbObject* container, const AcRxClass* containerClass, AcDbObjectId id);
// An id taken out at the index: undo puts it back there.
void fileRemoval(AcDbObject* container, const AcRxClass* containerClass, AcDbObjectId id, int index);

// A record as read after its class.
struct Change {
    bool appended = true;
    AcDbObjectId id;
    // Where a removed id was.
    int index = 0;
};
Acad::ErrorStatus readChange(AcDbDwgFiler* filer, Change& change);
// Reads an append's record after its class and takes the id out of the list again.
Acad::ErrorStatus undoAppend(AcDbDwgFiler* filer, std::vector<AcDbObjectId>& ids);

} // namespace OwnedIdsUndo
