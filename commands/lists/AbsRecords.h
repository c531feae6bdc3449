#pragma once
// The records of the BVBS bending-data format (the data exchange of the BVBS guideline that bending
// machines read): one record per bar group, "BF2D" for flat bar shapes, "BFWE" for helices and
// "BF3D" for bar chairs. A record is its header block (project, drawing number and index,
// position, length, count, weight of one bar, diameter, steel grade, mandrel), its geometry block
// and its checksum, and ends with CR LF.
#include "KOBAR_AbsData.h"

#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

class KOBAR_ArxService;
class KOBAR_Diameters;
class QZTRDivHeraus;
class QZTRPosHeraus;

// Every record of a bar shape or special shape, in order; empty for an id that does not open as
// either. noGeometry is set when a record had to be written with an empty geometry block ("G@").
CString getAbsRecords(KOBAR_ArxService& service, AcDbObjectId shapeId, const KOBAR_AbsData& data,
                      const KOBAR_Diameters& diameters, bool& noGeometry);
// The geometry block of the bar shape (variant -1) or of bar `variant` of its variable lengths:
// "G", then "l" (straight) or "r" (arc), the length or radius in whole mm, "@w", the angle in
// degrees with at most one decimal, "@", per element.
CString getAbsPosGeometry(const QZTRPosHeraus& shape, int variant);
// The geometry block of a special shape: a helix's radius, angle and turns with their pitches, or
// a chair's legs as x, y and z; "G" alone for a shape the format has no legs for.
CString getAbsDivGeometry(const QZTRDivHeraus& shape);
// The guideline's checksum of a record up to and including the "C" that opens it: 96 minus the
// sum of the character codes modulo 32, so 65 to 96.
int getAbsChecksum(const CString& text);
