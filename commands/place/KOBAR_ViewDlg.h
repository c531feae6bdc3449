#pragma once
// The view of a special shape to place: top, front or side, among those the shape offers.
#include "mfc/CAcUiDialog.h"
#include "mfc/CStatic.h"

#include "SpecialShapeGeometry.h"

class KOBAR_ArxService;

class KOBAR_ViewDlg : public CAcUiDialog {
public:
    enum { IDD = 116 };

    KOBAR_ViewDlg(KOBAR_ArxService& service, CWnd* parent);

    // The shape's views (bit set); the chosen one after OK.
    int offeredViews = 0;
    int view = kViewPlan;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnTop();
    afx_msg void OnFront();
    afx_msg void OnSide();
    DECLARE_MESSAGE_MAP()

private:
    KOBAR_ArxService& service_;
    CStatic logo_;
};

inline constexpr UINT kViewGroup = 201;
inline constexpr UINT kViewTopButton = 232;
inline constexpr UINT kViewFrontButton = 233;
inline constexpr UINT kViewSideButton = 234;
