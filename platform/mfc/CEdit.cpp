#include "mfc/CEdit.h"

#include "mfc/WindowState.h"

#include <algorithm>

void CEdit::SetSel(int start, int end, BOOL)
{
    if (!m_hWnd)
        return;
    const int length = m_hWnd->text.GetLength();
    if (start < 0) {
        m_hWnd->selectionStart = m_hWnd->selectionEnd = std::min(std::max(end, 0), length);
        return;
    }
    if (end < 0 || end > length)
        end = length;
    start = std::min(start, length);
    m_hWnd->selectionStart = std::min(start, end);
    m_hWnd->selectionEnd = std::max(start, end);
}

void CEdit::GetSel(int& start, int& end) const
{
    start = m_hWnd ? m_hWnd->selectionStart : 0;
    end = m_hWnd ? m_hWnd->selectionEnd : 0;
}

DWORD CEdit::GetSel() const
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    return static_cast<DWORD>(start & 0xFFFF) | (static_cast<DWORD>(end & 0xFFFF) << 16);
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL)
{
    if (!m_hWnd)
        return;
    const CString inserted(text);
    CString result = m_hWnd->text.Left(m_hWnd->selectionStart) + inserted + m_hWnd->text.Mid(m_hWnd->selectionEnd);
    m_hWnd->selectionStart = m_hWnd->selectionEnd = m_hWnd->selectionStart + inserted.GetLength();
    SetWindowText(result);
}

BOOL CEdit::SetReadOnly(BOOL readOnly)
{
    if (!m_hWnd)
        return FALSE;
    m_hWnd->style = readOnly ? (m_hWnd->style | ES_READONLY) : (m_hWnd->style & ~ES_READONLY);
    return TRUE;
}

void CEdit::LimitText(int maxChars)
{
    if (m_hWnd)
        m_hWnd->textLimit = std::max(maxChars, 0);
}

void CEdit::SetLimitText(UINT maxChars) { LimitText(static_cast<int>(maxChars)); }

UINT CEdit::GetLimitText() const { return m_hWnd ? static_cast<UINT>(m_hWnd->textLimit) : 0; }
