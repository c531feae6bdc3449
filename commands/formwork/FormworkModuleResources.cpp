/*
 * Registers the module's dialog templates and logo bitmap under the module's own instance handle.
 * Three templates are built here, others come from the dialog classes' resourceTemplate() and from
 * the helpers for height-mark, text and block dialogs. FormworkDialogResources points to the same
 * instance, so registration has to come before the first dialog opens. One call with that handle
 * takes everything away again.
 */
#include "FormworkModuleResources.h"

#include "BlockDialogResources.h"
#include "FormworkDialogTemplates.h"
#include "FormworkModuleState.h"
#include "HeightMarkDialogResources.h"
#include "KOBAR_BlockMarkDlg.h"
#include "KOBAR_CoordPointDlg.h"
#include "KOBAR_CoordPointListDlg.h"
#include "KOBAR_GetDimDlg.h"
#include "KOBAR_NewDimDlg.h"
#include "KOBAR_SetDimDlg.h"
#include "KOBAR_SlopeLinesDlg.h"
#include "KOBAR_SteelProfilesDlg.h"
#include "KOBAR_TextChangeDlg.h"
#include "TextDialogResources.h"

namespace {

// ES_NUMBER lets only digits be typed into the start number and the group, so a minus sign or a
// decimal point cannot be entered there from the keyboard.
DialogTemplate coordPointDialog()
{
    return {KOBAR_CoordPointDlg::IDD,
            L"Kobar Koordinatenpunkt",
            {{kFirstGroup, ControlKind::GroupBox, L"Punktname"},
             {kNameEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kSecondGroup, ControlKind::GroupBox, L"Nummerierung"},
             {kNumberingCheck, ControlKind::CheckBox, L"Automatisch nummerieren", BS_AUTOCHECKBOX},
             {kThirdGroup, ControlKind::Static, L"Startnummer:"},
             {kStartNumberEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL | ES_NUMBER},
             {kFourthGroup, ControlKind::Static, L"Gruppe:"},
             {kGroupEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL | ES_NUMBER},
             kFormworkLogo,
             kFormworkOk,
             kFormworkCancel}};
}

// WS_GROUP splits the radio buttons into two independent choices: 260 and 261 for the system, 262
// and 263 for the format. The one on the check box ends the second group. Without these flags,
// choosing a format would clear the chosen system.
DialogTemplate coordPointListDialog()
{
    return {KOBAR_CoordPointListDlg::IDD,
            L"Kobar Koordinatenliste",
            {{kFirstGroup, ControlKind::GroupBox, L"Gruppe"},
             {kGroupList, ControlKind::ListBox, L"", LBS_NOTIFY | LBS_SORT},
             {kSecondGroup, ControlKind::GroupBox, L"Koordinatensystem"},
             {kWorldSystemRadio, ControlKind::RadioButton, L"Weltkoordinaten", BS_AUTORADIOBUTTON | WS_GROUP},
             {kOwnSystemRadio, ControlKind::RadioButton, L"System des Punkts", BS_AUTORADIOBUTTON},
             {kThirdGroup, ControlKind::GroupBox, L"Format"},
             {kCartesianRadio, ControlKind::RadioButton, L"Kartesisch (X, Y)", BS_AUTORADIOBUTTON | WS_GROUP},
             {kGeodeticRadio, ControlKind::RadioButton, L"Geodätisch (Rechts, Hoch)", BS_AUTORADIOBUTTON},
             {kFourthGroup, ControlKind::GroupBox, L"Spalten"},
             {kZColumnCheck, ControlKind::CheckBox, L"Z-Koordinate", BS_AUTOCHECKBOX | WS_GROUP},
             kFormworkLogo,
             kFormworkOk,
             kFormworkCancel}};
}

// Uses kNameEdit (240) like the coordinate point dialog; control ids have to be unique only within
// one dialog.
DialogTemplate textChangeDialog()
{
    return {KOBAR_TextChangeDlg::IDD,
            L"Kobar Text ändern",
            {{kFirstGroup, ControlKind::GroupBox, L"Text"},
             {kNameEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             kFormworkLogo,
             kFormworkOk,
             kFormworkCancel}};
}

} // namespace

void registerFormworkModuleResources()
{
    // The handle must be the one that unregisterFormworkModuleResources passes, or the entries
    // would stay behind.
    const HINSTANCE module = formworkModuleInstance();
    registerBitmapResource(module, kFormworkLogoBitmap);
    registerDialogTemplate(module, coordPointDialog());
    registerDialogTemplate(module, coordPointListDialog());
    registerDialogTemplate(module, textChangeDialog());
    // These dialogs describe their own controls, so a change to one of them is made in its class
    // and not here.
    registerDialogTemplate(module, KOBAR_SlopeLinesDlg::resourceTemplate());
    registerDialogTemplate(module, KOBAR_GetDimDlg::resourceTemplate());
    registerDialogTemplate(module, KOBAR_NewDimDlg::resourceTemplate());
    registerDialogTemplate(module, KOBAR_SetDimDlg::resourceTemplate());
    registerDialogTemplate(module, KOBAR_BlockMarkDlg::resourceTemplate());
    registerDialogTemplate(module, KOBAR_SteelProfilesDlg::resourceTemplate());
    registerHeightMarkDialogResources(module);
    registerTextDialogResources(module);
    registerBlockDialogResources(module);
}

void unregisterFormworkModuleResources()
{
    // Removal goes by instance, so a template added above needs no line of its own here.
    unregisterResources(formworkModuleInstance());
}
