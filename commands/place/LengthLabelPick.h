#pragma once
// The segment length label whose length the bars of an edge or grid distribution take. The
// drawing remembers the label taken last and proposes it to the next command.
#include "db/AcDbObjectId.h"

class KOBAR_ArxService;

// A picked segment label, or the label of a picked edge or free grid distribution; Enter or the
// keyword takes the last label while it still exists. The null id when the user ends the pick.
AcDbObjectId pickLengthObject(KOBAR_ArxService& service);
