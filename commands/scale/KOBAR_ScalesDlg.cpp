/*
 * Runs the dialog for the drawing's scale and unit and can also give the scale to selected
 * objects. Clicks write drawingScale and drawingUnit through the service at once. The dialog then
 * closes in one of two ways: OnOK saves the settings and returns IDOK, also after setting and
 * assigning, while assigning alone returns IDCANCEL without saving. Storing defaults leaves the
 * dialog open.
 */
#include "KOBAR_ScalesDlg.h"

#include "DrawSpaceAssignment.h"
#include "ScaleDialogIds.h"

#include "CommandTexts.h"
#include "DialogPick.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr UINT kTranslatedControls[] = {kScaleGroup,         kUnitGroup,    kMillimetreButton,    kCentimetreButton,
                                        kMetreButton,        kSetAndAssignButton, kAssignButton, kStoreDefaultsButton,
                                        IDOK,                IDCANCEL};

constexpr int kMessageGroup = 1;
constexpr int kDefaultsStored = 200;
constexpr int kDefaultsNotStored = 201;

constexpr int kMillimetre = 1;
constexpr int kCentimetre = 10;
constexpr int kMetre = 1000;

// A unit that is neither 1 nor 10 selects the metre button, so 1000 needs no test of its own.
UINT unitButton(int unit)
{
    return unit == kMillimetre ? kMillimetreButton : unit == kCentimetre ? kCentimetreButton : kMetreButton;
}

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_ScalesDlg, CAcUiDialog)
ON_LBN_SELCHANGE(kScaleList, OnSelectScale)
ON_BN_CLICKED(kMillimetreButton, OnMillimetre)
ON_BN_CLICKED(kCentimetreButton, OnCentimetre)
ON_BN_CLICKED(kMetreButton, OnMetre)
ON_BN_CLICKED(kSetAndAssignButton, OnSetAndAssign)
ON_BN_CLICKED(kAssignButton, OnAssign)
ON_BN_CLICKED(kStoreDefaultsButton, OnStoreDefaults)
END_MESSAGE_MAP()

KOBAR_ScalesDlg::KOBAR_ScalesDlg(KOBAR_ArxService& service, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service)
{
}

void KOBAR_ScalesDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kScaleList, scaleList_);
    DDX_Control(dx, kScaleLogoControl, logo_);
}

BOOL KOBAR_ScalesDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kScaleLogoBitmap));
    setDialogTexts(*this, service_, kScalingDialogTexts, kTranslatedControls);
    // The rows are added in the order of scales_, and OnSelectScale uses the row number as an
    // index into it; a sorted list box would break that.
    scales_ = service_.getScales();
    for (int scale : scales_)
        scaleList_.AddString(L"1 : " + intToString(scale));
    // A scale the list does not offer stays the drawing's until the user chooses one.
    const int current = scales_.find(service_.getDrawingScale());
    // Selecting a row from code sends no LBN_SELCHANGE, so falling back to row 0 does not
    // overwrite the stored scale.
    scaleList_.SetCurSel(current >= 0 ? current : 0);
    CheckRadioButton(kMillimetreButton, kMetreButton, unitButton(service_.getDrawingUnit()));
    return TRUE;
}

void KOBAR_ScalesDlg::OnSelectScale()
{
    // With no row selected this is -1, and the setting is left alone.
    const int chosen = scaleList_.GetCurSel();
    if (chosen >= 0 && chosen < scales_.length())
        service_.setData(L"drawingScale", scales_[chosen]);
}

void KOBAR_ScalesDlg::OnMillimetre()
{
    service_.setData(L"drawingUnit", kMillimetre);
}

void KOBAR_ScalesDlg::OnCentimetre()
{
    service_.setData(L"drawingUnit", kCentimetre);
}

void KOBAR_ScalesDlg::OnMetre()
{
    service_.setData(L"drawingUnit", kMetre);
}

void KOBAR_ScalesDlg::assignChosenScale()
{
    // Read from the settings and not from the list, so a scale the list does not offer is assigned
    // as it stands, even though row 0 is highlighted.
    const int scale = service_.getDrawingScale();
    // Hiding and showing form a pair around the selection; an early return between them would
    // leave the dialog hidden.
    hideDialogForPick(*this);
    assignScaleToSelection(scale);
    showDialogAfterPick(*this);
}

void KOBAR_ScalesDlg::OnSetAndAssign()
{
    assignChosenScale();
    // Goes through OnOK so that the chosen scale is saved as well as assigned.
    OnOK();
}

void KOBAR_ScalesDlg::OnAssign()
{
    // The drawing keeps its scale: only the selected objects change.
    assignChosenScale();
    // Closes without OnOK, so saveDwgData does not run and the caller sees the same result as for
    // Cancel.
    EndDialog(IDCANCEL);
}

void KOBAR_ScalesDlg::OnStoreDefaults()
{
    const bool stored = service_.saveScalingData();
    // Success and failure differ in both text and icon; the dialog stays open either way.
    showModuleMessage(service_, kMessageGroup, stored ? kDefaultsStored : kDefaultsNotStored,
                      stored ? MB_ICONINFORMATION : MB_ICONWARNING, this);
}

void KOBAR_ScalesDlg::OnOK()
{
    service_.saveDwgData();
    CAcUiDialog::OnOK();
}
