/*
 * Edits one label directly in the drawing: the handlers write a changed control to the label
 * through changeLabel() or changeLabelAndLinked() and then read back what depends on it. labelId
 * has to be set before the dialog opens, because OnInitDialog() already loads the controls from
 * that label. The label is opened afresh for each step and closed again before the next one.
 * updating_ marks the times when code, not the user, fills the controls, so that their change
 * messages do not write back to the label.
 */
#include "KOBAR_DescrDlg.h"

#include "DescrDialogIds.h"
#include "DescrLabels.h"
#include "KOBAR_GridDlg.h"
#include "KOBAR_NumberDlg.h"
#include "KOBAR_RemarksDlg.h"

#include "KOBAR_SteelBars.h"
#include "QZTRBezVerlegt.h"
#include "QZTRPosHeraus.h"

#include "CommandTexts.h"
#include "DrawOrder.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "db/resbuf.h"
#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr int kLabelTexts = 29;
constexpr UINT kTranslatedControls[] = {
    kInfoGroup,     kPiecesGroup,   kNumberLabel,    kDescriptionLabel, kNumberButton,      kTotalLabel,
    kShownPiecesLabel, kGridButton, kRemarksButton,  kMultiLabel,       kOnlySumCheck,      kHideGridCheck,
    kHidePiecesCheck, kGridGroup,   kRemarkGroup,    kRemarkUpper,      kRemarkMiddle,      kRemarkLower,
    kGridTextLabel, kPiecesTextLabel, kFirstRemarkLabel, kSecondRemarkLabel, kHideMultiCheck, IDOK,
    IDCANCEL};

// Spacings in mm shown in centimetres with one decimal.
CString centimetres(int spacing)
{
    return doubleToString(spacing / 10.0, 1, 0);
}

// Decides which counts the user may edit. Dash and free labels have counts of their own; a linked
// label is judged by the label it is linked to, and one whose source cannot be opened is treated
// as linked to edited counts.
int editModeOf(const QZTRBezVerlegt& label)
{
    switch (label.markType()) {
    case QZTRBezVerlegt::kDash:
    case QZTRBezVerlegt::kFree:
        return KOBAR_DescrDlg::kCountsEdited;
    case QZTRBezVerlegt::kSpiderSingle:
        return KOBAR_DescrDlg::kSingleSpiderCounts;
    case QZTRBezVerlegt::kLinked:
        break;
    default:
        return KOBAR_DescrDlg::kDistributionCounts;
    }
    AcDbObjectPointer<QZTRBezVerlegt> source(label.bezVerlegt(), AcDb::kForRead);
    if (source.openStatus() != Acad::eOk)
        return KOBAR_DescrDlg::kLinkedCounts;
    switch (source->markType()) {
    case QZTRBezVerlegt::kSpiderSingle:
        return KOBAR_DescrDlg::kSingleSpiderCounts;
    case QZTRBezVerlegt::kDash:
    case QZTRBezVerlegt::kFree:
        return KOBAR_DescrDlg::kLinkedCounts;
    default:
        return KOBAR_DescrDlg::kDistributionCounts;
    }
}

// {3, 4, 5} with "+" becomes "3+4+5"; an empty array gives an empty text.
CString joined(const AcArray<int>& values, const wchar_t* separator)
{
    CString text;
    for (int i = 0; i < values.length(); ++i)
        text += (i == 0 ? L"" : separator) + intToString(values[i]);
    return text;
}

int sum(const AcArray<int>& values)
{
    int total = 0;
    for (int value : values)
        total += value;
    return total;
}

// Takes over a string the label allocated for the caller: it is copied and then freed, so the
// pointer must not be used afterwards. Null becomes an empty text.
CString ownedText(wchar_t* text)
{
    CString copy(text != nullptr ? text : L"");
    acutDelString(text);
    return copy;
}

} // namespace

// Edit lines send EN_CHANGE for SetWindowText too, which is why their handlers test updating_.
// SetCheck and SetCurSel send no click or selection message, so the check box and grid list
// handlers do without that test.
BEGIN_MESSAGE_MAP(KOBAR_DescrDlg, CAcUiDialog)
    ON_BN_CLICKED(kNumberButton, OnNumber)
    ON_BN_CLICKED(kGridButton, OnGridInput)
    ON_BN_CLICKED(kRemarksButton, OnRemarks)
    ON_BN_CLICKED(kOnlySumCheck, OnOnlySum)
    ON_BN_CLICKED(kHideGridCheck, OnHideGrid)
    ON_BN_CLICKED(kHidePiecesCheck, OnHidePieces)
    ON_BN_CLICKED(kHideMultiCheck, OnHideMulti)
    ON_EN_CHANGE(kTotalEdit, OnChangeTotal)
    ON_EN_CHANGE(kShownPiecesEdit, OnChangeShownPieces)
    ON_EN_CHANGE(kMultiEdit, OnChangeMulti)
    ON_EN_CHANGE(kGridTextEdit, OnChangeGridText)
    ON_EN_CHANGE(kPiecesTextEdit, OnChangePiecesText)
    ON_CBN_SELCHANGE(kGridList, OnSelectGrid)
    ON_CBN_SELCHANGE(kFirstRemarkBox, OnSelectFirstRemark)
    ON_CBN_EDITCHANGE(kFirstRemarkBox, OnEditFirstRemark)
    ON_CBN_SELCHANGE(kSecondRemarkBox, OnSelectSecondRemark)
    ON_CBN_EDITCHANGE(kSecondRemarkBox, OnEditSecondRemark)
    ON_BN_CLICKED(kRemarkUpper, OnRemarkUpper)
    ON_BN_CLICKED(kRemarkMiddle, OnRemarkMiddle)
    ON_BN_CLICKED(kRemarkLower, OnRemarkLower)
END_MESSAGE_MAP()

KOBAR_DescrDlg::KOBAR_DescrDlg(KOBAR_ArxService& service, const KOBAR_SteelBars& barMarks, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), barMarks_(barMarks)
{
}

void KOBAR_DescrDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kTotalEdit, totalEdit_);
    DDX_Control(dx, kShownPiecesEdit, shownPiecesEdit_);
    DDX_Control(dx, kMultiEdit, multiEdit_);
    DDX_Control(dx, kGridTextEdit, gridTextEdit_);
    DDX_Control(dx, kPiecesTextEdit, piecesTextEdit_);
    DDX_Control(dx, kOnlySumCheck, onlySum_);
    DDX_Control(dx, kHideGridCheck, hideGrid_);
    DDX_Control(dx, kHidePiecesCheck, hidePieces_);
    DDX_Control(dx, kHideMultiCheck, hideMulti_);
    DDX_Control(dx, kGridList, gridList_);
    DDX_Control(dx, kFirstRemarkBox, firstRemark_);
    DDX_Control(dx, kSecondRemarkBox, secondRemark_);
    DDX_Control(dx, kDescrLogoControl, logo_);
}

BOOL KOBAR_DescrDlg::OnInitDialog()
{
    // The base class runs DoDataExchange(), which attaches the control members; none of them can
    // be used before this call.
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kDescrLogoBitmap));
    // refreshControls() sets this only when the label's shape can be opened, so it needs a start
    // value.
    shapeHasDelta_ = false;
    // The lists come before refreshControls(), which looks up the label's remarks in them.
    fillRemarkLists();
    refreshControls();
    refreshDisplay();
    setDialogTexts(*this, service_, kLabelTexts, kTranslatedControls);
    return FALSE;
}

void KOBAR_DescrDlg::enable(UINT control, bool enabled)
{
    if (CWnd* item = GetDlgItem(static_cast<int>(control)))
        item->EnableWindow(enabled);
}

// Applies the change to the label and returns false, with nothing changed, if it cannot be opened
// for writing. Pass refresh as false when the caller has more to update first and calls
// refreshDisplay() itself.
bool KOBAR_DescrDlg::changeLabel(const std::function<void(QZTRBezVerlegt&)>& change, bool refresh)
{
    {
        // The inner block closes the label before the next steps: refreshDisplay() opens it for
        // reading, which fails while it is still open for writing.
        AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForWrite);
        if (label.openStatus() != Acad::eOk)
            return false;
        change(*label);
    }
    bringToFront(labelId);
    if (refresh)
        refreshDisplay();
    return true;
}

// Makes the same change to the label and to the labels linked to it. The linked ids are copied out
// while the label is open, so that it is closed before the others are opened one at a time. A
// linked label that cannot be opened is skipped. The display is not refreshed here; callers do
// that.
void KOBAR_DescrDlg::changeLabelAndLinked(const std::function<void(QZTRBezVerlegt&)>& change)
{
    AcDbObjectIdArray linked;
    if (!changeLabel([&](QZTRBezVerlegt& label) {
            change(label);
            linked = label.getBezLinkIds();
        }, false))
        return;
    for (const AcDbObjectId& linkedId : linked) {
        {
            AcDbObjectPointer<QZTRBezVerlegt> label(linkedId, AcDb::kForWrite);
            if (label.openStatus() != Acad::eOk)
                continue;
            change(*label);
        }
        bringToFront(linkedId);
    }
}

// Reloads both lists but keeps what stands in the edit lines, since ResetContent() clears those as
// well.
void KOBAR_DescrDlg::fillRemarkLists()
{
    CString first;
    CString second;
    firstRemark_.GetWindowText(first);
    secondRemark_.GetWindowText(second);
    firstRemark_.ResetContent();
    secondRemark_.ResetContent();
    for (const CString& remark : service_.getRemarks()) {
        firstRemark_.AddString(remark);
        secondRemark_.AddString(remark);
    }
    // The earlier value is put back rather than false, so a caller that is itself filling controls
    // stays protected.
    const bool wasUpdating = updating_;
    updating_ = true;
    firstRemark_.SetWindowText(first);
    secondRemark_.SetWindowText(second);
    updating_ = wasUpdating;
}

void KOBAR_DescrDlg::showRemark(CComboBox& box, const CString& text)
{
    // An empty line selects nothing: every entry begins with the empty text.
    const int found = text.IsEmpty() ? -1 : box.FindString(-1, text);
    box.SetCurSel(found);
    // A remark that is not in the list still appears in the edit line.
    if (found < 0)
        box.SetWindowText(text);
}

// Loads every control from the label and decides which may be used. Unlike the smaller refresh
// methods it ends with updating_ false whatever it was before, so it is not meant to be called
// from within another update.
void KOBAR_DescrDlg::refreshControls()
{
    updating_ = true;
    AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForRead);
    if (label.openStatus() != Acad::eOk) {
        updating_ = false;
        return;
    }
    editMode_ = editModeOf(*label);
    // Relies on the order of the mark types: those after kSpiderSingle count as free, and only
    // they can be given another number.
    isFreeLabel_ = label->markType() > QZTRBezVerlegt::kSpiderSingle;
    const BezVerlegtInfo info = label->getBezVerlegtInfo();
    showRemark(firstRemark_, label->getMemo1());
    showRemark(secondRemark_, label->getMemo2());
    const int memoPos = label->memoPos();
    // The same numbers as in the three radio button handlers: 0 lower, 1 middle, 2 upper.
    CheckRadioButton(kRemarkUpper, kRemarkLower,
                     memoPos == 0 ? kRemarkLower : (memoPos == 1 ? kRemarkMiddle : kRemarkUpper));
    multiEdit_.SetWindowText(intToString(info.multi));
    const bool distribution = editMode_ == kDistributionCounts || editMode_ == kSingleSpiderCounts;
    enable(kMultiEdit, distribution);
    enable(kHideGridCheck, editMode_ != kSingleSpiderCounts);
    enable(kHidePiecesCheck, true);
    hidePieces_.SetCheck(label->hidePieces() != 0 ? BST_CHECKED : BST_UNCHECKED);
    hideGrid_.SetCheck(label->hideGrid() != 0 ? BST_CHECKED : BST_UNCHECKED);
    hideMulti_.SetCheck(label->hideMulti() != 0 ? BST_CHECKED : BST_UNCHECKED);
    enable(kNumberButton, isFreeLabel_);
    const bool countsEdited = editMode_ == kCountsEdited;
    enable(kTotalEdit, countsEdited);
    enable(kShownPiecesEdit, countsEdited);
    enable(kGridButton, countsEdited);
    enable(kGridList, countsEdited);
    {
        // Has to follow the general enabling above, because it takes some of it back: with
        // variable bar lengths, pieces of its own and both multiplier and total at 0, the label's
        // total and multiplier are locked.
        AcDbObjectPointer<QZTRPosHeraus> shape(label->getPosHeraus(), AcDb::kForRead);
        if (shape.openStatus() == Acad::eOk) {
            shapeHasDelta_ = shape->hasDelta();
            const bool ownPieces = shape->getPieces() > 0 || label->markType() == QZTRBezVerlegt::kSpiderSingle;
            if (shapeHasDelta_ && ownPieces && info.multi == 0 && info.total == 0) {
                enable(kTotalEdit, false);
                enable(kMultiEdit, false);
            }
        }
    }
    gridTextEdit_.SetWindowText(ownedText(label->textRaster()));
    piecesTextEdit_.SetWindowText(ownedText(label->textPieces()));
    // The label is not needed past this point; the two methods below open it again for themselves.
    label.close();
    refreshPieces();
    // For a single spider the grid list is left unfilled.
    if (editMode_ != kSingleSpiderCounts)
        fillGridList();
    updating_ = false;
}

// Builds the shown count from pieces, multiplier and check boxes. Pieces 3 and 5 with multiplier 2
// give "2*(3+5)", or "2*8" when only the sum is wanted; a single piece count of 4 gives "2*4".
// Without a multiplier above 1 the part before the star is dropped, and hidden pieces show "0".
void KOBAR_DescrDlg::refreshPieces()
{
    const bool wasUpdating = updating_;
    updating_ = true;
    AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForRead);
    if (label.openStatus() == Acad::eOk) {
        const BezVerlegtInfo info = label->getBezVerlegtInfo();
        const bool hidden = label->hidePieces() == 1;
        const bool sumOnly = label->onlySum() != 0;
        label.close();
        totalEdit_.SetWindowText(intToString(info.total));
        const AcArray<int>& pieces = info.pieces;
        CString text;
        // With fewer than two counts there is nothing to add up, so the sum check box is cleared
        // and locked. Only the control changes; the label keeps its setting.
        if (pieces.length() < 2) {
            const CString single = pieces.isEmpty() ? CString() : intToString(pieces[0]);
            text = hidden ? CString(L"0") : (info.multi > 1 ? intToString(info.multi) + L"*" + single : single);
            onlySum_.SetCheck(BST_UNCHECKED);
            enable(kOnlySumCheck, false);
        } else {
            const CString listed = sumOnly ? intToString(sum(pieces)) : joined(pieces, L"+");
            onlySum_.SetCheck(sumOnly ? BST_CHECKED : BST_UNCHECKED);
            if (hidden)
                text = L"0";
            else if (info.multi > 1)
                text = intToString(info.multi) + (sumOnly ? L"*" + listed : L"*(" + listed + L")");
            else
                text = listed;
            enable(kOnlySumCheck, true);
        }
        // updating_ matters most here: OnChangeShownPieces() would otherwise parse a text such as
        // "2*(3+5)" as a number and store it as the label's pieces.
        shownPiecesEdit_.SetWindowText(text);
    }
    updating_ = wasUpdating;
}

void KOBAR_DescrDlg::fillGridList()
{
    const bool wasUpdating = updating_;
    updating_ = true;
    AcArray<int> grid;
    {
        AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForRead);
        if (label.openStatus() == Acad::eOk)
            grid = label->getGrid();
    }
    gridList_.ResetContent();
    // A distribution has fixed spacings, so the list holds one entry with all of them: 150 and 200
    // mm become "15.0/20.0".
    if (editMode_ == kDistributionCounts) {
        CString text;
        for (int i = 0; i < grid.length(); ++i)
            text += (i == 0 ? L"" : L"/") + centimetres(grid[i]);
        gridList_.SetCurSel(gridList_.AddString(text));
    } else {
        gridList_.AddString(L"0.0");
        AcArray<int> standard;
        service_.getGridPropertys(standard);
        for (int spacing : standard)
            gridList_.AddString(centimetres(spacing));
        // A label without a grid counts as 0 and so finds the "0.0" entry added above.
        const CString own = centimetres(grid.isEmpty() ? 0 : grid[0]);
        // FindString() matches beginnings, but the decimal in each entry keeps numbers apart:
        // "5.0" does not match "50.0". A spacing that is not a standard one is put at the top of
        // the list.
        int found = gridList_.FindString(-1, own);
        if (found < 0)
            found = gridList_.InsertString(0, own);
        gridList_.SetCurSel(found);
    }
    updating_ = wasUpdating;
}

// Shows the label as it now stands in the drawing, next to the controls that edit it.
void KOBAR_DescrDlg::refreshDisplay()
{
    AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForRead);
    if (label.openStatus() != Acad::eOk)
        return;
    SetDlgItemText(kNumberShown, intToString(label->getNumber()));
    SetDlgItemText(kDescriptionShown, label->getDrawText());
    CString first = label->getMemo1();
    CString second = label->getMemo2();
    // A lone second remark moves up to the first line, so no gap is shown. The label itself is not
    // changed.
    if (first.IsEmpty()) {
        first = second;
        second.Empty();
    }
    SetDlgItemText(kFirstRemarkShown, first);
    SetDlgItemText(kSecondRemarkShown, second);
}

// Gives the label another bar number by pointing it at the shape that carries the number. Number
// and shape are read first and the label closed, so it is not held open while the number dialog is
// up.
void KOBAR_DescrDlg::OnNumber()
{
    int number = 0;
    AcDbObjectId oldShape;
    {
        AcDbObjectPointer<QZTRBezVerlegt> label(labelId, AcDb::kForRead);
        if (label.openStatus() != Acad::eOk)
            return;
        number = label->getNumber();
        oldShape = label->getMarkIdAt(0);
    }
    KOBAR_NumberDlg dialog(service_, barMarks_, this);
    dialog.number = number;
    if (dialog.DoModal() != IDOK)
        return;
    const AcDbObjectId newShape = barMarks_.getIdOfNumber(dialog.number);
    // An unknown number, or the shape the label already has, leaves everything as it was.
    if (newShape.isNull() || newShape == oldShape)
        return;
    if (!changeLabel([&](QZTRBezVerlegt& label) { label.setFirstMarkId(newShape); }))
        return;
    // The label now refers to the new shape, so the old one has to be passed by the id saved
    // earlier. Without this step the old shape would keep notifying a label that no longer belongs
    // to it.
    removeBezFromShapeReactor(service_, labelId, oldShape);
    addBezToShapeReactor(service_, labelId);
    // The new shape may have variable lengths or other counts, so the enabled controls are worked
    // out again too.
    refreshControls();
    refreshDisplay();
}

void KOBAR_DescrDlg::OnGridInput()
{
    CString shown;
    const int selected = gridList_.GetCurSel();
    if (selected >= 0)
        gridList_.GetLBText(selected, shown);
    KOBAR_GridDlg dialog(service_, this);
    // The list shows centimetres and the grid dialog takes millimetres: "15.0" becomes 150. The
    // button is enabled only for labels with edited counts, whose entries are single numbers.
    dialog.grid = static_cast<int>(textToDouble(shown) * 10.0);
    if (dialog.DoModal() != IDOK)
        return;
    changeLabel([&](QZTRBezVerlegt& label) { label.setGrid(dialog.grid); });
    fillGridList();
}

void KOBAR_DescrDlg::OnRemarks()
{
    KOBAR_RemarksDlg dialog(service_, this);
    // The remarks may have been edited, so the lists are read again; the lines typed here survive
    // that.
    if (dialog.DoModal() == IDOK)
        fillRemarkLists();
}

// The four check box handlers also write to the linked labels, then reload the control their
// setting affects and the display, as changeLabelAndLinked() does neither.
void KOBAR_DescrDlg::OnOnlySum()
{
    const Adesk::UInt16 checked = onlySum_.GetCheck() == BST_CHECKED ? 1 : 0;
    changeLabelAndLinked([&](QZTRBezVerlegt& label) { label.setOnlySum(checked); });
    refreshPieces();
    refreshDisplay();
}

void KOBAR_DescrDlg::OnHideGrid()
{
    const Adesk::UInt16 checked = hideGrid_.GetCheck() == BST_CHECKED ? 1 : 0;
    changeLabelAndLinked([&](QZTRBezVerlegt& label) { label.setHideGrid(checked); });
    fillGridList();
    refreshDisplay();
}

void KOBAR_DescrDlg::OnHidePieces()
{
    const Adesk::UInt16 checked = hidePieces_.GetCheck() == BST_CHECKED ? 1 : 0;
    changeLabelAndLinked([&](QZTRBezVerlegt& label) { label.setHidePieces(checked); });
    refreshPieces();
    refreshDisplay();
}

void KOBAR_DescrDlg::OnHideMulti()
{
    const Adesk::UInt16 checked = hideMulti_.GetCheck() == BST_CHECKED ? 1 : 0;
    changeLabelAndLinked([&](QZTRBezVerlegt& label) { label.setHideMulti(checked); });
    refreshPieces();
    refreshDisplay();
}

// Writes the total with each keystroke. The edit line is not filled again, so the cursor stays
// where the user types.
void KOBAR_DescrDlg::OnChangeTotal()
{
    if (updating_)
        return;
    CString text;
    totalEdit_.GetWindowText(text);
    changeLabel([&](QZTRBezVerlegt& label) { label.setTotal(textToInt(text)); });
}

void KOBAR_DescrDlg::OnChangeShownPieces()
{
    if (updating_)
        return;
    CString text;
    shownPiecesEdit_.GetWindowText(text);
    changeLabel([&](QZTRBezVerlegt& label) { label.setPieces(textToInt(text)); });
}

void KOBAR_DescrDlg::OnChangeMulti()
{
    if (updating_)
        return;
    CString text;
    multiEdit_.GetWindowText(text);
    int multi = textToInt(text);
    // Bars of variable lengths are counted one by one.
    if (shapeHasDelta_ && multi > 1) {
        updating_ = true;
        multiEdit_.SetWindowText(L"1");
        updating_ = false;
        multi = 1;
    }
    // The refresh is held back because the shown pieces contain the multiplier and are rebuilt
    // first; the display follows once.
    changeLabel([&](QZTRBezVerlegt& label) { label.setMulti(multi); }, false);
    refreshPieces();
    refreshDisplay();
}

void KOBAR_DescrDlg::OnChangeGridText()
{
    if (updating_)
        return;
    CString text;
    gridTextEdit_.GetWindowText(text);
    changeLabel([&](QZTRBezVerlegt& label) { label.setTextRaster(text); });
}

void KOBAR_DescrDlg::OnChangePiecesText()
{
    if (updating_)
        return;
    CString text;
    piecesTextEdit_.GetWindowText(text);
    changeLabel([&](QZTRBezVerlegt& label) { label.setTextPieces(text); });
}

// Choosing a spacing also sets its visibility: "0.0" stores 0 and hides the grid, "15.0" stores
// 150 and shows it again. Unlike the check box, this changes only this label and not the linked
// ones.
void KOBAR_DescrDlg::OnSelectGrid()
{
    const int selected = gridList_.GetCurSel();
    if (selected < 0)
        return;
    CString text;
    gridList_.GetLBText(selected, text);
    const int grid = static_cast<int>(textToDouble(text) * 10.0);
    const Adesk::UInt16 hide = grid == 0 ? 1 : 0;
    changeLabel([&](QZTRBezVerlegt& label) {
        label.setGrid(grid);
        label.setHideGrid(hide);
    }, false);
    // SetCheck() does not call OnHideGrid(), so the linked labels stay untouched.
    hideGrid_.SetCheck(hide != 0 ? BST_CHECKED : BST_UNCHECKED);
    fillGridList();
    refreshDisplay();
}

// Stores one remark line. When a list entry is chosen, the edit line still holds the old text at
// the time of the message, so the entry is read from the list; while typing, the edit line itself
// counts.
void KOBAR_DescrDlg::setMemoLine(CComboBox& box, bool first, bool selected)
{
    if (updating_)
        return;
    CString text;
    const int index = box.GetCurSel();
    if (selected && index >= 0)
        box.GetLBText(index, text);
    else
        box.GetWindowText(text);
    changeLabel([&](QZTRBezVerlegt& label) { first ? label.setMemo1(text) : label.setMemo2(text); });
}

void KOBAR_DescrDlg::OnSelectFirstRemark() { setMemoLine(firstRemark_, true, true); }

void KOBAR_DescrDlg::OnEditFirstRemark() { setMemoLine(firstRemark_, true, false); }

void KOBAR_DescrDlg::OnSelectSecondRemark() { setMemoLine(secondRemark_, false, true); }

void KOBAR_DescrDlg::OnEditSecondRemark() { setMemoLine(secondRemark_, false, false); }

// These positions must agree with the radio button choice in refreshControls(), or the dialog
// would open with another button set than the one chosen.
void KOBAR_DescrDlg::OnRemarkUpper()
{
    changeLabel([](QZTRBezVerlegt& label) { label.setMemoPos(2); });
}

void KOBAR_DescrDlg::OnRemarkMiddle()
{
    changeLabel([](QZTRBezVerlegt& label) { label.setMemoPos(1); });
}

void KOBAR_DescrDlg::OnRemarkLower()
{
    changeLabel([](QZTRBezVerlegt& label) { label.setMemoPos(0); });
}
