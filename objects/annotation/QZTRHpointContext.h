#pragma once
// The right-click menu of height points: the four label corners, the linked mark shown and a mark
// linked, each sent as the formwork command for the selected points.
#include "ObjectContextMenu.h"

class QZTRHpointContext : public ObjectContextMenu {
public:
    QZTRHpointContext();
};
