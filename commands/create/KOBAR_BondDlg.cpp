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

// The entry shown for the value, the first one when the list does not hold it.
void selectShown(CComboBox& list, const CString& shown)
{
    const int found = list.FindStringExact(-1, shown);
    list.SetCurSel(found >= 0 ? found : 0);
}

// The entry at the index a setting names, the first one beyond the list.
void selectIndex(CComboBox& list, int index)
{
    list.SetCurSel(index >= 0 && index < list.GetCount() ? index : 0);
}

template <typename T> T valueAt(const AcArray<T>& values, int index)
{
    return index >= 0 && index < values.length() ? values[index] : T{};
}

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_BondDlg, CAcUiDialog)
    ON_CBN_SELCHANGE(kBondConcreteList, OnSelectionChanged)
    ON_CBN_SELCHANGE(kBondSteelList, OnSelectionChanged)
    ON_CBN_SELCHANGE(kBondConditionList, OnSelectionChanged)
    ON_CBN_SELCHANGE(kBondDiameterList, OnSelectionChanged)
    ON_CBN_SELCHANGE(kBondMultiplierList, OnSelectionChanged)
END_MESSAGE_MAP()

KOBAR_BondDlg::KOBAR_BondDlg(KOBAR_ArxService& service, CWnd* parent) : CAcUiDialog(IDD, parent), service_(service) {}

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

    AcArray<CString> names;
    service_.getConcretePropertys(names, concreteValues_);
    const CString concreteSymbol = service_.getStrData(L"symbolConcrete");
    for (const CString& name : names)
        concretes_.AddString(concreteSymbol + L" " + name);
    selectShown(concretes_, concreteSymbol + L" " + service_.getStrData(L"dwgConcrete"));

    names.setLogicalLength(0);
    service_.getSteelPropertys(names, steelValues_);
    const CString steelSymbol = service_.getStrData(L"symbolSteel");
    for (const CString& name : names)
        steels_.AddString(steelSymbol + L" " + name);
    selectShown(steels_, steelSymbol + L" " + service_.getStrData(L"dwgSteel"));

    names.setLogicalLength(0);
    service_.getBondPropertys(names, bondFactors_);
    for (const CString& name : names)
        bonds_.AddString(name);
    selectIndex(bonds_, service_.getIntData(L"bondType"));

    service_.getDiameterPropertys(diameters_);
    for (int each : diameters_)
        diameterList_.AddString(intToString(each));
    selectShown(diameterList_, intToString(diameter != 0 ? diameter : service_.getIntData(L"dwgDiameter")));
    diameterList_.EnableWindow(!diameterLocked);

    service_.getBondMulti(multipliers_);
    for (double each : multipliers_)
        multiplierList_.AddString(doubleToString(each, 1, 0));
    selectIndex(multiplierList_, service_.getIntData(L"bondMulti"));

    showResult();
    setDialogTexts(*this, service_, kBondTexts, kTranslatedControls);
    return TRUE;
}

void KOBAR_BondDlg::showResult()
{
    const int length = service_.getAnchorageLength(
        valueAt(concreteValues_, concretes_.GetCurSel()), valueAt(steelValues_, steels_.GetCurSel()),
        valueAt(diameters_, diameterList_.GetCurSel()), valueAt(bondFactors_, bonds_.GetCurSel()),
        valueAt(multipliers_, multiplierList_.GetCurSel()));
    resultEdit_.SetWindowText(intToString(length / 10));
}

void KOBAR_BondDlg::OnSelectionChanged()
{
    showResult();
}

void KOBAR_BondDlg::OnOK()
{
    CString text;
    diameterList_.GetLBText(diameterList_.GetCurSel(), text);
    diameter = textToInt(text);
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
