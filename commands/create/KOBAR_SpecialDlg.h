#pragma once
// The choice of a new special shape's type, or of editing an existing one.
#include "mfc/CAcUiDialog.h"
#include "mfc/CStatic.h"

class KOBAR_ArxService;

class KOBAR_SpecialDlg : public CAcUiDialog {
public:
    enum { IDD = 118 };
    // The selections; a type's selection is its type plus 1.
    enum Selection { kEditExisting = 0, kHelix = 1, kChairSupport1 = 2, kChairSupport2 = 3, kAngleLoop = 4 };

    KOBAR_SpecialDlg(KOBAR_ArxService& service, CWnd* parent);

    int selection = kEditExisting;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnChooseType(UINT id);
    afx_msg void OnEditExisting();

    DECLARE_MESSAGE_MAP()

private:
    KOBAR_ArxService& service_;
    CStatic logo_;
};

inline constexpr UINT kChooseHelix = 280;
inline constexpr UINT kChooseAngleLoop = 283;
inline constexpr UINT kChooseEdit = 284;
inline constexpr UINT kChooserGroup = 350;
inline constexpr UINT kChooserFirstLabel = 351;
