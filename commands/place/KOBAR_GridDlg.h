#pragma once
// Typing a bar spacing between the caller's minimum and the setting maxGrid; out-of-range input
// is named, corrected in the field and the dialog stays open.
#include "mfc/CAcUiDialog.h"
#include "mfc/CEdit.h"
#include "mfc/CStatic.h"

class KOBAR_ArxService;

class KOBAR_GridDlg : public CAcUiDialog {
public:
    enum { IDD = 111 };

    KOBAR_GridDlg(KOBAR_ArxService& service, CWnd* parent);

    // In mm: the one shown at first, the accepted one after OK.
    int spacing = 0;
    int minimumSpacing = 0;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    void refuse(int message, int shown);

    KOBAR_ArxService& service_;
    CEdit spacingEdit_;
    CStatic logo_;
};

inline constexpr UINT kGridGroup = 201;
inline constexpr UINT kGridEdit = 221;
