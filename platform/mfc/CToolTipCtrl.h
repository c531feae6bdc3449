#pragma once
// The tips a dialog shows while the mouse rests on one of its controls. Headless there is no
// mouse: each control keeps its tip, and what a control shows (a dialog's look step) includes it.
#include "mfc/CWnd.h"

class CToolTipCtrl : public CWnd {
public:
    // The tips belong to the parent's controls; FALSE without a parent window.
    BOOL Create(CWnd* parent, DWORD style = 0);
    // Headless no tip pops up, so switching the control on or off changes nothing that shows.
    void Activate(BOOL) {}
    BOOL AddTool(CWnd* tool, LPCTSTR text);
    void UpdateTipText(LPCTSTR text, CWnd* tool) { AddTool(tool, text); }
    // The tip of the control, empty without one.
    void GetText(CString& text, CWnd* tool) const;

private:
    HWND parent_ = nullptr;
};
