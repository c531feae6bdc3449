#include "KOBAR_CreateDlg.h"

#include "CreateModuleResources.h"
#include "CreateTexts.h"
#include "KOBAR_BondDlg.h"
#include "KOBAR_NumberDlg.h"
#include "PositionDialogIds.h"
#include "PositionLists.h"

#include "CentimetreLengths.h"
#include "KOBAR_SteelBars.h"
#include "LongestBar.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosLaenge.h"
#include "SegmentLengthTypes.h"

#include "ModelSpace.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr int kMaxMultiplier = 1000;
// The ring's overlap is held by its third segment label.
constexpr int kOverlapLabel = 2;

// The controls that take the translated texts 1 to 16, in the order of the text set.
constexpr UINT kTranslatedControls[] = {
    kGroupNumber,   kGroupDiameter, kGroupSpacing,   kGroupPlaced,  kGroupMultiplier, kGroupDeltaType,
    kGroupRing,     kChangeNumber,  kNoPlacedBar,    kLargeList,    kOverlapText,     kOverlapFromBond,
    kGroupHookEnds, kMergeHooks,    IDOK,            IDCANCEL,
};

void setOverlap(QZTRPosHeraus& position, int overlap)
{
    const AcDbObjectIdArray labels = position.getPosLaengeIds();
    if (labels.length() <= kOverlapLabel)
        return;
    AcDbObjectPointer<QZTRPosLaenge> label(labels[kOverlapLabel], AcDb::kForWrite);
    if (label.openStatus() == Acad::eOk)
        label->setStartLength(overlap);
}

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_CreateDlg, CAcUiDialog)
    ON_LBN_SELCHANGE(kNumberList, OnSelectNumber)
    ON_BN_CLICKED(kChangeNumber, OnChangeNumber)
    ON_LBN_SELCHANGE(kDiameterList, OnSelectDiameter)
    ON_LBN_SELCHANGE(kSpacingList, OnSelectSpacing)
    ON_EN_CHANGE(kMultiplierEdit, OnChangeMultiplier)
    ON_BN_CLICKED(kLargeList, OnClickDeltaType)
    ON_BN_CLICKED(kNoPlacedBar, OnClickNoPlacedBar)
    ON_EN_CHANGE(kOverlapEdit, OnChangeRingOverlap)
    ON_BN_CLICKED(kMergeHooks, OnClickMergeHooks)
    ON_BN_CLICKED(kOverlapFromBond, OnOverlapFromBond)
END_MESSAGE_MAP()

KOBAR_CreateDlg::KOBAR_CreateDlg(KOBAR_ArxService& service, KOBAR_SteelBars& barMarks, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), barMarks_(barMarks)
{
}

void KOBAR_CreateDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kNumberList, numbers_);
    DDX_Control(dx, kDiameterList, diameters_);
    DDX_Control(dx, kSpacingList, spacings_);
    DDX_Control(dx, kMultiplierEdit, multiplierEdit_);
    DDX_Control(dx, kOverlapEdit, overlapEdit_);
    DDX_Control(dx, kLargeList, deltaCheck_);
    DDX_Control(dx, kNoPlacedBar, noPlacedBarCheck_);
    DDX_Control(dx, kOverlapFromBond, overlapButton_);
    DDX_Control(dx, kMergeHooks, mergeButton_);
    DDX_Control(dx, kLogoControl, logo_);
}

BOOL KOBAR_CreateDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    initialising_ = 1;
    logo_.SetBitmap(findBitmapResource(kLogoBitmap));
    fillDiameterList();
    fillSpacingList();
    multiplierEdit_.SetWindowText(intToString(multiplier));
    deltaCheck_.SetCheck(deltaType);
    noPlacedBarCheck_.SetCheck(isNew != 0 ? noPlacedBar : 0);
    noPlacedBarCheck_.EnableWindow(isNew != 0);
    overlapEdit_.SetWindowText(intToString(ringOverlap / 10));
    overlapEdit_.EnableWindow(isRing == 1);
    overlapButton_.EnableWindow(isRing == 1);
    fillNumberList();
    if (isNew == 1 && isRing == 1)
        updateRingOverlap(nullptr);
    setDialogTexts(*this, service_, kPositionPropertiesTexts, kTranslatedControls);
    bool canMerge = false;
    if (AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForRead); position.openStatus() == Acad::eOk)
        canMerge = position->isTrimPossible();
    mergeButton_.EnableWindow(canMerge);
    initialising_ = 0;
    return TRUE;
}

void KOBAR_CreateDlg::fillDiameterList()
{
    service_.getDiameterPropertys(diameterValues_);
    ::fillDiameterList(diameters_, diameterValues_, diameter);
}

void KOBAR_CreateDlg::fillSpacingList()
{
    service_.getGridPropertys(spacingValues_);
    spacings_.ResetContent();
    int selected = 0;
    for (int i = 0; i < spacingValues_.length(); ++i) {
        spacings_.AddString(doubleToString(spacingValues_[i] / 10.0, 1, 0));
        if (spacingValues_[i] == spacing)
            selected = i;
    }
    spacings_.SetCurSel(selected);
}

void KOBAR_CreateDlg::fillNumberList()
{
    ::fillNumberList(numbers_, barMarks_, number, previousNumber);
}

void KOBAR_CreateDlg::updateRingOverlap(QZTRPosHeraus* position)
{
    ringOverlap = service_.getAnchorageLength(service_.getStrData(L"dwgConcrete"), service_.getStrData(L"dwgSteel"),
                                             diameter, 1.0, 1.0);
    overlapEdit_.SetWindowText(intToString(ringOverlap / 10));
    if (position != nullptr) {
        setOverlap(*position, ringOverlap);
        position->calculateCircleBar(0.0);
    }
}

bool KOBAR_CreateDlg::refusesOverlap(int overlap) const
{
    // The circle's own cut length stays; a new position has none yet.
    AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForRead);
    const int circle = position.openStatus() == Acad::eOk ? position->getLengthOnIndex(kCircleEntrySegment) : 0;
    return refusesBarLength(static_cast<double>(circle) + overlap, true);
}

bool KOBAR_CreateDlg::changePosition(const std::function<void(QZTRPosHeraus&)>& change)
{
    AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForWrite);
    if (position.openStatus() != Acad::eOk)
        return false;
    change(*position.object());
    return true;
}

void KOBAR_CreateDlg::showChange(QZTRPosHeraus& position)
{
    position.downgradeOpen();
    position.updateBezHeraus();
    position.updateDeltaListe();
}

void KOBAR_CreateDlg::renumber(int newNumber)
{
    number = previousNumber = newNumber;
    if (changePosition([&](QZTRPosHeraus& position) {
            position.setNumber(number);
            showChange(position);
        })) {
        flushGraphics();
        barMarks_.collectPositions(0, 0);
    }
    fillNumberList();
}

void KOBAR_CreateDlg::OnSelectNumber()
{
    const int selected = numbers_.GetCurSel();
    if (selected < 0)
        return;
    CString text;
    numbers_.GetText(selected, text);
    renumber(textToInt(text));
}

void KOBAR_CreateDlg::OnChangeNumber()
{
    KOBAR_NumberDlg dialog(service_, barMarks_, this);
    dialog.number = number;
    if (dialog.DoModal() == IDOK && dialog.number != number)
        renumber(dialog.number);
}

void KOBAR_CreateDlg::OnSelectDiameter()
{
    const int selected = diameters_.GetCurSel();
    if (selected < 0 || selected >= diameterValues_.length())
        return;
    diameter = diameterValues_[selected];
    bool hasRunningMeter = false;
    const bool changed = changePosition([&](QZTRPosHeraus& position) {
        position.setDiameter(static_cast<Adesk::UInt16>(diameter));
        if (isRing == 1)
            updateRingOverlap(&position);
        position.updateFirstHook();
        position.updateSecondHook();
        hasRunningMeter = !position.laufMeter().isNull();
        showChange(position);
    });
    if (changed)
        flushGraphics();
    else if (isRing == 1)
        updateRingOverlap(nullptr);
    if (hasRunningMeter)
        showCreateMessage(service_, 11, MB_OK | MB_ICONINFORMATION, this);
}

void KOBAR_CreateDlg::OnSelectSpacing()
{
    const int selected = spacings_.GetCurSel();
    if (selected < 0 || selected >= spacingValues_.length())
        return;
    spacing = spacingValues_[selected];
    changePosition([&](QZTRPosHeraus& position) { position.setGrid(static_cast<Adesk::UInt16>(spacing)); });
}

void KOBAR_CreateDlg::refuseMultiplier(int message)
{
    multiplier = 1;
    showCreateMessage(service_, message, MB_OK | MB_ICONWARNING, this);
    multiplierEdit_.SetSel(0, -1);
    multiplierEdit_.SetFocus();
}

void KOBAR_CreateDlg::OnChangeMultiplier()
{
    if (initialising_ != 0)
        return;
    CString text;
    multiplierEdit_.GetWindowText(text);
    const int typed = textToInt(text);
    if (typed <= 0) {
        refuseMultiplier(3);
        return;
    }
    if (typed > kMaxMultiplier) {
        refuseMultiplier(4);
        return;
    }
    multiplier = typed;
    if (changePosition([&](QZTRPosHeraus& position) {
            position.setMulti(static_cast<Adesk::UInt16>(multiplier));
            showChange(position);
        }))
        flushGraphics();
}

void KOBAR_CreateDlg::OnClickDeltaType()
{
    deltaType = deltaCheck_.GetCheck();
    if (changePosition([&](QZTRPosHeraus& position) {
            position.setDeltaType(static_cast<Adesk::Int16>(deltaType));
            position.downgradeOpen();
            position.updateDeltaLaenge();
            position.updateDeltaListe();
        }))
        flushGraphics();
}

void KOBAR_CreateDlg::OnClickNoPlacedBar()
{
    noPlacedBar = noPlacedBarCheck_.GetCheck();
}

void KOBAR_CreateDlg::OnChangeRingOverlap()
{
    if (initialising_ != 0)
        return;
    CString text;
    overlapEdit_.GetWindowText(text);
    const int typed = centimetresToMillimetres(textToInt(text));
    if (refusesOverlap(typed)) {
        initialising_ = 1;
        overlapEdit_.SetWindowText(intToString(ringOverlap / 10));
        initialising_ = 0;
        return;
    }
    ringOverlap = typed;
    if (changePosition([&](QZTRPosHeraus& position) {
            setOverlap(position, ringOverlap);
            position.calculateCircleBar(0.0);
            position.calculateFirstHook();
            position.calculateSecondHook();
            position.downgradeOpen();
            position.calculatePosLaenge();
            position.updateBezHeraus();
            position.updateDeltaListe();
        }))
        flushGraphics();
}

void KOBAR_CreateDlg::OnOverlapFromBond()
{
    if (const std::optional<Anchorage> anchorage = askAnchorage(service_, this, diameter, true);
        anchorage && !refusesOverlap(anchorage->length)) {
        ringOverlap = anchorage->length;
        overlapEdit_.SetWindowText(intToString(ringOverlap / 10));
    }
}

void KOBAR_CreateDlg::OnClickMergeHooks()
{
    if (changePosition([](QZTRPosHeraus& position) {
            position.trimHookEnds();
            showChange(position);
        }))
        flushGraphics();
}

void KOBAR_CreateDlg::OnOK()
{
    service_.saveDwgData();
    CAcUiDialog::OnOK();
}
