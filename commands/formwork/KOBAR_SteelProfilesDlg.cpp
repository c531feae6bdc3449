/*
 * Chooses a steel profile and the way it is drawn, with a live preview. The state lives in the
 * beam passed in by the caller: handlers write family, profile, view, layers, colours and length
 * straight into it, and redraw() then has the beam draw its block anew and shows that block in the
 * preview. The profile lists and the data fields are filled from the beam too. Layers, colours and
 * their controls are arrays with one common edge index: visible, hidden, axes.
 */
#include "KOBAR_SteelProfilesDlg.h"

#include "ColorChoice.h"
#include "DialogFields.h"
#include "FormworkDialogTemplates.h"
#include "FormworkModuleState.h"
#include "FormworkTexts.h"
#include "QZTR_Beam.h"
#include "SymbolTableNames.h"

#include "CommandTexts.h"
#include "NumberText.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"
#include "db/AcDbBlockTableRecord.h"
#include "ed/acedColor.h"
#include "mfc/CDataExchange.h"
#include "mfc/Resources.h"

namespace {

constexpr int kSteelProfileTexts = 58;
constexpr int kLengthOutOfRangeMessage = 24;

constexpr UINT kFamilyGroup = 205;
constexpr UINT kViewGroup = 206;
constexpr UINT kVisibleLayerGroup = 207;
constexpr UINT kVisibleColorGroup = 208;
constexpr UINT kHiddenLayerGroup = 209;
constexpr UINT kHiddenColorGroup = 210;
constexpr UINT kAxisLayerGroup = 211;
constexpr UINT kAxisColorGroup = 212;
constexpr UINT kDataGroup = 213;
constexpr UINT kPreviewGroup = 214;
constexpr UINT kLengthLabel = 143;
constexpr UINT kPreviewStatic = 132;
constexpr UINT kFamilyList = 280;
constexpr UINT kProfileList = 290;
// The view number is the offset from this id, so 260 is view 0 and 264 view 4. The five radio
// buttons must therefore keep consecutive ids in the order of the views.
constexpr UINT kSectionRadio = 260;
constexpr UINT kRightViewRadio = 264;
constexpr UINT kAxesCheck = 300;
constexpr UINT kLengthEdit = 240;
// The lists 281, 282 and 283 belong to the edges 0, 1 and 2. Colour names and swatches count up
// from their first id in the same way; only the colour buttons need a table.
constexpr UINT kFirstLayerList = 281;
constexpr UINT kLastLayerList = 283;
constexpr UINT kFirstColorName = 291;
constexpr UINT kFirstSwatch = 201;
constexpr UINT kFirstColorButton = 250;
constexpr UINT kLastColorButton = 252;
// The labels are three ids apart to leave room for value and unit: 215 is the height label, 216
// its value, 217 its unit, and 218 the next label.
constexpr UINT kHeightLabel = 215;
constexpr UINT kWidthLabel = 218;
constexpr UINT kWebLabel = 221;
constexpr UINT kFlangeLabel = 224;
constexpr UINT kAreaLabel = 227;
constexpr UINT kSurfaceLabel = 230;
constexpr UINT kWeightLabel = 233;

// The buttons go visible, axes, hidden from left to right, so their ids are not in edge order.
constexpr UINT kColorButtons[kSteelProfileEdgeCount] = {250, 252, 251};

constexpr UINT kTranslatedControls[] = {
    kFamilyGroup,       kViewGroup,        kVisibleLayerGroup, kVisibleColorGroup, kHiddenLayerGroup,
    kHiddenColorGroup,  kAxisLayerGroup,   kAxisColorGroup,    kDataGroup,         kPreviewGroup,
    kSectionRadio,      kSectionRadio + 1, kSectionRadio + 2,  kSectionRadio + 3,  kRightViewRadio,
    kAxesCheck,         kHeightLabel,      kWidthLabel,        kWebLabel,          kFlangeLabel,
    kAreaLabel,         kSurfaceLabel,     kWeightLabel,       kLengthLabel,       IDOK,
    IDCANCEL};

// Limits of the member length in millimetres, both inclusive; onLengthKillFocus checks them.
constexpr int kShortestMember = 5;
constexpr int kLongestMember = 50000;

// A value static of the profile data, with the decimals it shows.
struct ProfileValue {
    UINT label;
    const wchar_t* labelText;
    const wchar_t* unit;
    int decimals;
};

// showProfileData pairs these rows by index with its own array of values, so a row added or moved
// here has to be added or moved there as well.
constexpr ProfileValue kProfileValues[] = {
    {kHeightLabel, L"Profilhöhe:", L"mm", 0},    {kWidthLabel, L"Profilbreite:", L"mm", 0},
    {kWebLabel, L"Stegstärke:", L"mm", 1},       {kFlangeLabel, L"Flanschdicke:", L"mm", 1},
    {kAreaLabel, L"Querschnitt:", L"cm²", 1},    {kSurfaceLabel, L"Oberfläche:", L"m²/m", 2},
    {kWeightLabel, L"Gewicht:", L"kg/m", 1}};

// The value static follows its label, the unit the value.
constexpr UINT valueOf(UINT label) { return label + 1; }
// For the weight label 233 the value is 234 and the unit 235.
constexpr UINT unitOf(UINT label) { return label + 2; }

} // namespace

// The range entries hand the control's id to the handler, which works out the edge or view from
// it. They rely on the ids of each range being consecutive.
BEGIN_MESSAGE_MAP(KOBAR_SteelProfilesDlg, CAcUiDialog)
ON_CBN_SELCHANGE(kFamilyList, onFamilyChanged)
ON_LBN_SELCHANGE(kProfileList, onProfileChanged)
ON_CONTROL_RANGE(BN_CLICKED, kSectionRadio, kRightViewRadio, onView)
ON_BN_CLICKED(kAxesCheck, onShowAxes)
ON_CONTROL_RANGE(CBN_SELCHANGE, kFirstLayerList, kLastLayerList, onLayerChanged)
ON_CONTROL_RANGE(BN_CLICKED, kFirstColorButton, kLastColorButton, onColor)
ON_EN_KILLFOCUS(kLengthEdit, onLengthKillFocus)
END_MESSAGE_MAP()

DialogTemplate KOBAR_SteelProfilesDlg::resourceTemplate()
{
    // The fixed controls are listed here; those repeated for each edge and each profile value are
    // appended by the loops below. The family and profile lists have no sort style because their
    // indexes are used as family and profile numbers. The layer lists may be sorted, since their
    // entries are looked up by name.
    DialogTemplate dialog{
        IDD,
        L"Kobar Stahlprofile",
        {{kFamilyGroup, ControlKind::GroupBox, L"Profiltyp"},
         {kFamilyList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
         {kProfileList, ControlKind::ListBox, L"", LBS_NOTIFY},
         {kViewGroup, ControlKind::GroupBox, L"Darstellung"},
         {kSectionRadio, ControlKind::RadioButton, L"Querschnitt", BS_AUTORADIOBUTTON | WS_GROUP},
         {kSectionRadio + 1, ControlKind::RadioButton, L"Ansicht oben", BS_AUTORADIOBUTTON},
         {kSectionRadio + 2, ControlKind::RadioButton, L"Ansicht unten", BS_AUTORADIOBUTTON},
         {kSectionRadio + 3, ControlKind::RadioButton, L"Ansicht links", BS_AUTORADIOBUTTON},
         {kRightViewRadio, ControlKind::RadioButton, L"Ansicht rechts", BS_AUTORADIOBUTTON},
         {kAxesCheck, ControlKind::CheckBox, L"Achsen anzeigen", BS_AUTOCHECKBOX | WS_GROUP},
         {kLengthLabel, ControlKind::Static, L"Länge:"},
         {kLengthEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL | ES_NUMBER | ES_RIGHT},
         {kPreviewGroup, ControlKind::GroupBox, L"Voransicht"},
         {kPreviewStatic, ControlKind::Static, L"Statisch"},
         {kVisibleLayerGroup, ControlKind::GroupBox, L"Layer Stahl Sichtbar"},
         {kFirstLayerList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST | CBS_SORT},
         {kHiddenLayerGroup, ControlKind::GroupBox, L"Layer Stahl Verdeckt"},
         {kFirstLayerList + 1, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST | CBS_SORT},
         {kAxisLayerGroup, ControlKind::GroupBox, L"Layer Achsen"},
         {kLastLayerList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST | CBS_SORT},
         {kVisibleColorGroup, ControlKind::GroupBox, L"Farbe Stahl Sichtbar"},
         {kHiddenColorGroup, ControlKind::GroupBox, L"Farbe Stahl Verdeckt"},
         {kAxisColorGroup, ControlKind::GroupBox, L"Farbe Achsen"},
         {kDataGroup, ControlKind::GroupBox, L"Profildaten"},
         kFormworkLogo,
         kFormworkOk,
         kFormworkCancel}};
    for (int edge = 0; edge < kSteelProfileEdgeCount; ++edge) {
        dialog.controls.push_back({kFirstColorName + edge, ControlKind::ListBox, L""});
        dialog.controls.push_back({kFirstSwatch + edge, ControlKind::Static, L""});
        // The button id comes from the table and not from adding the edge index, as the buttons
        // stand in a different order.
        dialog.controls.push_back({kColorButtons[edge], ControlKind::PushButton, L"", BS_BITMAP, kColorButtonBitmap});
    }
    for (const ProfileValue& value : kProfileValues) {
        dialog.controls.push_back({value.label, ControlKind::Static, value.labelText});
        dialog.controls.push_back({valueOf(value.label), ControlKind::Static, value.decimals == 0 ? L"0" : L"0.0"});
        dialog.controls.push_back({unitOf(value.label), ControlKind::Static, value.unit});
    }
    return dialog;
}

// Holds a reference to the caller's beam and no copy. The beam must outlive the dialog, and
// changes to it take effect at once, before OK.
KOBAR_SteelProfilesDlg::KOBAR_SteelProfilesDlg(KOBAR_ArxService& service, QZTR_Beam& beam, CWnd* parent)
    : CAcUiDialog(IDD, parent), service_(service), beam_(beam)
{
}

void KOBAR_SteelProfilesDlg::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, kFamilyList, families_);
    DDX_Control(dx, kProfileList, profiles_);
    DDX_Control(dx, kLengthEdit, length_);
    DDX_Control(dx, kAxesCheck, axes_);
    for (int edge = 0; edge < kSteelProfileEdgeCount; ++edge) {
        // The same edge index is used for the control id and for the member array, which ties each
        // window to its place in the beam's layer and colour arrays.
        DDX_Control(dx, kFirstLayerList + edge, layers_[edge]);
        DDX_Control(dx, kFirstColorName + edge, colorNames_[edge]);
        DDX_Control(dx, kFirstSwatch + edge, swatches_[edge]);
    }
    DDX_Control(dx, kFormworkLogoControl, logo_);
}

BOOL KOBAR_SteelProfilesDlg::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    CenterWindow();
    logo_.SetBitmap(findBitmapResource(kFormworkLogoBitmap));
    const SteelProfileDrawingRequest& drawing = beam_.drawing();
    CheckRadioButton(kSectionRadio, kRightViewRadio, kSectionRadio + drawing.view);
    // The length edit is disabled in the section view. onView applies the same rule when the view
    // changes.
    length_.EnableWindow(drawing.view != kSectionView);
    axes_.SetCheck(drawing.axes ? BST_CHECKED : BST_UNCHECKED);
    length_.SetWindowText(intToString(drawing.lengthMm));
    setDialogTexts(*this, service_, kSteelProfileTexts, kTranslatedControls);
    // fillLayerLists also fills and selects the family list. Afterwards fillProfileList loads the
    // profiles and reads the selected one, which the drawing and the profile data further down
    // depend on.
    fillLayerLists();
    fillProfileList();

    preview_ = std::make_unique<GsPreviewCtrl>();
    // The static of the template only reserves the place. The preview control takes over its
    // window here, which has to happen before its graphics are initialised.
    if (!preview_->SubclassDlgItem(kPreviewStatic, this))
        return TRUE;
    preview_->initGraphics(formworkModuleInstance(), true);
    redraw();
    showProfileData();
    return TRUE;
}

void KOBAR_SteelProfilesDlg::OnDestroy() { preview_.reset(); }

void KOBAR_SteelProfilesDlg::fillLayerLists()
{
    // Read once and used for all three lists.
    const AcArray<CString> names = drawingLayerNames();
    SteelProfileDrawingRequest& drawing = beam_.drawing();
    for (int edge = 0; edge < kSteelProfileEdgeCount; ++edge) {
        fillNameList(layers_[edge], names, service_.getLayerName(drawing.layers[edge]));
        showEdgeColor(edge);
    }
    families_.ResetContent();
    // The names are added in the order of the family numbers, so that the selected index can be
    // passed to setFamily directly.
    for (int family = 0; family < kSteelProfileFamilyCount; ++family)
        families_.AddString(steelProfileFamilyName(family));
    families_.SetCurSel(beam_.family());
}

// The colour display depends on the edge's own colour and on that of its layer. It must be
// refreshed when either changes, which onLayerChanged and onColor do.
void KOBAR_SteelProfilesDlg::showEdgeColor(int edge)
{
    const SteelProfileDrawingRequest& drawing = beam_.drawing();
    showColorChoice(service_, swatches_[edge], colorNames_[edge], drawing.colours[edge],
                    service_.getLayerColor(drawing.layers[edge]));
}

// Refills the list for the beam's present family. The designations are available only after
// loadProfiles, and they are added in their own order so that a list index is a profile number.
void KOBAR_SteelProfilesDlg::fillProfileList()
{
    profiles_.ResetContent();
    beam_.loadProfiles();
    const CStringArray& designations = beam_.designations();
    for (INT_PTR i = 0; i < designations.GetSize(); ++i)
        profiles_.AddString(designations[i]);
    // Selecting the entry from code sends no notification, so onProfileChanged does not run and
    // the profile's data must be read here.
    beam_.readProfile();
    profiles_.SetCurSel(beam_.profile());
}

void KOBAR_SteelProfilesDlg::showProfileData()
{
    // In the order of kProfileValues. The third value, the web thickness, thus goes to the static
    // 222 with one decimal.
    const double values[] = {beam_.height(),      beam_.width(),           beam_.webThickness(),
                             beam_.flangeThickness(), beam_.sectionArea(), beam_.surfacePerMetre(),
                             beam_.weightPerMetre()};
    for (size_t i = 0; i < std::size(kProfileValues); ++i)
        SetDlgItemText(static_cast<int>(valueOf(kProfileValues[i].label)),
                       doubleToString(values[i], kProfileValues[i].decimals, 0));
}

// Has the beam draw its block first, with or without a preview, and then replaces what the preview
// shows. The handlers call it after they have changed the beam, never before, because the block is
// drawn from the beam's current values.
void KOBAR_SteelProfilesDlg::redraw()
{
    beam_.drawProfile();
    if (!preview_)
        return;
    preview_->resetView();
    // The block shown so far was replaced by the new drawing.
    preview_->clear();
    refreshPreview();
}

void KOBAR_SteelProfilesDlg::refreshPreview()
{
    AcGePoint3d minimum;
    AcGePoint3d maximum;
    // Without extents there is nothing to fit the view to, and the preview stays empty after the
    // clear in redraw.
    if (!beam_.getBlockExtents(minimum, maximum))
        return;
    AcDbObjectPointer<AcDbBlockTableRecord> block(beam_.blockId(), AcDb::kForRead);
    if (block.openStatus() == Acad::eOk)
        preview_->add(block.object());
    // Closed before the view is fitted, so the block is not held open any longer than adding it
    // takes.
    block.close();
    preview_->fit(minimum, maximum);
}

void KOBAR_SteelProfilesDlg::onFamilyChanged()
{
    beam_.setFamily(families_.GetCurSel());
    // The old profile number belongs to the list of the former family and may not exist in the new
    // one. It is reset before fillProfileList reads the profile and selects it.
    beam_.setProfile(0);
    fillProfileList();
    redraw();
    showProfileData();
}

void KOBAR_SteelProfilesDlg::onProfileChanged()
{
    beam_.setProfile(profiles_.GetCurSel());
    // The number alone changes no dimensions; the data must be read before the drawing and the
    // fields use it.
    beam_.readProfile();
    redraw();
    showProfileData();
}

void KOBAR_SteelProfilesDlg::onView(UINT id)
{
    // Turns the id into the view number: 262 minus 260 is view 2, the view from below.
    beam_.drawing().view = static_cast<int>(id - kSectionRadio);
    length_.EnableWindow(id != kSectionRadio);
    redraw();
}

void KOBAR_SteelProfilesDlg::onShowAxes()
{
    beam_.drawing().axes = axes_.GetCheck() == BST_CHECKED;
    redraw();
}

void KOBAR_SteelProfilesDlg::onLayerChanged(UINT id)
{
    const int edge = static_cast<int>(id - kFirstLayerList);
    const AcDbObjectId layer = service_.getLayerId(selectedName(layers_[edge]));
    // If no layer is found for the selected name, the edge keeps its former layer and colour
    // display.
    if (!layer.isNull()) {
        beam_.drawing().layers[edge] = layer;
        showEdgeColor(edge);
    }
    redraw();
}

void KOBAR_SteelProfilesDlg::onColor(UINT id)
{
    int edge = 0;
    // The buttons are not in edge order, so the edge is searched: id 251 is found at index 2, the
    // axes. The message map passes only ids 250 to 252, and the table contains all three, so the
    // search ends inside it.
    while (edge < kSteelProfileEdgeCount && kColorButtons[edge] != id)
        ++edge;
    SteelProfileDrawingRequest& drawing = beam_.drawing();
    int color = drawing.colours[edge];
    // Cancel leaves the beam untouched and saves a needless redraw. The layer's colour is passed
    // so that the dialog can offer ByLayer with it.
    if (!acedSetColorDialog(color, true, service_.getLayerColor(drawing.layers[edge])))
        return;
    drawing.colours[edge] = color;
    showEdgeColor(edge);
    redraw();
}

void KOBAR_SteelProfilesDlg::onLengthKillFocus()
{
    CString text;
    length_.GetWindowText(text);
    const int typed = textToInt(text);
    // An invalid length such as 3 is reported and stays in the edit, selected for retyping, while
    // the beam keeps its last valid length. Both limits themselves are accepted.
    if (typed < kShortestMember || typed > kLongestMember) {
        showModuleMessage(service_, kFormworkTextGroup, kLengthOutOfRangeMessage, MB_OK | MB_ICONWARNING, this);
        length_.SetSel(0, -1);
        length_.SetFocus();
        return;
    }
    beam_.drawing().lengthMm = typed;
    redraw();
}
