/*
 * Stores each tip in the tool's own window state, where GetText reads it back; Create must have
 * set a parent before AddTool accepts a tool.
 */
#include "mfc/CToolTipCtrl.h"

#include "mfc/WindowState.h"

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD)
{
    parent_ = parent != nullptr ? parent->GetSafeHwnd() : nullptr;
    return parent_ != nullptr;
}

BOOL CToolTipCtrl::AddTool(CWnd* tool, LPCTSTR text)
{
    if (parent_ == nullptr || tool == nullptr || tool->GetSafeHwnd() == nullptr)
        return FALSE;
    tool->GetSafeHwnd()->tooltip = text != nullptr ? text : L"";
    return TRUE;
}

void CToolTipCtrl::GetText(CString& text, CWnd* tool) const
{
    text = tool != nullptr && tool->GetSafeHwnd() != nullptr ? tool->GetSafeHwnd()->tooltip : CString();
}
