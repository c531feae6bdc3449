#pragma once
// Clones between drawings, as a CAD host makes them, with the notices their reactors hear
// (AcRxEventReactor).
// - deepCloneModelSpace: INSERT of a drawing file and a paste. Each entity clones itself through
//   deepClone (subDeepClone) in the map's context, and the records of the source's symbol tables
//   map onto the records of the same name of the target (copied there when it lacks them), so that
//   the clones find the layers, linetypes, styles and blocks they name. What the clones point to
//   with hard pointers outside the model space comes along under the clone of its owner (an object
//   of the named object dictionary under its key there).
// - wblockBlock, wblockDrawing: WBLOCK of a block, and of the whole drawing: every record of the
//   symbol tables, every entry of the named object dictionary (those of a dictionary the new
//   drawing has too go into it: its layouts, which replace the new drawing's own, page set-ups)
//   and the model space go through wblockClone, and the header variables follow, those that name
//   a record naming its clone.
// Ids between the clones are translated; ids to anything else of the source become null.
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"

#include <functional>

class AcDbDatabase;
class AcDbIdMapping;

// The source's model space entities under the owner (a block of another database).
Acad::ErrorStatus deepCloneModelSpace(AcDbDatabase* source, AcDbObjectId ownerId, AcDbIdMapping& idMap);

// A new drawing for a wblock, its insertion base set; the caller owns it.
AcDbDatabase* newWblockDrawing(const AcGePoint3d& basePoint);
// The rest of a wblock the caller announced (beginWblock): the clone in the wblock context, then
// otherWblock, the translation and endWblock; abortWblock when it fails, the output then deleted.
Acad::ErrorStatus finishWblock(AcDbDatabase* source, AcDbDatabase*& output, AcDbIdMapping& idMap,
                               const std::function<Acad::ErrorStatus()>& clone);
// The rest of an insert the caller announced (beginInsert), in the insert context: otherInsert,
// the translation and endInsert, or abortInsert.
Acad::ErrorStatus finishInsert(AcDbDatabase* source, AcDbDatabase* target, AcDbIdMapping& idMap,
                               const std::function<Acad::ErrorStatus()>& clone);

// A block's entities as the model space of a new drawing, the block's origin its base. The map
// tells afterwards which objects declined the clone.
Acad::ErrorStatus wblockBlock(AcDbDatabase* source, AcDbDatabase*& output, AcDbObjectId blockId, AcDbIdMapping& idMap);
// The whole drawing as a new one.
Acad::ErrorStatus wblockDrawing(AcDbDatabase* source, AcDbDatabase*& output, AcDbIdMapping& idMap);
