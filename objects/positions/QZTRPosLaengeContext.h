#pragma once
// The right-click menu of segment length labels: puts the chosen labels' texts back on their
// segments (the command LENGTHORIGIN).
#include "ObjectContextMenu.h"

class QZTRPosLaengeContext : public ObjectContextMenu {
public:
    QZTRPosLaengeContext();
};
