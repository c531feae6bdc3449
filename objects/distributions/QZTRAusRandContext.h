#pragma once
// The right-click menu of edge distributions: the cover, the edge bars indented or normal, and
// the order and side of variable lengths.
#include "ObjectContextMenu.h"

class QZTRAusRandContext : public ObjectContextMenu {
public:
    QZTRAusRandContext();
};
