#pragma once
// The stored remarks of the application database: choose one, add a new one, delete one. What is
// added or deleted stays stored, also when the dialog is cancelled.
#include "mfc/CAcUiDialog.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"

class KOBAR_ArxService;

class KOBAR_RemarksDlg : public CAcUiDialog {
public:
    enum { IDD = 113 };

    KOBAR_RemarksDlg(KOBAR_ArxService& service, CWnd* parent);

    // In: the remark to select; out after OK: the selected one, empty when none is.
    CString remark;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnNew();
    afx_msg void OnDelete();

    DECLARE_MESSAGE_MAP()

private:
    void fillList();

    KOBAR_ArxService& service_;
    CListBox remarks_;
    CStatic logo_;
};
