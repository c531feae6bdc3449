/*
 * Shows the symbol files of one category as pages of preview buttons and keeps what the user picks
 * in the service's settings. Work runs from category to file list to page to marked slot:
 * listCategories(), listSymbols(), showPage(), markSelection() and enableButtons() build on what
 * the earlier steps left in categories_, symbols_ and the settings. Handlers store the new value
 * first and then rerun the steps that depend on it. OnOK() turns the stored page and slot back
 * into a file and fills the chosen fields for the caller.
 */
#include "KOBAR_BlockmanDlg.h"

#include "BlockDialogIds.h"
#include "BlockSymbolSettings.h"
#include "ColorChoice.h"
#include "DialogFields.h"
#include "FormworkDialogIds.h"
#include "FormworkTexts.h"
#include "SymbolTableNames.h"

#include "CommandTexts.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/DrawingPreview.h"
#include "ed/acedColor.h"
#include "mfc/CButton.h"
#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"


namespace {

constexpr int kBlockmanTexts = 43;
constexpr int kScaleText = 1;
constexpr UINT kTranslatedControls[] = {kFirstGroup,      kSecondGroup,   kThirdGroup,      kFourthGroup,
                                        kScaleGroup,      kPreviousLabel, kNextLabel,       kCurrentLayerCheck,
                                        kCurrentColorCheck, IDOK,         IDCANCEL};
// These three number messages in kFormworkTextGroup, not in the dialog's own text group
// kBlockmanTexts.
constexpr int kNoLibraryMessage = 18;
constexpr int kNoCategoriesMessage = 19;
constexpr int kNoSymbolsMessage = 17;
// The user scale in tenths on the spin control.
constexpr int kLeastScaleTenths = 5;
constexpr int kMostScaleTenths = 18;
constexpr int kScaleDecimals = 2;
// A preview leaves this much of its slot's face free.
constexpr int kPreviewMargin = 10;

// Accepts 0.5 to 1.8, the same range the spin control is given in tenths.
bool isUserScale(double scale)
{
    return scale >= kLeastScaleTenths / 10.0 && scale <= kMostScaleTenths / 10.0;
}

// The slot controls have consecutive ids, and OnSlot() relies on that when it subtracts
// kFirstSlotButton to get the slot back.
UINT slotButton(int slot) { return kFirstSlotButton + static_cast<UINT>(slot); }
UINT slotLabel(int slot) { return kFirstSlotLabel + static_cast<UINT>(slot); }

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_BlockmanDlg, CAcUiDialog)
ON_CONTROL_RANGE(BN_CLICKED, kFirstSlotButton, kFirstSlotButton + kSymbolsPerPage - 1, OnSlot)
ON_BN_CLICKED(kPreviousPageButton, OnPreviousPage)
ON_BN_CLICKED(kNextPageButton, OnNextPage)
ON_LBN_SELCHANGE(kCategoryList, OnCategory)
ON_CBN_SELCHANGE(kSymbolLayerList, OnLayer)
ON_BN_CLICKED(kCurrentLayerCheck, OnLayerMode)
ON_BN_CLICKED(kCurrentColorCheck, OnColorMode)
ON_BN_CLICKED(kSymbolColorButton, OnColor)
ON_WM_HSCROLL()
END_MESSAGE_MAP()

KOBAR_BlockmanDlg::KOBAR_BlockmanDlg(KOBAR_ArxService& service, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), libraryFolder_(symbolLibraryFolder(service.getApplPath()))
{
}

// Only attaches the controls to their members; the values are moved by hand. The base
// OnInitDialog() triggers it, so no member control can be used before that call.
void KOBAR_BlockmanDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kCategoryList, categoryList_);
    DDX_Control(dx, kSymbolLayerList, layers_);
    DDX_Control(dx, kSymbolColorName, colorName_);
    DDX_Control(dx, kSymbolSwatch, swatch_);
    DDX_Control(dx, kScaleSpin, scaleSpin_);
    DDX_Control(dx, kFormworkLogoControl, logo_);
}

BOOL KOBAR_BlockmanDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kFormworkLogoBitmap));
    setDialogTexts(*this, service_, kBlockmanTexts, kTranslatedControls);

    // The stored layer may no longer exist in this drawing. Layer 0 is present in any drawing, so
    // it is the fallback, and it is stored so that later reads agree with the list.
    if (service_.getLayerId(service_.getStrData(kBlkmanLastLayer)).isNull())
        service_.setData(kBlkmanLastLayer, CString(L"0"));
    fillNameList(layers_, drawingLayerNames(), service_.getStrData(kBlkmanLastLayer));
    double scale = service_.getDblData(kBlkmanLastScale);
    if (!isUserScale(scale)) {
        scale = 1.0;
        service_.setData(kBlkmanLastScale, scale, kScaleDecimals);
    }
    scaleSpin_.SetBase(10);
    scaleSpin_.SetRange(kLeastScaleTenths, kMostScaleTenths);
    // The cast cuts off the fraction, so the tiny addend keeps a product such as
    // 16.999999999999996 at 17 instead of letting it drop to 16.
    scaleSpin_.SetPos(static_cast<int>(scale * 10.0 + 1e-9));
    showScale(scale);
    CheckDlgButton(static_cast<int>(kCurrentLayerCheck), service_.getIntData(kBlkmanLayerMode) == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(static_cast<int>(kCurrentColorCheck), service_.getIntData(kBlkmanColorMode) == 1 ? BST_CHECKED : BST_UNCHECKED);
    // Setting a check box by code sends no click, so the handler is called directly. It selects
    // and enables the layer list and goes on to OnColorMode(), which does the same for the colour
    // controls.
    OnLayerMode();

    listCategories();
    // listSymbols() indexes categories_ without a check for an empty list, so it must not run
    // without categories. The steps below cope with an empty symbols_.
    if (!categories_.empty())
        listSymbols();
    showPage();
    markSelection();
    enableButtons();
    return TRUE;
}

void KOBAR_BlockmanDlg::listCategories()
{
    categoryList_.ResetContent();
    const SymbolCategories found = listSymbolCategories(libraryFolder_);
    categories_ = found.names;
    if (!found.folderFound) {
        showModuleMessage(service_, kFormworkTextGroup, kNoLibraryMessage, MB_OK | MB_ICONERROR, this);
        return;
    }
    if (categories_.empty()) {
        showModuleMessage(service_, kFormworkTextGroup, kNoCategoriesMessage, MB_OK | MB_ICONERROR, this);
        return;
    }
    // The position in the list box serves as index into categories_, both here and in
    // listSymbols(), so the two must stay in the same order.
    for (const CString& category : categories_)
        categoryList_.AddString(categoryListText(category));
    const int stored = service_.getIntData(kBlkmanLastCategory);
    // A stored index from a library with more categories falls back to the first one.
    categoryList_.SetCurSel(stored >= 0 && stored < static_cast<int>(categories_.size()) ? stored : 0);
}

void KOBAR_BlockmanDlg::listSymbols()
{
    const int category = categoryList_.GetCurSel();
    // With nothing selected GetCurSel() gives -1, and the first category is taken. The folder is
    // kept because showPage() and OnOK() build file paths from it.
    categoryFolder_ = libraryFolder_ + L"\\" + categories_[static_cast<size_t>(category < 0 ? 0 : category)];
    symbols_ = listSymbolFiles(categoryFolder_);
    if (symbols_.empty())
        showModuleMessage(service_, kFormworkTextGroup, kNoSymbolsMessage, MB_OK | MB_ICONERROR, this);
}

// Writes a corrected page back to the settings, so callers can compute with the result and the
// next reader finds the same page.
int KOBAR_BlockmanDlg::currentPage()
{
    const int stored = service_.getIntData(kBlkmanLastRegister);
    const int page = symbolPageInRange(stored, static_cast<int>(symbols_.size()));
    if (page != stored)
        service_.setData(kBlkmanLastRegister, page);
    return page;
}

void KOBAR_BlockmanDlg::showPage()
{
    const int first = kSymbolsPerPage * currentPage();
    // The last page may be partly filled: with 30 symbols, page 2 starts at 24 and holds min(36,
    // 30) - 24 = 6 of them. Without symbols the count is 0 on the first page, and the loop blanks
    // and disables all slots.
    const int count = std::min(first + kSymbolsPerPage, static_cast<int>(symbols_.size())) - first;
    for (int slot = 0; slot < kSymbolsPerPage; ++slot) {
        CWzdBitmap& preview = previews_[static_cast<size_t>(slot)];
        preview.DeleteObject();
        auto* button = static_cast<CButton*>(GetDlgItem(static_cast<int>(slotButton(slot))));
        if (slot < count) {
            const CString& file = symbols_[static_cast<size_t>(first + slot)];
            CWzdBitmap stored;
            stored.Attach(acdbGetPreviewBitmapFromDwg(categoryFolder_ + L"\\" + file));
            // The scaled copy is held in previews_ because a button only refers to its bitmap and
            // does not keep it alive.
            preview.Attach(stored.createScaledCopy(kSlotSize - kPreviewMargin, kSlotSize - kPreviewMargin, BLACKONWHITE));
            button->SetBitmap(preview);
            SetDlgItemText(static_cast<int>(slotLabel(slot)), symbolLabel(file));
        } else {
            button->SetBitmap(nullptr);
            SetDlgItemText(static_cast<int>(slotLabel(slot)), L"");
        }
        button->EnableWindow(slot < count);
    }
}

// Makes the slot buttons act as a group with one checked, and sets the scale controls to suit the
// marked symbol. Needs symbols_ and the stored page to be current, so it follows showPage()
// wherever the page changes.
void KOBAR_BlockmanDlg::markSelection()
{
    for (int slot = 0; slot < kSymbolsPerPage; ++slot)
        CheckDlgButton(static_cast<int>(slotButton(slot)), BST_UNCHECKED);
    if (categories_.empty() || symbols_.empty())
        return;
    const int first = kSymbolsPerPage * currentPage();
    int slot = service_.getIntData(kBlkmanLastBlock);
    // A slot can be valid in itself and still lie past the last symbol: slot 7 on page 2 is index
    // 31, too far for 30 symbols, so slot 0 is marked and stored.
    if (slot < 0 || slot >= kSymbolsPerPage || first + slot >= static_cast<int>(symbols_.size())) {
        slot = 0;
        service_.setData(kBlkmanLastBlock, slot);
    }
    CheckDlgButton(static_cast<int>(slotButton(slot)), BST_CHECKED);
    // Only symbols with scaling mode S take the user scale. For the others 1.0 is shown while the
    // stored scale stays untouched, ready for the next symbol that uses it.
    const bool followsDrawing = symbolScalingMode(symbols_[static_cast<size_t>(first + slot)]) == L"S";
    scaleSpin_.EnableWindow(followsDrawing);
    showScale(followsDrawing ? service_.getDblData(kBlkmanLastScale) : 1.0);
}

void KOBAR_BlockmanDlg::showScale(double scale)
{
    SetDlgItemText(static_cast<int>(kScaleValue),
                   service_.getDialogText(kBlockmanTexts, kScaleText) + L": " + doubleToString(scale, 1, 0));
}

void KOBAR_BlockmanDlg::enableButtons()
{
    const int count = static_cast<int>(symbols_.size());
    const int page = currentPage();
    GetDlgItem(IDOK)->EnableWindow(count > 0);
    GetDlgItem(static_cast<int>(kPreviousPageButton))->EnableWindow(count > kSymbolsPerPage && page != 0);
    // Another page exists only if symbols lie beyond this one: on page 1, 24 < 30 enables the
    // button, while exactly 24 symbols leave it disabled.
    GetDlgItem(static_cast<int>(kNextPageButton))->EnableWindow(count > kSymbolsPerPage && (page + 1) * kSymbolsPerPage < count);
}

void KOBAR_BlockmanDlg::OnSlot(UINT id)
{
    service_.setData(kBlkmanLastBlock, static_cast<int>(id - kFirstSlotButton));
    markSelection();
}

// The slot goes back to 0 because the old one belongs to the page being left. The new page number
// needs no check here, since showPage() reads it through currentPage().
void KOBAR_BlockmanDlg::turnPage(int step)
{
    service_.setData(kBlkmanLastBlock, 0);
    service_.setData(kBlkmanLastRegister, currentPage() + step);
    showPage();
    markSelection();
    enableButtons();
    // Takes the focus off the page button, which enableButtons() may just have disabled.
    GotoDlgCtrl(GetDlgItem(IDOK));
}

void KOBAR_BlockmanDlg::OnPreviousPage()
{
    turnPage(-1);
}

void KOBAR_BlockmanDlg::OnNextPage()
{
    turnPage(1);
}

void KOBAR_BlockmanDlg::OnCategory()
{
    // Page and slot are reset before the redraw, as they counted through the symbols of the
    // previous category.
    service_.setData(kBlkmanLastCategory, categoryList_.GetCurSel());
    service_.setData(kBlkmanLastBlock, 0);
    service_.setData(kBlkmanLastRegister, 0);
    symbols_.clear();
    if (!categories_.empty())
        listSymbols();
    showPage();
    markSelection();
    enableButtons();
}

void KOBAR_BlockmanDlg::OnHScroll(UINT /*code*/, UINT /*position*/, CScrollBar* /*scrollBar*/)
{
    // Reads the position from the spin control and ignores the message arguments; 12 becomes 1.2.
    const double scale = scaleSpin_.GetPos32() / 10.0;
    service_.setData(kBlkmanLastScale, scale, kScaleDecimals);
    showScale(scale);
}

void KOBAR_BlockmanDlg::OnLayer()
{
    const CString layer = selectedName(layers_);
    if (service_.getLayerId(layer).isNull())
        return;
    service_.setData(kBlkmanLastLayer, layer);
    // The colour display also depends on the colour of the selected layer, so it is refreshed
    // after a change of layer.
    OnColorMode();
}

// While the box is ticked the list shows the drawing's current layer, but kBlkmanLastLayer is not
// overwritten. Clearing the tick therefore brings back the layer chosen before.
void KOBAR_BlockmanDlg::OnLayerMode()
{
    const bool current = IsDlgButtonChecked(static_cast<int>(kCurrentLayerCheck)) == BST_CHECKED;
    service_.setData(kBlkmanLayerMode, current ? 1 : 0);
    const CString layer = current ? service_.getLayerName(acdbHostApplicationServices()->workingDatabase()->clayer())
                                  : service_.getStrData(kBlkmanLastLayer);
    layers_.SetCurSel(layers_.FindStringExact(-1, layer));
    layers_.EnableWindow(!current);
    OnColorMode();
}

int KOBAR_BlockmanDlg::layerColor()
{
    return service_.getLayerColor(selectedName(layers_));
}

// Works like OnLayerMode(): the drawing's current colour is only displayed, and kBlkmanLastColor
// keeps the user's own choice. The layer must be selected first, because layerColor() reads it
// from the list.
void KOBAR_BlockmanDlg::OnColorMode()
{
    const bool current = IsDlgButtonChecked(static_cast<int>(kCurrentColorCheck)) == BST_CHECKED;
    service_.setData(kBlkmanColorMode, current ? 1 : 0);
    const int color = current ? acdbHostApplicationServices()->workingDatabase()->cecolor().colorIndex()
                              : service_.getIntData(kBlkmanLastColor);
    showColorChoice(service_, swatch_, colorName_, color, layerColor());
    for (UINT control : {kSymbolColorName, kSymbolColorButton, kSymbolSwatch})
        GetDlgItem(static_cast<int>(control))->EnableWindow(!current);
}

void KOBAR_BlockmanDlg::OnColor()
{
    int color = service_.getIntData(kLastColor);
    const int shownLayerColor = layerColor();
    if (!acedSetColorDialog(color, true, shownLayerColor))
        return;
    // Reached only when a colour was confirmed; a cancelled colour dialog leaves both settings and
    // the swatch as they were.
    service_.setData(kLastColor, color);
    showColorChoice(service_, swatch_, colorName_, color, shownLayerColor);
    service_.setData(kBlkmanLastColor, color);
}

void KOBAR_BlockmanDlg::OnOK()
{
    // Slot 7 on page 2 gives 12 * 2 + 7 = 31. A negative sum becomes a huge size_t, so the one
    // comparison below rejects it too, and the dialog stays open.
    const size_t index = static_cast<size_t>(kSymbolsPerPage * currentPage() + service_.getIntData(kBlkmanLastBlock));
    if (index >= symbols_.size())
        return;
    const CString& file = symbols_[index];
    chosenLabel_ = symbolLabel(file);
    chosenPath_ = categoryFolder_ + L"\\" + file;
    chosenMode_ = symbolScalingMode(file);
    service_.saveDwgData();
    EndDialog(IDOK);
}
