#pragma once
// The right-click menu of coordinate points: the name edited and the four label corners, each sent
// as the formwork command for the selected points.
#include "ObjectContextMenu.h"

class QZTRCoordPointContext : public ObjectContextMenu {
public:
    QZTRCoordPointContext();
};
