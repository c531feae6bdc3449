// The dialogs of the edge commands: trimming a bar end and the anchorage length.
#include "CreateDialogTemplates.h"

#include "CreateModuleResources.h"
#include "KOBAR_BondDlg.h"
#include "KOBAR_TrimDlg.h"

std::vector<DialogTemplate> edgeDialogTemplates()
{
    DialogTemplate trim{KOBAR_TrimDlg::IDD,
                        L"Kobar Trimmen",
                        {{kTrimGroup, ControlKind::GroupBox, L"Ende bearbeiten"},
                         {kTrimLengthText, ControlKind::Static, L"Segmentlänge:"},
                         {kTrimLengthEdit, ControlKind::Edit, L"", ES_NUMBER},
                         {kTrimDeduct, ControlKind::PushButton, L"Abzug"},
                         {kTrimDeductionEdit, ControlKind::Edit, L"", ES_NUMBER},
                         {kTrimToPoint, ControlKind::PushButton, L"Ende Trimmen"},
                         {kTrimSetAnchorage, ControlKind::PushButton, L"Verankerungslänge"},
                         {kTrimAddAnchorage, ControlKind::PushButton, L"Verankerung addieren"},
                         {kLogoControl, ControlKind::Picture, L"Image", SS_BITMAP, kLogoBitmap},
                         {IDOK, ControlKind::PushButton, L"Ok"},
                         {IDCANCEL, ControlKind::PushButton, L"Abbrechen"}}};
    DialogTemplate bond{KOBAR_BondDlg::IDD,
                        L"Kobar Verankerungslänge",
                        {{kBondConcreteGroup, ControlKind::GroupBox, L"Betongüte"},
                         {kBondConcreteList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
                         {kBondSteelGroup, ControlKind::GroupBox, L"Stahlgruppe"},
                         {kBondSteelList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
                         {kBondConditionGroup, ControlKind::GroupBox, L"Verbundbereich"},
                         {kBondConditionList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
                         {kBondDiameterGroup, ControlKind::GroupBox, L"Durchmesser"},
                         {kBondDiameterList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
                         {kBondMultiplierGroup, ControlKind::GroupBox, L"Multiplikator"},
                         {kBondMultiplierList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
                         {kBondResultGroup, ControlKind::GroupBox, L"Verankerungslänge"},
                         {kBondResultEdit, ControlKind::Edit, L"", ES_NUMBER},
                         {kLogoControl, ControlKind::Picture, L"Image", SS_BITMAP, kLogoBitmap},
                         {IDOK, ControlKind::PushButton, L"Ok"},
                         // Abbrechen is the default: Enter takes no length over by mistake.
                         {IDCANCEL, ControlKind::PushButton, L"Abbrechen", BS_DEFPUSHBUTTON}}};
    return {trim, bond};
}
