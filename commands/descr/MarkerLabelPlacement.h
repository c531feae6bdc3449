#pragma once
// A label for a marker that has none, placed with a jig.
#include "db/AcDbObjectId.h"

class KOBAR_ArxService;

// Comb and line markers stay where they are while their label follows the cursor; a dash or spider
// moves its base point with the label. Escape leaves the drawing as it was.
void placeBezOnMark(KOBAR_ArxService& service, AcDbObjectId markerId);
