#pragma once
#include "db/AcDbObjectId.h"

// What the host shows. Headless there is no picture to refresh: a regeneration draws every entity
// of the current space once (so that their drawing code runs, as it would on screen) and clears the
// temporary vectors; both are counted for tests. In a layout a regeneration draws the layout only;
// regenerating all draws the model space its viewports show as well.
class Display {
public:
    static Display& instance();

    void regen();
    void regenAll();
    void updateDisplay() { ++updates_; }
    int regenCount() const { return regens_; }
    int updateCount() const { return updates_; }
    void reset();

private:
    void drawSpace(AcDbObjectId spaceId);

    int regens_ = 0;
    int updates_ = 0;
};
