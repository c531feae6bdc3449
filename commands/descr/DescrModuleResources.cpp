/*
 * Describes the module's five dialogs in code, as lists of controls with id, kind, text and style
 * but no positions, and registers them with the logo bitmap under the module's own handle.
 * DescrDialogResources uses the same handle, so the registration must have run before a dialog is
 * opened. Each template takes its id from the IDD of its dialog class, which ties the two
 * together. The control ids must be unique only within one dialog: 238 is a check box in the label
 * dialog and the list box in the number dialog.
 */
#include "DescrModuleResources.h"

#include "DescrDialogIds.h"
#include "DescrModuleState.h"
#include "KOBAR_DescrDlg.h"
#include "KOBAR_GridDlg.h"
#include "KOBAR_NewRemarkDlg.h"
#include "KOBAR_NumberDlg.h"
#include "KOBAR_RemarksDlg.h"

#include "mfc/Resources.h"

namespace {

// Picks its image by kDescrLogoBitmap, the id under which the bitmap is registered below;
// SS_BITMAP makes the static show a bitmap instead of its text.
const DialogControlTemplate kLogo{kDescrLogoControl, ControlKind::Picture, L"Image", SS_BITMAP, kDescrLogoBitmap};
// The standard ids IDOK and IDCANCEL let the dialog base class close the dialog by itself, and
// they become the DoModal result that the callers compare with IDOK.
const DialogControlTemplate kOk{IDOK, ControlKind::PushButton, L"OK"};
const DialogControlTemplate kCancel{IDCANCEL, ControlKind::PushButton, L"Abbrechen"};
// IDC_STATIC is shared by several controls, here also by the X in the label dialog, so this text
// cannot be looked up by its id.
const DialogControlTemplate kCentimetres{IDC_STATIC, ControlKind::Static, L"cm"};

// The three remark radio buttons must stay next to each other in this order: WS_GROUP on the first
// opens the group in which choosing one clears the others.
DialogTemplate labelDialog()
{
    // The styles set what can be entered. ES_NUMBER lets the user type only digits for the
    // multiplier, so no sign and no decimal separator. CBS_DROPDOWNLIST limits the grid to the
    // listed values, while CBS_DROPDOWN lets the remark lines take typed text as well.
    return {KOBAR_DescrDlg::IDD,
            L"Kobar Bezeichnug",
            {{kInfoGroup, ControlKind::GroupBox, L"Positionsinfo"},
             {kNumberLabel, ControlKind::Static, L"Position:"},
             {kNumberShown, ControlKind::Static, L""},
             {kDescriptionLabel, ControlKind::Static, L"Text:"},
             {kDescriptionShown, ControlKind::Static, L""},
             {kFirstRemarkShown, ControlKind::Static, L""},
             {kSecondRemarkShown, ControlKind::Static, L""},
             {kNumberButton, ControlKind::PushButton, L"Nummer"},
             {kPiecesGroup, ControlKind::GroupBox, L"Stückzahl"},
             {kPiecesTextLabel, ControlKind::Static, L"Text Stück:"},
             {kPiecesTextEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kMultiLabel, ControlKind::Static, L"Multiplikator:"},
             {kMultiEdit, ControlKind::Edit, L"", ES_NUMBER},
             {IDC_STATIC, ControlKind::Static, L"X"},
             {kHideMultiCheck, ControlKind::CheckBox, L"Multiplikator ausblenden", BS_AUTOCHECKBOX},
             {kTotalLabel, ControlKind::Static, L"Gezählte Stück:"},
             {kTotalEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kHidePiecesCheck, ControlKind::CheckBox, L"Stückzahl ausblenden", BS_AUTOCHECKBOX},
             {kShownPiecesLabel, ControlKind::Static, L"Gezeigte Stück:"},
             {kShownPiecesEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kOnlySumCheck, ControlKind::CheckBox, L"Nur Summe", BS_AUTOCHECKBOX},
             {kGridGroup, ControlKind::GroupBox, L"Raster"},
             {kGridButton, ControlKind::PushButton, L"Eingabe"},
             {kGridList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
             kCentimetres,
             {kHideGridCheck, ControlKind::CheckBox, L"Raster ausblenden", BS_AUTOCHECKBOX},
             {kGridTextLabel, ControlKind::Static, L"Text Raster:"},
             {kGridTextEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kRemarkGroup, ControlKind::GroupBox, L"Bemerkung"},
             {kRemarksButton, ControlKind::PushButton, L"Bearbeiten"},
             {kFirstRemarkLabel, ControlKind::Static, L"Erste Zeile:"},
             {kFirstRemarkBox, ControlKind::ComboBox, L"", CBS_DROPDOWN},
             {kSecondRemarkLabel, ControlKind::Static, L"Zweite Zeile:"},
             {kSecondRemarkBox, ControlKind::ComboBox, L"", CBS_DROPDOWN},
             {kRemarkUpper, ControlKind::RadioButton, L"Oben", BS_AUTORADIOBUTTON | WS_GROUP},
             {kRemarkMiddle, ControlKind::RadioButton, L"Mitte", BS_AUTORADIOBUTTON},
             {kRemarkLower, ControlKind::RadioButton, L"Unten", BS_AUTORADIOBUTTON},
             kLogo,
             kOk,
             kCancel}};
}

// LBS_NOTIFY makes the list box report selection changes and double-clicks to the dialog; without
// it the dialog would get neither message.
DialogTemplate numberDialog()
{
    return {KOBAR_NumberDlg::IDD,
            L"KOBAR Positionsnummer",
            {{kFrameGroup, ControlKind::GroupBox, L"Positionsnummer"},
             {kEntryList, ControlKind::ListBox, L"", LBS_NOTIFY},
             kLogo,
             kOk,
             kCancel}};
}

// The value is a plain text edit without ES_NUMBER, so a decimal separator can be typed; checking
// the input is left to the dialog class. ES_AUTOHSCROLL lets the text grow beyond the visible
// width.
DialogTemplate gridDialog()
{
    return {KOBAR_GridDlg::IDD,
            L"Kobar Raster",
            {{kFrameGroup, ControlKind::GroupBox, L"Raster"},
             {kValueEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             kCentimetres,
             kLogo,
             kOk,
             kCancel}};
}

// The New and Delete buttons use ids 233 and 234, which in the label dialog belong to the number
// and grid buttons, so a handler must be bound in the right dialog class.
DialogTemplate remarksDialog()
{
    return {KOBAR_RemarksDlg::IDD,
            L"Kobar Bemerkungen",
            {{kFrameGroup, ControlKind::GroupBox, L"Vorhandene Bemerkungen"},
             {kEntryList, ControlKind::ListBox, L"", LBS_NOTIFY},
             {kNewButton, ControlKind::PushButton, L"Neu"},
             {kDeleteButton, ControlKind::PushButton, L"Löschen"},
             kLogo,
             kOk,
             kCancel}};
}

DialogTemplate newRemarkDialog()
{
    return {KOBAR_NewRemarkDlg::IDD,
            L"Kobar Neue Bemerkung",
            {{kFrameGroup, ControlKind::GroupBox, L"Neue Bemerkung"},
             {kValueEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             kLogo,
             kOk,
             kCancel}};
}

} // namespace

void registerDescrModuleResources()
{
    // All registrations use this one handle. A dialog registered under another would not be found
    // through DescrDialogResources.
    const HINSTANCE module = descrModuleInstance();
    registerBitmapResource(module, kDescrLogoBitmap);
    registerDialogTemplate(module, labelDialog());
    registerDialogTemplate(module, numberDialog());
    registerDialogTemplate(module, gridDialog());
    registerDialogTemplate(module, remarksDialog());
    registerDialogTemplate(module, newRemarkDialog());
}

void unregisterDescrModuleResources()
{
    // Takes the handle alone, so the single dialogs are not named again here; it must be the
    // handle used for registering.
    unregisterResources(descrModuleInstance());
}
