#pragma once
// The anchorage length of a bar looked up while drawing: the length of the chosen concrete grade,
// steel group, bond condition, diameter and multiplier, which the send button types at the
// prompt of the command that waits for a length, in drawing units.
#include "AnchorageChoice.h"

#include "mfc/CAcUiDialog.h"
#include "mfc/CComboBox.h"
#include "mfc/CEdit.h"
#include "mfc/CStatic.h"

class KOBAR_ArxService;

class KOBAR_BondDlg : public CAcUiDialog {
public:
    enum { IDD = 114 };

    KOBAR_BondDlg(KOBAR_ArxService& service, CWnd* parent);

    BOOL OnInitDialog() override;
    // Sends the length shown (or typed) and closes; sends nothing when there is none.
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

    afx_msg void OnSelectionChanged();

    DECLARE_MESSAGE_MAP()

private:
    KOBAR_ArxService& service_;
    CEdit resultEdit_;
    CComboBox concretes_;
    CComboBox steels_;
    CComboBox bonds_;
    CComboBox diameters_;
    CComboBox multipliers_;
    CStatic logo_;
    AnchorageChoice anchorage_;
};
