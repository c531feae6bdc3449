#include "KOBAR_BondDlg.h"

#include "CreateModuleResources.h"
#include "CreateTexts.h"

#include "CentimetreLengths.h"

#include "NumberText.h"

#include <algorithm>

namespace {

constexpr int kBondTexts = 15;
constexpr UINT kTranslatedControls[] = {kBondConcreteGroup, kBondSteelGroup,  kBondConditionGroup, kBondDiameterGroup,
                                        kBondMultiplierGroup, kBondResultGroup, IDOK,              IDCANCEL};
constexpr AnchorageDialogLayout kBondLayout{kBondConcreteList, kBondSteelList,  kBondConditionList,
                                            kBondDiameterList, kBondMultiplierList, kBondResultEdit,
                                            kLogoControl,      kLogoBitmap,     kBondTexts,
                                            kTranslatedControls};

} // namespace

KOBAR_BondDlg::KOBAR_BondDlg(KOBAR_ArxService& service, CWnd* parent)
    : AnchorageDialog(IDD, kBondLayout, service, parent)
{
}

BOOL KOBAR_BondDlg::OnInitDialog()
{
    AnchorageDialog::OnInitDialog();
    showChoice(diameter);
    diameters_.EnableWindow(!diameterLocked);
    return TRUE;
}

void KOBAR_BondDlg::OnOK()
{
    // Without a diameter list the caller's diameter stands.
    if (const int chosen = anchorage_.selectedDiameter(); chosen != 0)
        diameter = chosen;
    CString text;
    resultEdit_.GetWindowText(text);
    result = centimetresToMillimetres(textToInt(text));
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
