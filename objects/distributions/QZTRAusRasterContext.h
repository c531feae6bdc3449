#pragma once
// The right-click menu of grid distributions: the edge bars indented or normal, and the order and
// side of variable lengths.
#include "ObjectContextMenu.h"

class QZTRAusRasterContext : public ObjectContextMenu {
public:
    QZTRAusRasterContext();
};
