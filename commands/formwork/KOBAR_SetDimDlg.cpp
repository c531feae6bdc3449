/*
 * Edits the settings of a dimension style, held in data_. OnInitDialog() loads the controls from
 * data_; after that the handlers store changed values there and refresh the controls that depend
 * on them. Most handlers serve a whole range of controls and find the field by subtracting the
 * first id of the range, so ids and table rows must stay in step. Unit, precision and zero form
 * depend on each other: a new unit resets the other two, and a new precision limits the zero form.
 */
#include "KOBAR_SetDimDlg.h"

#include "ColorChoice.h"
#include "DialogFields.h"
#include "FormworkDialogTemplates.h"
#include "FormworkTexts.h"
#include "KOBAR_DimStyleData.h"
#include "SymbolTableNames.h"

#include "KOBAR_ArxService.h"

#include "ed/acedColor.h"
#include "mfc/CDataExchange.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace {

constexpr int kSettingsTexts = 38;
// Texts 1 to 4 are the size labels and 5 to 8 the type names, one of each per arrow type: type 2
// takes label 3 and name 7.
constexpr int kFirstArrowLabelText = 1;
constexpr int kFirstArrowTypeText = 5;
constexpr int kArrowTypes = 4;

constexpr UINT kDimLayerList = 280;
constexpr UINT kDimTextStyleList = 281;
constexpr UINT kZeroFormList = 282;
constexpr UINT kPrecisionList = 283;
constexpr UINT kArrowTypeList = 284;
constexpr UINT kFirstColorButton = 250;
constexpr UINT kLastColorButton = 253;
constexpr UINT kFirstSwatch = 201;
constexpr UINT kFirstColorName = 290;
constexpr UINT kFirstNumberEdit = 240;
constexpr UINT kLastNumberEdit = 245;
constexpr UINT kExtensionLengthEdit = 241;
constexpr UINT kArrowSizeEdit = 243;
constexpr UINT kLineExtensionEdit = 244;
constexpr UINT kHostExtensionCheck = 300;
constexpr UINT kSuperscriptCheck = 303;
constexpr UINT kRoundingCheck = 304;
constexpr UINT kArrowSizeLabel = 221;
constexpr UINT kFirstUnitRadio = 260;
constexpr UINT kLastUnitRadio = 263;

// Caption, then the group boxes 205 to 219, the check boxes 300 to 302, label 220, the check boxes
// 303 and 304, the labels 222 and 223, OK and Cancel.
constexpr UINT kTranslatedControls[] = {205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217,
                                        218, 219, 300, 301, 302, 220, 303, 304, 222, 223, IDOK, IDCANCEL};

// Arrow types are stored as their index in the arrow list, so these two values depend on the order
// of the type names.
constexpr int kArrowClosed = 2;
constexpr int kArrowNone = 3;

constexpr int kUnitCentimetreMetre = 0;
constexpr int kUnitMillimetre = 1;
constexpr int kUnitCentimetre = 10;
constexpr int kUnitMetre = 1000;
// The index of the mm entry in kPrecisions, and the precision that OnUnit() sets for every unit.
constexpr int kPrecisionMillimetre = 3;

// The index is what dimDec stores. It also counts the decimal places of a metre: 0 is whole
// metres, 3 is millimetres, 5 is hundredths of a millimetre.
const wchar_t* const kPrecisions[] = {L"m", L"dm", L"cm", L"mm", L"mm/10", L"mm/100"};

// The colour buttons 250 to 253, with the swatches 201 to 204 and the name lists 290 to 293 in
// the same order: text, extension lines, dimension line, arrows.
constexpr int32_t KOBAR_DimStyleData::*kColorFields[] = {&KOBAR_DimStyleData::dimClrt, &KOBAR_DimStyleData::dimClre,
                                                         &KOBAR_DimStyleData::dimClrd, &KOBAR_DimStyleData::dimClra};
// The swatch and name list of each colour button.
constexpr int kColorDisplay[] = {0, 2, 1, 3};

// The numeric edits 240 to 245: their field, range and the message of a value outside it.
struct NumberField {
    // A pointer to a member lets OnLeaveNumber() and OnInitDialog() treat all six edits alike,
    // whichever field is behind them.
    double KOBAR_DimStyleData::*field;
    double least;
    double greatest;
    int invalidMessage;
};
// The row is the edit's id less 240: edit 243 takes row 3, which is dimAsz with the range 0.1 to
// 20.0 and message 11.
constexpr NumberField kNumberFields[] = {{&KOBAR_DimStyleData::dimExo, 0.0, 1000.0, 8},
                                         {&KOBAR_DimStyleData::dimLeex, 0.0, 1000.0, 9},
                                         {&KOBAR_DimStyleData::dimTxt, 0.1, 100.0, 10},
                                         {&KOBAR_DimStyleData::dimAsz, 0.1, 20.0, 11},
                                         {&KOBAR_DimStyleData::dimDle, 0.0, 20.0, 12},
                                         {&KOBAR_DimStyleData::dimExe, 0.0, 20.0, 13}};

// The check boxes 300 to 304.
constexpr int32_t KOBAR_DimStyleData::*kCheckFields[] = {&KOBAR_DimStyleData::dimHmod, &KOBAR_DimStyleData::dimUmod,
                                                         &KOBAR_DimStyleData::dimZbm, &KOBAR_DimStyleData::dimSup,
                                                         &KOBAR_DimStyleData::dimRnd};

// The unit buttons 260 to 263: the unit, the zero form it starts with, and whether millimetre
// digits may be raised and rounded.
struct UnitChoice {
    int unit;
    // An index into the forms of the unit: 2 means 0.00 for the metre and 0/0.00 for centimetre
    // with metre.
    int zeroForm;
    bool millimetreDigits;
};
// The rows follow the buttons 260 to 263, not the values of the units, so button 262 takes row 2,
// the metre.
constexpr UnitChoice kUnits[] = {{kUnitMillimetre, 0, false},
                                 {kUnitCentimetre, 0, true},
                                 {kUnitMetre, 2, true},
                                 {kUnitCentimetreMetre, 2, true}};

// The zero forms of a unit, the form without decimals first, then one for each further decimal
// place; a form is offered from the precision on that shows its place.
struct ZeroForms {
    int unit;
    // The precision at which the form with one decimal place is first offered. It must agree with
    // shownPlaces(), which has to return 1 for the unit at this precision.
    int firstPlacePrecision;
    std::span<const wchar_t* const> forms;
};
// The position in these lists is what dimZin stores, so inserting or reordering a form changes the
// meaning of stored values.
constexpr const wchar_t* kMillimetreZeroForms[] = {L"0", L"0.0", L"0.00"};
constexpr const wchar_t* kCentimetreZeroForms[] = {L"0", L"0.0", L"0.00", L"0.000"};
constexpr const wchar_t* kMetreZeroForms[] = {L"0", L"0.0", L"0.00", L"0.000", L"0.0000", L"0.00000"};
constexpr const wchar_t* kCentimetreMetreZeroForms[] = {L"0/0",       L"0/0.0",       L"0/0.00",
                                                        L"0.0/0.000", L"0.00/0.0000", L"0.000/0.00000"};
// Constant, as every global of a module: nothing may take memory while its library is mapped.
constexpr ZeroForms kZeroForms[] = {
    {kUnitMillimetre, 4, kMillimetreZeroForms},
    {kUnitCentimetre, 3, kCentimetreZeroForms},
    {kUnitMetre, 1, kMetreZeroForms},
    {kUnitCentimetreMetre, 1, kCentimetreMetreZeroForms},
};

// The decimal places the precision shows in the unit; negative for a step coarser than the unit.
int shownPlaces(int unit, int precision)
{
    // Precision 4, a tenth of a millimetre, gives one place. Precision 2 gives -1, which
    // OnPrecision() raises to 0.
    if (unit == kUnitMillimetre)
        return precision - kPrecisionMillimetre;
    if (unit == kUnitCentimetre)
        return precision - 2;
    // Metre and centimetre with metre both end here. Their forms count decimals of a metre, so the
    // precision is already the number of places.
    return precision;
}

} // namespace

// The range entries pass the control's id to one handler, so the ids of a range must be contiguous
// and its table must have a row for each. Numbers are read when an edit loses the focus, which
// spares the user messages about half-typed values.
BEGIN_MESSAGE_MAP(KOBAR_SetDimDlg, CAcUiDialog)
ON_CBN_SELCHANGE(kDimLayerList, OnLayer)
ON_CBN_SELCHANGE(kDimTextStyleList, OnTextStyle)
ON_CBN_SELCHANGE(kZeroFormList, OnZeroForm)
ON_CBN_SELCHANGE(kPrecisionList, OnPrecision)
ON_CBN_SELCHANGE(kArrowTypeList, OnArrowType)
ON_CONTROL_RANGE(BN_CLICKED, kFirstColorButton, kLastColorButton, OnColor)
ON_CONTROL_RANGE(EN_KILLFOCUS, kFirstNumberEdit, kLastNumberEdit, OnLeaveNumber)
ON_CONTROL_RANGE(BN_CLICKED, kHostExtensionCheck, kRoundingCheck, OnCheck)
ON_CONTROL_RANGE(BN_CLICKED, kFirstUnitRadio, kLastUnitRadio, OnUnit)
END_MESSAGE_MAP()

KOBAR_SetDimDlg::KOBAR_SetDimDlg(KOBAR_ArxService& service, KOBAR_DimStyleData& data, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), data_(data)
{
}

DialogTemplate KOBAR_SetDimDlg::resourceTemplate()
{
    // Layers and text styles are read back by name, so these lists may sort themselves.
    constexpr DWORD kNameList = CBS_DROPDOWNLIST | CBS_SORT;
    DialogTemplate dialog{IDD,
                          L"Kobar Bemassungsstil bearbeiten",
                          {{205, ControlKind::GroupBox, L"Layer"},
                           {kDimLayerList, ControlKind::ComboBox, L"", kNameList},
                           {206, ControlKind::GroupBox, L"Textstil"},
                           {kDimTextStyleList, ControlKind::ComboBox, L"", kNameList}}};
    const wchar_t* const colorGroups[] = {L"Farbe Maßtext", L"Farbe Hilfslinien", L"Farbe Maßlinie", L"Farbe Maßpfeile"};
    // Each id is 207 plus kColorDisplay[i]. The buttons run text, extension lines, dimension line,
    // arrows, while the boxes, swatches and name lists have the dimension line second.
    const UINT colorGroupIds[] = {207, 209, 208, 210};
    for (int i = 0; i < 4; ++i) {
        const UINT display = static_cast<UINT>(kColorDisplay[i]);
        dialog.controls.insert(dialog.controls.end(),
                               {{colorGroupIds[i], ControlKind::GroupBox, colorGroups[i]},
                                {kFirstColorButton + static_cast<UINT>(i), ControlKind::PushButton, L"", BS_BITMAP,
                                 kColorButtonBitmap},
                                {kFirstSwatch + display, ControlKind::Static, L""},
                                {kFirstColorName + display, ControlKind::ListBox, L""}});
    }
    // The lists for zero form, precision and arrow type carry no CBS_SORT, because their selected
    // index is itself the stored value; sorting them would assign values to the wrong entries.
    // WS_GROUP on 260 starts the group in which the automatic radio buttons clear one another.
    dialog.controls.insert(
        dialog.controls.end(),
        {{211, ControlKind::GroupBox, L"Von Ursprung"},
         {240, ControlKind::Edit, L"", ES_AUTOHSCROLL},
         {212, ControlKind::GroupBox, L"Länge Hilfslinien"},
         {241, ControlKind::Edit, L"", ES_AUTOHSCROLL},
         {kHostExtensionCheck, ControlKind::CheckBox, L"Host-Standard", BS_AUTOCHECKBOX},
         {213, ControlKind::GroupBox, L"Höhe Masztext"},
         {242, ControlKind::Edit, L"", ES_AUTOHSCROLL},
         {214, ControlKind::GroupBox, L"Einheiten"},
         {260, ControlKind::RadioButton, L"[mm]", BS_AUTORADIOBUTTON | WS_GROUP},
         {261, ControlKind::RadioButton, L"[cm]", BS_AUTORADIOBUTTON},
         {262, ControlKind::RadioButton, L"[m]", BS_AUTORADIOBUTTON},
         {263, ControlKind::RadioButton, L"[cm/m]", BS_AUTORADIOBUTTON},
         {301, ControlKind::CheckBox, L"Einheit schreiben", BS_AUTOCHECKBOX},
         {215, ControlKind::GroupBox, L"Null in Nachkomma"},
         {kZeroFormList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
         {302, ControlKind::CheckBox, L"max. eine Null", BS_AUTOCHECKBOX},
         {216, ControlKind::GroupBox, L"Genauigkeit"},
         {kPrecisionList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
         {217, ControlKind::GroupBox, L"Maßpfeil"},
         {220, ControlKind::Static, L"Pfeiltyp:"},
         {kArrowTypeList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
         {kArrowSizeLabel, ControlKind::Static, L"Größe:"},
         {kArrowSizeEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
         {218, ControlKind::GroupBox, L"Darstellung mm"},
         {kSuperscriptCheck, ControlKind::CheckBox, L"hochstellen", BS_AUTOCHECKBOX},
         {kRoundingCheck, ControlKind::CheckBox, L"auf 5mm runden", BS_AUTOCHECKBOX},
         {219, ControlKind::GroupBox, L"Überstand"},
         {222, ControlKind::Static, L"Maßlinie:"},
         {kLineExtensionEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
         {223, ControlKind::Static, L"Hilfslinie:"},
         {245, ControlKind::Edit, L"", ES_AUTOHSCROLL},
         kFormworkLogo,
         kFormworkOk,
         kFormworkCancel});
    return dialog;
}

void KOBAR_SetDimDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kDimLayerList, layers_);
    DDX_Control(dx, kDimTextStyleList, textStyles_);
    DDX_Control(dx, kZeroFormList, zeroForms_);
    DDX_Control(dx, kPrecisionList, precisions_);
    DDX_Control(dx, kArrowTypeList, arrowTypes_);
    for (int i = 0; i < 4; ++i) {
        // Swatches and name lists are stored in the order of their ids, so they are indexed with a
        // value from kColorDisplay, not with the number of the colour button.
        DDX_Control(dx, static_cast<int>(kFirstSwatch) + i, swatches_[i]);
        DDX_Control(dx, static_cast<int>(kFirstColorName) + i, colorNames_[i]);
    }
    for (int i = 0; i < 6; ++i)
        DDX_Control(dx, static_cast<int>(kFirstNumberEdit) + i, numbers_[i]);
    DDX_Control(dx, kFormworkLogoControl, logo_);
}

BOOL KOBAR_SetDimDlg::OnInitDialog()
{
    // The base call runs DoDataExchange(), which attaches the control members to their windows.
    // None of them can be used before it.
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kFormworkLogoBitmap));
    setDialogTexts(*this, service_, kSettingsTexts, kTranslatedControls);

    fillNameList(layers_, drawingLayerNames(), service_.getLayerName(data_.layerId));
    fillNameList(textStyles_, drawingTextStyleNames(), service_.getStyleName(data_.textStyleId));
    // Taken from the layer the list really shows, and needed before showColors(), which passes it
    // on with each colour.
    layerColor_ = service_.getLayerColor(selectedName(layers_));
    showColors();

    // Works from the unit and precision in data_, not from the controls, so it can run before
    // those are set.
    fillZeroForms();
    for (const wchar_t* precision : kPrecisions)
        precisions_.AddString(precision);
    precisions_.SetCurSel(data_.dimDec);

    for (int type = 0; type < kArrowTypes; ++type)
        arrowTypes_.AddString(service_.getDialogText(kSettingsTexts, kFirstArrowTypeText + type));
    arrowTypes_.SetCurSel(data_.dimAtype);
    updateArrowControls();

    // CheckDlgButton() does not clear the other buttons of the group, so all are cleared first. A
    // stored unit that is not in kUnits then leaves none checked.
    for (UINT radio = kFirstUnitRadio; radio <= kLastUnitRadio; ++radio)
        CheckDlgButton(static_cast<int>(radio), BST_UNCHECKED);
    for (UINT i = 0; i < std::size(kUnits); ++i)
        if (kUnits[i].unit == data_.dimCunit)
            CheckDlgButton(static_cast<int>(kFirstUnitRadio + i), BST_CHECKED);

    // A nonzero value of any kind shows as checked; OnCheck() writes back only 1 or 0.
    for (UINT i = 0; i < std::size(kCheckFields); ++i)
        CheckDlgButton(static_cast<int>(kHostExtensionCheck + i), data_.*kCheckFields[i] != 0 ? BST_CHECKED : BST_UNCHECKED);
    // The length can be typed only while the host's standard is off; OnCheck() keeps to the same
    // rule.
    enable(kExtensionLengthEdit, data_.dimHmod == 0);

    for (size_t i = 0; i < std::size(kNumberFields); ++i)
        showHeight(numbers_[i], data_.*kNumberFields[i].field);
    return TRUE;
}

void KOBAR_SetDimDlg::enable(UINT control, bool enabled)
{
    if (CWnd* window = GetDlgItem(static_cast<int>(control)))
        window->EnableWindow(enabled ? TRUE : FALSE);
}

void KOBAR_SetDimDlg::showColors()
{
    for (size_t i = 0; i < std::size(kColorFields); ++i) {
        // For i = 1 the field is dimClre and the display index 2, so button 251 belongs with
        // swatch 203 and name list 292.
        const int display = kColorDisplay[i];
        showColorChoice(service_, swatches_[display], colorNames_[display], data_.*kColorFields[i], layerColor_);
    }
}

void KOBAR_SetDimDlg::fillZeroForms()
{
    zeroForms_.ResetContent();
    for (const ZeroForms& zero : kZeroForms) {
        if (zero.unit != data_.dimCunit)
            continue;
        // One more form is offered for each precision step. The metre at precision 3 gives 3 - 1 +
        // 2 = 4 forms, up to 0.000; the millimetre at precision 3 gives 1, only the plain 0. The
        // lower limit keeps that form for coarser steps, where the sum falls to 0 or below.
        const int offered = std::clamp(data_.dimDec - zero.firstPlacePrecision + 2, 1, static_cast<int>(zero.forms.size()));
        for (int i = 0; i < offered; ++i)
            zeroForms_.AddString(zero.forms[static_cast<size_t>(i)]);
    }
    // An index beyond the offered forms would leave the list without a selection, so handlers that
    // change unit or precision put dimZin in range before they call this.
    zeroForms_.SetCurSel(data_.dimZin);
}

void KOBAR_SetDimDlg::updateArrowControls()
{
    // Keeps the text number within the four labels: no selection, -1, counts as type 0 here. The
    // stored type itself is not changed.
    const int type = std::clamp(data_.dimAtype, 0, kArrowTypes - 1);
    SetDlgItemText(static_cast<int>(kArrowSizeLabel), service_.getDialogText(kSettingsTexts, kFirstArrowLabelText + type) + L":");
    // The type without an arrow has no size to enter, and the closed type takes no extension of
    // the dimension line.
    enable(kArrowSizeEdit, type != kArrowNone);
    enable(kLineExtensionEdit, type != kArrowClosed);
}

void KOBAR_SetDimDlg::OnLayer()
{
    const CString layer = selectedName(layers_);
    data_.layerId = service_.getLayerId(layer);
    layerColor_ = service_.getLayerColor(layer);
    // All four colours are shown again, since each is displayed together with the colour of the
    // layer.
    showColors();
}

void KOBAR_SetDimDlg::OnTextStyle()
{
    data_.textStyleId = service_.getStyleId(selectedName(textStyles_));
}

void KOBAR_SetDimDlg::OnColor(UINT id)
{
    int32_t KOBAR_DimStyleData::*field = kColorFields[id - kFirstColorButton];
    // The colour dialog works on a copy, so Cancel leaves the field as it was. The argument true
    // lets the user choose ByLayer and ByBlock as well.
    int color = data_.*field;
    if (acedSetColorDialog(color, true, layerColor_))
        data_.*field = color;
    showColors();
}

void KOBAR_SetDimDlg::OnLeaveNumber(UINT id)
{
    const size_t index = id - kFirstNumberEdit;
    const NumberField& number = kNumberFields[index];
    const std::optional<double> value =
        typedNumber(service_, numbers_[index], number.least, number.greatest, number.invalidMessage, this);
    // Without an accepted value the field keeps its last one.
    if (!value)
        return;
    data_.*number.field = *value;
    // Writes the number back from the parsed value, so the edit shows it in the same form as when
    // the dialog opened.
    showHeight(numbers_[index], *value);
}

void KOBAR_SetDimDlg::OnCheck(UINT id)
{
    // An automatic check box has already switched when its click arrives, so this reads the new
    // state.
    const bool checked = IsDlgButtonChecked(static_cast<int>(id)) == BST_CHECKED;
    data_.*kCheckFields[id - kHostExtensionCheck] = checked ? 1 : 0;
    if (id == kHostExtensionCheck)
        enable(kExtensionLengthEdit, !checked);
}

void KOBAR_SetDimDlg::OnUnit(UINT id)
{
    const UnitChoice& choice = kUnits[id - kFirstUnitRadio];
    // Selecting from code sends no CBN_SELCHANGE, so OnPrecision() does not run and dimDec has to
    // be set here too.
    precisions_.SetCurSel(kPrecisionMillimetre);
    data_.dimCunit = choice.unit;
    data_.dimDec = kPrecisionMillimetre;
    // Has to be set before fillZeroForms(), which selects it. At millimetre precision the metre
    // offers four forms, so its starting index 2 is among them.
    data_.dimZin = choice.zeroForm;
    enable(kSuperscriptCheck, choice.millimetreDigits);
    enable(kRoundingCheck, choice.millimetreDigits);
    fillZeroForms();
}

void KOBAR_SetDimDlg::OnZeroForm()
{
    data_.dimZin = zeroForms_.GetCurSel();
}

void KOBAR_SetDimDlg::OnPrecision()
{
    data_.dimDec = precisions_.GetCurSel();
    // The number of shown places is also the highest index fillZeroForms() will offer. With the
    // metre, going from mm to cm lowers form 3 to 2; a finer precision leaves the form as it is.
    data_.dimZin = std::min(data_.dimZin, shownPlaces(data_.dimCunit, data_.dimDec));
    // The list still holds the forms of the previous precision here. If none was selected, the
    // choice starts again with the form without decimals.
    if (zeroForms_.GetCurSel() < 0)
        data_.dimZin = 0;
    // A coarser step than the unit shows no decimals: the form without them.
    data_.dimZin = std::max(data_.dimZin, 0);
    fillZeroForms();
}

void KOBAR_SetDimDlg::OnArrowType()
{
    // The index is the type, as the names were added in the order of the types. It must be stored
    // first, because updateArrowControls() reads it from data_.
    data_.dimAtype = arrowTypes_.GetCurSel();
    updateArrowControls();
}
