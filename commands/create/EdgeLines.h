#pragma once
// The picked edges of the edge commands: each a temporary line (colour 1) copied from the edge,
// offset by its cover towards the inside of the bar's corners.
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

class KOBAR_ArxService;

// The direction turned by a quarter about z, exactly: counter-clockwise (left) or clockwise.
AcGeVector3d quarterTurn(const AcGeVector3d& direction, bool left);

// A new edge line copied from a picked line or straight polyline segment, with the pick point on
// it; null when the user ended the pick. Arc segments and other entities are refused, and the
// user picks again.
AcDbObjectId pickEdgeLine(KOBAR_ArxService& service, AcGePoint3d& pickPoint);
// The cover in mm (the drawing's default on Enter), or -1 when the user cancelled.
int getCoverDistance(KOBAR_ArxService& service);
// 0 when the user shows a point left of the edge's direction, 1 right of it, -1 when cancelled or
// the line cannot be opened.
int pickEdgeSide(KOBAR_ArxService& service, AcDbObjectId edge);
// Both lines shortened to their common corner on the picked sides, then each moved by its cover
// (mm) towards the inside of the corner and joined at the offset corner. False, with a warning,
// when the lines (or the offset lines) do not intersect.
bool offsetEdgeCorner(KOBAR_ArxService& service, AcDbObjectId first, AcDbObjectId second, int firstCover,
                      int secondCover, const AcGePoint3d& firstPick, const AcGePoint3d& secondPick);
