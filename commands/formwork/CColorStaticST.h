#pragma once
// A colour swatch: a static control painted all over in a colour of its own.
#include "mfc/CStatic.h"

class CColorStaticST : public CStatic {
public:
    CColorStaticST();

    // An RGB value, or -1 for the face colour of dialog buttons; the swatch is repainted.
    void setFillColor(long color);
    COLORREF fillColor() const { return fillColor_; }
    COLORREF textColor() const { return textColor_; }

private:
    COLORREF textColor_;
    COLORREF fillColor_;
};
