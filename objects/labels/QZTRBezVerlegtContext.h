#pragma once
// The right-click menu of placed-bar labels: text direction and angle, spacing display, remark
// position and multiplier of the selected labels, each through its label command.
#include "ObjectContextMenu.h"

class QZTRBezVerlegtContext : public ObjectContextMenu {
public:
    QZTRBezVerlegtContext();

    void onCommand(Adesk::UInt32 itemId) override;
};
