#pragma once
// A bar spacing typed in centimetres and handed back in millimetres, rounded by the drawing's
// spacing rule.
#include "mfc/CAcUiDialog.h"
#include "mfc/CEdit.h"
#include "mfc/CStatic.h"

class KOBAR_ArxService;

class KOBAR_GridDlg : public CAcUiDialog {
public:
    enum { IDD = 112 };

    KOBAR_GridDlg(KOBAR_ArxService& service, CWnd* parent);

    // Spacing in mm: set before the dialog is shown, the accepted one after OK.
    int grid = 0;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    // The spacing rule's text of a spacing in mm: centimetres.
    CString ruledText(int spacing) const;

    KOBAR_ArxService& service_;
    CEdit gridEdit_;
    CStatic logo_;
};
