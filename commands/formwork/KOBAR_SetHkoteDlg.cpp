/*
 * Edits the default settings of height marks. On opening, the controls are filled from the
 * settings held by the service. After that the handlers write a value back as soon as its control
 * changes, so the service and not the dialog holds the current state. The layer's colour is kept
 * as well, because the colour displays and the colour dialog need it; choosing another layer
 * therefore refreshes both colours. OK saves the settings and closes the dialog.
 */
#include "KOBAR_SetHkoteDlg.h"

#include "ColorChoice.h"
#include "DialogFields.h"
#include "FormworkDialogIds.h"
#include "HeightMarkSettings.h"
#include "KOBAR_HkTypesDlg.h"
#include "SymbolTableNames.h"

#include "CommandTexts.h"

#include "KOBAR_ArxService.h"

#include "ed/acedColor.h"
#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

#include <iterator>

namespace {

constexpr int kSettingsTexts = 40;
constexpr UINT kTranslatedControls[] = {kFirstGroup,     kSecondGroup,    kThirdGroup,     kFourthGroup,
                                        kLayerGroup,     kTextHeightGroup, kStyleGroup,    kTextColorGroup,
                                        kUnitGroup,      kArrowHeightLabel, kFillCheck,     kPositiveSignCheck,
                                        kZeroSignCheck,  kShowUnitCheck,  kSuppressZeroCheck, kTextHeightLabel,
                                        kDecimalsLabel,  IDOK,            IDCANCEL};
constexpr int kInvalidArrowHeight = 1;
constexpr int kInvalidTextHeight = 2;
constexpr int kStoredHeightDecimals = 2;
// The decimals list runs from 0 up to and including this value, which makes nine entries.
constexpr int kMostDecimals = 8;

// The check boxes of the label's properties and the settings they stand for.
struct PropertyCheck {
    UINT control;
    const wchar_t* key;
};
// OnInitDialog and OnProperty both walk this table. A further check box needs an entry here and an
// id inside the range kFillCheck to kSuppressZeroCheck of the message map.
constexpr PropertyCheck kPropertyChecks[] = {{kFillCheck, kHkoteFillMode},
                                             {kPositiveSignCheck, kHkotePositivePrefix},
                                             {kZeroSignCheck, kHkoteZeroPrefix},
                                             {kShowUnitCheck, kHkoteDrawUnit},
                                             {kSuppressZeroCheck, kHkoteDimZin}};

// The unit buttons and the units they stand for.
constexpr UINT kUnitRadios[] = {kMillimetreRadio, kCentimetreRadio, kMetreRadio};
// Paired with kUnitRadios by index, so both arrays must keep the same order and length.
constexpr int kUnits[] = {1, 10, 1000};

// Metres are the fallback: 1 gives the millimetre button, 10 the centimetre button, and 1000 as
// well as an unexpected value such as 100 the metre button.
UINT unitRadio(int unit)
{
    return unit == 1 ? kMillimetreRadio : unit == 10 ? kCentimetreRadio : kMetreRadio;
}

// "0", "0.0", ... "0.00000000": the decimals as the level shows them.
CString decimalsPattern(int decimals)
{
    CString pattern = L"0";
    if (decimals > 0)
        pattern += L".";
    for (int i = 0; i < decimals; ++i)
        pattern += L"0";
    return pattern;
}

} // namespace

BEGIN_MESSAGE_MAP(KOBAR_SetHkoteDlg, CAcUiDialog)
ON_BN_CLICKED(kTypeButton, OnType)
ON_CBN_SELCHANGE(kLayerList, OnLayer)
ON_CBN_SELCHANGE(kStyleList, OnStyle)
ON_CBN_SELCHANGE(kDecimalsList, OnDecimals)
ON_EN_KILLFOCUS(kArrowHeightEdit, OnArrowHeight)
ON_EN_KILLFOCUS(kTextHeightEdit, OnTextHeight)
ON_BN_CLICKED(kArrowColorButton, OnArrowColor)
ON_BN_CLICKED(kTextColorButton, OnTextColor)
ON_CONTROL_RANGE(BN_CLICKED, kFillCheck, kSuppressZeroCheck, OnProperty)
ON_CONTROL_RANGE(BN_CLICKED, kMillimetreRadio, kMetreRadio, OnUnit)
END_MESSAGE_MAP()

KOBAR_SetHkoteDlg::KOBAR_SetHkoteDlg(KOBAR_ArxService& service, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service)
{
}

void KOBAR_SetHkoteDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kTypeButton, type_);
    DDX_Control(dx, kLayerList, layers_);
    DDX_Control(dx, kStyleList, styles_);
    DDX_Control(dx, kDecimalsList, decimals_);
    DDX_Control(dx, kArrowHeightEdit, arrowHeight_);
    DDX_Control(dx, kTextHeightEdit, textHeight_);
    DDX_Control(dx, kArrowSwatch, arrowSwatch_);
    DDX_Control(dx, kTextSwatch, textSwatch_);
    DDX_Control(dx, kArrowColorName, arrowColorName_);
    DDX_Control(dx, kTextColorName, textColorName_);
    DDX_Control(dx, kFormworkLogoControl, logo_);
}

BOOL KOBAR_SetHkoteDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the member controls to their windows. They
    // cannot be used before it.
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kFormworkLogoBitmap));
    setDialogTexts(*this, service_, kSettingsTexts, kTranslatedControls);
    fillNameList(layers_, drawingLayerNames(), service_.getStrData(kHkoteLayer));
    fillNameList(styles_, drawingTextStyleNames(), service_.getStrData(kHkoteStyle));
    // Selecting an entry from code sends no selection message, so the handler is called directly.
    // It fetches the layer's colour, which showColors needs, and writes the selected name back
    // into the setting.
    OnLayer();
    CheckRadioButton(static_cast<int>(kMillimetreRadio), static_cast<int>(kMetreRadio),
                     static_cast<int>(unitRadio(service_.getIntData(kHkoteUnit))));
    // The entries are added in rising order so that an entry's index equals its number of
    // decimals. The stored setting is used as the index here, and OnDecimals stores the index
    // unchanged.
    for (int decimals = 0; decimals <= kMostDecimals; ++decimals)
        decimals_.AddString(decimalsPattern(decimals));
    decimals_.SetCurSel(service_.getIntData(kHkoteDimDec));
    for (const PropertyCheck& check : kPropertyChecks)
        CheckDlgButton(static_cast<int>(check.control), service_.getIntData(check.key) > 0 ? BST_CHECKED : BST_UNCHECKED);
    showSetting(arrowHeight_, kHkoteArrowHeight);
    showSetting(textHeight_, kHkoteTextHeight);
    showTypePicture();
    return TRUE;
}

// Reads the type from the settings each time, so it can be called after the type dialog without
// passing the choice along. A bitmap id of 0 means no picture, and the button's bitmap is then
// removed.
void KOBAR_SetHkoteDlg::showTypePicture()
{
    const UINT bitmap = heightMarkTypeBitmap(service_.getIntData(kHkoteType));
    type_.SetBitmap(bitmap == 0 ? nullptr : findBitmapResource(bitmap));
}

void KOBAR_SetHkoteDlg::showColors()
{
    showColorChoice(service_, arrowSwatch_, arrowColorName_, service_.getIntData(kHkoteArrowColor), layerColor_);
    showColorChoice(service_, textSwatch_, textColorName_, service_.getIntData(kHkoteTextColor), layerColor_);
}

void KOBAR_SetHkoteDlg::showSetting(CEdit& edit, const wchar_t* key)
{
    showHeight(edit, service_.getDblData(key));
}

void KOBAR_SetHkoteDlg::OnType()
{
    const INT_PTR chosen = KOBAR_HkTypesDlg(service_, this).DoModal();
    // The button's check state is cleared whether the type dialog ended with OK or Cancel.
    type_.SetCheck(BST_UNCHECKED);
    if (chosen == IDOK)
        showTypePicture();
}

void KOBAR_SetHkoteDlg::OnLayer()
{
    const CString layer = selectedName(layers_);
    service_.setData(kHkoteLayer, layer);
    // Kept in a member because chooseColor needs it later, when the layer list is not read again.
    layerColor_ = service_.getLayerColor(layer);
    showColors();
}

void KOBAR_SetHkoteDlg::OnStyle()
{
    service_.setData(kHkoteStyle, selectedName(styles_));
}

void KOBAR_SetHkoteDlg::OnDecimals()
{
    service_.setData(kHkoteDimDec, decimals_.GetCurSel());
}

void KOBAR_SetHkoteDlg::OnProperty(UINT id)
{
    // The id is looked up in the table to find its setting. The state is stored as 1 or 0, which
    // OnInitDialog reads back as greater than 0 or not.
    for (const PropertyCheck& check : kPropertyChecks)
        if (check.control == id)
            service_.setData(check.key, IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED ? 1 : 0);
}

void KOBAR_SetHkoteDlg::OnUnit(UINT id)
{
    for (size_t i = 0; i < std::size(kUnitRadios); ++i)
        if (kUnitRadios[i] == id)
            service_.setData(kHkoteUnit, kUnits[i]);
}

void KOBAR_SetHkoteDlg::takeHeight(CEdit& edit, const wchar_t* key, int invalidMessage)
{
    // An empty result means the input was not accepted; the setting then keeps its former value.
    const std::optional<double> value = typedHeight(service_, edit, invalidMessage, this);
    if (!value)
        return;
    service_.setData(key, *value, kStoredHeightDecimals);
    // The value is read back from the settings, so the edit shows what was stored and not what was
    // typed.
    showSetting(edit, key);
}

void KOBAR_SetHkoteDlg::OnArrowHeight()
{
    takeHeight(arrowHeight_, kHkoteArrowHeight, kInvalidArrowHeight);
}

void KOBAR_SetHkoteDlg::OnTextHeight()
{
    takeHeight(textHeight_, kHkoteTextHeight, kInvalidTextHeight);
}

void KOBAR_SetHkoteDlg::chooseColor(const wchar_t* key)
{
    int color = service_.getIntData(key);
    // The colour dialog changes the variable in place and returns false on Cancel, so only a
    // confirmed choice reaches the setting. The second argument also offers ByLayer and ByBlock.
    if (acedSetColorDialog(color, true, layerColor_))
        service_.setData(key, color);
    showColors();
}

void KOBAR_SetHkoteDlg::OnArrowColor()
{
    chooseColor(kHkoteArrowColor);
}

void KOBAR_SetHkoteDlg::OnTextColor()
{
    chooseColor(kHkoteTextColor);
}

void KOBAR_SetHkoteDlg::OnOK()
{
    service_.saveDwgData();
    EndDialog(IDOK);
}
