/*
 * Builds the dialog templates and registers them, with the logo, under the module's handle. This
 * must happen before a dialog opens, since the dialogs look up the logo while they initialize.
 */
#include "ListModuleResources.h"

#include "KOBAR_AbsListDlg.h"
#include "KOBAR_ProjectDlg.h"
#include "KOBAR_SteelbarDlg.h"
#include "ListDialogIds.h"
#include "ListModuleState.h"

#include "mfc/Resources.h"

namespace {

// Entries that are the same in both templates below; the project dialog's template brings its own.
const DialogControlTemplate kLogo{kListLogoControl, ControlKind::Picture, L"Image", SS_BITMAP, kListLogoBitmap};
const DialogControlTemplate kCancel{IDCANCEL, ControlKind::PushButton, L"Abbrechen"};

// OK carries the text "Ändern" and is the default button, so Enter updates the lists; inserting
// one needs a click on "Einfügen". ES_NUMBER keeps anything but digits from being typed into the
// number of productions.
DialogTemplate steelbarDialog()
{
    return {KOBAR_SteelbarDlg::IDD,
            L"KOBAR Stabstahlliste",
            {{kFirstGroup, ControlKind::GroupBox, L"Zusatztexte Eisenliste"},
             {kFirstLabel, ControlKind::Static, L"Stahlgüte:"},
             {kFirstEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kSecondLabel, ControlKind::Static, L"Betongüte 1:"},
             {kSecondEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kThirdLabel, ControlKind::Static, L"Betongüte 2:"},
             {kThirdEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kFourthLabel, ControlKind::Static, L"Betondeckung 1:"},
             {kFourthEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kFifthLabel, ControlKind::Static, L"Betondeckung 2:"},
             {kFifthEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kSecondGroup, ControlKind::GroupBox, L"Anzahl Ausführungen"},
             {kProductionsLabel, ControlKind::Static, L"Anzahl:"},
             {kProductionsEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL | ES_NUMBER | ES_RIGHT},
             {IDC_STATIC, ControlKind::Static, L"X"},
             {kFirstButton, ControlKind::PushButton, L"Einfügen"},
             {IDOK, ControlKind::PushButton, L"Ändern", BS_DEFPUSHBUTTON},
             kCancel,
             kLogo}};
}

// Reuses the shared ids with other texts: kSecondGroup is "Positionsnummern" here and "Anzahl
// Ausführungen" in the bar-list dialog. That works because an id has to be unique only within its
// own dialog.
DialogTemplate absListDialog()
{
    return {KOBAR_AbsListDlg::IDD,
            L"Kobar ABS-Liste",
            {{kFirstGroup, ControlKind::GroupBox, L"Projektdaten"},
             {kFirstLabel, ControlKind::Static, L"Projektname:"},
             {kFirstEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kSecondLabel, ControlKind::Static, L"Plannummer:"},
             {kSecondEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kThirdLabel, ControlKind::Static, L"Planindex:"},
             {kThirdEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kSecondGroup, ControlKind::GroupBox, L"Positionsnummern"},
             {kFirstButton, ControlKind::PushButton, L"Liste auswählen"},
             {IDOK, ControlKind::PushButton, L"OK", BS_DEFPUSHBUTTON},
             kCancel,
             kLogo}};
}

} // namespace

// All four registrations use the same handle, which lets unregisterListModuleResources() drop them
// with a single call.
void registerListModuleResources()
{
    const HINSTANCE module = listModuleInstance();
    registerBitmapResource(module, kListLogoBitmap);
    registerDialogTemplate(module, steelbarDialog());
    registerDialogTemplate(module, absListDialog());
    registerDialogTemplate(module, projectDialogTemplate());
}

void unregisterListModuleResources()
{
    unregisterResources(listModuleInstance());
}
