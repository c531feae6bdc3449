#pragma once
#include "mfc/WinUser.h"

// A point in a window's client area, in pixels (x to the right, y down).
class CPoint : public POINT {
public:
    CPoint() : POINT{0, 0} {}
    CPoint(LONG x, LONG y) : POINT{x, y} {}
};
