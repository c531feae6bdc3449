#pragma once
// The right-click menu of comb markers: which bars the chosen combs mark (TYPECOMB, automatic
// among them) and how (MODECOMB).
#include "ObjectContextMenu.h"

class QZTRMarkKammContext : public ObjectContextMenu {
public:
    QZTRMarkKammContext();

    void onCommand(Adesk::UInt32 itemId) override;
};
