#include "CreateModuleResources.h"

#include "CreateDialogTemplates.h"
#include "CreateModuleState.h"
#include "CommonDialogIds.h"
#include "HookDialogIds.h"
#include "KOBAR_CommonDlg.h"
#include "KOBAR_CreateDlg.h"
#include "KOBAR_HookDlg.h"
#include "KOBAR_NumberDlg.h"
#include "KOBAR_RunningDlg.h"
#include "PositionDialogIds.h"
#include "RunningDialogIds.h"

#include "mfc/Resources.h"

#include <algorithm>
#include <iterator>

namespace {

// The texts are the fall-back wording, shown when the translation database has none.
DialogTemplate positionPropertiesDialog()
{
    return {KOBAR_CreateDlg::IDD,
            L"Kobar Positionseigenschaften",
            {{kGroupNumber, ControlKind::GroupBox, L"Nummer"},
             {kNumberList, ControlKind::ListBox, L"", LBS_NOTIFY},
             {kChangeNumber, ControlKind::PushButton, L"Ändern"},
             {kGroupDiameter, ControlKind::GroupBox, L"Durchmesser"},
             {kDiameterList, ControlKind::ListBox, L"", LBS_NOTIFY},
             {kGroupSpacing, ControlKind::GroupBox, L"Raster"},
             {kSpacingList, ControlKind::ListBox, L"", LBS_NOTIFY},
             {kGroupPlaced, ControlKind::GroupBox, L"Verlegte"},
             {kNoPlacedBar, ControlKind::CheckBox, L"keine", BS_AUTOCHECKBOX},
             {kGroupMultiplier, ControlKind::GroupBox, L"Multiplikator"},
             {kMultiplierEdit, ControlKind::Edit, L"", ES_NUMBER},
             {kGroupDeltaType, ControlKind::GroupBox, L"Deltatyp"},
             {kLargeList, ControlKind::CheckBox, L"grosse Liste", BS_AUTOCHECKBOX},
             {kGroupRing, ControlKind::GroupBox, L"Kreisbügel"},
             {kOverlapText, ControlKind::Static, L"Stosslänge:"},
             {kOverlapEdit, ControlKind::Edit, L"", ES_NUMBER | ES_RIGHT},
             {kOverlapFromBond, ControlKind::PushButton, L"Ändern"},
             {kGroupHookEnds, ControlKind::GroupBox, L"Hakenenden"},
             {kMergeHooks, ControlKind::PushButton, L"vereinigen"},
             {kLogoControl, ControlKind::Picture, L"Image", SS_BITMAP, kLogoBitmap},
             {IDOK, ControlKind::PushButton, L"OK"},
             {IDCANCEL, ControlKind::PushButton, L"Abbrechen"}}};
}

DialogTemplate numberDialog()
{
    return {KOBAR_NumberDlg::IDD,
            L"KOBAR Positionsnummer",
            {{kNumberGroup, ControlKind::GroupBox, L"neue Nummer"},
             {kNumberEdit, ControlKind::Edit, L"", ES_NUMBER},
             {kLogoControl, ControlKind::Picture, L"Image", SS_BITMAP, kLogoBitmap},
             {IDOK, ControlKind::PushButton, L"OK"},
             {IDCANCEL, ControlKind::PushButton, L"Abbrechen"}}};
}

DialogTemplate hookDialog()
{
    return {KOBAR_HookDlg::IDD,
            L"Kobar Hakentyp",
            {{kHookAngleGroup, ControlKind::GroupBox, L"Hakenwinkel"},
             {kHook90Button, ControlKind::RadioButton, L"90 °", BS_AUTORADIOBUTTON | BS_PUSHLIKE | WS_GROUP},
             {kHook135Button, ControlKind::RadioButton, L"135 °", BS_AUTORADIOBUTTON | BS_PUSHLIKE},
             {kHook180Button, ControlKind::RadioButton, L"180 °", BS_AUTORADIOBUTTON | BS_PUSHLIKE},
             {kHookLengthGroup, ControlKind::GroupBox, L"Hakenlänge", WS_GROUP},
             {kMinimumLength, ControlKind::RadioButton, L"Mindestlänge", BS_AUTORADIOBUTTON | WS_GROUP},
             {kMultipleLength, ControlKind::RadioButton, L"Multiplikator", BS_AUTORADIOBUTTON},
             {kMultipleEdit, ControlKind::Edit, L""},
             {kManualLength, ControlKind::RadioButton, L"Manuell", BS_AUTORADIOBUTTON},
             {kManualEdit, ControlKind::Edit, L"", ES_NUMBER},
             {kHookOptionsGroup, ControlKind::GroupBox, L"Optionen", WS_GROUP},
             {kRemoveHook, ControlKind::PushButton, L"Entfernen"},
             {kFlipHook, ControlKind::PushButton, L"Wechseln"},
             {kLogoControl, ControlKind::Picture, L"Image", SS_BITMAP, kLogoBitmap},
             {IDOK, ControlKind::PushButton, L"OK"},
             {IDCANCEL, ControlKind::PushButton, L"Abbrechen"}}};
}

DialogTemplate runningMeterDialog()
{
    return {KOBAR_RunningDlg::IDD,
            L"KOBAR Laufmeter",
            {{kRunSettingsGroup, ControlKind::GroupBox, L"Einstellungen"},
             {kRunLengthText, ControlKind::Static, L"Bewehrungslänge:"},
             {kRunLengthEdit, ControlKind::Edit, L"", ES_NUMBER},
             {kFactoryLengthText, ControlKind::Static, L"Werkslänge:"},
             {kFactoryLengthList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
             {kLapFromBond, ControlKind::PushButton, L" Stosslänge:"},
             {kLapEdit, ControlKind::Edit, L"", ES_NUMBER},
             {kAllowanceText, ControlKind::Static, L"Zuschlag:"},
             {kAllowanceEdit, ControlKind::Edit, L"", ES_NUMBER},
             {kTotalText, ControlKind::Static, L"Gesamtlänge:"},
             {kTotalEdit, ControlKind::Edit, L"", ES_NUMBER},
             {kEnteredByHand, ControlKind::CheckBox, L"manuelle Eingabe", BS_AUTOCHECKBOX},
             {kRunOptionsGroup, ControlKind::GroupBox, L"Optionen"},
             {kRemoveRunningMeter, ControlKind::PushButton, L"Entfernen"},
             {kLogoControl, ControlKind::Picture, L"Image", SS_BITMAP, kLogoBitmap},
             {IDOK, ControlKind::PushButton, L"OK"},
             {IDCANCEL, ControlKind::PushButton, L"Abbrechen"}}};
}

DialogTemplate commonDialog()
{
    const wchar_t* texts[] = {
        L"Stahldurchmesser", L"Bewehrungsraster", L"Rastergenauigkeit", L"Betongüte", L"Betondeckung",
        L"Stahlgüte:", L"Werkslänge", L"Einheit Eisenlängen", L"Hakenlänge", L"Vorgabe Haken Bügel",
        L"Vorgabe Haken Stab", L"Vorgaben Gerasterte Bewehrung", L"Vorgaben Randbewehrung", L"Deltaliste", L"Norm",
        L"Min. Durchmesser", L"Fehler", L"Verlegte Bewehrung", L"Vorgabe:", L"[mm]", L"Vorgabe:", L"[cm]", L"[cm]",
        L"[cm]", L"Bezeichnung:", L"Bewehrung:", L"Multiplikator:", L"x ds", L"Winkel:", L"Länge:", L"Winkel:",
        L"Länge:", L"An den Enden", L"Stäbe", L"Plotlänge:", L"Länge Einzelstab", L"Länge Endstäbe", L"Vorgabe:"};
    DialogTemplate dialog{KOBAR_CommonDlg::IDD, L"Kobar Grundeinstellungen", {}};
    // The groups 350 to 367, then the notes beside their controls.
    constexpr UINT kFirstNote = 368;
    UINT id = kFirstCommonText;
    for (const wchar_t* text : texts) {
        dialog.controls.push_back({id, id < kFirstNote ? ControlKind::GroupBox : ControlKind::Static, text});
        ++id;
    }
    dialog.controls.push_back({kCommonUnitNote, ControlKind::Static, L"mm"});
    const std::pair<UINT, const wchar_t*> radios[] = {
        {203, L" ø - Symbol"}, {204, L" Ø - Symbol"}, {205, L"frei"}, {206, L"[mm]"}, {207, L"[cm]"},
        {208, L"1 [mm]"}, {211, L"5 [mm]"}, {212, L"10 [mm]"}, {236, L"25 [mm]"}, {237, L"50 [mm]"},
        {213, L" [mm]"}, {214, L" [cm]"}, {215, L" [m]"}, {216, L" [mm]"}, {217, L" [cm]"},
        {218, L"90°"}, {219, L"135°"}, {220, L"Mindestlänge"}, {221, L"Multiplikator"}, {222, L"90°"},
        {223, L"135°"}, {224, L"Mindestlänge"}, {225, L"Multiplikator"}, {226, L"von Position"},
        {227, L"Plotlänge"}, {228, L"von Position"}, {229, L"Plotlänge"}, {230, L"von Position"},
        {231, L"Plotlänge"}, {232, L"von Position"}, {233, L"Plotlänge"}, {234, L"kleine Liste"},
        {235, L"grosse Liste"}};
    // Each pair or row of buttons is a group of its own.
    const UINT groupStarts[] = {203, 206, 208, 213, 216, 218, 220, 222, 224, 226, 228, 230, 232, 234};
    for (const auto& [radio, text] : radios) {
        const bool starts = std::find(std::begin(groupStarts), std::end(groupStarts), radio) != std::end(groupStarts);
        dialog.controls.push_back({radio, ControlKind::RadioButton, text, BS_AUTORADIOBUTTON | (starts ? WS_GROUP : 0)});
    }
    const std::pair<UINT, const wchar_t*> checks[] = {
        {320, L"Einzelstab anzeigen"}, {321, L"Randeisen einrücken"}, {322, L"Einzelstab anzeigen"},
        {323, L"Randeisen einrücken"}, {324, L"grosse Liste mit Summen"}, {325, L"anzeigen"}, {326, L"mit Radien"}};
    for (const auto& [check, text] : checks)
        dialog.controls.push_back({check, ControlKind::CheckBox, text, BS_AUTOCHECKBOX | WS_GROUP});
    for (UINT list = kFirstCommonList; list <= kLastCommonList; ++list)
        dialog.controls.push_back({list, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST | WS_GROUP});
    for (UINT edit = 300; edit <= 304; ++edit)
        dialog.controls.push_back({edit, ControlKind::Edit, L"", ES_NUMBER | WS_GROUP});
    dialog.controls.push_back({kMinDiameterEdit, ControlKind::Edit, L"", ES_READONLY | WS_GROUP});
    dialog.controls.push_back({kSymbolEdit, ControlKind::Edit, L"", WS_GROUP});
    dialog.controls.push_back({kMinDiameterSpin, ControlKind::SpinButton, L""});
    dialog.controls.push_back({kSaveDefaults, ControlKind::PushButton, L"Speichern", WS_GROUP});
    dialog.controls.push_back({kLogoControl, ControlKind::Picture, L"Image", SS_BITMAP, kLogoBitmap});
    dialog.controls.push_back({IDOK, ControlKind::PushButton, L"OK"});
    dialog.controls.push_back({IDCANCEL, ControlKind::PushButton, L"Abbrechen"});
    return dialog;
}

} // namespace

void registerCreateModuleResources()
{
    const HINSTANCE module = createModuleInstance();
    registerBitmapResource(module, kLogoBitmap);
    registerDialogTemplate(module, positionPropertiesDialog());
    registerDialogTemplate(module, numberDialog());
    registerDialogTemplate(module, hookDialog());
    registerDialogTemplate(module, runningMeterDialog());
    registerDialogTemplate(module, commonDialog());
    for (const DialogTemplate& dialog : edgeDialogTemplates())
        registerDialogTemplate(module, dialog);
    registerDialogTemplate(module, variantDialogTemplate());
    for (const DialogTemplate& dialog : specialDialogTemplates())
        registerDialogTemplate(module, dialog);
    for (UINT bitmap : specialShapeBitmaps())
        registerBitmapResource(module, bitmap);
}

void unregisterCreateModuleResources()
{
    unregisterResources(createModuleInstance());
}
