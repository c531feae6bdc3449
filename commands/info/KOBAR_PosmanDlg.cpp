/*
 * Lists the position numbers and keeps currentNumber, the number the buttons act on, in step with
 * the selection. After a renumbering, refresh collects the positions again and selects
 * currentNumber, so a handler has to update that number first. Zoom, highlight and restore only
 * record a closeAction and close the dialog; the caller carries the action out after DoModal. A
 * list row and the index in positions_ are taken to be the same, so the two must be filled
 * together.
 */
#include "KOBAR_PosmanDlg.h"

#include "InfoDialogIds.h"
#include "InfoTexts.h"
#include "KOBAR_NumberDlg.h"
#include "PositionNumbering.h"

#include "KOBAR_SteelBars.h"
#include "ModelSpace.h"
#include "NumberText.h"
#include "QZTRDivHeraus.h"
#include "QZTRPosHeraus.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "ed/acedDisplay.h"
#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr UINT kTranslatedControls[] = {kFirstGroup, kSecondGroup, kPiecesLabel, IDOK};

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_PosmanDlg, CAcUiDialog)
    ON_LBN_SELCHANGE(kListBox, OnSelectPosition)
    ON_BN_CLICKED(kZoomButton, OnZoom)
    ON_BN_CLICKED(kHighlightButton, OnHighlight)
    ON_BN_CLICKED(kRestoreButton, OnRestore)
    ON_BN_CLICKED(kNewNumberButton, OnNewNumber)
    ON_BN_CLICKED(kSwapButton, OnSwap)
    ON_BN_CLICKED(kShiftButton, OnShift)
    ON_BN_CLICKED(kRenumberAllButton, OnRenumberAll)
    ON_BN_CLICKED(kSwapPreviousButton, OnSwapPrevious)
    ON_BN_CLICKED(kSwapNextButton, OnSwapNext)
END_MESSAGE_MAP()

KOBAR_PosmanDlg::KOBAR_PosmanDlg(KOBAR_ArxService& service, KOBAR_SteelBars& positions, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), positions_(positions)
{
}

void KOBAR_PosmanDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kPiecesText, pieces_);
    DDX_Control(dx, kDiameterText, diameter_);
    for (size_t i = 0; i < std::size(kButtons); ++i)
        DDX_Control(dx, static_cast<int>(kButtons[i]), buttons_[i]);
    DDX_Control(dx, kListBox, numbers_);
    DDX_Control(dx, kInfoLogoControl, logo_);
}

BOOL KOBAR_PosmanDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kInfoLogoBitmap));
    fillList();
    tooltips_.Create(this);
    tooltips_.Activate(TRUE);
    // The place in kButtons links a button to its picture and its tooltip: the button at index i
    // gets picture kFirstButtonPicture + i and tooltip i + 1. Button 209 stands fifth and so has
    // tooltip 5.
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        buttons_[i].SetBitmap(findBitmapResource(kFirstButtonPicture + static_cast<UINT>(i)));
        tooltips_.AddTool(&buttons_[i], service_.getDialogText(kTooltipTextGroup, static_cast<int>(i) + 1));
    }
    // Needs the selection that fillList made. If the stored number is no longer in the drawing,
    // this also sets currentNumber to that of the position selected instead.
    updateInfo();
    setDialogTexts(*this, service_, kPosmanDialogTexts, kTranslatedControls);
    closeAction = kNoAction;
    return TRUE;
}

// Without a match the first row is selected: numbers 1, 2 and 4 with currentNumber 3 give row 0.
// If a number occurs twice, the later row wins.
void KOBAR_PosmanDlg::fillList()
{
    numbers_.ResetContent();
    int shown = 0;
    for (int i = 0; i < positions_.count(); ++i) {
        numbers_.AddString(intToString(positions_.getNumberAt(i)));
        if (positions_.getNumberAt(i) == currentNumber)
            shown = i;
    }
    numbers_.SetCurSel(shown);
    numbers_.SetTopIndex(shown);
}

// Reads the values from the position itself. One that does not open, or is of neither kind, shows
// 0 for both and leaves currentNumber alone. The pieces are a product: multi 2 with 12 pieces
// shows 24.
void KOBAR_PosmanDlg::updateInfo()
{
    int pieces = 0;
    int diameter = 0;
    AcDbEntityPointer position(positions_.getIdAt(numbers_.GetCurSel()), AcDb::kForRead);
    if (position.openStatus() == Acad::eOk) {
        if (const QZTRPosHeraus* shape = QZTRPosHeraus::cast(position.object())) {
            currentNumber = shape->number();
            pieces = shape->multi() * shape->getPieces();
            diameter = shape->diameter();
        } else if (const QZTRDivHeraus* special = QZTRDivHeraus::cast(position.object())) {
            currentNumber = special->number();
            pieces = special->multi() * special->getPieces();
            diameter = special->diameter();
        }
    }
    pieces_.SetWindowText(intToString(pieces));
    diameter_.SetWindowText(intToString(diameter));
}

// The positions are collected first, because the list and the values are read from them. The last
// two calls bring the drawing up to date on screen while the modal dialog is still open.
void KOBAR_PosmanDlg::refresh()
{
    positions_.collectPositions(0, 0);
    fillList();
    updateInfo();
    flushGraphics();
    acedUpdateDisplay();
}

void KOBAR_PosmanDlg::OnSelectPosition()
{
    CString text;
    numbers_.GetText(numbers_.GetCurSel(), text);
    currentNumber = textToInt(text);
    updateInfo();
}

// Leaves through OnOK, so that these exits store the current number as well.
void KOBAR_PosmanDlg::closeWith(CloseAction action)
{
    closeAction = action;
    OnOK();
}

void KOBAR_PosmanDlg::OnZoom()
{
    closeWith(kZoom);
}

void KOBAR_PosmanDlg::OnHighlight()
{
    closeWith(kHighlight);
}

void KOBAR_PosmanDlg::OnRestore()
{
    closeWith(kRestore);
}

void KOBAR_PosmanDlg::OnOK()
{
    service_.setData(L"lastManager", currentNumber);
    service_.saveDwgData();
    EndDialog(IDOK);
}

void KOBAR_PosmanDlg::OnNewNumber()
{
    KOBAR_NumberDlg dialog(service_, positions_, this);
    dialog.number = currentNumber;
    dialog.mode = KOBAR_NumberDlg::kNewNumber;
    if (dialog.DoModal() != IDOK)
        return;
    // Only a successful change moves currentNumber; after a failure the refresh selects the old
    // number again.
    if (setPositionNumber(service_, positions_, currentNumber, dialog.number))
        currentNumber = dialog.number;
    refresh();
}

void KOBAR_PosmanDlg::OnSwap()
{
    KOBAR_NumberDlg dialog(service_, positions_, this);
    dialog.number = currentNumber;
    dialog.mode = KOBAR_NumberDlg::kExistingNumber;
    if (dialog.DoModal() != IDOK)
        return;
    if (swapPositionNumbers(service_, positions_, currentNumber, dialog.number))
        currentNumber = dialog.number;
    refresh();
}

void KOBAR_PosmanDlg::OnShift()
{
    if (!shiftNumbersFrom(service_, positions_, currentNumber))
        return;
    // The selection goes up with the shifted position: with 5 selected before, 6 is selected
    // after.
    ++currentNumber;
    refresh();
}

void KOBAR_PosmanDlg::OnRenumberAll()
{
    renumberAllPositions(service_, positions_, currentNumber);
    refresh();
}

// Refreshes only after a swap took place, unlike OnNewNumber and OnSwap, which do so after a
// failure too.
void KOBAR_PosmanDlg::OnSwapPrevious()
{
    if (swapWithPrevious(service_, positions_, currentNumber))
        refresh();
}

void KOBAR_PosmanDlg::OnSwapNext()
{
    if (swapWithNext(service_, positions_, currentNumber))
        refresh();
}
