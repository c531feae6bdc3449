#include "KOBAR_BondDlg.h"

#include "InfoDialogIds.h"
#include "InfoTexts.h"

#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "ap/AcApDocManager.h"
#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr UINT kTranslatedControls[] = {kBondConcreteGroup,   kBondSteelGroup,  kBondConditionGroup, kBondDiameterGroup,
                                        kBondMultiplierGroup, kBondResultGroup, IDOK,                IDCANCEL};

// The length is sent with three decimals in drawing units, so that a metre drawing gets 0.530.
constexpr int kSentDecimals = 3;

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_BondDlg, CAcUiDialog)
    ON_CBN_SELCHANGE(kBondConcreteList, OnSelectionChanged)
    ON_CBN_SELCHANGE(kBondSteelList, OnSelectionChanged)
    ON_CBN_SELCHANGE(kBondConditionList, OnSelectionChanged)
    ON_CBN_SELCHANGE(kBondDiameterList, OnSelectionChanged)
    ON_CBN_SELCHANGE(kBondMultiplierList, OnSelectionChanged)
END_MESSAGE_MAP()

KOBAR_BondDlg::KOBAR_BondDlg(KOBAR_ArxService& service, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service),
      anchorage_(service, concretes_, steels_, bonds_, diameters_, multipliers_, resultEdit_)
{
}

void KOBAR_BondDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kBondResultEdit, resultEdit_);
    DDX_Control(dx, kBondConcreteList, concretes_);
    DDX_Control(dx, kBondSteelList, steels_);
    DDX_Control(dx, kBondConditionList, bonds_);
    DDX_Control(dx, kBondDiameterList, diameters_);
    DDX_Control(dx, kBondMultiplierList, multipliers_);
    DDX_Control(dx, kInfoLogoControl, logo_);
}

BOOL KOBAR_BondDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kInfoLogoBitmap));
    anchorage_.fill(0);
    setDialogTexts(*this, service_, kBondDialogTexts, kTranslatedControls);
    return TRUE;
}

void KOBAR_BondDlg::OnSelectionChanged()
{
    anchorage_.update();
}

void KOBAR_BondDlg::OnOK()
{
    CString shown;
    resultEdit_.GetWindowText(shown);
    if (anchorage_.complete() && !shown.IsEmpty()) {
        // Centimetres in the edit, millimetres per drawing unit in the setting.
        const double length = textToInt(shown) * 10.0 / service_.getDrawingUnit();
        acDocManager->sendStringToExecute(acDocManager->curDocument(), doubleToString(length, kSentDecimals, 0),
                                          true, false, true);
    }
    EndDialog(IDOK);
}
