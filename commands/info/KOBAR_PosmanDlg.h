#pragma once
// The position manager: the drawing's position numbers to walk through and renumber, and on leaving
// a position to zoom to, to show highlighted, or the highlighting to take back.
#include "mfc/CAcUiDialog.h"
#include "mfc/CButton.h"
#include "mfc/CListBox.h"
#include "mfc/CStatic.h"
#include "mfc/CToolTipCtrl.h"

class KOBAR_ArxService;
class KOBAR_SteelBars;

class KOBAR_PosmanDlg : public CAcUiDialog {
public:
    enum { IDD = 113 };
    enum CloseAction { kNoAction = 0, kZoom = 1, kHighlight = 2, kRestore = 3 };
    // The picture buttons, in the order of their pictures and tooltips.
    static constexpr UINT kButtons[] = {201, 202, 203, 204, 209, 205, 206, 207, 208};

    // The list is the drawing's positions; every renumbering collects them again.
    KOBAR_PosmanDlg(KOBAR_ArxService& service, KOBAR_SteelBars& positions, CWnd* parent);

    int closeAction = kNoAction;
    // The position shown first, and the one chosen at the end.
    int currentNumber = 0;

    BOOL OnInitDialog() override;
    // Stores the current number as the one to show first next time.
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnSelectPosition();
    afx_msg void OnZoom();
    afx_msg void OnHighlight();
    afx_msg void OnRestore();
    afx_msg void OnNewNumber();
    afx_msg void OnSwap();
    afx_msg void OnShift();
    afx_msg void OnRenumberAll();
    afx_msg void OnSwapPrevious();
    afx_msg void OnSwapNext();

    DECLARE_MESSAGE_MAP()

private:
    void fillList();
    void updateInfo();
    void refresh();
    void closeWith(CloseAction action);

    KOBAR_ArxService& service_;
    KOBAR_SteelBars& positions_;
    CStatic pieces_;
    CStatic diameter_;
    CButton buttons_[std::size(kButtons)];
    CListBox numbers_;
    CToolTipCtrl tooltips_;
    CStatic logo_;
};
