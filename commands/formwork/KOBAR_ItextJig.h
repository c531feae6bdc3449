#pragma once
// Drags an inscription put together in a block: first where it goes, then how it turns (Enter
// keeps it along the UCS x axis).
#include "KOBAR_BlockRefJig.h"

#include "db/AcDbObjectId.h"

class KOBAR_ItextJig : public KOBAR_BlockRefJig {
public:
    KOBAR_ItextJig(KOBAR_ArxService& service, AcDbBlockReference* reference);
};

// The insertion point (world) and the angle the user gave the block; false when they ended a drag.
bool dragItextBlock(KOBAR_ArxService& service, AcDbObjectId blockId, AcGePoint3d& point, double& angle);
