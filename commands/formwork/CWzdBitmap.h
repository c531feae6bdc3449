#pragma once
// A bitmap that gives copies of itself stretched to another size, to fit a picture onto a button.
#include "mfc/CBitmap.h"

// How a stretched copy merges the pixels it drops (the values of the system's stretch modes).
inline constexpr int BLACKONWHITE = 1;
inline constexpr int HALFTONE = 4;

class CWzdBitmap : public CBitmap {
public:
    // A new bitmap of the size holding this one stretched into it; the caller owns it. This one
    // stays as it is.
    HBITMAP createScaledCopy(int width, int height, int stretchMode) const;
};
