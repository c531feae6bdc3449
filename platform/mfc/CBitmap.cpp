/*
 * Holds one bitmap handle, loaded or attached, and frees it on request or at destruction.
 */
#include "mfc/CBitmap.h"

#include "mfc/PictureBitmaps.h"
#include "mfc/Resources.h"

BOOL CBitmap::LoadBitmap(UINT resourceId)
{
    m_hObject = findBitmapResource(resourceId);
    return m_hObject ? TRUE : FALSE;
}

BOOL CBitmap::Attach(HBITMAP bitmap)
{
    if (m_hObject || !bitmap)
        return FALSE;
    m_hObject = bitmap;
    return TRUE;
}

HBITMAP CBitmap::Detach()
{
    const HBITMAP bitmap = m_hObject;
    m_hObject = nullptr;
    return bitmap;
}

CBitmap::~CBitmap() { DeleteObject(); }

BOOL CBitmap::DeleteObject()
{
    // Detaching first empties the member, so a second call returns FALSE and does not free the
    // handle twice.
    const HBITMAP bitmap = Detach();
    if (!bitmap)
        return FALSE;
    ::DeleteObject(bitmap);
    return TRUE;
}
