/*
 * Runs a modal dialog around one string: the caller fills text before opening it, OnInitDialog
 * copies it into the edit box, and only OnOK writes the edited string back, so leaving by Cancel
 * keeps the caller's value.
 */
#include "KOBAR_TextChangeDlg.h"

#include "FormworkDialogIds.h"

#include "KOBAR_ArxService.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr int kTextChangeTexts = 54;
// The captions of the three modes come first in the text set, the controls' texts after them.
constexpr int kFirstControlElement = 3;
constexpr UINT kTranslatedControls[] = {kFirstGroup, IDOK, IDCANCEL};

} // namespace

KOBAR_TextChangeDlg::KOBAR_TextChangeDlg(KOBAR_ArxService& service, Mode mode, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), mode_(mode)
{
}

void KOBAR_TextChangeDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kNameEdit, textEdit_);
    DDX_Control(dx, kFormworkLogoControl, logo_);
}

BOOL KOBAR_TextChangeDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kFormworkLogoBitmap));
    if (service_.loadDialogData(kTextChangeTexts)) {
        // The mode's value is itself the element number, 0 to 2, so the enum must keep the order
        // of the captions.
        SetWindowText(service_.getDialogElement(mode_));
        // The three controls take elements 3, 4 and 5 in array order.
        int element = kFirstControlElement;
        for (UINT control : kTranslatedControls)
            SetDlgItemText(static_cast<int>(control), service_.getDialogElement(element++));
        service_.clearDialogData();
    }
    textEdit_.SetWindowText(text);
    textEdit_.SetSel(0, -1);
    textEdit_.SetFocus();
    // FALSE keeps the focus just set; TRUE would let the dialog manager move it.
    return FALSE;
}

void KOBAR_TextChangeDlg::OnOK()
{
    textEdit_.GetWindowText(text);
    EndDialog(IDOK);
}
