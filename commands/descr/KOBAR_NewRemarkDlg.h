#pragma once
// Typing a new stored remark: an empty text and one that is stored already are refused, and the
// dialog stays open until the user types another or cancels.
#include "mfc/CAcUiDialog.h"
#include "mfc/CEdit.h"
#include "mfc/CStatic.h"

class KOBAR_ArxService;

class KOBAR_NewRemarkDlg : public CAcUiDialog {
public:
    enum { IDD = 114 };

    KOBAR_NewRemarkDlg(KOBAR_ArxService& service, CWnd* parent);

    // The typed remark after OK.
    CString remark;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    void refuse(int message);

    KOBAR_ArxService& service_;
    CEdit remarkEdit_;
    CStatic logo_;
};
