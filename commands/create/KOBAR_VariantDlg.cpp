/*
 * Edits how a bar segment's length varies over the pieces of a position, writing each change to
 * the segment's label and then updating the position. Two of start, end and step are typed and the
 * third is computed; lengthType 1 to 3 says which, and 4 to 6 say the same with radii in place of
 * lengths. The members hold lengths in millimetres, the start and end edits centimetres, and the
 * step edit millimetres per bar. recompute carries the edits into the members and the label,
 * showValues goes the other way, and live_ is off while code fills the edits so that the two don't
 * call each other.
 */
#include "KOBAR_VariantDlg.h"

#include "CommandInput.h"
#include "CreateModuleResources.h"
#include "CreateTexts.h"
#include "DialogPick.h"

#include "CentimetreLengths.h"
#include "LongestBar.h"
#include "NarrowValues.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosLaenge.h"
#include "SegmentLengthTypes.h"

#include "ModelSpace.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kVariantTexts = 11;
constexpr int kCopyPrompt = 31;
constexpr int kNotASegmentLabel = 32;
constexpr int kNotOfTheSameKind = 33;
constexpr int kNotVariable = 34;
// The shortest variable length, in millimetres: computed lengths stop there as typed ones do.
constexpr int kShortestLength = 10;

// The controls whose texts change with the arc mode, and those before and after them.
constexpr UINT kGroupControls[] = {kVariantModeGroup, kVariantDataGroup, kVariantOptionsGroup, kVariantArcMode};
constexpr UINT kModeControls[] = {kVariantStartEnd, kVariantStartStep, kVariantEndStep,
                                  kVariantStartText, kVariantEndText, kVariantStepText};
constexpr UINT kOptionControls[] = {kVariantPiecesText, kVariantRemove, kVariantCopy, kVariantBundle, IDOK, IDCANCEL};
// Elements of the loaded text set: 0 is the caption, 1 to 4 the group controls, 5 to 10 the mode
// controls for lengths, 11 to 16 the same controls for radii, and 17 to 22 the options.
constexpr int kArcModeTexts = 11;
constexpr int kStraightModeTexts = 5;
constexpr int kOptionTexts = 17;

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_VariantDlg, CAcUiDialog)
    ON_EN_CHANGE(kVariantStartEdit, OnChangeStart)
    ON_EN_CHANGE(kVariantEndEdit, OnChangeEnd)
    ON_EN_CHANGE(kVariantStepEdit, OnChangeStep)
    ON_EN_CHANGE(kVariantBundleEdit, OnChangeBundleStep)
    ON_BN_CLICKED(kVariantBundle, OnClickBundle)
    ON_BN_CLICKED(kVariantStartEnd, OnClickMode)
    ON_BN_CLICKED(kVariantStartStep, OnClickMode)
    ON_BN_CLICKED(kVariantEndStep, OnClickMode)
    ON_BN_CLICKED(kVariantArcMode, OnClickArcMode)
    ON_BN_CLICKED(kVariantRemove, OnRemove)
    ON_BN_CLICKED(kVariantCopy, OnCopy)
END_MESSAGE_MAP()

KOBAR_VariantDlg::KOBAR_VariantDlg(KOBAR_ArxService& service, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service)
{
}

void KOBAR_VariantDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kVariantArcMode, arcCheck_);
    DDX_Control(dx, kVariantStartEnd, startEndRadio_);
    DDX_Control(dx, kVariantStartStep, startStepRadio_);
    DDX_Control(dx, kVariantEndStep, endStepRadio_);
    DDX_Control(dx, kVariantBundle, bundleCheck_);
    DDX_Control(dx, kVariantStartEdit, startEdit_);
    DDX_Control(dx, kVariantEndEdit, endEdit_);
    DDX_Control(dx, kVariantStepEdit, stepEdit_);
    DDX_Control(dx, kVariantBundleEdit, bundleEdit_);
    DDX_Control(dx, kVariantPieces, piecesText_);
    DDX_Control(dx, kLogoControl, logo_);
}

// Fills only members, no controls, so it doesn't need the window; a label that can't be opened
// leaves them all unchanged.
void KOBAR_VariantDlg::fillFromLabel(AcDbObjectId id)
{
    AcDbObjectPointer<QZTRPosLaenge> label(id, AcDb::kForRead);
    if (label.openStatus() != Acad::eOk)
        return;
    lengthType = label->lenType();
    segmentLength = label->getLength();
    angle = std::fabs(label->getAngle());
    radius = label->getRadius();
    bundled = label->isBundle() != 0;
    bundleStep = label->bundle();
    // A fixed label is presented as start and end given, both equal to its present length, so that
    // the user has values to start from.
    if (lengthType == kLenTypeFixed) {
        lengthType = 1;
        start = end = segmentLength;
        step = 0;
    } else {
        start = static_cast<int>(label->startLength());
        end = static_cast<int>(label->endLength());
        // The difference over all the bars, not per bar: 1000 to 3000 gives 2000, which showValues
        // divides by steps().
        step = end - start;
    }
    pieces = label->getPieces();
}

void KOBAR_VariantDlg::writeToLabel() const
{
    AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForWrite);
    if (label.openStatus() != Acad::eOk)
        return;
    label->setIsBundle(bundled ? 1 : 0);
    label->setBundle(static_cast<Adesk::UInt16>(bundleStep));
    label->setLenType(static_cast<Adesk::UInt16>(lengthType));
    // Only the two end lengths are stored; the step follows from them when the label is read
    // again.
    label->setStartLength(start);
    label->setEndLength(end);
}

BOOL KOBAR_VariantDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kLogoBitmap));
    live_ = false;
    showMode();
    // Without a radius the segment is straight and can't be given by radii.
    arcCheck_.EnableWindow(radius != 0.0);
    showValues();
    // Runs after showValues because it reads the edits. Unless the bar is refused it also writes
    // the label, so a fixed label already becomes type 1 when the dialog opens.
    recompute();
    live_ = true;
    setTexts();
    return TRUE;
}

int KOBAR_VariantDlg::value(const CEdit& edit) const
{
    CString text;
    edit.GetWindowText(text);
    return textToInt(text);
}

void KOBAR_VariantDlg::setValue(CEdit& edit, double shown)
{
    edit.SetWindowText(doubleToString(shown, 0, 0));
}

void KOBAR_VariantDlg::showMode()
{
    startEdit_.EnableWindow(TRUE);
    endEdit_.EnableWindow(TRUE);
    stepEdit_.EnableWindow(TRUE);
    startEndRadio_.SetCheck(BST_UNCHECKED);
    startStepRadio_.SetCheck(BST_UNCHECKED);
    endStepRadio_.SetCheck(BST_UNCHECKED);
    if (lengthType >= 1 && lengthType <= 6) {
        // Types 1 and 4 compute the step, 2 and 5 the end, 3 and 6 the start. Type 5 gives mode 1:
        // the start and step radio is set and the end edit is disabled.
        const int mode = (lengthType - 1) % 3;
        arcCheck_.SetCheck(arcMode() ? BST_CHECKED : BST_UNCHECKED);
        CButton* radios[] = {&startEndRadio_, &startStepRadio_, &endStepRadio_};
        CEdit* computed[] = {&stepEdit_, &endEdit_, &startEdit_};
        radios[mode]->SetCheck(BST_CHECKED);
        computed[mode]->EnableWindow(FALSE);
    }
    // A position with an arc can't be bundled here: the controls are locked and show no bundle.
    if (positionHasArc) {
        bundleCheck_.SetCheck(BST_UNCHECKED);
        bundleCheck_.EnableWindow(FALSE);
        bundleEdit_.EnableWindow(FALSE);
        bundleEdit_.SetWindowText(L"0");
        return;
    }
    bundleCheck_.SetCheck(bundled || positionHasBundle ? BST_CHECKED : BST_UNCHECKED);
    if (bundled) {
        bundleCheck_.EnableWindow(TRUE);
        bundleEdit_.EnableWindow(TRUE);
        bundleEdit_.SetWindowText(intToString(bundleStep));
    } else {
        // The position is bundled but this label is not: the tick stays visible, but can't be
        // changed from here.
        if (positionHasBundle) {
            bundleCheck_.EnableWindow(FALSE);
            bundleEdit_.EnableWindow(FALSE);
        }
        bundleEdit_.SetWindowText(L"0");
    }
}

void KOBAR_VariantDlg::readMode()
{
    int mode = -1;
    if (startEndRadio_.GetCheck() == BST_CHECKED)
        mode = 0;
    else if (startStepRadio_.GetCheck() == BST_CHECKED)
        mode = 1;
    else if (endStepRadio_.GetCheck() == BST_CHECKED)
        mode = 2;
    // The reverse of showMode: end and step with the arc box ticked gives 1 + 2 + 3 = 6. With no
    // radio set the type stays as it was.
    if (mode >= 0)
        lengthType = 1 + mode + (arcCheck_.GetCheck() == BST_CHECKED ? 3 : 0);
}

void KOBAR_VariantDlg::showValues()
{
    const int n = steps();
    if (arcMode() && angle > 0.0) {
        // An arc length divided by its angle in radians is the radius: 3000 mm at 1.5 is 2000 mm,
        // shown as 200. The test for a positive angle keeps this from dividing by zero.
        setValue(startEdit_, start / angle / 10.0);
        setValue(endEdit_, end / angle / 10.0);
        // Taken from the radii just shown, since step is a difference of arc lengths. Times 10
        // turns centimetres into millimetres; the wide type keeps the product from overflowing.
        stepEdit_.SetWindowText(intToString((static_cast<long long>(value(endEdit_)) - value(startEdit_)) * 10 / n));
    } else {
        startEdit_.SetWindowText(intToString(start / 10));
        endEdit_.SetWindowText(intToString(end / 10));
        stepEdit_.SetWindowText(intToString(step / n));
    }
    piecesText_.SetWindowText(intToString(pieces));
}

void KOBAR_VariantDlg::setTexts()
{
    if (!service_.loadDialogData(kVariantTexts))
        return;
    SetWindowText(service_.getDialogElement(0));
    int element = 1;
    for (UINT control : kGroupControls)
        SetDlgItemText(static_cast<int>(control), service_.getDialogElement(element++));
    element = arcMode() ? kArcModeTexts : kStraightModeTexts;
    for (UINT control : kModeControls)
        SetDlgItemText(static_cast<int>(control), service_.getDialogElement(element++));
    element = kOptionTexts;
    for (UINT control : kOptionControls)
        SetDlgItemText(static_cast<int>(control), service_.getDialogElement(element++));
    service_.clearDialogData();
}

void KOBAR_VariantDlg::recompute()
{
    live_ = false;
    // In arc mode these are radii, and the step is a step of radii; they become lengths only after
    // the missing value is found.
    long long first = centimetresToMillimetres(value(startEdit_));
    long long last = centimetresToMillimetres(value(endEdit_));
    const long long perBar = value(stepEdit_);
    const int n = steps();
    switch (lengthType) {
    case 2:
    case 5:
        // From 1000 with four steps of 500 the end is 1000 + 4 * 500 = 3000.
        last = std::max<long long>(perBar == 0 ? first : first + n * perBar, kShortestLength);
        break;
    case 3:
    case 6:
        // A start that would fall too low is held: 1000 less four steps of 300 would be -200 and
        // becomes 10.
        first = std::max<long long>(perBar == 0 ? last : last - n * perBar, kShortestLength);
        break;
    default:
        break;
    }
    // Radii become the arc lengths the bars are cut to, in whole centimetres.
    const double firstLength = arcMode() ? roundToCentimetres(first * angle) : static_cast<double>(first);
    const double lastLength = arcMode() ? roundToCentimetres(last * angle) : static_cast<double>(last);
    // Tested before any member changes, so on refusal showValues can put the former values back
    // into the edits.
    if (refusesBar(firstLength, lastLength)) {
        showValues();
        live_ = true;
        return;
    }
    switch (lengthType) {
    case 1:
    case 4:
        // In whole millimetres, the remainder dropped: 1000 to 3000 over four steps shows 500.
        stepEdit_.SetWindowText(last == first ? CString(L"0") : intToString((last - first) / n));
        break;
    case 2:
    case 5:
        setValue(endEdit_, last / 10.0);
        break;
    case 3:
    case 6:
        setValue(startEdit_, first / 10.0);
        break;
    default:
        break;
    }
    // Clamped because the sums above are wider than int. The members must be set before
    // writeToLabel, which stores them.
    start = clampedTo<int>(firstLength);
    end = clampedTo<int>(lastLength);
    step = end - start;
    writeToLabel();
    showDrawingUpdate();
    live_ = true;
}

bool KOBAR_VariantDlg::refusesBar(double firstLength, double lastLength) const
{
    AcDbObjectId positionId;
    if (AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForRead); label.openStatus() == Acad::eOk)
        positionId = label->posHeraus();
    // Without a label or its position there is no bar to measure, and the change is let through.
    AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForRead);
    if (position.openStatus() != Acad::eOk)
        return false;
    // The label holds the lengths shown so far: the bar's other segments stay as they are.
    const double longest =
        std::max(position->getStartLength() + (firstLength - start), position->getEndLength() + (lastLength - end));
    // If the position's first and last bars are 5000 and 7000 and the segment's end goes from 3000
    // to 4000, the bars become 5000 and 8000, and 8000 is tested.
    return refusesBarLength(longest, true);
}

void KOBAR_VariantDlg::showDrawingUpdate() const
{
    AcDbObjectId positionId;
    // The label's pointer lives only in this if, so the label is closed before the position is
    // opened for write.
    if (AcDbObjectPointer<QZTRPosLaenge> label(labelId, AcDb::kForRead); label.openStatus() == Acad::eOk)
        positionId = label->posHeraus();
    if (AcDbObjectPointer<QZTRPosHeraus> position(positionId, AcDb::kForWrite); position.openStatus() == Acad::eOk) {
        position->updateBezHeraus();
        position->updateDeltaListe();
    }
    flushGraphics();
}

void KOBAR_VariantDlg::atLeastOne(CEdit& edit)
{
    // Writing the 1 raises the change handler again, and that second call recomputes; doing it
    // here as well would be double work.
    if (value(edit) < 1)
        edit.SetWindowText(L"1");
    else if (live_)
        recompute();
}

void KOBAR_VariantDlg::OnChangeStart()
{
    atLeastOne(startEdit_);
}

void KOBAR_VariantDlg::OnChangeEnd()
{
    atLeastOne(endEdit_);
}

void KOBAR_VariantDlg::OnChangeStep()
{
    // Unlike start and end the step may be 0, which makes all the bars equally long.
    if (live_)
        recompute();
}

void KOBAR_VariantDlg::OnChangeBundleStep()
{
    // Not held back by live_, so a text set by showMode also arrives here and is stored in the
    // label. Negative input counts as 0.
    bundleStep = std::max(value(bundleEdit_), 0);
    writeToLabel();
}

void KOBAR_VariantDlg::OnClickBundle()
{
    bundled = bundleCheck_.GetCheck() == BST_CHECKED;
    writeToLabel();
}

void KOBAR_VariantDlg::OnClickMode()
{
    // Only changes which edit is computed; the values are worked out again at the next change of
    // an edit.
    readMode();
    showMode();
}

void KOBAR_VariantDlg::OnClickArcMode()
{
    live_ = false;
    readMode();
    showMode();
    setTexts();
    // The members keep their lengths; the same bars are just shown as radii or as lengths, under
    // the texts setTexts has switched to.
    showValues();
    live_ = true;
}

void KOBAR_VariantDlg::OnRemove()
{
    // Makes the label fixed again and clears the variable lengths, then closes, as there is
    // nothing left to edit.
    lengthType = kLenTypeFixed;
    start = end = step = 0;
    writeToLabel();
    showDrawingUpdate();
    EndDialog(IDOK);
}

bool KOBAR_VariantDlg::copyFromLabel()
{
    const CommandPrompt prompt = commandPrompt(service_, kCopyPrompt);
    // An unsuitable pick prints its reason and asks again; only a suitable label, an ended pick or
    // an entity that can't be opened leaves the loop.
    for (;;) {
        const EntityPick pick = pickEntityOrRetry(service_, prompt);
        if (pick.result != EntityPick::Result::Picked)
            return false;
        AcDbEntityPointer entity(pick.id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk)
            return false;
        const QZTRPosLaenge* other = QZTRPosLaenge::cast(entity.object());
        if (other == nullptr) {
            printCommandText(service_, kNotASegmentLabel);
        } else if (!other->isDelta()) {
            printCommandText(service_, kNotVariable);
        } else if ((other->getRadius() == 0) != (radius == 0.0)) {
            // Both segments must have a radius or both must have none, as arc types make no sense
            // on a straight one.
            printCommandText(service_, kNotOfTheSameKind);
        } else {
            // Only the type, angle and lengths are taken over; pieces, radius and bundle values
            // stay this label's own.
            lengthType = other->lenType();
            angle = std::fabs(other->getAngle());
            start = static_cast<int>(other->startLength());
            end = static_cast<int>(other->endLength());
            step = end - start;
            return true;
        }
    }
}

void KOBAR_VariantDlg::OnCopy()
{
    hideDialogForPick(*this);
    if (copyFromLabel()) {
        // The picked label was closed when copyFromLabel returned, so even the edited label itself
        // could be picked and opened for write here.
        writeToLabel();
        showDrawingUpdate();
        // Stays off while the edits are filled: they show whole centimetres, and recomputing from
        // them would replace the exact lengths just copied.
        live_ = false;
        showMode();
        setTexts();
        showValues();
        live_ = true;
    }
    showDialogAfterPick(*this);
}
