/*
 * Reads and writes a button's state in its window record; without a window the getters give zero
 * or null.
 */
#include "mfc/CButton.h"

#include "mfc/WindowState.h"

int CButton::GetCheck() const { return m_hWnd ? m_hWnd->check : BST_UNCHECKED; }

void CButton::SetCheck(int check)
{
    if (m_hWnd)
        m_hWnd->check = check;
}

UINT CButton::GetButtonStyle() const { return m_hWnd ? m_hWnd->style & 0xFFFF : 0; }

void CButton::SetButtonStyle(UINT style, BOOL)
{
    // Only the low 16 bits hold the button style; the upper half carries general window styles
    // such as WS_VISIBLE and must survive.
    if (m_hWnd)
        m_hWnd->style = (m_hWnd->style & ~0xFFFFu) | (style & 0xFFFF);
}

HICON CButton::SetIcon(HICON icon) { return replaceIcon(m_hWnd, icon); }

HICON CButton::GetIcon() const { return m_hWnd ? m_hWnd->icon : nullptr; }

HBITMAP CButton::SetBitmap(HBITMAP bitmap) { return replaceBitmap(m_hWnd, bitmap); }

HBITMAP CButton::GetBitmap() const { return m_hWnd ? m_hWnd->bitmap : nullptr; }
