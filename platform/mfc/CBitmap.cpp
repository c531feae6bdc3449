#include "mfc/CBitmap.h"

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

BOOL CBitmap::DeleteObject() { return Detach() ? TRUE : FALSE; }
