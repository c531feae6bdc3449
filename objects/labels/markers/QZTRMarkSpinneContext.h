#pragma once
// The right-click menu of spider markers: which bars the chosen spiders reach (MODESPIDER).
#include "ObjectContextMenu.h"

class QZTRMarkSpinneContext : public ObjectContextMenu {
public:
    QZTRMarkSpinneContext();

    void onCommand(Adesk::UInt32 itemId) override;
};
