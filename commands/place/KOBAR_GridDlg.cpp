/*
 * Asks for a whole-number spacing and closes only on a value within its limits. The caller fills
 * spacing and minimumSpacing before the dialog runs. OnOK checks the typed number and either
 * stores it in spacing or hands the nearer limit to refuse, leaving spacing untouched.
 */
#include "KOBAR_GridDlg.h"

#include "PlaceModuleResources.h"
#include "PlaceTexts.h"

#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

#include <algorithm>

namespace {

constexpr int kGridTexts = 23;
constexpr UINT kTranslatedControls[] = {kGridGroup, IDOK, IDCANCEL};
constexpr int kBelowMinimumMessage = 4;
constexpr int kAboveMaximumMessage = 5;

} // namespace

KOBAR_GridDlg::KOBAR_GridDlg(KOBAR_ArxService& service, CWnd* parent) : CAcUiDialog(IDD, parent), service_(service) {}

void KOBAR_GridDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kGridEdit, spacingEdit_);
    DDX_Control(dx, kPlaceLogoControl, logo_);
}

BOOL KOBAR_GridDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kPlaceLogoBitmap));
    spacingEdit_.SetWindowText(intToString(spacing));
    spacingEdit_.SetSel(0, -1);
    spacingEdit_.SetFocus();
    setDialogTexts(*this, service_, kGridTexts, kTranslatedControls);
    // FALSE tells MFC that the focus is already set; TRUE would move it to the first control in
    // tab order.
    return FALSE;
}

void KOBAR_GridDlg::refuse(int message, int shown)
{
    // The limit is in the field and selected before the message box appears, so after closing it
    // the user can press OK or type over it.
    spacingEdit_.SetWindowText(intToString(shown));
    spacingEdit_.SetSel(0, -1);
    spacingEdit_.SetFocus();
    MessageBox(withValue(service_.getMessageText(kPlaceTextGroup, message), intToString(shown)),
               service_.getMessageTitle(), MB_OK | MB_ICONINFORMATION);
}

void KOBAR_GridDlg::OnOK()
{
    CString text;
    spacingEdit_.GetWindowText(text);
    const double typed = textToDouble(text);
    // A setting below the caller's minimum would refuse every value: the minimum wins.
    const int maximum = std::max(service_.getIntData(L"maxGrid"), minimumSpacing);
    // The comparison uses the untruncated number: with a maximum of 300, typing 300.5 is refused.
    if (typed < minimumSpacing)
        return refuse(kBelowMinimumMessage, minimumSpacing);
    if (typed > maximum)
        return refuse(kAboveMaximumMessage, maximum);
    // Decimals are cut off, 150.9 becoming 150; this cannot fall below the whole-number minimum.
    spacing = static_cast<int>(typed);
    EndDialog(IDOK);
}
