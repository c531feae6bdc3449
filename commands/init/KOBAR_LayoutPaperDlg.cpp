/*
 * Edits one sheet object directly from the dialog's controls. Handlers write through changeSheet,
 * which opens the sheet, applies a function and closes it again; where a change touches more than
 * its own control, the values are read back with readSheetSettings and shown. The dialog keeps no
 * copy of the values, so margin limits, stored defaults and copies to other sheets all start from
 * the sheet itself. Reading and writing each open the sheet anew, so a handler must finish one
 * before it begins the other.
 */
#include "KOBAR_LayoutPaperDlg.h"

#include "InitDialogIds.h"
#include "InitDialogStart.h"
#include "InitTexts.h"
#include "LayoutSheet.h"
#include "SheetSettings.h"

#include "ModelSpace.h"
#include "NumberText.h"
#include "QZTRPaper.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "mfc/CDataExchange.h"
#include "mfc/CEdit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr UINT kTranslatedControls[] = {
    kSizeGroup,       kNameLabel,         kWidthLabel,        kHeightLabel,      kBorderGroup,     kLeftLabel,
    kRightLabel,      kTopLabel,          kBottomLabel,       kFoldGroup,        kBindingGroup,    kBindingSizeLabel,
    kCornerGroup,     kCuttingGroup,      kFirstDefaultButton, kSecondDefaultButton, kSystemPaperCheck,
    kShowCuttingCheck, kShowMarkerCheck,  kShowBorderCheck,   kCopyGroup,        kCopySheetsButton, kDefaultsGroup,
    kShowCrossCheck,  kBindingLeftRadio,  kBindingTopRadio,   kShowBindingCheck, kFoldARadio,      kFoldBRadio,
    kFoldCRadio,      IDOK,               IDCANCEL};

// The name a sheet of a free size carries.
const wchar_t* const kFreeSizeName = L"Benutzerdefiniert";

constexpr Adesk::Int16 kBindingLeft = 0;
constexpr Adesk::Int16 kBindingTop = 1;
constexpr Adesk::Int16 kFoldNormC = 2;

// DIN 824: how a sheet is folded decides the margin on the binding side and the binding strip.
struct FoldNorm {
    UINT button;
    Adesk::Int16 norm;
    double bindingSideMargin;
    double bindingSize;
    Adesk::Int16 showBinding;
};
// One row for each fold button, found by its control id; a button added to the fold range of the
// message map needs a row here. Choosing the second gives a 5 mm margin on the binding side and a
// visible strip of 20 mm, the third a strip of 0 that is hidden.
constexpr FoldNorm kFoldNorms[] = {
    {kFoldARadio, 0, 20.0, 20.0, 1},
    {kFoldBRadio, 1, 5.0, 20.0, 1},
    {kFoldCRadio, kFoldNormC, 5.0, 0.0, 0},
};

// Margins are at most this wide, and leave at least the frame gap for the drawing.
constexpr int kLargestMargin = 50;
constexpr double kSmallestFrame = 10.0;
constexpr int kLargestBinding = 50;

using Limits = std::pair<int, int>;

// The widest margin that still leaves 10 mm between it and the opposite one, cut to whole
// millimetres and capped at 50. A side of 210 with 20 opposite would leave 180 and gives 50; a
// side of 60 with 20 opposite gives 30. On a side too short for both the result is negative, and
// since the lower limit is 0 no value is then accepted.
int largestMargin(double side, double otherMargin)
{
    return std::min(kLargestMargin, static_cast<int>(std::trunc(side - otherMargin - kSmallestFrame)));
}

// An edit of a length: the sheet's setter and the whole millimetres it accepts.
struct SheetEdit {
    UINT id;
    // A pointer to the sheet's member function, so that one handler can serve every edit in the
    // table.
    Acad::ErrorStatus (QZTRPaper::*setter)(double);
    // Called with freshly read settings at each check, because a margin's upper limit moves with
    // the paper size and the opposite margin.
    Limits (*limits)(KOBAR_ArxService& service, const SheetSettings& sheet);
};
// The limits of width and height come from the service's settings, that of the binding strip is
// fixed, and those of the margins are worked out from the sheet. The lambdas capture nothing,
// which lets them convert to plain function pointers.
const SheetEdit kSheetEdits[] = {
    {kPaperWidthEdit, &QZTRPaper::setPaperWidth,
     [](KOBAR_ArxService& service, const SheetSettings&) {
         return Limits{service.getIntData(L"minPaperWidth"), service.getIntData(L"maxPaperWidth")};
     }},
    {kPaperHeightEdit, &QZTRPaper::setPaperHeight,
     [](KOBAR_ArxService& service, const SheetSettings&) {
         return Limits{service.getIntData(L"minPaperHeight"), service.getIntData(L"maxPaperHeight")};
     }},
    {kBindingSizeEdit, &QZTRPaper::setBindingSize,
     [](KOBAR_ArxService&, const SheetSettings&) { return Limits{0, kLargestBinding}; }},
    {kLeftBorderEdit, &QZTRPaper::setLeftBorder,
     [](KOBAR_ArxService&, const SheetSettings& sheet) {
         // Left is measured against right and top against bottom; using the margin's own value
         // here would let the two meet.
         return Limits{0, largestMargin(sheet.paperWidth, sheet.rightBorder)};
     }},
    {kRightBorderEdit, &QZTRPaper::setRightBorder,
     [](KOBAR_ArxService&, const SheetSettings& sheet) {
         return Limits{0, largestMargin(sheet.paperWidth, sheet.leftBorder)};
     }},
    {kTopBorderEdit, &QZTRPaper::setTopBorder,
     [](KOBAR_ArxService&, const SheetSettings& sheet) {
         return Limits{0, largestMargin(sheet.paperHeight, sheet.bottomBorder)};
     }},
    {kBottomBorderEdit, &QZTRPaper::setBottomBorder,
     [](KOBAR_ArxService&, const SheetSettings& sheet) {
         return Limits{0, largestMargin(sheet.paperHeight, sheet.topBorder)};
     }},
};

constexpr std::initializer_list<UINT> kMarginEdits = {kLeftBorderEdit, kRightBorderEdit, kTopBorderEdit,
                                                      kBottomBorderEdit};

} // namespace

// The two range entries cover every control id between their ends, so the ids of the fold buttons
// and of the length edits must stay in one unbroken run each. An id in the edit range without a
// row in kSheetEdits is ignored by onEditLeft.
BEGIN_MESSAGE_MAP(KOBAR_LayoutPaperDlg, CAcUiDialog)
ON_BN_CLICKED(kSystemPaperCheck, onSystemPaper)
ON_BN_CLICKED(kShowCuttingCheck, onShowCutting)
ON_BN_CLICKED(kShowMarkerCheck, onShowMarker)
ON_BN_CLICKED(kShowBorderCheck, onShowBorder)
ON_BN_CLICKED(kShowCrossCheck, onShowCross)
ON_BN_CLICKED(kShowBindingCheck, onShowBinding)
ON_BN_CLICKED(kBindingLeftRadio, onBindingLeft)
ON_BN_CLICKED(kBindingTopRadio, onBindingTop)
ON_CONTROL_RANGE(BN_CLICKED, kFoldARadio, kFoldCRadio, onFoldNorm)
ON_CONTROL_RANGE(EN_KILLFOCUS, kPaperWidthEdit, kBottomBorderEdit, onEditLeft)
ON_BN_CLICKED(kFirstDefaultButton, onSaveForDrawing)
ON_BN_CLICKED(kSecondDefaultButton, onSaveForNewDrawings)
ON_BN_CLICKED(kCopySheetsButton, onCopyToSheets)
END_MESSAGE_MAP()

KOBAR_LayoutPaperDlg::KOBAR_LayoutPaperDlg(KOBAR_ArxService& service, AcDbObjectId sheetId, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), sheetId_(sheetId)
{
}

void KOBAR_LayoutPaperDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kInitLogoControl, logo_);
}

BOOL KOBAR_LayoutPaperDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    startInitDialog(*this, logo_, service_, kLayoutPaperTexts, kTranslatedControls);
    refreshSheetControls();
    return TRUE;
}

void KOBAR_LayoutPaperDlg::OnOK()
{
    EndDialog(IDOK);
}

// The function runs while the sheet is open for write, so it must work on the reference it gets
// and not open the sheet by its id again. When the sheet cannot be opened the function is not
// called at all, and callers are not told.
void KOBAR_LayoutPaperDlg::changeSheet(const std::function<void(QZTRPaper&)>& change)
{
    AcDbObjectPointer<QZTRPaper> sheet(sheetId_, AcDb::kForWrite);
    if (sheet.openStatus() != Acad::eOk)
        return;
    change(*sheet);
    // Closed before the flush, because an object's change reaches the display when it is closed;
    // this also frees the sheet for the read that often follows.
    sheet.close();
    flushGraphics();
}

void KOBAR_LayoutPaperDlg::enableControls(std::initializer_list<UINT> controls, bool enable)
{
    for (UINT control : controls)
        GetDlgItem(static_cast<int>(control))->EnableWindow(enable);
}

void KOBAR_LayoutPaperDlg::showLength(UINT edit, double length)
{
    SetDlgItemText(static_cast<int>(edit), doubleToString(length, 0, 0));
}

// Brings all controls in line with the sheet, at the start and after a change of fold, which
// alters several values at once. If the sheet cannot be read, the controls stay as they are.
void KOBAR_LayoutPaperDlg::refreshSheetControls()
{
    const std::optional<SheetSettings> sheet = readSheetSettings(sheetId_);
    if (!sheet)
        return;
    SetDlgItemText(kPaperNameEdit, sheet->paperName);
    showLength(kPaperWidthEdit, sheet->paperWidth);
    showLength(kPaperHeightEdit, sheet->paperHeight);
    CheckDlgButton(kSystemPaperCheck, sheet->systemPaper != 0 ? BST_CHECKED : BST_UNCHECKED);
    // Width and height can be typed only for a free size; a listed paper brings its own.
    enableControls({kPaperWidthEdit, kPaperHeightEdit}, sheet->systemPaper == 0);
    // Norms other than 0 and 1 are shown as the third button.
    CheckRadioButton(kFoldARadio, kFoldCRadio,
                     sheet->foldNorm == 0 ? kFoldARadio : sheet->foldNorm == 1 ? kFoldBRadio : kFoldCRadio);
    showLength(kBindingSizeEdit, sheet->bindingSize);
    CheckDlgButton(kShowCuttingCheck, sheet->showCutting > 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kShowMarkerCheck, sheet->showMarker > 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kShowCrossCheck, sheet->showCross > 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kShowBindingCheck, sheet->showBinding > 0 ? BST_CHECKED : BST_UNCHECKED);
    showLength(kLeftBorderEdit, sheet->leftBorder);
    showLength(kRightBorderEdit, sheet->rightBorder);
    showLength(kTopBorderEdit, sheet->topBorder);
    showLength(kBottomBorderEdit, sheet->bottomBorder);
    // The margins stay visible but locked while the border is off.
    enableControls(kMarginEdits, sheet->showBorder > 0);
    CheckDlgButton(kShowBorderCheck, sheet->showBorder > 0 ? BST_CHECKED : BST_UNCHECKED);
    // The third fold has no binding strip, so its size, side and visibility cannot be edited.
    enableControls({kBindingSizeEdit, kBindingLeftRadio, kBindingTopRadio, kShowBindingCheck},
                   sheet->foldNorm != kFoldNormC);
    CheckRadioButton(kBindingLeftRadio, kBindingTopRadio,
                     sheet->bindingType == kBindingLeft ? kBindingLeftRadio : kBindingTopRadio);
}

// Switches between a listed paper and a free size. Ticking the box replaces name, width and height
// with those of the listed paper closest to the present size; clearing it changes only the name
// and leaves the measures as a starting point for typing.
void KOBAR_LayoutPaperDlg::onSystemPaper()
{
    const bool listed = IsDlgButtonChecked(kSystemPaperCheck) == BST_CHECKED;
    changeSheet([&](QZTRPaper& sheet) {
        sheet.setSystemPaper(listed ? 1 : 0);
        if (!listed) {
            sheet.setPaperName(kFreeSizeName);
            // Leaves the lambda only; the sheet is still closed and redrawn by changeSheet.
            return;
        }
        // The search needs the old width and height, so it comes before the setters below.
        const ListedPaper paper = closestListedPaper(service_, sheet.paperWidth(), sheet.paperHeight());
        sheet.setPaperName(paper.name);
        sheet.setPaperWidth(paper.width);
        sheet.setPaperHeight(paper.height);
    });
    // Read back rather than taken from the listed paper, because the setters' results are not
    // looked at: the edits show what the sheet really holds.
    if (const std::optional<SheetSettings> sheet = readSheetSettings(sheetId_)) {
        SetDlgItemText(kPaperNameEdit, sheet->paperName);
        showLength(kPaperWidthEdit, sheet->paperWidth);
        showLength(kPaperHeightEdit, sheet->paperHeight);
    }
    enableControls({kPaperWidthEdit, kPaperHeightEdit}, !listed);
}

// Takes the state the check box has after the click and passes it to the given setter as 1 or 0.
// The button must already have toggled itself, as an automatic check box does.
void KOBAR_LayoutPaperDlg::setFlag(UINT checkBox, Acad::ErrorStatus (QZTRPaper::*setter)(Adesk::Int16))
{
    const Adesk::Int16 shown = IsDlgButtonChecked(static_cast<int>(checkBox)) == BST_CHECKED ? 1 : 0;
    changeSheet([&](QZTRPaper& sheet) { (sheet.*setter)(shown); });
}

void KOBAR_LayoutPaperDlg::onShowCutting()
{
    setFlag(kShowCuttingCheck, &QZTRPaper::setShowCutting);
}

void KOBAR_LayoutPaperDlg::onShowMarker()
{
    setFlag(kShowMarkerCheck, &QZTRPaper::setShowMarker);
}

void KOBAR_LayoutPaperDlg::onShowCross()
{
    setFlag(kShowCrossCheck, &QZTRPaper::setShowCross);
}

void KOBAR_LayoutPaperDlg::onShowBinding()
{
    setFlag(kShowBindingCheck, &QZTRPaper::setShowBinding);
}

void KOBAR_LayoutPaperDlg::onShowBorder()
{
    setFlag(kShowBorderCheck, &QZTRPaper::setShowBorder);
    // Follows the check box, as refreshSheetControls follows the sheet's flag.
    enableControls(kMarginEdits, IsDlgButtonChecked(kShowBorderCheck) == BST_CHECKED);
}

// The binding moves to the other edge, and the wide margin with it.
void KOBAR_LayoutPaperDlg::setBindingType(Adesk::Int16 bindingType)
{
    changeSheet([&](QZTRPaper& sheet) {
        // Clicking the side already in use must change nothing, or a second click would swap the
        // margins back.
        if (sheet.bindingType() == bindingType)
            return;
        // Kept aside because the next setters overwrite it. With left 20 and top 5, moving the
        // binding to the top gives left 5 and top 20; right and bottom stay.
        const double left = sheet.leftBorder();
        sheet.setBindingType(bindingType);
        sheet.setLeftBorder(sheet.topBorder());
        sheet.setTopBorder(left);
    });
    if (const std::optional<SheetSettings> sheet = readSheetSettings(sheetId_)) {
        showLength(kLeftBorderEdit, sheet->leftBorder);
        showLength(kTopBorderEdit, sheet->topBorder);
    }
}

void KOBAR_LayoutPaperDlg::onBindingLeft()
{
    setBindingType(kBindingLeft);
}

void KOBAR_LayoutPaperDlg::onBindingTop()
{
    setBindingType(kBindingTop);
}

void KOBAR_LayoutPaperDlg::onFoldNorm(UINT button)
{
    // The row is used without a check, so each button the range entry reports must be in the
    // table.
    const FoldNorm* fold = std::find_if(std::begin(kFoldNorms), std::end(kFoldNorms),
                                        [&](const FoldNorm& norm) { return norm.button == button; });
    // Only the margin on the binding side is set, the other three stay. With the binding on the
    // left, the first fold sets the left margin to 20 and shows a strip of 20; with the binding at
    // the top the same 20 goes to the top margin.
    changeSheet([&](QZTRPaper& sheet) {
        sheet.setFoldNorm(fold->norm);
        if (sheet.bindingType() == kBindingLeft)
            sheet.setLeftBorder(fold->bindingSideMargin);
        else
            sheet.setTopBorder(fold->bindingSideMargin);
        sheet.setBindingSize(fold->bindingSize);
        sheet.setShowBinding(fold->showBinding);
    });
    // Margin, strip size, strip visibility and the enabled state of the binding controls may all
    // have changed, so everything is shown anew.
    refreshSheetControls();
}

// A value outside its limits is refused: the user is told the limits and types again.
void KOBAR_LayoutPaperDlg::onEditLeft(UINT edit)
{
    // Runs when an edit loses the focus, so a value is checked once it is typed and not at each
    // key.
    const SheetEdit* field = std::find_if(std::begin(kSheetEdits), std::end(kSheetEdits),
                                          [&](const SheetEdit& sheetEdit) { return sheetEdit.id == edit; });
    // Read at this moment, so that the limits reflect margins changed just before.
    const std::optional<SheetSettings> sheet = readSheetSettings(sheetId_);
    if (field == std::end(kSheetEdits) || !sheet)
        return;
    CString text;
    GetDlgItemText(static_cast<int>(edit), text);
    const int value = textToInt(text);
    const auto [minimum, maximum] = field->limits(service_, *sheet);
    // Both ends are allowed: with limits of 0 and 50, 50 is written and 51 refused. A refused
    // value never reaches the sheet.
    if (value >= minimum && value <= maximum) {
        changeSheet([&](QZTRPaper& changed) { (changed.*field->setter)(value); });
        return;
    }
    // The whole text is selected and the focus put back, so that typing replaces the refused
    // value.
    auto* editControl = static_cast<CEdit*>(GetDlgItem(static_cast<int>(edit)));
    editControl->SetSel(0, -1);
    editControl->SetFocus();
    MessageBox(withTwoValues(service_.getMessageText(kInitTextGroup, kValueOutOfRangeMessage), L"$1",
                             intToString(minimum), L"$2", intToString(maximum)),
               service_.getMessageTitle(), MB_OK | MB_ICONWARNING);
}

void KOBAR_LayoutPaperDlg::onSaveForDrawing()
{
    // The defaults are taken from the sheet and not from the controls, so a value that was refused
    // is not stored.
    if (const std::optional<SheetSettings> sheet = readSheetSettings(sheetId_)) {
        saveSheetDefaultsForDrawing(service_, *sheet);
        showInitMessage(service_, kSheetDefaultsForDrawingMessage, MB_OK | MB_ICONINFORMATION, this);
    }
}

void KOBAR_LayoutPaperDlg::onSaveForNewDrawings()
{
    const std::optional<SheetSettings> sheet = readSheetSettings(sheetId_);
    if (!sheet)
        return;
    // The result only picks the message; the sheet is untouched either way.
    const bool stored = saveSheetDefaultsForNewDrawings(service_, *sheet);
    showInitMessage(service_, stored ? kSheetDefaultsForNewDrawingsMessage : kSheetDefaultsNotStoredMessage,
                    MB_OK | MB_ICONINFORMATION, this);
}

void KOBAR_LayoutPaperDlg::onCopyToSheets()
{
    // Passes just the id: the source is the sheet as it stands in the drawing, with all changes
    // made so far.
    if (copySheetSettings(sheetId_))
        showInitMessage(service_, kSheetSettingsCopiedMessage, MB_OK | MB_ICONINFORMATION, this);
    else
        showInitMessage(service_, kSheetSettingsNotCopiedMessage, MB_OK | MB_ICONWARNING, this);
}
