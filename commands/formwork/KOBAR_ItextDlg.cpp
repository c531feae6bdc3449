/*
 * Edits the inscription settings directly in the service: each handler writes its value as soon as
 * the control reports a change, and only the text waits for OK, which also saves the drawing data.
 * Text height, line factor and line height depend on each other: with a factor the line height is
 * calculated and its field locked, without one it is typed. layerColor_ keeps the colour of the
 * chosen layer for the swatch and the colour dialog.
 */
#include "KOBAR_ItextDlg.h"

#include "ColorChoice.h"
#include "DialogFields.h"
#include "FormworkDialogIds.h"
#include "FormworkModuleState.h"
#include "InscriptionSettings.h"
#include "SpecialCharacters.h"
#include "SymbolTableNames.h"

#include "CommandTexts.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "ed/acedColor.h"
#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

#include <cwchar>
#include <iterator>

namespace {

constexpr int kInscriptionTexts = 41;
constexpr UINT kTranslatedControls[] = {205, 206, 207, 208, 209, 210, 211, 212, 260, 261, 262, 263, 264,
                                        265, 266, 267, 268, 269, 270, 271, 213, 214, 215, 216, IDOK, IDCANCEL};
// The alignment codes of the buttons kFirstAlignRadio onwards.
constexpr const wchar_t* kAlignCodes[] = {L"TL", L"TC", L"TR", L"ML", L"MC", L"MR",
                                          L"L",  L"C",  L"R",  L"BL", L"BC", L"BR"};
// Button and code are matched by position, so a button added without its code must not compile.
static_assert(std::size(kAlignCodes) == kLastAlignRadio - kFirstAlignRadio + 1);
constexpr const wchar_t* kNoFactor = L"Keiner";
// Eleven steps of a tenth: 1.0 to 2.0.
constexpr int kFactorEntries = 11;
constexpr int kInvalidLineHeight = 1;
constexpr int kInvalidTextHeight = 2;
constexpr double kLeastLineHeight = 0.1;
constexpr double kGreatestLineHeight = 2000.0;

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_ItextDlg, CAcUiDialog)
ON_CONTROL_RANGE(BN_CLICKED, kFirstAlignRadio, kLastAlignRadio, OnAlign)
ON_CBN_SELCHANGE(kLineFactorList, OnLineFactor)
ON_CBN_SELCHANGE(kItextStyleList, OnStyle)
ON_CBN_SELCHANGE(kItextLayerList, OnLayer)
ON_EN_KILLFOCUS(kLineHeightEdit, OnLineHeight)
ON_EN_KILLFOCUS(kItextHeightEdit, OnTextHeight)
ON_BN_CLICKED(kItextColorButton, OnColor)
ON_CONTROL_RANGE(BN_CLICKED, kFirstSpecialCharacterButton, kLastSpecialCharacterButton, OnSpecialCharacter)
END_MESSAGE_MAP()

KOBAR_ItextDlg::KOBAR_ItextDlg(KOBAR_ArxService& service, CWnd* parent) : CAcUiDialog(IDD, parent), service_(service)
{
}

void KOBAR_ItextDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kItextTextEdit, text_);
    DDX_Control(dx, kItextHeightEdit, textHeight_);
    DDX_Control(dx, kLineHeightEdit, lineHeight_);
    DDX_Control(dx, kLineFactorList, lineFactor_);
    DDX_Control(dx, kItextStyleList, styles_);
    DDX_Control(dx, kItextLayerList, layers_);
    DDX_Control(dx, kItextSwatch, swatch_);
    DDX_Control(dx, kItextColorName, colorName_);
    DDX_Control(dx, kFormworkLogoControl, logo_);
}

BOOL KOBAR_ItextDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kFormworkLogoBitmap));
    setDialogTexts(*this, service_, kInscriptionTexts, kTranslatedControls);
    const CString align = service_.getStrData(kItextAlign);
    // The stored code is compared with every button's code; an unknown one leaves all of them
    // unchecked.
    for (size_t i = 0; i < std::size(kAlignCodes); ++i)
        CheckDlgButton(static_cast<int>(kFirstAlignRadio + i), align == kAlignCodes[i] ? BST_CHECKED : BST_UNCHECKED);
    fillNameList(layers_, drawingLayerNames(), service_.getStrData(kItextLayer));
    fillNameList(styles_, drawingTextStyleNames(), service_.getStrData(kItextStyle));
    // showColor uses layerColor_, so the layer's colour is fetched first.
    layerColor_ = service_.getLayerColor(service_.getStrData(kItextLayer));
    showColor();
    showHeight(textHeight_, service_.getDblData(kItextHeight));
    // This entry must stay at index 0, which OnLineFactor and showLineFactor take to mean no
    // factor.
    lineFactor_.AddString(kNoFactor);
    // Counting whole tenths avoids the rounding error that adding 0.1 would build up: 15 gives
    // exactly 1.5.
    for (int tenths = 10; tenths < 10 + kFactorEntries; ++tenths)
        lineFactor_.AddString(doubleToString(tenths / 10.0, 1, 0));
    showHeight(lineHeight_, service_.getDblData(kItextLineHeight));
    showLineFactor();
    text_.SetWindowText(service_.getStrData(kItextLastText));
    text_.SetSel(0, -1);
    text_.SetFocus();
    // FALSE tells the framework that the focus has been set here; TRUE would move it to the first
    // control.
    return FALSE;
}

void KOBAR_ItextDlg::OnOK()
{
    CString text;
    text_.GetWindowText(text);
    service_.setData(kItextLastText, text);
    service_.saveDwgData();
    EndDialog(IDOK);
}

void KOBAR_ItextDlg::showColor()
{
    showColorChoice(service_, swatch_, colorName_, service_.getIntData(kItextColor), layerColor_);
}

void KOBAR_ItextDlg::showLineFactor()
{
    // The factor is turned into text by the same call that filled the list, so the exact search
    // can find it. A factor that is not in the list leaves nothing selected.
    const double factor = service_.getDblData(kItextLineFactor);
    if (factor == 0.0)
        lineFactor_.SetCurSel(0);
    else
        lineFactor_.SetCurSel(lineFactor_.FindStringExact(-1, doubleToString(factor, 1, 0)));
    // A calculated line height must not be typed over.
    lineHeight_.EnableWindow(factor == 0.0);
}

void KOBAR_ItextDlg::applyLineFactor()
{
    const double factor = service_.getDblData(kItextLineFactor);
    if (factor == 0.0)
        return;
    // Text height 2.5 with factor 1.5 gives 3.75. The field is then filled from the stored
    // setting, so it shows what the drawing keeps.
    service_.setData(kItextLineHeight, service_.getDblData(kItextHeight) * factor, kItextStoredDecimals);
    showHeight(lineHeight_, service_.getDblData(kItextLineHeight));
}

void KOBAR_ItextDlg::OnAlign(UINT id)
{
    // The fifth button has offset 4 and stores "MC".
    service_.setData(kItextAlign, CString(kAlignCodes[id - kFirstAlignRadio]));
}

void KOBAR_ItextDlg::OnLineFactor()
{
    const int entry = lineFactor_.GetCurSel();
    if (entry < 0)
        return;
    CString factor;
    lineFactor_.GetLBText(entry, factor);
    // Entry 0 holds a word and not a number, so it is stored as 0.0 without parsing.
    service_.setData(kItextLineFactor, entry == 0 ? 0.0 : std::wcstod(factor.GetString(), nullptr),
                     kItextStoredDecimals);
    lineHeight_.EnableWindow(entry == 0);
    // Runs after the factor is stored, because applyLineFactor reads it back from the service.
    // Going back to no factor keeps the last line height as the typed value.
    applyLineFactor();
}

void KOBAR_ItextDlg::OnStyle()
{
    service_.setData(kItextStyle, selectedName(styles_));
}

void KOBAR_ItextDlg::OnLayer()
{
    const CString layer = selectedName(layers_);
    service_.setData(kItextLayer, layer);
    // An inscription colour that follows the layer looks different on the new layer, so the swatch
    // is drawn again.
    layerColor_ = service_.getLayerColor(layer);
    showColor();
}

void KOBAR_ItextDlg::OnLineHeight()
{
    const std::optional<double> value =
        typedNumber(service_, lineHeight_, kLeastLineHeight, kGreatestLineHeight, kInvalidLineHeight, this);
    // Without a valid number the stored line height stays as it was.
    if (!value)
        return;
    service_.setData(kItextLineHeight, *value, kItextStoredDecimals);
    showHeight(lineHeight_, *value);
}

void KOBAR_ItextDlg::OnTextHeight()
{
    const std::optional<double> value = typedHeight(service_, textHeight_, kInvalidTextHeight, this);
    if (!value)
        return;
    service_.setData(kItextHeight, *value, kItextStoredDecimals);
    showHeight(textHeight_, *value);
    // The line height follows the new text height when a factor is set.
    applyLineFactor();
}

void KOBAR_ItextDlg::OnColor()
{
    int color = service_.getIntData(kItextColor);
    // The dialog changes the local colour only; the setting is written after it is accepted.
    if (!acedSetColorDialog(color, true, layerColor_))
        return;
    service_.setData(kItextColor, color);
    showColor();
}

void KOBAR_ItextDlg::OnSpecialCharacter(UINT id)
{
    insertSpecialCharacter(text_, id);
}

bool runItextDlg(KOBAR_ArxService& service)
{
    // Declared before the dialog, so it lives until the dialog has closed and been destroyed.
    FormworkDialogResources resources;
    return KOBAR_ItextDlg(service, nullptr).DoModal() == IDOK;
}
