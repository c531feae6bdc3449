#pragma once
// The right-click menu of leader texts: the side of the text, the line mode and the build
// direction, each sent as the formwork command with its keyword for the selected texts.
#include "ObjectContextMenu.h"

class QZTRLtextContext : public ObjectContextMenu {
public:
    QZTRLtextContext();
};
