#include "KOBAR_BondDlg.h"

#include "InfoDialogIds.h"
#include "InfoTexts.h"

#include "NumberText.h"
#include "ShortSysVar.h"

#include "KOBAR_ArxService.h"

#include "ap/AcApDocManager.h"

namespace {

constexpr UINT kTranslatedControls[] = {kBondConcreteGroup,   kBondSteelGroup,  kBondConditionGroup, kBondDiameterGroup,
                                        kBondMultiplierGroup, kBondResultGroup, IDOK,                IDCANCEL};
constexpr AnchorageDialogLayout kBondLayout{kBondConcreteList,   kBondSteelList,   kBondConditionList,
                                            kBondDiameterList,   kBondMultiplierList, kBondResultEdit,
                                            kInfoLogoControl,    kInfoLogoBitmap,  kBondDialogTexts,
                                            kTranslatedControls};

// The length is sent with three decimals in drawing units, so that a metre drawing gets 0.530.
constexpr int kSentDecimals = 3;
// CMDACTIVE's bit for a transparent command: this one was started at another command's prompt.
constexpr int kTransparentCommandActive = 2;

bool promptWaits()
{
    return (shortSysVar(L"CMDACTIVE") & kTransparentCommandActive) != 0;
}

} // namespace

KOBAR_BondDlg::KOBAR_BondDlg(KOBAR_ArxService& service, CWnd* parent)
    : AnchorageDialog(IDD, kBondLayout, service, parent)
{
}

BOOL KOBAR_BondDlg::OnInitDialog()
{
    AnchorageDialog::OnInitDialog();
    showChoice(0);
    if (CWnd* send = GetDlgItem(IDOK))
        send->EnableWindow(promptWaits());
    return TRUE;
}

void KOBAR_BondDlg::OnOK()
{
    CString shown;
    resultEdit_.GetWindowText(shown);
    if (anchorage_.complete() && !shown.IsEmpty() && promptWaits()) {
        // Centimetres in the edit, millimetres per drawing unit in the setting.
        const double length = textToInt(shown) * 10.0 / service_.getDrawingUnit();
        acDocManager->sendStringToExecute(acDocManager->curDocument(), doubleToString(length, kSentDecimals, 0),
                                          true, false, true);
    }
    EndDialog(IDOK);
}
