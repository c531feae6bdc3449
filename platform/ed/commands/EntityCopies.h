#pragma once
// Copies of entities beside them (COPY, MIRROR keeping its source), made as a CAD host copies: a
// deep clone of each into the block that owns it, in the copy context.
#include "db/AcDbObjectId.h"
#include "ed/commands/DraggedEdits.h"
#include "ge/AcGeMatrix3d.h"

#include <string>

class AcDbIdMapping;

// The clones a clone made of the sources, in the order of the sources.
AcDbObjectIdArray clonesOf(const AcDbObjectIdArray& sources, const AcDbIdMapping& idMap);
// The copies in the order of the entities; an entity that gave no copy has none.
AcDbObjectIdArray copyEntities(const AcDbObjectIdArray& ids);
// Copies transformed into place: the transform is previewed on drag copies of the entities, then
// made on the copies.
AcDbObjectIdArray placeCopies(const AcDbObjectIdArray& ids, const AcGeMatrix3d& xform);
// New copies take the transform, whatever their layer; one that refuses it is reported and erased
// again, so that no copy stays where it should not be. Answers the copies that took it.
AcDbObjectIdArray transformCopies(const AcDbObjectIdArray& copies, const AcGeMatrix3d& xform,
                                  const std::wstring& pastParticiple);
// Erases the entities that can be opened for write (new ones also on a locked layer); the others
// stay.
void eraseEntities(const AcDbObjectIdArray& ids, EntityAge age = EntityAge::kExisting);
