#pragma once
// The right-click menu of height marks: the type, the four corners, the linked points shown and
// the text put back in its place, each sent as the formwork command for the selected marks.
#include "ObjectContextMenu.h"

class QZTRHkoteContext : public ObjectContextMenu {
public:
    QZTRHkoteContext();
};
