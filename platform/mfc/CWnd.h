#pragma once
// The window base of dialogs and controls. An object stands for a window through its handle
// (m_hWnd); without a window (before the dialog is shown, after it ends) the calls do nothing and
// answer zero or empty.
#include "mfc/CPoint.h"
#include "mfc/CString.h"
#include "mfc/MessageMap.h"
#include "mfc/WinUser.h"

class CDataExchange;
class CWnd;
using CScrollBar = CWnd;

class CWnd {
public:
    CWnd() = default;
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }
    // The object that stands for a window, or null for the null handle.
    static CWnd* FromHandle(HWND window);
    BOOL Attach(HWND window);
    HWND Detach();
    BOOL SubclassDlgItem(UINT id, CWnd* parent);

    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& text) const;
    int GetWindowText(LPTSTR buffer, int maxCount) const;
    int GetWindowTextLength() const;
    int GetDlgCtrlID() const;
    CWnd* GetParent() const;

    CWnd* GetDlgItem(int id) const;
    void SetDlgItemText(int id, LPCTSTR text);
    int GetDlgItemText(int id, CString& text) const;
    int GetDlgItemText(int id, LPTSTR buffer, int maxCount) const;
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    int GetCheckedRadioButton(int firstId, int lastId) const;

    // Returns whether the window was disabled before.
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    // Returns whether the window was visible before.
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    DWORD GetStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    // Focus is tracked, not simulated: moving it sends no notifications, so that a handler that
    // puts the focus back does not loop.
    CWnd* SetFocus();
    static CWnd* GetFocus();
    void CenterWindow(CWnd* alternateOwner = nullptr);
    // An invalidated window paints (OnPaint) at UpdateWindow, or once the user's step that
    // invalidated it is done.
    void UpdateWindow();
    void Invalidate(BOOL erase = TRUE);
    void RedrawWindow();
    void GetClientRect(LPRECT rect) const;
    // The mouse goes to this window, wherever it is, until the capture is released.
    CWnd* SetCapture();
    static CWnd* GetCapture();

    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* timerProc);
    BOOL KillTimer(UINT_PTR id);

    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);

    // Runs DoDataExchange; FALSE when a value failed its check (the user has been told).
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* dx);

    virtual void OnHScroll(UINT code, UINT position, CScrollBar* scrollBar);
    virtual void OnVScroll(UINT code, UINT position, CScrollBar* scrollBar);
    virtual void OnTimer(UINT_PTR id);
    // Window messages to the window's own object: the mouse (the dialog driver's mouse steps),
    // the focus (SetFocus) and painting.
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnMButtonDown(UINT flags, CPoint point);
    virtual void OnMButtonUp(UINT flags, CPoint point);
    virtual void OnMButtonDblClk(UINT flags, CPoint point);
    virtual void OnMouseMove(UINT flags, CPoint point);
    virtual BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    virtual void OnSetFocus(CWnd* oldWindow);
    virtual void OnKillFocus(CWnd* newWindow);
    virtual void OnPaint();
    // The window is being destroyed; its controls still exist.
    virtual void OnDestroy();

    // The notification machinery's entry points: a control notification for this window's map,
    // and one reflected back to the control's own object. True when a handler took it.
    bool routeCommand(UINT code, UINT id);
    bool routeNotify(NMHDR* header, LRESULT* result);
    bool routeReflectedCommand(UINT code);
    bool routeReflectedNotify(NMHDR* header, LRESULT* result);

protected:
    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const;

private:
    // The first entry of the map chain that fits; null when none does.
    const MessageMapEntry* findEntry(MessageMapEntry::Kind kind, UINT code, UINT id) const;
};
