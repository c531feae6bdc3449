#include "KOBAR_BondDlg.h"

#include "CreateModuleResources.h"
#include "CreateTexts.h"

#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

#include <algorithm>

namespace {

constexpr int kBondTexts = 15;
constexpr UINT kTranslatedControls[] = {kBondConcreteGroup, kBondSteelGroup,  kBondConditionGroup, kBondDiameterGroup,
                                        kBondMultiplierGroup, kBondResultGroup, IDOK,              IDCANCEL};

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
      anchorage_(service, concretes_, steels_, bonds_, diameterList_, multiplierList_, resultEdit_)
{
}

void KOBAR_BondDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kBondConcreteList, concretes_);
    DDX_Control(dx, kBondSteelList, steels_);
    DDX_Control(dx, kBondConditionList, bonds_);
    DDX_Control(dx, kBondDiameterList, diameterList_);
    DDX_Control(dx, kBondMultiplierList, multiplierList_);
    DDX_Control(dx, kBondResultEdit, resultEdit_);
    DDX_Control(dx, kLogoControl, logo_);
}

BOOL KOBAR_BondDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kLogoBitmap));

    anchorage_.fill(diameter);
    diameterList_.EnableWindow(!diameterLocked);
    setDialogTexts(*this, service_, kBondTexts, kTranslatedControls);
    return TRUE;
}

void KOBAR_BondDlg::OnSelectionChanged()
{
    anchorage_.update();
}

void KOBAR_BondDlg::OnOK()
{
    // Without a diameter list the caller's diameter stands.
    if (const int chosen = anchorage_.selectedDiameter(); chosen != 0)
        diameter = chosen;
    CString text;
    resultEdit_.GetWindowText(text);
    result = textToInt(text) * 10;
    EndDialog(IDOK);
}

std::optional<Anchorage> askAnchorage(KOBAR_ArxService& service, CWnd* parent, int diameter, bool diameterLocked)
{
    KOBAR_BondDlg dialog(service, parent);
    dialog.diameter = diameter;
    dialog.diameterLocked = diameterLocked;
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return Anchorage{std::max(dialog.result, 0), dialog.diameter};
}
