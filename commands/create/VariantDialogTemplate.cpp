// The variable-length dialog.
#include "CreateDialogTemplates.h"

#include "CreateModuleResources.h"
#include "KOBAR_VariantDlg.h"

DialogTemplate variantDialogTemplate()
{
    return {KOBAR_VariantDlg::IDD,
            L"KOBAR Deltalänge",
            {{kVariantModeGroup, ControlKind::GroupBox, L"Modus"},
             {kVariantArcMode, ControlKind::CheckBox, L"über Bogenradius", BS_AUTOCHECKBOX},
             {kVariantStartEnd, ControlKind::RadioButton, L"Start- und Endlänge", BS_AUTORADIOBUTTON | WS_GROUP},
             {kVariantStartStep, ControlKind::RadioButton, L"Start- und Deltalänge", BS_AUTORADIOBUTTON},
             {kVariantEndStep, ControlKind::RadioButton, L"End- und Deltalänge", BS_AUTORADIOBUTTON},
             {kVariantDataGroup, ControlKind::GroupBox, L"Deltadaten", WS_GROUP},
             {kVariantStartText, ControlKind::Static, L"Startlänge:"},
             {kVariantStartEdit, ControlKind::Edit, L"", ES_NUMBER},
             {kVariantEndText, ControlKind::Static, L"Endlänge:"},
             {kVariantEndEdit, ControlKind::Edit, L"", ES_NUMBER},
             {kVariantStepText, ControlKind::Static, L"Deltalänge:"},
             {kVariantStepEdit, ControlKind::Edit, L""},
             {kVariantPiecesText, ControlKind::Static, L"Stückzahl:"},
             {kVariantPieces, ControlKind::Static, L"", SS_RIGHT},
             {kVariantBundle, ControlKind::CheckBox, L"bündeln", BS_AUTOCHECKBOX},
             {kVariantBundleEdit, ControlKind::Edit, L"", ES_NUMBER},
             {kVariantOptionsGroup, ControlKind::GroupBox, L"Optionen"},
             {kVariantRemove, ControlKind::PushButton, L"Entfernen"},
             {kVariantCopy, ControlKind::PushButton, L"Kopieren"},
             {kLogoControl, ControlKind::Picture, L"Image", SS_BITMAP, kLogoBitmap},
             {IDOK, ControlKind::PushButton, L"OK"},
             {IDCANCEL, ControlKind::PushButton, L"Abbrechen"}}};
}
