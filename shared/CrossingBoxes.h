#pragma once
// Boxes of what curves cover seen from above, for finding those that may cross one another without
// crossing every pair: a box grows by a share of the size of its coordinates, so that curves that
// meet within an intersection's tolerance have boxes that meet.
#include "ge/BoxTree.h"

class AcDbExtents;

// The largest coordinate of the extents in x and y; at least 1.
double planSize(const AcDbExtents& extents);
// The extents seen from above, grown by the share of the size of the coordinates round them.
BoxTree::Box crossingBox(const AcDbExtents& extents, double size);
