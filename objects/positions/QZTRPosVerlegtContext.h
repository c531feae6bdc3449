#pragma once
// The right-click menu of placed bars: shows the chosen placements' bending shape without or with
// its bending radii (the command SHOWBENDING with the first or second keyword of its prompt).
#include "ObjectContextMenu.h"

class QZTRPosVerlegtContext : public ObjectContextMenu {
public:
    QZTRPosVerlegtContext();

    // Sends nothing unless the prompt of SHOWBENDING offers exactly its two keywords.
    void onCommand(Adesk::UInt32 itemId) override;
};
