#include "KOBAR_Special1Dlg.h"

#include "KOBAR_BondDlg.h"
#include "KOBAR_HeigthDlg.h"
#include "SpecialSizes.h"

#include "QZTRDivHeraus.h"

#include "GeometryHelpers.h"
#include "ModelSpace.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "mfc/CDataExchange.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kHelixTexts = 17;
constexpr UINT kTranslatedControls[] = {kSpecialNumberGroup, kSpecialDiameterGroup, kSpecialDataGroup,
                                        kSpecialChangeNumber, kSpecialTextA,        kSpecialTextB,
                                        kSpecialTextC,        kHelixHeightButton,   kHelixFactoryText,
                                        kHelixTurnsUnit,      kHelixLapButton,      IDOK,
                                        IDCANCEL};

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_Special1Dlg, KOBAR_SpecialSizeDlg)
    ON_EN_CHANGE(kSpecialEditA, OnChangeOuterDiameter)
    ON_EN_CHANGE(kSpecialEditB, OnChangePitch)
    ON_EN_CHANGE(kSpecialEditC, OnChangeTurns)
    ON_EN_CHANGE(kHelixLapEdit, OnChangeLap)
    ON_CBN_SELCHANGE(kHelixFactoryLengths, OnSelectFactoryLength)
    ON_BN_CLICKED(kHelixHeightButton, OnHeight)
    ON_BN_CLICKED(kHelixLapButton, OnLapFromBond)
END_MESSAGE_MAP()

KOBAR_Special1Dlg::KOBAR_Special1Dlg(KOBAR_ArxService& service, KOBAR_SteelBars& barMarks, CWnd* parent)
    : KOBAR_SpecialSizeDlg(IDD, service, barMarks, parent, kHelixTexts, kTranslatedControls)
{
}

int KOBAR_Special1Dlg::developedLength(int outerDiameter, int pitch, int turns)
{
    const double circumference = kKobarPi * outerDiameter;
    const double length = turns * std::sqrt(static_cast<double>(pitch) * pitch + circumference * circumference) +
                          2.0 * circumference;
    return textToInt(doubleToString(length, 0, 0));
}

int KOBAR_Special1Dlg::turnsForHeight(int height, int pitch)
{
    if (pitch <= 0)
        return 1;
    const int whole = height / pitch;
    // More than half a turn left over counts as a turn.
    return 2 * (height % pitch) > pitch ? whole + 1 : whole;
}

void KOBAR_Special1Dlg::DoDataExchange(CDataExchange* dx)
{
    KOBAR_SpecialSizeDlg::DoDataExchange(dx);
    DDX_Control(dx, kSpecialEditA, outerDiameterEdit_);
    DDX_Control(dx, kSpecialEditB, pitchEdit_);
    DDX_Control(dx, kSpecialEditC, turnsEdit_);
    DDX_Control(dx, kHelixHeightEdit, heightEdit_);
    DDX_Control(dx, kHelixLapEdit, lapEdit_);
    DDX_Control(dx, kHelixLapButton, lapButton_);
    DDX_Control(dx, kHelixFactoryLengths, factoryLengths_);
}

BOOL KOBAR_Special1Dlg::OnInitDialog()
{
    busy_ = true;
    KOBAR_SpecialSizeDlg::OnInitDialog();
    busy_ = false;
    return TRUE;
}

void KOBAR_Special1Dlg::showDimensions()
{
    outerDiameterEdit_.SetWindowText(intToString(outerDiameter));
    pitchEdit_.SetWindowText(intToString(pitch));
    turnsEdit_.SetWindowText(intToString(turns));
    lapEdit_.SetWindowText(intToString(lapLength));
    heightEdit_.EnableWindow(FALSE);
    for (int length : service_.getStandardLengths())
        factoryLengths_.AddString(intToString(length));
    factoryLengths_.SetCurSel(factoryLengths_.FindStringExact(-1, intToString(factoryLength)));
    recalculate(false);
}

void KOBAR_Special1Dlg::recalculate(bool withLap)
{
    const bool wasBusy = busy_;
    busy_ = true;
    heightEdit_.SetWindowText(intToString(static_cast<long long>(pitch) * turns));
    // Bars longer than the factory length are lapped.
    const bool lapped = developedLength(outerDiameter, pitch, turns) > factoryLength;
    lapEdit_.EnableWindow(lapped);
    lapButton_.EnableWindow(lapped);
    factoryLengths_.EnableWindow(lapped);
    if (withLap) {
        lapLength = service_.getAnchorageLength(service_.getStrData(L"dwgConcrete"), service_.getStrData(L"dwgSteel"),
                                                diameter, 1.0, 1.0) /
                    10;
        lapEdit_.SetWindowText(intToString(lapLength));
    }
    busy_ = wasBusy;
    changeShape([&](QZTRDivHeraus& shape) {
        const SpecialShapeValues values = sizes();
        shape.setDiameter(static_cast<Adesk::UInt16>(diameter));
        shape.setNumber(number);
        shape.setItem_a(values.a);
        shape.setItem_b(values.b);
        shape.setItem_c(values.c);
        shape.setItem_d(values.d);
        shape.setItem_e(values.e);
    });
}

SpecialShapeValues KOBAR_Special1Dlg::sizes() const
{
    SpecialShapeValues values;
    values.type = kSpecialHelix;
    values.a = sizeMillimetres(outerDiameter);
    values.b = sizeMillimetres(pitch);
    values.c = static_cast<std::uint32_t>(std::max(turns, 0));
    values.d = sizeMillimetres(factoryLength);
    values.e = sizeMillimetres(lapLength);
    return values;
}

void KOBAR_Special1Dlg::diameterChanged()
{
    recalculate(true);
}

void KOBAR_Special1Dlg::OnChangeOuterDiameter()
{
    if (busy_)
        return;
    if (takeSize(outerDiameterEdit_, outerDiameter, atLeastOne(outerDiameterEdit_)))
        recalculate(false);
}

void KOBAR_Special1Dlg::OnChangePitch()
{
    if (busy_)
        return;
    if (takeSize(pitchEdit_, pitch, atLeastOne(pitchEdit_)))
        recalculate(false);
}

void KOBAR_Special1Dlg::OnChangeTurns()
{
    if (busy_)
        return;
    if (takeSize(turnsEdit_, turns, atLeastOne(turnsEdit_)))
        recalculate(false);
}

void KOBAR_Special1Dlg::OnChangeLap()
{
    if (busy_)
        return;
    // The shape files the lap unsigned: a negative one counts as none.
    if (takeSize(lapEdit_, lapLength, std::max(value(lapEdit_), 0)))
        recalculate(false);
}

void KOBAR_Special1Dlg::OnSelectFactoryLength()
{
    const int selected = factoryLengths_.GetCurSel();
    if (busy_ || selected < 0)
        return;
    CString text;
    factoryLengths_.GetLBText(selected, text);
    factoryLength = textToInt(text);
    recalculate(false);
}

void KOBAR_Special1Dlg::OnHeight()
{
    KOBAR_HeigthDlg dialog(service_, nullptr);
    dialog.height = value(heightEdit_);
    if (dialog.DoModal() == IDOK)
        turnsEdit_.SetWindowText(intToString(turnsForHeight(dialog.height, pitch)));
}

void KOBAR_Special1Dlg::OnLapFromBond()
{
    if (const std::optional<Anchorage> anchorage = askAnchorage(service_, nullptr, diameter, true))
        lapEdit_.SetWindowText(intToString(anchorage->length / 10));
}
