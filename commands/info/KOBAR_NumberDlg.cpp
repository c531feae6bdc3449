/*
 * Shows a position number and takes a changed one from the user. The caller sets number and mode
 * before DoModal and reads the result after IDOK. OnOK has three outcomes: the same number
 * cancels, a number the mode does not accept is refused with the dialog left open, and another one
 * is stored and closes with IDOK.
 */
#include "KOBAR_NumberDlg.h"

#include "InfoDialogIds.h"
#include "InfoTexts.h"

#include "KOBAR_SteelBars.h"
#include "NumberText.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr UINT kTranslatedControls[] = {kFirstGroup, IDOK, IDCANCEL};

} // namespace

KOBAR_NumberDlg::KOBAR_NumberDlg(KOBAR_ArxService& service, const KOBAR_SteelBars& positions, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), positions_(positions)
{
}

void KOBAR_NumberDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kNumberEdit, numberEdit_);
    DDX_Control(dx, kInfoLogoControl, logo_);
}

BOOL KOBAR_NumberDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kInfoLogoBitmap));
    setDialogTexts(*this, service_, kNumberDialogTexts, kTranslatedControls);
    numberEdit_.SetWindowText(intToString(number));
    numberEdit_.SetSel(0, -1);
    numberEdit_.SetFocus();
    // The focus stays in the edit.
    return FALSE;
}

void KOBAR_NumberDlg::refuse(int message)
{
    showInfoMessage(service_, message, MB_OK | MB_ICONWARNING, this);
    numberEdit_.SetSel(0, -1);
    numberEdit_.SetFocus();
}

void KOBAR_NumberDlg::OnOK()
{
    CString text;
    numberEdit_.GetWindowText(text);
    const int typed = textToInt(text);
    // Tested first, so an unchanged number closes without a message, even where the rules below
    // would refuse it.
    if (typed == number) {
        EndDialog(IDCANCEL);
        return;
    }
    // For a swap, being in the list is the whole test; the range applies to new numbers alone, and
    // the highest number itself is still accepted.
    if (mode == kExistingNumber) {
        if (!positions_.hasNumber(typed)) {
            refuse(kNumberWithoutPositionMessage);
            return;
        }
    } else if (typed <= 0) {
        refuse(kNumberTooSmallMessage);
        return;
    } else if (typed > KOBAR_SteelBars::kHighestNumber) {
        refuse(kNumberTooLargeMessage);
        return;
    }
    number = typed;
    EndDialog(IDOK);
}
