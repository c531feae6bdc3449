/*
 * Shows one bar distribution in a dialog and writes each change to it at once, not only on OK. The
 * handlers pass their change to changeRow, which opens the row, applies it, closes the row and
 * refreshes the drawing; the update methods then read the controls back from the distribution.
 * While the code itself fills the edits, busy_ is set, so that their change handlers do not take
 * the text as typed. Changes of position or direction are not made here: they close the dialog
 * with a request code.
 */
#include "KOBAR_BarRowDlg.h"

#include "KOBAR_GridDlg.h"
#include "KOBAR_PiecesDlg.h"
#include "PlaceModuleResources.h"
#include "PlaceTexts.h"
#include "PlacingRoutines.h"

#include "QZTRPosHeraus.h"
#include "QZTRPosLaenge.h"

#include "CommandTexts.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

constexpr int kSpacingBelowMinimum = 6;
// A spacing shows in centimetres with one decimal.
constexpr double kMillimetresPerCentimetre = 10.0;
constexpr int kSpinStep = 5;
constexpr int kLengthModeFromPosition = 0;
constexpr int kLengthModeBuild = 1;

// Counts and indexes of the bar row are bytes, lengths and distances 16-bit: a typed value beyond
// the field stops at its end instead of wrapping round.
Adesk::UInt8 toByte(int value)
{
    // 300 becomes 255, where a plain cast would give 44, and -4 becomes 0.
    return static_cast<Adesk::UInt8>(std::clamp(value, 0, int(std::numeric_limits<Adesk::UInt8>::max())));
}

Adesk::UInt16 toUInt16(int value)
{
    return static_cast<Adesk::UInt16>(std::clamp(value, 0, int(std::numeric_limits<Adesk::UInt16>::max())));
}

bool isPlotMode(int mode)
{
    // Every mode except 0 and 1 counts as plot length, in line with the last branch of the radio
    // button choice in updateLengthControls.
    return mode != kLengthModeFromPosition && mode != kLengthModeBuild;
}

// What both dialogs translate: the groups first, the buttons after the kind's labels.
constexpr UINT kRowGroups[] = {kRowGroupPosition,     kRowGroupMainDirection,   kRowGroupDistances,
                               kRowGroupFirstEnd,     kRowGroupSecondEnd,       kRowGroupLayout,
                               kRowGroupDrawnBars,    kRowGroupEdgeBarLength,   kRowGroupSingleBarLength,
                               kRowGroupBarLengths};
constexpr UINT kRowButtons[] = {kRowNormal,
                                kRowShowFirst,
                                kRowShowLast,
                                kRowShowSingle,
                                kRowStaggered,
                                kRowChangePosition,
                                kRowChangeMainDirection,
                                kRowChangeFirstDirection,
                                kRowChangeSecondDirection,
                                kRowBySpacing,
                                kRowByCount,
                                kRowEdgeBarsFromPosition,
                                kRowEdgeBarsBuildLength,
                                kRowEdgeBarsPlotLength,
                                kRowSingleBarFromPosition,
                                kRowSingleBarBuildLength,
                                kRowSingleBarPlotLength,
                                IDOK,
                                IDCANCEL};

} // namespace

// The two range entries need the ids of their three radio buttons to be consecutive, in the order
// position, build length, plot length, because the handlers get the mode by subtracting the first
// id.
BEGIN_MESSAGE_MAP(KOBAR_BarRowDlg, CAcUiDialog)
ON_EN_CHANGE(kRowVisibleCountEdit, OnChangeVisibleCount)
ON_EN_CHANGE(kRowSingleIndexEdit, OnChangeSingleIndex)
ON_EN_CHANGE(kRowBuildLengthEdit, OnChangeBuildLength)
ON_EN_CHANGE(kRowPlotLengthEdit, OnChangePlotLength)
ON_BN_CLICKED(kRowShowFirst, OnShowFirst)
ON_BN_CLICKED(kRowShowLast, OnShowLast)
ON_BN_CLICKED(kRowShowSingle, OnShowSingle)
ON_BN_CLICKED(kRowStaggered, OnStaggered)
ON_BN_CLICKED(kRowBySpacing, OnBySpacing)
ON_BN_CLICKED(kRowByCount, OnByCount)
ON_CONTROL_RANGE(BN_CLICKED, kRowEdgeBarsFromPosition, kRowEdgeBarsPlotLength, OnEdgeBarLength)
ON_CONTROL_RANGE(BN_CLICKED, kRowSingleBarFromPosition, kRowSingleBarPlotLength, OnSingleBarLength)
ON_BN_CLICKED(kRowSpacingButton, OnSpacingButton)
ON_BN_CLICKED(kRowCountButton, OnCountButton)
ON_BN_CLICKED(kRowChangePosition, OnChangePosition)
ON_BN_CLICKED(kRowChangeMainDirection, OnChangeMainDirection)
ON_BN_CLICKED(kRowChangeFirstDirection, OnChangeFirstDirection)
ON_BN_CLICKED(kRowChangeSecondDirection, OnChangeSecondDirection)
ON_EN_CHANGE(kRowFirstEndEdit, OnChangeFirstEnd)
ON_EN_CHANGE(kRowSecondEndEdit, OnChangeSecondEnd)
END_MESSAGE_MAP()

KOBAR_BarRowDlg::KOBAR_BarRowDlg(UINT templateId, int textSet, std::span<const UINT> labels,
                                 KOBAR_ArxService& service, CWnd* parent)
    : CAcUiDialog(templateId, parent), service_(service), textSet_(textSet)
{
    // The ids are copied, so the labels passed in need not outlive the constructor.
    translatedControls_.assign(std::begin(kRowGroups), std::end(kRowGroups));
    translatedControls_.insert(translatedControls_.end(), labels.begin(), labels.end());
    translatedControls_.insert(translatedControls_.end(), std::begin(kRowButtons), std::end(kRowButtons));
}

void KOBAR_BarRowDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kPlaceLogoControl, logo_);
}

BOOL KOBAR_BarRowDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kPlaceLogoBitmap));
    requestCode = kRowRequestNone;
    // Setting the text of an edit sends its change message at once. Without the flag the handlers
    // would write half-filled controls back to the distribution.
    busy_ = true;
    {
        // The row is held only for this block, because updateModeControls opens it again and may
        // need it for writing.
        std::unique_ptr<BarRow> row = openRow(AcDb::kForRead);
        if (row == nullptr) {
            busy_ = false;
            // Without a distribution there is nothing to show, so the dialog ends as if cancelled.
            // The flag is cleared first, as on the normal way out.
            EndDialog(IDCANCEL);
            return TRUE;
        }
        showDistances(*row);
        check(kRowShowFirst, row->distribution().showStart() != 0);
        check(kRowShowLast, row->distribution().showEnd() != 0);
        check(kRowStaggered, row->distribution().offset() != 0);
    }
    // updateModeControls sets and clears the flag itself, so it is put down before the call and
    // raised again for the edits filled afterwards.
    busy_ = false;
    updateModeControls();
    busy_ = true;
    if (std::unique_ptr<BarRow> row = openRow(AcDb::kForRead)) {
        check(kRowShowSingle, row->showSingle() != 0);
        enable(kRowSingleIndexEdit, row->showSingle() != 0);
        SetDlgItemText(kRowVisibleCountEdit, intToString(row->countVisible()));
        SetDlgItemText(kRowSingleIndexEdit, intToString(row->singleIndex()));
    }
    busy_ = false;
    updateLengthControls();
    updateDirectionControls();
    setDialogTexts(*this, service_, textSet_, translatedControls_);
    return TRUE;
}

// --- Refreshing the controls from the distribution

void KOBAR_BarRowDlg::updateModeControls()
{
    // These values are copied out of the block below, so that the warning at the end can be shown
    // after the row is closed.
    int count = 0;
    int spacing = 0;
    double minimumSpacing = 0.0;
    {
        std::unique_ptr<BarRow> row = openRow(AcDb::kForRead);
        if (row == nullptr)
            return;
        busy_ = true;
        QZTRAusMulti& distribution = row->distribution();
        // Mode 0 lays the bars out by spacing, any other mode by count. Only the button of the
        // value that the user may set is enabled; the other one just shows the result.
        const bool bySpacing = distribution.mode() == 0;
        check(kRowBySpacing, bySpacing);
        check(kRowByCount, !bySpacing);
        enable(kRowSpacingButton, bySpacing);
        enable(kRowCountButton, !bySpacing);
        count = distribution.getPieces();
        SetDlgItemText(kRowCountButton, intToString(count));
        spacing = distribution.getGrid(true);
        // A spacing of 125 millimetres shows as 12.5.
        SetDlgItemText(kRowSpacingButton, doubleToString(spacing / kMillimetresPerCentimetre, 1, 0));
        // The single bar must be one of the row. If the count drops to 8 while the edit says 10,
        // both the edit and the stored index go to 8. The row is opened for reading and upgraded
        // only when this correction is needed.
        if (editValue(kRowSingleIndexEdit) > count) {
            SetDlgItemText(kRowSingleIndexEdit, intToString(count));
            if (row->upgradeOpen() == Acad::eOk)
                row->setSingleIndex(toByte(count));
        }
        minimumSpacing = distribution.getMinGrid();
        busy_ = false;
    }
    // Only a spacing below the minimum warns: 50 against 70 does, 70 against 70 does not. The
    // spacing is left as it is.
    if (minimumSpacing > spacing)
        showMessage(kSpacingBelowMinimum, MB_OK | MB_ICONWARNING, intToString(static_cast<int>(minimumSpacing)));
}

// Fills the number, the length modes and the two length edits, and brings stored values into line
// where the modes no longer use them.
void KOBAR_BarRowDlg::updateLengthControls()
{
    std::unique_ptr<BarRow> row = openRow(AcDb::kForRead);
    if (row == nullptr)
        return;
    busy_ = true;
    // The position is closed again at the end of this statement. If it does not open, the number
    // edit keeps its text.
    if (AcDbObjectPointer<QZTRPosHeraus> position(row->distribution().posHeraus(), AcDb::kForRead);
        position.openStatus() == Acad::eOk)
        SetDlgItemText(kRowNumberEdit, intToString(position->number()));
    int labelLength = 0;
    {
        AcDbObjectPointer<QZTRPosLaenge> label(row->posLaenge(), AcDb::kForRead);
        // Without a label there is no length to compare with, so the length controls stay as they
        // are. The flag has to be cleared on this way out too, or later typing would be ignored.
        if (label.openStatus() != Acad::eOk) {
            busy_ = false;
            return;
        }
        labelLength = label->getLength();
    }
    const bool showSingle = row->showSingle() != 0;
    for (UINT radio = kRowSingleBarFromPosition; radio <= kRowSingleBarPlotLength; ++radio)
        enable(radio, showSingle);
    // A single bar that is not shown goes back to the position's length. This must happen before
    // the modes are read below, otherwise a hidden bar could keep the build or plot length edit
    // enabled.
    if (!showSingle && row->modeSingle() != kLengthModeFromPosition && row->upgradeOpen() == Acad::eOk)
        row->setModeSingle(kLengthModeFromPosition);
    const int modeBorder = row->modeBorder();
    const int modeSingle = row->modeSingle();
    CheckRadioButton(kRowEdgeBarsFromPosition, kRowEdgeBarsPlotLength,
                     modeBorder == kLengthModeFromPosition ? kRowEdgeBarsFromPosition
                     : modeBorder == kLengthModeBuild      ? kRowEdgeBarsBuildLength
                                                           : kRowEdgeBarsPlotLength);
    CheckRadioButton(kRowSingleBarFromPosition, kRowSingleBarPlotLength,
                     modeSingle == kLengthModeFromPosition ? kRowSingleBarFromPosition
                     : modeSingle == kLengthModeBuild      ? kRowSingleBarBuildLength
                                                           : kRowSingleBarPlotLength);
    // Edge bars and single bar share one build length, so its edit is enabled as soon as either of
    // them uses it. With edge mode 0 and single mode 1 it is enabled, with 0 and 2 it is not.
    const bool buildLengthUsed = modeBorder == kLengthModeBuild || modeSingle == kLengthModeBuild;
    enable(kRowBuildLengthEdit, buildLengthUsed);
    // Without a mode that takes it, the build length follows the position's length.
    if (!buildLengthUsed && row->buildLength() != toUInt16(labelLength) && row->upgradeOpen() == Acad::eOk)
        row->setBuildLength(toUInt16(labelLength));
    enable(kRowPlotLengthEdit, isPlotMode(modeBorder) || isPlotMode(modeSingle));
    SetDlgItemText(kRowBuildLengthEdit, intToString(row->buildLength()));
    SetDlgItemText(kRowPlotLengthEdit, intToString(row->plotLength()));
    busy_ = false;
}

// --- Helpers

void KOBAR_BarRowDlg::changeRow(const std::function<void(BarRow&)>& change)
{
    {
        // The block closes the row before the refresh, which gets the distribution by its id.
        // Handlers that update controls do so after this method returns, when the row can be
        // opened again.
        std::unique_ptr<BarRow> row = openRow(AcDb::kForWrite);
        if (row == nullptr)
            return;
        change(*row);
    }
    refreshDistribution(distributionId);
}

int KOBAR_BarRowDlg::editValue(UINT edit) const
{
    CString text;
    GetDlgItemText(static_cast<int>(edit), text);
    return textToInt(text);
}

// Puts back the flag as it was instead of clearing it, so a call from within a busy stretch does
// not end that stretch early.
void KOBAR_BarRowDlg::showValue(UINT edit, int value)
{
    const bool wasBusy = busy_;
    busy_ = true;
    SetDlgItemText(static_cast<int>(edit), intToString(value));
    busy_ = wasBusy;
}

void KOBAR_BarRowDlg::enable(UINT control, bool enabled)
{
    // A dialog template that lacks the control is passed over.
    if (CWnd* item = GetDlgItem(static_cast<int>(control)))
        item->EnableWindow(enabled ? TRUE : FALSE);
}

void KOBAR_BarRowDlg::check(UINT control, bool checked)
{
    CheckDlgButton(static_cast<int>(control), checked ? BST_CHECKED : BST_UNCHECKED);
}

bool KOBAR_BarRowDlg::isChecked(UINT control) const
{
    return IsDlgButtonChecked(static_cast<int>(control)) == BST_CHECKED;
}

// A positive delta lowers the value by one step and a negative one raises it.
void KOBAR_BarRowDlg::stepEdit(UINT edit, NMHDR* header, LRESULT* result, bool endDistance)
{
    const auto* change = reinterpret_cast<const NMUPDOWN*>(header);
    int value = editValue(edit);
    if (change->iDelta > 0) {
        // Lifting the value to one step first keeps an end distance from going below zero: 3
        // becomes 5 and then 0, while 12 becomes 7.
        if (endDistance)
            value = std::max(value, kSpinStep);
        value -= kSpinStep;
    } else if (change->iDelta < 0) {
        value += kSpinStep;
    }
    // The flag is not set here, so the new text runs through the edit's change handler and is
    // limited and stored just like a typed value.
    SetDlgItemText(static_cast<int>(edit), intToString(value));
    *result = 0;
}

void KOBAR_BarRowDlg::showDistances(BarRow& row)
{
    SetDlgItemText(kRowFirstEndEdit, intToString(row.sideDis1()));
    SetDlgItemText(kRowSecondEndEdit, intToString(row.sideDis2()));
}

// While this answers true, typed end distances are taken; on false typeEndDistance leaves the row
// alone.
bool KOBAR_BarRowDlg::takesTypedEndDistance() const
{
    return true;
}

// Common to both ends: limits the typed distance to the room the row has at that end, stores it
// and updates the count and spacing, which can change with it.
void KOBAR_BarRowDlg::typeEndDistance(bool first)
{
    if (busy_ || !takesTypedEndDistance())
        return;
    const UINT field = first ? kRowFirstEndEdit : kRowSecondEndEdit;
    const int typed = editValue(field);
    changeRow([&](BarRow& row) {
        // With room for 400, a typed 900 becomes 400; with a room of -20 the result is 0.
        const int room = first ? row.distribution().getMaxSideDis1() : row.distribution().getMaxSideDis2();
        // Never negative, also where the row leaves no room for an end distance.
        const int distance = std::max(0, std::min(typed, room));
        // The edit is rewritten only when the value was limited, since new text would move the
        // caret while the user is typing.
        if (distance != typed)
            showValue(field, distance);
        if (first)
            takeFirstEndDistance(row, static_cast<Adesk::UInt16>(distance));
        else
            row.setSideDis2(static_cast<Adesk::UInt16>(distance));
    });
    updateModeControls();
}

void KOBAR_BarRowDlg::OnChangeFirstEnd()
{
    typeEndDistance(true);
}

void KOBAR_BarRowDlg::OnChangeSecondEnd()
{
    typeEndDistance(false);
}

void KOBAR_BarRowDlg::OnFirstEndSpin(NMHDR* header, LRESULT* result)
{
    stepEdit(kRowFirstEndEdit, header, result, true);
}

void KOBAR_BarRowDlg::OnSecondEndSpin(NMHDR* header, LRESULT* result)
{
    stepEdit(kRowSecondEndEdit, header, result, true);
}

// The button is disabled while it is checked, so a click can only turn the square state on, not
// off.
void KOBAR_BarRowDlg::showSquareEndBars(bool square)
{
    busy_ = true;
    check(kRowNormal, square);
    enable(kRowNormal, !square);
    busy_ = false;
}

// Closes with IDOK, as the OK button does. The caller tells the two apart by the request code,
// which OnInitDialog sets to none.
void KOBAR_BarRowDlg::endWithRequest(int request)
{
    requestCode = request;
    EndDialog(IDOK);
}

void KOBAR_BarRowDlg::showMessage(int number, UINT type, const CString& value)
{
    const CString text = withValue(service_.getMessageText(kPlaceTextGroup, number), value);
    MessageBox(text, service_.getMessageTitle(), type);
}

// --- Handlers

void KOBAR_BarRowDlg::OnChangeVisibleCount()
{
    if (busy_)
        return;
    const int typed = editValue(kRowVisibleCountEdit);
    const Adesk::UInt8 count = toByte(typed);
    // Beyond a byte the edit shows what is really stored: a typed 300 turns into 255.
    if (count != typed)
        showValue(kRowVisibleCountEdit, count);
    changeRow([count](BarRow& row) { row.setCountVisible(count); });
}

// Keeps the index between 1 and the number of bars, and within a byte. In a row of 12 bars a typed
// 40 becomes 12 and a typed 0 becomes 1.
void KOBAR_BarRowDlg::OnChangeSingleIndex()
{
    if (busy_)
        return;
    const int typed = editValue(kRowSingleIndexEdit);
    changeRow([&](BarRow& row) {
        int index = std::min(typed, row.distribution().getPieces());
        // Checked after the upper limit, so that a row without bars also ends at 1.
        if (index <= 0)
            index = 1;
        index = toByte(index);
        if (index != typed)
            showValue(kRowSingleIndexEdit, index);
        row.setSingleIndex(static_cast<Adesk::UInt8>(index));
    });
}

// Shared by build and plot length, with the setter passed as a member pointer. Lengths run from 1
// to 65535: 0 becomes 1 and 70000 becomes 65535.
void KOBAR_BarRowDlg::setLengthValue(UINT edit, void (BarRow::*setter)(Adesk::UInt16))
{
    if (busy_)
        return;
    const int typed = editValue(edit);
    const Adesk::UInt16 length = std::max<Adesk::UInt16>(toUInt16(typed), 1);
    if (length != typed)
        showValue(edit, length);
    changeRow([&](BarRow& row) { (row.*setter)(length); });
}

void KOBAR_BarRowDlg::OnChangeBuildLength()
{
    setLengthValue(kRowBuildLengthEdit, &BarRow::setBuildLength);
}

void KOBAR_BarRowDlg::OnChangePlotLength()
{
    setLengthValue(kRowPlotLengthEdit, &BarRow::setPlotLength);
}

// For the flags that decide how the ends are drawn. The count, the spacing and the direction
// controls may depend on them, so both groups are read again once the row is closed.
void KOBAR_BarRowDlg::changeEnds(const std::function<void(QZTRAusMulti&)>& change)
{
    changeRow([&](BarRow& row) { change(row.distribution()); });
    updateModeControls();
    updateDirectionControls();
}

void KOBAR_BarRowDlg::OnShowFirst()
{
    const Adesk::UInt8 shown = isChecked(kRowShowFirst) ? 1 : 0;
    changeEnds([shown](QZTRAusMulti& distribution) { distribution.setShowStart(shown); });
}

void KOBAR_BarRowDlg::OnShowLast()
{
    const Adesk::UInt8 shown = isChecked(kRowShowLast) ? 1 : 0;
    changeEnds([shown](QZTRAusMulti& distribution) { distribution.setShowEnd(shown); });
}

void KOBAR_BarRowDlg::OnStaggered()
{
    const Adesk::UInt8 staggered = isChecked(kRowStaggered) ? 1 : 0;
    changeEnds([staggered](QZTRAusMulti& distribution) { distribution.setOffset(staggered); });
}

// The length controls are updated after the flag is stored, because they read it back: hiding the
// bar also resets its length mode and disables its radio buttons.
void KOBAR_BarRowDlg::OnShowSingle()
{
    const bool shown = isChecked(kRowShowSingle);
    enable(kRowSingleIndexEdit, shown);
    changeRow([shown](BarRow& row) { row.setShowSingle(shown ? 1 : 0); });
    updateLengthControls();
}

void KOBAR_BarRowDlg::OnBySpacing()
{
    changeRow([](BarRow& row) {
        QZTRAusMulti& distribution = row.distribution();
        distribution.setMode(0);
        // The spacing starts again from the position's own, since OnByCount sets the stored one to
        // zero and leaves no earlier value to return to. The fixed count is cleared in turn.
        distribution.setGrid(static_cast<Adesk::UInt16>(getPositionGrid(distribution.posHeraus())));
        distribution.setPieces(0);
    });
    updateModeControls();
}

void KOBAR_BarRowDlg::OnByCount()
{
    // The count of the layout shown becomes the fixed count.
    const int count = editValue(kRowCountButton);
    // Mirrors OnBySpacing: the mode goes to 1, the count is stored and the spacing cleared. The
    // count was taken from the button beforehand, while it still showed the old layout.
    changeRow([count](BarRow& row) {
        QZTRAusMulti& distribution = row.distribution();
        distribution.setMode(1);
        distribution.setPieces(static_cast<Adesk::UInt32>(std::max(count, 0)));
        distribution.setGrid(0);
    });
    updateModeControls();
}

void KOBAR_BarRowDlg::OnEdgeBarLength(UINT id)
{
    // The first button gives 0, the second 1 and the third 2, which isPlotMode counts as plot
    // length.
    const auto mode = static_cast<Adesk::UInt16>(id - kRowEdgeBarsFromPosition);
    changeRow([mode](BarRow& row) { row.setModeBorder(mode); });
    updateLengthControls();
}

void KOBAR_BarRowDlg::OnSingleBarLength(UINT id)
{
    // Same numbering as for the edge bars, counted from the first button of this group.
    const auto mode = static_cast<Adesk::UInt16>(id - kRowSingleBarFromPosition);
    changeRow([mode](BarRow& row) { row.setModeSingle(mode); });
    updateLengthControls();
}

void KOBAR_BarRowDlg::OnSpacingButton()
{
    KOBAR_GridDlg dialog(service_, this);
    {
        // The row is read and closed before the inner dialog runs, so the distribution is not held
        // open while the user types. The change opens it afresh.
        std::unique_ptr<BarRow> row = openRow(AcDb::kForRead);
        if (row == nullptr)
            return;
        // Takes the stored spacing, while the button shows the result of getGrid.
        dialog.spacing = row->distribution().grid();
        dialog.minimumSpacing = static_cast<int>(service_.getMinGrid(row->distribution().getDiameter()));
    }
    if (dialog.DoModal() != IDOK)
        return;
    const Adesk::UInt16 spacing = toUInt16(dialog.spacing);
    changeRow([spacing](BarRow& row) { row.distribution().setGrid(spacing); });
    updateModeControls();
}

void KOBAR_BarRowDlg::OnCountButton()
{
    KOBAR_PiecesDlg dialog(service_, this);
    {
        std::unique_ptr<BarRow> row = openRow(AcDb::kForRead);
        if (row == nullptr)
            return;
        // Offers the stored count, with the largest count the row reports as the limit handed to
        // the dialog.
        dialog.pieces = static_cast<int>(row->distribution().pieces());
        dialog.maximumPieces = row->distribution().getMaxPieces();
    }
    if (dialog.DoModal() != IDOK)
        return;
    // Negative values are stopped at 0 before the cast, which would turn -1 into 4294967295.
    const auto count = static_cast<Adesk::UInt32>(std::max(dialog.pieces, 0));
    changeRow([count](BarRow& row) { row.distribution().setPieces(count); });
    updateModeControls();
}

void KOBAR_BarRowDlg::OnChangePosition()
{
    // Like the three handlers below, this changes nothing itself. The distribution is not open at
    // this point, and the code left in requestCode says what was asked for once the dialog is
    // gone.
    endWithRequest(kRowRequestPosition);
}

void KOBAR_BarRowDlg::OnChangeMainDirection()
{
    endWithRequest(kRowRequestMainDirection);
}

void KOBAR_BarRowDlg::OnChangeFirstDirection()
{
    endWithRequest(kRowRequestFirstDirection);
}

void KOBAR_BarRowDlg::OnChangeSecondDirection()
{
    endWithRequest(kRowRequestSecondDirection);
}
