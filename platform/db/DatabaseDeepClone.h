#pragma once
// A deep clone out of another drawing, as a CAD host makes it for INSERT of a drawing file and
// for a paste: each entity clones itself through deepClone (subDeepClone) in the map's context,
// and the records of the source's symbol tables map onto the records of the same name of the
// target (copied there when it lacks them), so that the clones find the layers, linetypes,
// styles and blocks they name. What the clones point to with hard pointers outside the model
// space comes along under the clone of its owner (an object of the named object dictionary under
// its key there). Ids between the clones are translated; ids to anything else of the source
// become null.
#include "db/AcDbObjectId.h"

class AcDbDatabase;
class AcDbIdMapping;

// The source's model space entities under the owner (a block of another database).
Acad::ErrorStatus deepCloneModelSpace(AcDbDatabase* source, AcDbObjectId ownerId, AcDbIdMapping& idMap);
