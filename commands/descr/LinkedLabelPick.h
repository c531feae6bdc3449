#pragma once
// Choosing an existing label for a new marker to join.
#include "db/AcDbObjectId.h"

class KOBAR_ArxService;

// Asks for a label of the position number, label kind (0 dash, 1 spider, 4 single spider) and
// kind of marked object; a label that differs in any of them is named and the pick asked again.
// Null when the user ends the pick, and at once for another label kind.
AcDbObjectId pickLinkBez(KOBAR_ArxService& service, int number, int labelKind, int ausType);
