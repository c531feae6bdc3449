/*
 * Takes three sizes in centimetres for a special shape and, for an existing shape, writes each
 * accepted change into the drawing at once. A typed text passes through atLeastOne and takeSize,
 * and only a value that survives both goes on to changeShape. sizes() gathers the members in
 * millimetres for the length test and for the write alike, so a member must hold its new value
 * before sizes() is called. The derived dialogs supply the picture, the shape type and, for the
 * angle loop, a check box.
 */
#include "KOBAR_SpecialDimensionsDlg.h"

#include "SpecialSizes.h"

#include "QZTRDivHeraus.h"

#include "NumberText.h"

#include "mfc/CDataExchange.h"

namespace {

constexpr UINT kChairTranslatedControls[] = {kSpecialNumberGroup, kSpecialDiameterGroup, kSpecialDataGroup,
                                             kSpecialChangeNumber, kSpecialTextA,        kSpecialTextB,
                                             kSpecialTextC,        IDOK,                 IDCANCEL};
constexpr UINT kLoopTranslatedControls[] = {kSpecialNumberGroup, kSpecialDiameterGroup, kSpecialDataGroup,
                                            kSpecialChangeNumber, kSpecialTextA,        kSpecialTextB,
                                            kSpecialTextC,        kAngleLoopCheck,      IDOK,
                                            IDCANCEL};
constexpr int kChairSupport1Texts = 18;
constexpr int kChairSupport2Texts = 19;
constexpr int kAngleLoopTexts = 44;

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_SpecialDimensionsDlg, KOBAR_SpecialSizeDlg)
    ON_EN_CHANGE(kSpecialEditA, OnChangeHeight)
    ON_EN_CHANGE(kSpecialEditB, OnChangeWidth)
    ON_EN_CHANGE(kSpecialEditC, OnChangeLength)
END_MESSAGE_MAP()

KOBAR_SpecialDimensionsDlg::KOBAR_SpecialDimensionsDlg(UINT id, KOBAR_ArxService& service, KOBAR_SteelBars& barMarks,
                                                       CWnd* parent, int textSet,
                                                       std::span<const UINT> translatedControls)
    : KOBAR_SpecialSizeDlg(id, service, barMarks, parent, textSet, translatedControls)
{
}

void KOBAR_SpecialDimensionsDlg::DoDataExchange(CDataExchange* dx)
{
    KOBAR_SpecialSizeDlg::DoDataExchange(dx);
    DDX_Control(dx, kSpecialEditA, heightEdit_);
    DDX_Control(dx, kSpecialEditB, widthEdit_);
    DDX_Control(dx, kSpecialEditC, lengthEdit_);
}

// SetWindowText raises EN_CHANGE, so filling the edits also runs the handlers below; they read
// back the value just shown.
void KOBAR_SpecialDimensionsDlg::showDimensions()
{
    heightEdit_.SetWindowText(intToString(height));
    widthEdit_.SetWindowText(intToString(width));
    lengthEdit_.SetWindowText(intToString(length));
}

SpecialShapeValues KOBAR_SpecialDimensionsDlg::sizes() const
{
    SpecialShapeValues values;
    values.type = shapeType();
    values.a = sizeMillimetres(height);
    values.b = sizeMillimetres(width);
    values.c = sizeMillimetres(length);
    // Stays 0 for the chair supports, whose dialogs never change it.
    values.d = static_cast<std::uint32_t>(loop);
    return values;
}

void KOBAR_SpecialDimensionsDlg::OnChangeHeight()
{
    // atLeastOne runs first, as an argument, so an empty or 0 edit already reads 1 when the bar
    // length is tested. Setting that text raises this handler once more, which takes the 1 as
    // well.
    if (takeSize(heightEdit_, height, atLeastOne(heightEdit_)))
        changeShape([&](QZTRDivHeraus& shape) { shape.setItem_a(sizes().a); });
}

void KOBAR_SpecialDimensionsDlg::OnChangeWidth()
{
    if (takeSize(widthEdit_, width, atLeastOne(widthEdit_)))
        changeShape([&](QZTRDivHeraus& shape) { shape.setItem_b(sizes().b); });
}

void KOBAR_SpecialDimensionsDlg::OnChangeLength()
{
    if (takeSize(lengthEdit_, length, atLeastOne(lengthEdit_)))
        changeShape([&](QZTRDivHeraus& shape) { shape.setItem_c(sizes().c); });
}

void KOBAR_SpecialDimensionsDlg::diameterChanged()
{
    // For a new shape there is nothing to open; the diameter then just stays in the member.
    changeShape([&](QZTRDivHeraus& shape) { shape.setDiameter(static_cast<Adesk::UInt16>(diameter)); });
}

KOBAR_Special2Dlg::KOBAR_Special2Dlg(KOBAR_ArxService& service, KOBAR_SteelBars& barMarks, CWnd* parent)
    : KOBAR_SpecialDimensionsDlg(IDD, service, barMarks, parent, kChairSupport1Texts, kChairTranslatedControls)
{
}

KOBAR_Special3Dlg::KOBAR_Special3Dlg(KOBAR_ArxService& service, KOBAR_SteelBars& barMarks, CWnd* parent)
    : KOBAR_SpecialDimensionsDlg(IDD, service, barMarks, parent, kChairSupport2Texts, kChairTranslatedControls)
{
}

// Chains to the base map, so the three edits keep their handlers there.
BEGIN_MESSAGE_MAP(KOBAR_Special4Dlg, KOBAR_SpecialDimensionsDlg)
    ON_BN_CLICKED(kAngleLoopCheck, OnClickLoop)
END_MESSAGE_MAP()

KOBAR_Special4Dlg::KOBAR_Special4Dlg(KOBAR_ArxService& service, KOBAR_SteelBars& barMarks, CWnd* parent)
    : KOBAR_SpecialDimensionsDlg(IDD, service, barMarks, parent, kAngleLoopTexts, kLoopTranslatedControls)
{
}

void KOBAR_Special4Dlg::DoDataExchange(CDataExchange* dx)
{
    KOBAR_SpecialDimensionsDlg::DoDataExchange(dx);
    DDX_Control(dx, kAngleLoopCheck, loopCheck_);
}

void KOBAR_Special4Dlg::showDimensions()
{
    KOBAR_SpecialDimensionsDlg::showDimensions();
    // SetCheck sends no BN_CLICKED, so showing the state writes nothing back to the shape.
    loopCheck_.SetCheck(loop != 0 ? BST_CHECKED : BST_UNCHECKED);
}

void KOBAR_Special4Dlg::OnClickLoop()
{
    loop = loopCheck_.GetCheck() == BST_CHECKED ? 1 : 0;
    changeShape([&](QZTRDivHeraus& shape) { shape.setItem_d(static_cast<Adesk::UInt32>(loop)); });
    // picture() chooses by loop, so the picture is renewed only after loop has its new value.
    showPicture();
}
