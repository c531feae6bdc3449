#pragma once
// A marker and its label following the cursor while a jig drags them.
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"

#include <memory>

class KOBAR_ArxService;
class QZTRBezVerlegt;
class QZTRMark;

// The point becomes the rubber band's end, the marker's base point and the label's, which places
// the label on the marker again.
void followCursor(KOBAR_ArxService& service, QZTRMark& marker, QZTRBezVerlegt* label, const AcGePoint3d& point);

// Marker and label in no drawing point at each other for the drag: the marker draws the label it
// owns, the label finds its place on the marker.
void pairForDrag(QZTRMark& marker, std::unique_ptr<QZTRBezVerlegt> label);
// Ends the pairing after an accepted drag: the label as the user left it, for the drawing; null
// when it cannot be copied out of the marker.
std::unique_ptr<QZTRBezVerlegt> takeDraggedLabel(QZTRMark& marker);

// The label joins the drawing and the marker names it; false, with nothing appended, when it cannot.
bool appendMarkerLabel(AcDbObjectId markerId, std::unique_ptr<QZTRBezVerlegt> label, AcDbObjectId& labelId);
