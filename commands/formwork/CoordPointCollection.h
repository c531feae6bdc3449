#pragma once
// The coordinate points of the drawing by group, for the coordinate list commands. Points are read,
// never opened for write, so that points on locked layers count too.
#include "db/AcDbObjectId.h"

#include <vector>

class KOBAR_ArxService;

// The distinct groups of the drawing's coordinate points, in the order first found; empty, after
// the note that nothing was selected, when the drawing has none.
std::vector<int> collectCoordPointGroups(KOBAR_ArxService& service);
// The points of the group, in the reverse of the order found.
AcDbObjectIdArray collectCoordPointsOfGroup(KOBAR_ArxService& service, int group);
