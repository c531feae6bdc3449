#pragma once
// The right-click menu of segment length labels: its one item sends LENGTHORIGIN, which puts the
// chosen labels back to their own place on the segment.
#include "ObjectContextMenu.h"

class QZTRPosLaengeContext : public ObjectContextMenu {
public:
    QZTRPosLaengeContext();
};
