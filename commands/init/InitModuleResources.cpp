/*
 * Describes the module's four dialogs in code and registers them, with the logo bitmap, under the
 * module's instance handle. Each builder returns one template: the dialog's IDD, its caption and
 * its controls with their ids, kinds, texts and styles. The German texts are those a control is
 * created with; startInitDialog later sets the texts of the dialog's text set on the controls it
 * is given. Registration has to come before a dialog opens, since both the template and the logo
 * are looked up then.
 */
#include "InitModuleResources.h"

#include "InitDialogIds.h"
#include "InitModuleState.h"
#include "KOBAR_LanguageDlg.h"
#include "KOBAR_LayoutConfigDlg.h"
#include "KOBAR_LayoutPaperDlg.h"
#include "KOBAR_LayoutPlotDlg.h"

#include "mfc/Resources.h"

namespace {

// SS_BITMAP makes the static show a picture instead of its text, and the last field names the
// bitmap that registerInitModuleResources registers under the same id. Every template lists this
// entry, which gives each dialog the static whose picture startInitDialog sets.
const DialogControlTemplate kLogo{kInitLogoControl, ControlKind::Picture, L"Image", SS_BITMAP, kInitLogoBitmap};
const DialogControlTemplate kOk{IDOK, ControlKind::PushButton, L"OK"};
// Esc reaches a dialog as IDCANCEL too, so it acts like this button.
const DialogControlTemplate kCancel{IDCANCEL, ControlKind::PushButton, L"Abbrechen"};

DialogTemplate languageDialog()
{
    // CBS_DROPDOWNLIST allows only a listed entry, never typed text. The second list is created
    // with WS_DISABLED, so its language cannot be changed unless the dialog's code enables it.
    return {KOBAR_LanguageDlg::IDD,
            L"KOBAR Spracheinstellungen",
            {{kTextLanguageGroup, ControlKind::GroupBox, L"Sprache Textausgabe"},
             {kTextLanguageList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
             {kTableLanguageGroup, ControlKind::GroupBox, L"Sprache Layer, Textstile"},
             {kTableLanguageList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST | WS_DISABLED},
             {kFirstDefaultButton, ControlKind::PushButton, L"Speichern"},
             kLogo,
             kOk,
             kCancel}};
}

DialogTemplate layoutPaperDialog()
{
    // The order of the entries matters: WS_GROUP starts a new group that runs to the next control
    // with that style, and an automatic radio button clears the others in its group. The folds A
    // to C form one group, ended by the fold marker check box; the binding edges form the next,
    // ended by the binding size label. Without WS_GROUP on the left and marker entries, choosing a
    // binding edge would clear the chosen fold. The paper name is ES_READONLY: it can be selected
    // and copied but not typed over.
    return {KOBAR_LayoutPaperDlg::IDD,
            L"KOBAR Blattdefinition",
            {{kSizeGroup, ControlKind::GroupBox, L"Blattgröße"},
             {kNameLabel, ControlKind::Static, L"Name:"},
             {kPaperNameEdit, ControlKind::Edit, L"", ES_READONLY},
             {kWidthLabel, ControlKind::Static, L"Breite:"},
             {kPaperWidthEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kHeightLabel, ControlKind::Static, L"Höhe:"},
             {kPaperHeightEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kSystemPaperCheck, ControlKind::CheckBox, L"Automatisch", BS_AUTOCHECKBOX},
             {kBorderGroup, ControlKind::GroupBox, L"Zeichnungsrahmen"},
             {kShowBorderCheck, ControlKind::CheckBox, L"Rahmen zeichnen", BS_AUTOCHECKBOX},
             {kLeftLabel, ControlKind::Static, L"Links:"},
             {kLeftBorderEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kRightLabel, ControlKind::Static, L"Rechts:"},
             {kRightBorderEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kTopLabel, ControlKind::Static, L"Oben:"},
             {kTopBorderEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kBottomLabel, ControlKind::Static, L"Unten:"},
             {kBottomBorderEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kFoldGroup, ControlKind::GroupBox, L"Faltung"},
             {kFoldARadio, ControlKind::RadioButton, L"DIN 824-A", BS_AUTORADIOBUTTON | WS_GROUP},
             {kFoldBRadio, ControlKind::RadioButton, L"DIN 824-B", BS_AUTORADIOBUTTON},
             {kFoldCRadio, ControlKind::RadioButton, L"DIN 824-C", BS_AUTORADIOBUTTON},
             {kShowMarkerCheck, ControlKind::CheckBox, L"Faltmarken", BS_AUTOCHECKBOX | WS_GROUP},
             {kBindingGroup, ControlKind::GroupBox, L"Heftrand"},
             {kBindingLeftRadio, ControlKind::RadioButton, L"Links", BS_AUTORADIOBUTTON | WS_GROUP},
             {kBindingTopRadio, ControlKind::RadioButton, L"Oben", BS_AUTORADIOBUTTON},
             {kBindingSizeLabel, ControlKind::Static, L"Breite:", WS_GROUP},
             {kBindingSizeEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kShowBindingCheck, ControlKind::CheckBox, L"Heftmarke", BS_AUTOCHECKBOX},
             {kCornerGroup, ControlKind::GroupBox, L"Ecke Titelblatt"},
             {kShowCrossCheck, ControlKind::CheckBox, L"Zeichnen", BS_AUTOCHECKBOX},
             {kCuttingGroup, ControlKind::GroupBox, L"Schnittrand"},
             {kShowCuttingCheck, ControlKind::CheckBox, L"Zeichnen", BS_AUTOCHECKBOX},
             {kCopyGroup, ControlKind::GroupBox, L"Einstellungen übertragen"},
             {kCopySheetsButton, ControlKind::PushButton, L"Vorhandene Blattdefinitionen"},
             {kDefaultsGroup, ControlKind::GroupBox, L"Als Vorgabe speichern"},
             {kFirstDefaultButton, ControlKind::PushButton, L"Aktuelle Zeichnung"},
             {kSecondDefaultButton, ControlKind::PushButton, L"Neue Zeichnungen"},
             kLogo,
             kOk,
             kCancel}};
}

DialogTemplate layoutConfigDialog()
{
    // The captions of the two save buttons differ only in one capital letter, so the id tells them
    // apart: kFirstDefaultButton stands with the printer list, kSecondDefaultButton with the plot
    // style list. The paper's name and size are statics created blank.
    return {KOBAR_LayoutConfigDlg::IDD,
            L"KOBAR Seiteneinrichtung",
            {{kPaperGroup, ControlKind::GroupBox, L"Gewählte Papiergröße"},
             {kPaperNameShown, ControlKind::Static, L""},
             {kPaperSizeShown, ControlKind::Static, L""},
             {kPlotConfigGroup, ControlKind::GroupBox, L"Druckerkonfiguration"},
             {kPlotConfigList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
             {kFirstDefaultButton, ControlKind::PushButton, L"Als Vorgabe Speichern"},
             {kPlotStyleGroup, ControlKind::GroupBox, L"Plotstiltabelle"},
             {kPlotStyleList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
             {kSecondDefaultButton, ControlKind::PushButton, L"Als Vorgabe speichern"},
             kLogo,
             kOk,
             kCancel}};
}

DialogTemplate layoutPlotDialog()
{
    // LBS_EXTENDEDSEL lets the user mark several layouts with Shift and Ctrl, and LBS_NOTIFY
    // reports selection changes to the dialog. The list of layouts that cannot be plotted is
    // disabled, so nothing in it can be picked. The button captioned Plotten replaces kOk but
    // keeps IDOK, the result batchPlotLayoutCommand needs from DoModal before it goes on.
    return {KOBAR_LayoutPlotDlg::IDD,
            L"KOBAR Layouts plotten",
            {{kPlottableGroup, ControlKind::GroupBox, L"Plotbare Layouts"},
             {kPlottableLayoutList, ControlKind::ListBox, L"", LBS_EXTENDEDSEL | LBS_NOTIFY},
             {kFirstDefaultButton, ControlKind::PushButton, L"Alle markieren"},
             {kSecondDefaultButton, ControlKind::PushButton, L"Keines markieren"},
             {kUnplottableGroup, ControlKind::GroupBox, L"Nicht plotbare Layouts"},
             {kUnplottableLayoutList, ControlKind::ListBox, L"", WS_DISABLED},
             {kBatchPlotConfigGroup, ControlKind::GroupBox, L"Druckerkonfiguration"},
             {kBatchPlotConfigList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
             {kFileNameGroup, ControlKind::GroupBox, L"Dateiname"},
             {kPrefixEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kLayoutNameLabel, ControlKind::Static, L"_Layoutname"},
             {kOutputFolderGroup, ControlKind::GroupBox, L"Zielordner"},
             {kOutputFolderShown, ControlKind::Static, L""},
             {kWithoutSubfolderCheck, ControlKind::CheckBox, L"ohne Unterordner", BS_AUTOCHECKBOX},
             kLogo,
             {IDOK, ControlKind::PushButton, L"Plotten"},
             kCancel}};
}

} // namespace

void registerInitModuleResources()
{
    // One handle serves all the registrations here, and unregisterInitModuleResources asks for it
    // again; anything registered under another handle would be left behind.
    const HINSTANCE module = initModuleInstance();
    registerBitmapResource(module, kInitLogoBitmap);
    registerDialogTemplate(module, languageDialog());
    registerDialogTemplate(module, layoutPaperDialog());
    registerDialogTemplate(module, layoutConfigDialog());
    // A further dialog needs its own line here besides its builder, or its IDD has no template to
    // open.
    registerDialogTemplate(module, layoutPlotDialog());
}

void unregisterInitModuleResources()
{
    // The handle alone selects what is dropped, so the bitmap and the dialogs need not be named
    // again.
    unregisterResources(initModuleInstance());
}
