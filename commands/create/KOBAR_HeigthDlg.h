#pragma once
// The total height of a helix, from which its turns follow.
#include "mfc/CAcUiDialog.h"
#include "mfc/CEdit.h"
#include "mfc/CStatic.h"

class KOBAR_ArxService;

class KOBAR_HeigthDlg : public CAcUiDialog {
public:
    enum { IDD = 117 };

    KOBAR_HeigthDlg(KOBAR_ArxService& service, CWnd* parent);

    // Centimetres; at least 1 after OK.
    int height = 0;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    KOBAR_ArxService& service_;
    CEdit heightEdit_;
    CStatic logo_;
};

inline constexpr UINT kHeightEdit = 300;
inline constexpr UINT kHeightGroup = 350;
