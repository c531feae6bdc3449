#pragma once
// What the label commands share: making a label with the module's defaults, editing one in the
// label dialog, and keeping the bar shapes that labels count up to date.
#include "db/AcDbObjectId.h"

#include <memory>

class AcDbEntity;
class KOBAR_ArxService;
class KOBAR_SteelBars;
class QZTRBezVerlegt;

// A new label of the kind with the module's layers, styles and directions. The object is the
// marker for a marker label and the source label for a linked label. A free or linked label is in
// model space already and open for write (the caller closes it, or erases it on a cancel); any
// other is in no drawing and owned by the caller.
QZTRBezVerlegt* createBezVerlegt(KOBAR_ArxService& service, int markType, const AcDbEntity* object);

// Shows the label dialog for the label with the document locked; OK keeps every change, Cancel
// queues the undo of the running command. The bar marks are those the dialog offers.
void editBezVerlegt(KOBAR_ArxService& service, AcDbObjectId labelId, const KOBAR_SteelBars& barMarks);

// The label's linked labels and its shape's label and lists draw again.
void updateBezLinks(AcDbObjectId labelId);
// A free or linked label joins (leaves) the labels that its bar shape's link reactor lists.
Acad::ErrorStatus addBezToShapeReactor(KOBAR_ArxService& service, AcDbObjectId labelId);
Acad::ErrorStatus removeBezFromShapeReactor(KOBAR_ArxService& service, AcDbObjectId labelId, AcDbObjectId shapeId);

// After the user's choice: opens the label dialog when the drawing asks for it after placing.
void editAfterPlacing(KOBAR_ArxService& service, AcDbObjectId labelId);
