#pragma once
// The right-click menu of section distributions: its one item sends POSCUTSIDE, which puts the
// dots on the other side of their path.
#include "ObjectContextMenu.h"

class QZTRAusSchnittContext : public ObjectContextMenu {
public:
    QZTRAusSchnittContext();
};
