#pragma once
// A segment's variable length edited in its dialog: the position's first variable segment also
// gets the position's variable-length list, placed by the user; Cancel takes the whole edit back.
#include "db/AcDbObjectId.h"

class KOBAR_ArxService;

void editVariableLength(KOBAR_ArxService& service, AcDbObjectId labelId);
// Before a position's first variable segment: a position used more than once gets the user's
// consent, and then every use counts 0 bars, since one count cannot hold varying bars.
bool confirmVariableUse(KOBAR_ArxService& service, AcDbObjectId positionId);
