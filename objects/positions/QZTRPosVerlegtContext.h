#pragma once
// The right-click menu of placed bars: its two items draw the chosen bars without or with their
// bending radii, through SHOWBENDING and the first or second keyword of that command's prompt.
#include "ObjectContextMenu.h"

class QZTRPosVerlegtContext : public ObjectContextMenu {
public:
    QZTRPosVerlegtContext();

    // The keywords are the command's own, from its prompt: nothing is sent unless the prompt
    // offers exactly two, nor without the service.
    void onCommand(Adesk::UInt32 itemId) override;
};
