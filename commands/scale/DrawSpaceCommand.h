#pragma once
// The drawing-space dialog for one space. True when it ended with OK; the space's layout
// viewport then follows its region, scale and unit. The dialog's changes stay in the drawing in
// both cases.
#include "KOBAR_DrawspaceDlg.h"

bool editDrawSpace(KOBAR_ArxService& service, AcDbObjectId drawSpaceId, KOBAR_DrawspaceDlg::Mode mode);
