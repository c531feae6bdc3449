#pragma once
// The right-click menu of placed bars: its two items draw the chosen bars without or with their
// bending radii, through SHOWBENDING and that command's global keyword for off or on.
#include "ObjectContextMenu.h"

class QZTRPosVerlegtContext : public ObjectContextMenu {
public:
    QZTRPosVerlegtContext();
};
