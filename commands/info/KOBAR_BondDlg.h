#pragma once
// The anchorage length of a bar looked up while drawing: the length of the chosen concrete grade,
// steel group, bond condition, diameter and multiplier, which the send button types at the
// prompt of the command that waits for a length, in drawing units.
#include "AnchorageDialog.h"

class KOBAR_ArxService;

class KOBAR_BondDlg : public AnchorageDialog {
public:
    enum { IDD = 114 };

    KOBAR_BondDlg(KOBAR_ArxService& service, CWnd* parent);

    BOOL OnInitDialog() override;
    // Sends the length shown (or typed) and closes; sends nothing when there is none.
    void OnOK() override;
};
