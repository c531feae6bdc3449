/*
 * Edits a section distribution live: its position, end bars, spacing or count, and the drawn
 * diameter. Most handlers pass a small lambda to change, which opens the distribution for write,
 * applies it, closes and redraws; on success the show methods read the distribution again and
 * bring the controls up to date. Spacing and count exclude each other through the mode, and the
 * one not in use is stored as 0. showCount runs after nearly every change because it also warns
 * when the spacing falls below the minimum.
 */
#include "KOBAR_CutMultiDlg.h"

#include "KOBAR_GridDlg.h"
#include "KOBAR_PiecesDlg.h"
#include "PlaceModuleResources.h"
#include "PlaceTexts.h"
#include "PlacingRoutines.h"
#include "PositionNumberList.h"
#include "SectionDiameter.h"

#include "KOBAR_SteelBars.h"
#include "NumberText.h"
#include "QZTRAusSchnitt.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr int kCutMultiTexts = 26;
constexpr UINT kTranslatedControls[] = {kCutNumberGroup,   kCutStartGroup,    kCutEndGroup, kCutCountGroup,
                                        kCutDiameterGroup, kCutGeometryGroup, kCutShowStart, kCutShowEnd,
                                        kCutBySpacing,     kCutByCount,       kCutPiecesLabel, kCutAutomatic,
                                        kCutManual,        kCutOffset,        IDOK,          IDCANCEL};
constexpr int kBelowMinimumSpacingMessage = 6;
constexpr SectionDiameterControls kDiameterControls = {kCutAutomatic, kCutManual, kCutAutomaticEdit, kCutManualEdit};

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_CutMultiDlg, CAcUiDialog)
    ON_LBN_SELCHANGE(kCutNumberList, OnSelectNumber)
    ON_EN_CHANGE(kCutManualEdit, OnChangeManualDiameter)
    ON_BN_CLICKED(kCutShowStart, OnShowStart)
    ON_BN_CLICKED(kCutShowEnd, OnShowEnd)
    ON_BN_CLICKED(kCutOffset, OnOffset)
    ON_COMMAND_RANGE(kCutStartType0, kCutStartType2, OnStartType)
    ON_COMMAND_RANGE(kCutEndType0, kCutEndType2, OnEndType)
    ON_BN_CLICKED(kCutBySpacing, OnBySpacing)
    ON_BN_CLICKED(kCutByCount, OnByCount)
    ON_BN_CLICKED(kCutAutomatic, OnAutomaticDiameter)
    ON_BN_CLICKED(kCutManual, OnManualDiameter)
    ON_BN_CLICKED(kCutSpacingButton, OnSpacing)
    ON_BN_CLICKED(kCutCountButton, OnCount)
END_MESSAGE_MAP()

KOBAR_CutMultiDlg::KOBAR_CutMultiDlg(KOBAR_ArxService& service, const KOBAR_SteelBars& barMarks,
                                     AcDbObjectId distributionId, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), barMarks_(barMarks), distributionId_(distributionId)
{
}

void KOBAR_CutMultiDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kCutNumberList, numbers_);
    DDX_Control(dx, kCutManualEdit, manualDiameter_);
    DDX_Control(dx, kPlaceLogoControl, logo_);
}

BOOL KOBAR_CutMultiDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kPlaceLogoBitmap));
    {
        AcDbObjectPointer<QZTRAusSchnitt> distribution(distributionId_, AcDb::kForRead);
        if (distribution.openStatus() != Acad::eOk)
            return TRUE;
        number = distribution->getNumber();
        fillPositionNumbers(numbers_, barMarks_, number);
        CheckDlgButton(kCutOffset, distribution->offset() == 1);
        CheckDlgButton(kCutShowStart, distribution->showStart() != 0);
        // The stored type, 0 to 2, is the distance from the first button's id, so the three ids
        // must be consecutive and in the order of the types. CheckRadioButton clears the others in
        // that range.
        CheckRadioButton(kCutStartType0, kCutStartType2, kCutStartType0 + distribution->typeStart());
        CheckDlgButton(kCutShowEnd, distribution->showEnd() != 0);
        CheckRadioButton(kCutEndType0, kCutEndType2, kCutEndType0 + distribution->typeEnd());
    }
    showCount();
    showDiameter();
    showEnableStates();
    setDialogTexts(*this, service_, kCutMultiTexts, kTranslatedControls);
    return TRUE;
}

// True means that the distribution was opened and apply has run, not that a setter accepted its
// value. apply must not open the distribution again, as it is already open for write; the block
// closes it before the redraw.
bool KOBAR_CutMultiDlg::change(const std::function<void(QZTRAusSchnitt&)>& apply)
{
    {
        AcDbObjectPointer<QZTRAusSchnitt> distribution(distributionId_, AcDb::kForWrite);
        if (distribution.openStatus() != Acad::eOk)
            return false;
        apply(*distribution.object());
    }
    refreshDistribution(distributionId_);
    return true;
}

void KOBAR_CutMultiDlg::showCount()
{
    int spacing = 0;
    double minimum = 0.0;
    {
        AcDbObjectPointer<QZTRAusSchnitt> distribution(distributionId_, AcDb::kForRead);
        if (distribution.openStatus() != Acad::eOk)
            return;
        const bool bySpacing = distribution->mode() == 0;
        // Mode 0 is by spacing, and only the button of the current mode can be pressed. The other
        // still shows its value, worked out by the distribution.
        CheckRadioButton(kCutBySpacing, kCutByCount, bySpacing ? kCutBySpacing : kCutByCount);
        GetDlgItem(kCutSpacingButton)->EnableWindow(bySpacing);
        GetDlgItem(kCutCountButton)->EnableWindow(!bySpacing);
        // OnByCount reads this text back as the count to keep, so it has to remain a plain
        // integer.
        SetDlgItemText(kCutCountButton, intToString(distribution->getPieces()));
        spacing = distribution->getGrid(true);
        // The spacing is shown in tenths of its stored unit: 125 appears as 12.5.
        SetDlgItemText(kCutSpacingButton, doubleToString(spacing / 10.0, 1, 0));
        minimum = distribution->getMinGrid();
    }
    // The message comes after the distribution is closed and only warns: with a minimum of 50, a
    // spacing of 45 is reported but stays in force.
    if (spacing < minimum)
        MessageBox(withValue(service_.getMessageText(kPlaceTextGroup, kBelowMinimumSpacingMessage),
                             intToString(static_cast<int>(minimum))),
                   service_.getMessageTitle(), MB_OK | MB_ICONWARNING);
}

void KOBAR_CutMultiDlg::showDiameter()
{
    AcDbObjectPointer<QZTRAusSchnitt> distribution(distributionId_, AcDb::kForRead);
    if (distribution.openStatus() != Acad::eOk)
        return;
    // Text put into the manual edit would otherwise reach OnChangeManualDiameter, which would
    // store it as if typed while the distribution is open for read.
    busy_ = true;
    showSectionDiameter(*this, service_, kDiameterControls, distribution->diameter(),
                        getPositionDiameter(distribution->posHeraus()), distribution->scale());
    busy_ = false;
}

void KOBAR_CutMultiDlg::showEnableStates()
{
    bool circle = false;
    {
        AcDbObjectPointer<QZTRAusSchnitt> distribution(distributionId_, AcDb::kForRead);
        if (distribution.openStatus() != Acad::eOk)
            return;
        circle = distribution->isCircle();
    }
    // The loop counts through the ids from the first start type to the last end type, so both
    // groups must adjoin. An id without a control in between would give a null window here.
    for (UINT id = kCutStartType0; id <= kCutEndType2; ++id)
        GetDlgItem(id)->EnableWindow(!circle);
    GetDlgItem(kCutShowStart)->EnableWindow(!circle);
    GetDlgItem(kCutShowEnd)->EnableWindow(!circle);
    // Unlike the end settings, the offset can be chosen on a full circle as well.
    GetDlgItem(kCutOffset)->EnableWindow(TRUE);
}

void KOBAR_CutMultiDlg::OnSelectNumber()
{
    const int selected = selectedPositionNumber(numbers_);
    if (selected == 0)
        return;
    number = selected;
    if (changeDistributionPosition(distributionId_, barMarks_.getIdOfNumber(number)) != Acad::eOk)
        return;
    refreshDistribution(distributionId_);
    // A new position can bring another bar diameter, and with it another minimum spacing, so both
    // displays are read again.
    showCount();
    showDiameter();
}

void KOBAR_CutMultiDlg::OnChangeManualDiameter()
{
    if (busy_)
        return;
    const std::optional<double> diameter = takeManualDiameter(*this, service_, manualDiameter_);
    // Without a usable diameter nothing is written. showDiameter is left out, since it could
    // rewrite the field while the user is typing in it.
    if (diameter && change([&](QZTRAusSchnitt& d) { d.setDiameter(*diameter); }))
        showCount();
}

void KOBAR_CutMultiDlg::OnShowStart()
{
    const bool shown = IsDlgButtonChecked(kCutShowStart) != 0;
    if (change([&](QZTRAusSchnitt& d) { d.setShowStart(shown ? 1 : 0); })) {
        showCount();
        showEnableStates();
    }
}

void KOBAR_CutMultiDlg::OnShowEnd()
{
    const bool shown = IsDlgButtonChecked(kCutShowEnd) != 0;
    if (change([&](QZTRAusSchnitt& d) { d.setShowEnd(shown ? 1 : 0); })) {
        showCount();
        showEnableStates();
    }
}

void KOBAR_CutMultiDlg::OnOffset()
{
    const bool offset = IsDlgButtonChecked(kCutOffset) != 0;
    if (change([&](QZTRAusSchnitt& d) { d.setOffset(offset ? 1 : 0); })) {
        showCount();
        showEnableStates();
    }
}

void KOBAR_CutMultiDlg::OnStartType(UINT id)
{
    // The range entry of the message map sends the three buttons here; the second one,
    // kCutStartType0 + 1, gives type 1.
    if (change([&](QZTRAusSchnitt& d) { d.setTypeStart(static_cast<Adesk::UInt8>(id - kCutStartType0)); }))
        showCount();
}

void KOBAR_CutMultiDlg::OnEndType(UINT id)
{
    if (change([&](QZTRAusSchnitt& d) { d.setTypeEnd(static_cast<Adesk::UInt8>(id - kCutEndType0)); }))
        showCount();
}

void KOBAR_CutMultiDlg::OnBySpacing()
{
    if (change([](QZTRAusSchnitt& d) {
            d.setMode(0);
            // The spacing starts from that of the position, not from one set earlier in this
            // dialog, because OnByCount has overwritten that with 0.
            d.setGrid(static_cast<Adesk::UInt16>(getPositionGrid(d.posHeraus())));
            d.setPieces(0);
        }))
        showCount();
}

void KOBAR_CutMultiDlg::OnByCount()
{
    CString shown;
    GetDlgItemText(kCutCountButton, shown);
    // Taking the count from the button keeps the number of bars across the switch: if the spacing
    // gave 12 bars, the button shows 12 and 12 becomes the fixed count. It is read before the
    // change, as showCount rewrites the text afterwards.
    const int pieces = textToInt(shown);
    if (change([&](QZTRAusSchnitt& d) {
            d.setMode(1);
            d.setPieces(static_cast<Adesk::UInt32>(pieces));
            d.setGrid(0);
        }))
        showCount();
}

void KOBAR_CutMultiDlg::OnAutomaticDiameter()
{
    // A stored diameter of 0.0 means automatic. showDiameter goes before showCount, so the
    // diameter controls are already right if the spacing warning appears.
    if (change([](QZTRAusSchnitt& d) { d.setDiameter(0.0); })) {
        showDiameter();
        showCount();
    }
}

void KOBAR_CutMultiDlg::OnManualDiameter()
{
    const std::optional<double> diameter = takeManualDiameter(*this, service_, manualDiameter_);
    if (!diameter) {
        // The click has already moved the radio button; showing the stored diameter again puts the
        // choice back to what is in force.
        showDiameter();
        return;
    }
    if (change([&](QZTRAusSchnitt& d) { d.setDiameter(*diameter); })) {
        showDiameter();
        showCount();
    }
}

void KOBAR_CutMultiDlg::OnSpacing()
{
    KOBAR_GridDlg spacingDialog(service_, this);
    {
        // The values are copied and the distribution closed before DoModal, so it is not held open
        // while the user decides. The minimum depends on the diameter in use and loses its
        // fraction: 47.9 becomes 47.
        AcDbObjectPointer<QZTRAusSchnitt> distribution(distributionId_, AcDb::kForRead);
        if (distribution.openStatus() != Acad::eOk)
            return;
        spacingDialog.spacing = distribution->grid();
        spacingDialog.minimumSpacing = static_cast<int>(service_.getMinGrid(distribution->getDiameter()));
    }
    if (spacingDialog.DoModal() != IDOK)
        return;
    if (change([&](QZTRAusSchnitt& d) { d.setGrid(static_cast<Adesk::UInt16>(spacingDialog.spacing)); }))
        showCount();
}

void KOBAR_CutMultiDlg::OnCount()
{
    KOBAR_PiecesDlg countDialog(service_, this);
    {
        AcDbObjectPointer<QZTRAusSchnitt> distribution(distributionId_, AcDb::kForRead);
        if (distribution.openStatus() != Acad::eOk)
            return;
        // pieces gives the stored count, which the count mode keeps; the distribution itself
        // supplies the upper limit for the entry.
        countDialog.pieces = static_cast<int>(distribution->pieces());
        countDialog.maximumPieces = distribution->getMaxPieces();
    }
    // Leaving the inner dialog by anything but OK writes nothing and causes no redraw.
    if (countDialog.DoModal() != IDOK)
        return;
    if (change([&](QZTRAusSchnitt& d) { d.setPieces(static_cast<Adesk::UInt32>(countDialog.pieces)); }))
        showCount();
}
