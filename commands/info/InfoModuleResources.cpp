/*
 * Describes the module's four dialogs as data and registers them, together with their pictures,
 * under the module's instance handle. Each template function ties a dialog class's IDD to its
 * controls, whose ids come from InfoDialogIds.h and must match those the dialog class uses.
 * Registration has to come before a dialog is opened; unregistering by the same handle takes
 * everything back at once.
 */
#include "InfoModuleResources.h"

#include "InfoDialogIds.h"
#include "InfoModuleState.h"
#include "KOBAR_BondDlg.h"
#include "KOBAR_CheckDlg.h"
#include "KOBAR_NumberDlg.h"
#include "KOBAR_PosmanDlg.h"

#include "mfc/Resources.h"

#include <iterator>

namespace {

// One entry shared by all four templates. SS_BITMAP makes the static control show the bitmap whose
// id stands last.
const DialogControlTemplate kLogo{kInfoLogoControl, ControlKind::Picture, L"Image", SS_BITMAP, kInfoLogoBitmap};

// ES_NUMBER lets only digits be typed as the tolerance, so no minus sign or decimal point can be
// entered there. Enter presses "Prüfung", the default button.
DialogTemplate checkDialog()
{
    return {KOBAR_CheckDlg::IDD,
            L"Kobar Prüfung",
            {{kCheckTitle, ControlKind::Static, L"Prüfen auf:"},
             {kZeroPiecesBox, ControlKind::CheckBox, L"Stückzahl = 0"},
             {kIdenticalBarsBox, ControlKind::CheckBox, L"Gleiche Stäbe"},
             {kToleranceLabel, ControlKind::Static, L"Toleranz:"},
             {kToleranceEdit, ControlKind::Edit, L"", ES_NUMBER | ES_RIGHT},
             {IDC_STATIC, ControlKind::Static, L"mm"},
             {kMissingLabelsBox, ControlKind::CheckBox, L"Fehlende Markierung / Bezeichnung"},
             {kReportList, ControlKind::ListBox, L""},
             kLogo,
             {IDOK, ControlKind::PushButton, L"Prüfung", BS_DEFPUSHBUTTON},
             {IDCANCEL, ControlKind::PushButton, L"Beenden"}}};
}

// Uses the ids that several dialogs share, which is possible because a control id only has to be
// unique within its own dialog.
DialogTemplate numberDialog()
{
    return {KOBAR_NumberDlg::IDD,
            L"KOBAR Positionsnummer",
            {{kFirstGroup, ControlKind::GroupBox, L"Positionsnummer"},
             {kNumberEdit, ControlKind::Edit, L"", ES_NUMBER | ES_RIGHT},
             kLogo,
             {IDOK, ControlKind::PushButton, L"OK", BS_DEFPUSHBUTTON},
             {IDCANCEL, ControlKind::PushButton, L"Abbrechen"}}};
}

DialogTemplate posmanDialog()
{
    // Kept in a variable because the picture buttons are added from kButtons below; a button added
    // to that list appears here without a further change.
    DialogTemplate dialog{KOBAR_PosmanDlg::IDD,
                          L"Kobar Positionsmanager",
                          {{kFirstGroup, ControlKind::GroupBox, L"Aktuelle Position"},
                           {kListBox, ControlKind::ListBox, L"", LBS_NOTIFY},
                           {kSecondGroup, ControlKind::GroupBox, L"Info"},
                           {kPiecesText, ControlKind::Static, L"0"},
                           {kPiecesLabel, ControlKind::Static, L"Stück"},
                           {IDC_STATIC, ControlKind::Static, L"ø"},
                           {kDiameterText, ControlKind::Static, L"0"},
                           {IDC_STATIC, ControlKind::Static, L"mm"}}};
    // The buttons show pictures, and their tooltips say what they do.
    for (UINT button : KOBAR_PosmanDlg::kButtons)
        dialog.controls.push_back({button, ControlKind::PushButton, L"", BS_BITMAP});
    dialog.controls.push_back(kLogo);
    // The only closing button of this dialog carries IDOK, so Enter closes it too.
    dialog.controls.push_back({IDOK, ControlKind::PushButton, L"Beenden", BS_DEFPUSHBUTTON});
    return dialog;
}

// The lists are CBS_DROPDOWNLIST, so a value can be chosen but not typed. They start empty here,
// as a template holds no list entries. The controls with IDC_STATIC are fixed labels that share
// one id and so cannot be told apart by it.
DialogTemplate bondDialog()
{
    return {KOBAR_BondDlg::IDD,
            L"Kobar Verankerungslänge",
            {{kBondConcreteGroup, ControlKind::GroupBox, L"Betongüte"},
             {kBondConcreteList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
             {kBondSteelGroup, ControlKind::GroupBox, L"Stahlgruppe"},
             {kBondSteelList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
             {kBondConditionGroup, ControlKind::GroupBox, L"Verbundbereich"},
             {kBondConditionList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
             {kBondDiameterGroup, ControlKind::GroupBox, L"Durchmesser"},
             {kBondDiameterList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
             {IDC_STATIC, ControlKind::Static, L"mm"},
             {kBondMultiplierGroup, ControlKind::GroupBox, L"Multiplikator"},
             {IDC_STATIC, ControlKind::Static, L"X"},
             {kBondMultiplierList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
             {kBondResultGroup, ControlKind::GroupBox, L"Verankerungslänge"},
             {kBondResultEdit, ControlKind::Edit, L"", ES_NUMBER | ES_RIGHT},
             {IDC_STATIC, ControlKind::Static, L"cm"},
             kLogo,
             {IDOK, ControlKind::PushButton, L"Senden"},
             // Beenden is the default: Enter sends nothing by mistake.
             {IDCANCEL, ControlKind::PushButton, L"Beenden", BS_DEFPUSHBUTTON}}};
}

} // namespace

void registerInfoModuleResources()
{
    const HINSTANCE module = infoModuleInstance();
    registerBitmapResource(module, kInfoLogoBitmap);
    // The pictures have consecutive ids from kFirstButtonPicture on, one for each button: nine
    // buttons, 201 to 209, take 123 to 131. A new button therefore needs its picture at the next
    // id, in the order of kButtons.
    for (UINT picture = kFirstButtonPicture; picture < kFirstButtonPicture + std::size(KOBAR_PosmanDlg::kButtons);
         ++picture)
        registerBitmapResource(module, picture);
    registerDialogTemplate(module, checkDialog());
    registerDialogTemplate(module, numberDialog());
    registerDialogTemplate(module, posmanDialog());
    registerDialogTemplate(module, bondDialog());
}

// Works by the handle alone, so a picture or dialog added to the registration needs no line here.
// The handle must be the one used for registering.
void unregisterInfoModuleResources()
{
    unregisterResources(infoModuleInstance());
}
