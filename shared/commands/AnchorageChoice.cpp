#include "AnchorageChoice.h"

#include "NumberText.h"

#include "KOBAR_ArxService.h"

namespace {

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

template <typename T> bool hasSelected(const CComboBox& list, const AcArray<T>& values)
{
    const int index = list.GetCurSel();
    return index >= 0 && index < values.length();
}

} // namespace

AnchorageChoice::AnchorageChoice(KOBAR_ArxService& service, CComboBox& concretes, CComboBox& steels,
                                 CComboBox& bonds, CComboBox& diameters, CComboBox& multipliers, CEdit& result)
    : service_(service), concretes_(concretes), steels_(steels), bonds_(bonds), diameters_(diameters),
      multipliers_(multipliers), result_(result)
{
}

void AnchorageChoice::fill(int diameter)
{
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

    service_.getDiameterPropertys(diameterValues_);
    for (int each : diameterValues_)
        diameters_.AddString(intToString(each));
    selectShown(diameters_, intToString(diameter != 0 ? diameter : service_.getIntData(L"dwgDiameter")));

    service_.getBondMulti(multiplierValues_);
    for (double each : multiplierValues_)
        multipliers_.AddString(doubleToString(each, 1, 0));
    selectIndex(multipliers_, service_.getIntData(L"bondMulti"));

    update();
}

bool AnchorageChoice::complete() const
{
    return hasSelected(concretes_, concreteValues_) && hasSelected(steels_, steelValues_) &&
           hasSelected(bonds_, bondFactors_) && hasSelected(diameters_, diameterValues_) &&
           hasSelected(multipliers_, multiplierValues_);
}

std::optional<int> AnchorageChoice::length() const
{
    if (!complete())
        return std::nullopt;
    return service_.getAnchorageLength(concreteValues_[concretes_.GetCurSel()], steelValues_[steels_.GetCurSel()],
                                       diameterValues_[diameters_.GetCurSel()], bondFactors_[bonds_.GetCurSel()],
                                       multiplierValues_[multipliers_.GetCurSel()]);
}

void AnchorageChoice::update()
{
    const std::optional<int> millimetres = length();
    result_.SetWindowText(millimetres ? intToString(*millimetres / 10) : CString());
}

int AnchorageChoice::selectedDiameter() const
{
    return hasSelected(diameters_, diameterValues_) ? diameterValues_[diameters_.GetCurSel()] : 0;
}
