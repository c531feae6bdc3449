/*
 * Gives a static control its bitmap or icon through replace helpers; the getters return null
 * without a window.
 */
#include "mfc/CStatic.h"

#include "mfc/WindowState.h"

HBITMAP CStatic::SetBitmap(HBITMAP bitmap) { return replaceBitmap(m_hWnd, bitmap); }

HBITMAP CStatic::GetBitmap() const { return m_hWnd ? m_hWnd->bitmap : nullptr; }

HICON CStatic::SetIcon(HICON icon) { return replaceIcon(m_hWnd, icon); }

HICON CStatic::GetIcon() const { return m_hWnd ? m_hWnd->icon : nullptr; }
