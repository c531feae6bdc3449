#pragma once
// A marker and its label following the cursor while a jig drags them.
#include "ge/AcGePoint3d.h"

class KOBAR_ArxService;
class QZTRBezVerlegt;
class QZTRMark;

// The point becomes the rubber band's end, the marker's base point and the label's, which places
// the label on the marker again.
void followCursor(KOBAR_ArxService& service, QZTRMark& marker, QZTRBezVerlegt* label, const AcGePoint3d& point);
