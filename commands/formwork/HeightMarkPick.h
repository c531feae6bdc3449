#pragma once
// Picking the height mark a height point is to follow: the mark itself, or any point already
// linked to it.
#include "db/AcDbObjectId.h"

#include <optional>

class KOBAR_ArxService;

// Asks with the prompt (13, promptNumber) until the user picks a mark or a linked point, telling
// why another pick does not serve. Enter gives the null id (a free point) when the caller takes
// it; nothing when the user ends.
std::optional<AcDbObjectId> pickLinkedMark(KOBAR_ArxService& service, int promptNumber, bool enterGivesNoMark);
