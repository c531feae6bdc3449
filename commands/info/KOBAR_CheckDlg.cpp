/*
 * Fills the dialog from the settings checkMode and checkTolerance, and on OK writes both back
 * before it looks whether a check was chosen. The checks travel as one bit mask: chosenChecks
 * builds it from the three boxes, and checkDrawing receives it together with the tolerance. The
 * lines that come back fill the report list.
 */
#include "KOBAR_CheckDlg.h"

#include "DrawingChecks.h"
#include "InfoDialogIds.h"
#include "InfoTexts.h"

#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr UINT kTranslatedControls[] = {kCheckTitle, kZeroPiecesBox, kIdenticalBarsBox, kMissingLabelsBox,
                                        kToleranceLabel, IDOK, IDCANCEL};
// All flags together, which also makes the largest stored mode that OnInitDialog accepts.
constexpr int kAllChecks = kCheckZeroPieces | kCheckIdenticalBars | kCheckMissingLabels;

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_CheckDlg, CAcUiDialog)
    ON_BN_CLICKED(kIdenticalBarsBox, OnIdenticalBars)
    ON_EN_KILLFOCUS(kToleranceEdit, OnToleranceLeft)
END_MESSAGE_MAP()

KOBAR_CheckDlg::KOBAR_CheckDlg(KOBAR_ArxService& service, const KOBAR_SteelBars& positions, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), positions_(positions)
{
}

void KOBAR_CheckDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kZeroPiecesBox, zeroPieces_);
    DDX_Control(dx, kIdenticalBarsBox, identicalBars_);
    DDX_Control(dx, kMissingLabelsBox, missingLabels_);
    DDX_Control(dx, kToleranceEdit, tolerance_);
    DDX_Control(dx, kReportList, report_);
    DDX_Control(dx, kInfoLogoControl, logo_);
}

BOOL KOBAR_CheckDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kInfoLogoBitmap));
    const int mode = service_.getIntData(L"checkMode");
    // A mode that is no combination of the checks ticks none.
    const int checks = mode >= 1 && mode <= kAllChecks ? mode : 0;
    zeroPieces_.SetCheck(checks & kCheckZeroPieces ? BST_CHECKED : BST_UNCHECKED);
    identicalBars_.SetCheck(checks & kCheckIdenticalBars ? BST_CHECKED : BST_UNCHECKED);
    missingLabels_.SetCheck(checks & kCheckMissingLabels ? BST_CHECKED : BST_UNCHECKED);
    // The edit follows the identical bars box, here at the start and in OnIdenticalBars after each
    // click.
    tolerance_.EnableWindow((checks & kCheckIdenticalBars) != 0);
    tolerance_.SetWindowText(service_.getStrData(L"checkTolerance"));
    setDialogTexts(*this, service_, kCheckDialogTexts, kTranslatedControls);
    return TRUE;
}

void KOBAR_CheckDlg::OnIdenticalBars()
{
    tolerance_.EnableWindow(identicalBars_.GetCheck() == BST_CHECKED);
}

void KOBAR_CheckDlg::OnToleranceLeft()
{
    limitTolerance();
}

void KOBAR_CheckDlg::limitTolerance()
{
    CString text;
    tolerance_.GetWindowText(text);
    const int largest = service_.getIntData(L"checkMaxTol");
    if (textToInt(text) <= largest)
        return;
    // The text is corrected before the message box opens. The box takes the focus from the edit,
    // which can lead through OnToleranceLeft back into this method; by then the number is within
    // the limit and the second call returns at once. With a largest value of 10, a typed 12
    // becomes 10.
    tolerance_.SetWindowText(intToString(largest));
    tolerance_.SetSel(0, -1);
    tolerance_.SetFocus();
    MessageBox(withValue(service_.getMessageText(kInfoTextGroup, kToleranceTooLargeMessage), intToString(largest)),
               service_.getMessageTitle(), MB_OK | MB_ICONINFORMATION);
}

int KOBAR_CheckDlg::chosenChecks() const
{
    return (zeroPieces_.GetCheck() == BST_CHECKED ? kCheckZeroPieces : 0) |
           (identicalBars_.GetCheck() == BST_CHECKED ? kCheckIdenticalBars : 0) |
           (missingLabels_.GetCheck() == BST_CHECKED ? kCheckMissingLabels : 0);
}

void KOBAR_CheckDlg::OnOK()
{
    // Enter in the edit runs the check without leaving it: the limit holds there too.
    limitTolerance();
    // Read after the limit was applied, so that the corrected number is stored and used.
    CString tolerance;
    tolerance_.GetWindowText(tolerance);
    const int checks = chosenChecks();
    // Stored even when nothing is ticked: mode 0 then shows three empty boxes next time.
    service_.setData(L"checkMode", checks);
    service_.setData(L"checkTolerance", tolerance);
    service_.saveDwgData();
    if (checks == 0) {
        showInfoMessage(service_, kNoCheckChosenMessage, MB_OK | MB_ICONINFORMATION, this);
        return;
    }
    // The old report goes only when a new one follows; a run without a check leaves it in the
    // list.
    report_.ResetContent();
    for (const CString& line : checkDrawing(service_, positions_, checks, textToInt(tolerance)))
        report_.AddString(line);
}
