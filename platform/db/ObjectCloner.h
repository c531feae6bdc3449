#pragma once
// The host's side of deep and wblock clones: the default clone of one object, the clone of a
// list of objects under an owner, and the translation of the ids the clones hold.
#include "db/AcDbObjectId.h"

class AcDbDatabase;
class AcDbIdMapping;
class AcDbObject;
class AcRxObject;

namespace ObjectCloner {

enum class Kind { kDeep, kWblock };

// A new object of the source's class with the source's filed contents, in the owner's database
// (deep) or the map's destination (wblock). A primary entity cloned under a block is appended to
// it; any other clone gets the owner as its owner id and is linked by the id translation. Objects
// the source owns are cloned along (the clone names those clones, never the source's objects, and
// hears the clones of the source's persistent reactors), and a clone into another database also
// clones what the source points to with hard pointers (under the clone of their owner).
Acad::ErrorStatus cloneObject(const AcDbObject* source, AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                              bool isPrimary, Kind kind);

// Clones the objects under the owner; each primary clone is closed again.
Acad::ErrorStatus cloneObjects(const AcDbObjectIdArray& ids, AcDbObjectId ownerId, AcDbIdMapping& idMap, Kind kind);

// Rewrites every id a clone of the map holds: ids of cloned objects become the clones' ids; in a
// clone into another database, ids that still name objects of the source become null, in the
// clones and in every other object that came into the destination while they were made.
void translateIds(AcDbIdMapping& idMap);

} // namespace ObjectCloner
