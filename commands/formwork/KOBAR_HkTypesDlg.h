#pragma once
// The six symbol types of height marks, one picture each; OK makes the checked one the drawing's
// default type (in memory: the caller decides whether it is stored).
#include "mfc/CAcUiDialog.h"
#include "mfc/CStatic.h"

class KOBAR_ArxService;

class KOBAR_HkTypesDlg : public CAcUiDialog {
public:
    enum { IDD = 114 };

    KOBAR_HkTypesDlg(KOBAR_ArxService& service, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    KOBAR_ArxService& service_;
    CStatic logo_;
};

// The picture of the symbol type (1 to 6); 0 for another value.
UINT heightMarkTypeBitmap(int type);
