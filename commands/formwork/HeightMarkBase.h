#pragma once
// The base of a new height mark: the point of known level it measures from, shown while the mark
// is placed by a red circle of 1 mm on paper, and asked for on the command line or taken from a
// mark the user picks. A new base is stored as the default of the next mark.
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"

class KOBAR_ArxService;
class QZTRHkote;

// A red circle of 1 mm on paper about the point in model space; null when it cannot be appended.
AcDbObjectId createBaseMarker(KOBAR_ArxService& service, const AcGePoint3d& point);
// Erases the circle; nothing when it does not open as one.
void eraseBaseMarker(AcDbObjectId marker);
// Prints the base point and its level on the command line.
void printHkoteBase(KOBAR_ArxService& service, const AcGePoint3d& point, double level);
// The base point and level of a height mark the user picks; false when the user ends.
bool pickHkoteBase(KOBAR_ArxService& service, AcGePoint3d& point, double& level);
// Asks for a new base point and level of the mark (Enter keeps each), or takes them from a picked
// mark; the marker follows the base. False, with the mark's base and the marker as they were,
// when the user cancels.
bool inputHkoteBase(KOBAR_ArxService& service, QZTRHkote& mark, AcDbObjectId& marker);
