#pragma once
// Block marks as the formwork commands make and edit them: a new mark with the program's layer,
// style and sizes, the four-corner way to place one, and the lines the edit dialog adds and takes
// away. The prompts and notes of block marks are fixed German texts of the module.
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"

#include <optional>

class KOBAR_ArxService;
class QZTRBlockMark;

// A mark at the centre with the program's values; the caller sets its drawing space and scale.
QZTRBlockMark* newBlockMark(KOBAR_ArxService& service, const AcGePoint3d& centre);

// The centre of the four corners: where the segment from the first to the second crosses the one
// from the third to the fourth; nothing when they do not cross.
std::optional<AcGePoint3d> crossingOfCorners(const AcGePoint3d (&corners)[4]);

// BLOCKMARK's four-corner form: asks for the corners and places the mark over them, then edits it;
// nothing when an answer is not a point or the segments do not cross.
void inputBlockMarkRectangle(KOBAR_ArxService& service);

// The edit dialog on the mark over the host's window; true on OK.
bool editBlockMark(KOBAR_ArxService& service, AcDbObjectId markId);

// Asks for a point in the drawing and adds a line from the mark's circle to it.
void addBlockMarkLine(AcDbObjectId markId);
// Asks for a pick on the mark and takes away the line nearest to it.
void removeBlockMarkLine(KOBAR_ArxService& service, AcDbObjectId markId);
