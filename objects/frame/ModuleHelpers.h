#pragma once
// Rules that several of the module's classes share.
#include "db/AcDb.h"
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"
#include "rx/AcArray.h"

#include <functional>

class AcDbIdMapping;
class AcDbObject;
class QZTRDrawSpace;

// Pasting copies objects as if they were exploded, so that they do not keep the links of the
// objects they were copied from: a copy context (0) becomes explode (1) during PASTECLIP and
// PASTEORIG.
void adjustDeepCloneContext(AcDb::DeepCloneType& context);
// Shapes and segment labels are copied only by exploding and inserting (a paste counts as
// exploding): a plain copy would share the original's links.
bool isExplodeOrInsertClone(const AcDbIdMapping& idMap);

// Whether copies of the shape's placements may keep their own bar counts: false exactly when the
// shape has a segment of variable length (hasDelta) and is used at least once; true when the shape
// cannot be opened.
bool hasNoDeltaPieces(AcDbObjectId shapeId, bool& hasDelta);

// A placed bar and a line distribution lose their total, another distribution its multiplier, a
// linked label its multiplier and any other label its total.
void clearOwnCounts(AcDbObject* object);
// After a copy: a placed bar or a distribution copied from a shape with variable lengths that is in
// use starts without a count of its own, a free label without a total and a linked label without
// a multiplier. Other objects keep their counts.
void resetDeltaCounts(AcDbObject* object);

// Which of three objects (a placement, its marker, its label) the running command selected:
// 3 none, +1 the first, +2 the second, +4 the third.
int calculateSelectMode(AcDbObjectId first, AcDbObjectId second, AcDbObjectId third);

// The first drawing space of the service's list that opens and passes the test; the null id when
// none does (or without the service).
AcDbObjectId findListedDrawSpace(const std::function<bool(const QZTRDrawSpace&)>& test);
// The drawing space that the viewport shows.
AcDbObjectId findViewportDrawSpace(AcDbObjectId viewportId);

// Opens the entity for write and gives it its own layer again: it counts as changed, so that it
// recomputes what it shows and is drawn again. Nothing happens when it cannot be opened.
void markEntityModified(AcDbObjectId entityId);

// Sorts texts[first..last] in place by exact comparison (code-point order, case-sensitive).
void quickSortStrings(int first, int last, AcArray<CString>& texts);
AcArray<CString> sortStrings(const AcArray<CString>& texts);
