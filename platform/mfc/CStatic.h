#pragma once
#include "mfc/CWnd.h"

// A static text, or a picture (SS_BITMAP) showing a bitmap.
class CStatic : public CWnd {
public:
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
};
