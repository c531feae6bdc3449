#pragma once
// The partial-undo records of a container that keeps its entries as a list of ids (a block, a
// symbol table, a module's container): the id appended, or the id taken out and the place it was
// taken from, not the whole list.
#include "db/AcDbObjectId.h"
#include "rx/AcArray.h"

#include <vector>

class AcDbDwgFiler;
class AcDbObject;
class AcRxClass;

namespace OwnedIdsUndo {

// The container asserted its write with assertWriteEnabled(false); containerClass is the class
// whose applyPartialUndo takes the record.
void fileAppend(AcDbObject* container, const AcRxClass* containerClass, AcDbObjectId id);
// An id taken out at the index: undo puts it back there.
void fileRemoval(AcDbObject* container, const AcRxClass* containerClass, AcDbObjectId id, int index);
// Applies a record after its class has been read: an appended id is taken out of the list, one
// taken out is put back at its place. The record of the opposite change goes into the
// container's undoFiler(), so that REDO can apply the change again.
Acad::ErrorStatus apply(AcDbObject* container, const AcRxClass* containerClass, AcDbDwgFiler* filer,
                        std::vector<AcDbObjectId>& ids);
Acad::ErrorStatus apply(AcDbObject* container, const AcRxClass* containerClass, AcDbDwgFiler* filer,
                        AcDbObjectIdArray& ids);

} // namespace OwnedIdsUndo
