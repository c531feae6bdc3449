#pragma once
#include "db/AcDbObjectId.h"

#include <string>

// The arrowhead blocks dimensions insert by name (DIMBLK), made in a drawing the first time a
// dimension asks for them: "_Oblique" a tick across the line, "_Small" a small open dot, "_None"
// nothing. They are drawn at size 1 with the tip at the origin, the arrow pointing along +X.
// A block of the drawing with the asked name serves as it is. The empty name (the closed filled
// arrow, which dimensions draw as a solid) and names of no block answer the null id.
AcDbObjectId dimensionArrowBlock(AcDbDatabase* database, const std::wstring& name);
