#pragma once
// A modal dialog built from a registered template (see Resources.h). DoModal creates its window
// and controls, and the dialog driver plays the user: OnInitDialog, the queued steps, then OK or
// Cancel (see DialogDriver.h). After DoModal the window is gone and attached controls are detached.
#include "mfc/CWnd.h"

#include <memory>

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr);
    ~CDialog() override;

    // IDOK, IDCANCEL or what the dialog passed to EndDialog; -1 when the template does not exist.
    virtual INT_PTR DoModal();
    // Exchanges the members into the controls; TRUE lets the focus go to the first control.
    virtual BOOL OnInitDialog();
    // Reads the members back (UpdateData) and ends with IDOK when they are valid.
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int result);
    void GotoDlgCtrl(CWnd* control);

    UINT templateId() const { return m_nIDHelp; }

protected:
    UINT m_nIDHelp;
    CWnd* m_pParentWnd;
    // The module whose template is preferred; null: the current resource module.
    HINSTANCE m_hResources = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<struct HWND__> window_;
};
