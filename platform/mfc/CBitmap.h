#pragma once
// A bitmap as dialog code handles it: loaded from a module's resources and shown by a static or a
// button. Headless, a bitmap has an identity but no pixels. A bitmap made at run time
// (mfc/PictureBitmaps.h) that the object holds is freed with it.
#include "win/WinTypes.h"

class CBitmap {
public:
    CBitmap() = default;
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;
    virtual ~CBitmap();

    // FALSE when no module registered the bitmap.
    BOOL LoadBitmap(UINT resourceId);
    BOOL Attach(HBITMAP bitmap);
    HBITMAP Detach();
    BOOL DeleteObject();
    HBITMAP GetSafeHandle() const { return m_hObject; }
    operator HBITMAP() const { return m_hObject; }

    HBITMAP m_hObject = nullptr;
};
