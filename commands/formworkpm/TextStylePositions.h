#pragma once
// The text styles of the working drawing by their position in its text-style table, erased ones
// left out: the list the height mark's text-style property offers. Nothing is kept between calls.
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"
#include "win/WinTypes.h"

LONG textStyleCount();
// Empty beyond the table.
CString textStyleName(LONG position);
// Null beyond the table.
AcDbObjectId textStyleAt(LONG position);
// 0 when the style is not in the table.
LONG textStylePosition(AcDbObjectId styleId);
