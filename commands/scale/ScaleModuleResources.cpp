#include "ScaleModuleResources.h"

#include "KOBAR_DrawspaceDlg.h"
#include "KOBAR_MansfenDlg.h"
#include "KOBAR_ScalesDlg.h"
#include "ScaleDialogIds.h"
#include "ScaleModuleState.h"

#include "mfc/Resources.h"

namespace {

const DialogControlTemplate kLogo{kScaleLogoControl, ControlKind::Picture, L"Image", SS_BITMAP, kScaleLogoBitmap};
const DialogControlTemplate kOk{IDOK, ControlKind::PushButton, L"OK", BS_DEFPUSHBUTTON};
const DialogControlTemplate kCancel{IDCANCEL, ControlKind::PushButton, L"Abbrechen"};

// The unit buttons' fall-back texts; the viewport dialog's begin with a blank.
struct UnitTexts {
    const wchar_t* millimetre;
    const wchar_t* centimetre;
    const wchar_t* metre;
};
constexpr UnitTexts kUnitTexts{L"1 ZE = 1 mm", L"1 ZE = 1 cm", L"1 ZE = 1 m"};
constexpr UnitTexts kViewportUnitTexts{L" 1 ZE = 1 mm", L" 1 ZE = 1 cm", L" 1 ZE = 1 m"};

// Every dialog of the module starts with the scale list and the unit buttons and ends with the
// logo, OK and Cancel.
DialogTemplate withScaleAndUnit(UINT id, const wchar_t* caption, const UnitTexts& units,
                                std::initializer_list<DialogControlTemplate> own)
{
    DialogTemplate dialog{id,
                          caption,
                          {{kScaleGroup, ControlKind::GroupBox, L"Maszstab"},
                           {kScaleList, ControlKind::ListBox, L"", LBS_NOTIFY},
                           {kUnitGroup, ControlKind::GroupBox, L"Zeichnungseinheit"},
                           {kMillimetreButton, ControlKind::RadioButton, units.millimetre},
                           {kCentimetreButton, ControlKind::RadioButton, units.centimetre},
                           {kMetreButton, ControlKind::RadioButton, units.metre}}};
    dialog.controls.insert(dialog.controls.end(), own);
    dialog.controls.insert(dialog.controls.end(), {kLogo, kOk, kCancel});
    return dialog;
}

DialogTemplate scalingDialog()
{
    return withScaleAndUnit(KOBAR_ScalesDlg::IDD, L"KOBAR Skalierung", kUnitTexts,
                            {{kSetAndAssignButton, ControlKind::PushButton, L"Setzen && Zuweisen"},
                             {kAssignButton, ControlKind::PushButton, L"Zuweisen"},
                             {kStoreDefaultsButton, ControlKind::PushButton, L"Speichern"}});
}

DialogTemplate drawSpaceDialog()
{
    return withScaleAndUnit(KOBAR_DrawspaceDlg::IDD, L"KOBAR Zeichenbereich", kUnitTexts,
                            {{kAxesGroup, ControlKind::GroupBox, L"Koordinatensystem"},
                             {kOriginButton, ControlKind::PushButton, L"Basispunkt"},
                             {kXAxisButton, ControlKind::PushButton, L"X-Achse"},
                             {kMembersGroup, ControlKind::GroupBox, L"Objekte"},
                             {kAddMembersButton, ControlKind::PushButton, L"Hinzufügen"},
                             {kRemoveMembersButton, ControlKind::PushButton, L"Entfernen"},
                             {kMemberCount, ControlKind::Static, L"100"},
                             {kMembersLabel, ControlKind::Static, L"zugewiesene Objekte"}});
}

DialogTemplate viewportDialog()
{
    return withScaleAndUnit(
        KOBAR_MansfenDlg::IDD, L"KOBAR Ansichtsfenster", kViewportUnitTexts,
        {{kLayoutGroup, ControlKind::GroupBox, L"Ziellayout"}, {kLayoutList, ControlKind::ListBox, L"", LBS_NOTIFY}});
}

} // namespace

void registerScaleModuleResources()
{
    const HINSTANCE module = scaleModuleInstance();
    registerBitmapResource(module, kScaleLogoBitmap);
    registerDialogTemplate(module, scalingDialog());
    registerDialogTemplate(module, drawSpaceDialog());
    registerDialogTemplate(module, viewportDialog());
}

void unregisterScaleModuleResources()
{
    unregisterResources(scaleModuleInstance());
}
