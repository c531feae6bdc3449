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

    // The send button works only where a command waits at a prompt: started on its own, the
    // dialog only shows the length, which would otherwise be typed as a command.
    BOOL OnInitDialog() override;
    // Sends the length shown (or typed) and closes; sends nothing when there is none or no prompt
    // waits for it.
    void OnOK() override;
};
