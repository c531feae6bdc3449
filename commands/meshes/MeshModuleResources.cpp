/*
 * Builds the templates of the two dialogs in code and registers them, with the logo bitmap, under
 * the module's instance. Each template takes its number from the IDD of its dialog class, which
 * ties the two together. Registering and unregistering get the instance from the same function, so
 * both name the same owner.
 */
#include "MeshModuleResources.h"

#include "KOBAR_MeshDlg.h"
#include "KOBAR_MeshMarkDlg.h"
#include "MeshDialogIds.h"
#include "MeshModuleState.h"

#include "mfc/Resources.h"

namespace {

// These three entries are shared by both templates, so a change here shows in both dialogs.
const DialogControlTemplate kLogo{kMeshLogoControl, ControlKind::Picture, L"Image", SS_BITMAP, kMeshLogoBitmap};
const DialogControlTemplate kOk{IDOK, ControlKind::PushButton, L"OK", BS_DEFPUSHBUTTON};
const DialogControlTemplate kCancel{IDCANCEL, ControlKind::PushButton, L"Abbrechen"};

DialogTemplate meshDialog()
{
    // Each row gives control id, kind, text and, where needed, a style. LBS_NOTIFY makes the list
    // boxes report clicks to the dialog. ES_NUMBER restricts typing only, so the program can still
    // put a decimal weight into its read-only box. The unit labels share IDC_STATIC and so cannot
    // be told apart by id.
    return {KOBAR_MeshDlg::IDD,
            L"KOBAR Matten",
            {{kFirstGroup, ControlKind::GroupBox, L"Aktuelle Norm"},
             {kNormList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
             {kSecondGroup, ControlKind::GroupBox, L"Mattengruppe"},
             {kGroupList, ControlKind::ListBox, L"", LBS_NOTIFY},
             {kThirdGroup, ControlKind::GroupBox, L"Mattentyp"},
             {kTypeList, ControlKind::ListBox, L"", LBS_NOTIFY},
             {kFourthGroup, ControlKind::GroupBox, L"Dimensionen"},
             {kWidthLabel, ControlKind::Static, L"Breite"},
             {kWidthList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
             {IDC_STATIC, ControlKind::Static, L"[m]"},
             {kLengthLabel, ControlKind::Static, L"Länge"},
             {kLengthList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
             {IDC_STATIC, ControlKind::Static, L"[m]"},
             {kWeightLabel, ControlKind::Static, L"Gewicht"},
             {kWeightEdit, ControlKind::Edit, L"", ES_READONLY | ES_NUMBER | ES_RIGHT},
             {IDC_STATIC, ControlKind::Static, L"[kg/m²]"},
             {kPiecesLabel, ControlKind::Static, L"Stück"},
             {kPiecesEdit, ControlKind::Edit, L"", ES_NUMBER | ES_RIGHT},
             kLogo,
             kOk,
             kCancel}};
}

DialogTemplate meshMarkDialog()
{
    // The group ids are the ones the mesh dialog uses too; control ids need to be unique only
    // within one dialog.
    return {KOBAR_MeshMarkDlg::IDD,
            L"Kobar Markierung Matte ändern",
            {{kFirstGroup, ControlKind::GroupBox, L"Zugehörige Matte"},
             {kChangeMeshButton, ControlKind::PushButton, L"Ändern"},
             {kSecondGroup, ControlKind::GroupBox, L"Linien"},
             {kAddLineButton, ControlKind::PushButton, L"Linie hinzufügen"},
             {kRemoveLineButton, ControlKind::PushButton, L"Linie entfernen"},
             kLogo,
             kOk,
             kCancel}};
}

} // namespace

void registerMeshModuleResources()
{
    const HINSTANCE module = meshModuleInstance();
    registerBitmapResource(module, kMeshLogoBitmap);
    registerDialogTemplate(module, meshDialog());
    registerDialogTemplate(module, meshMarkDialog());
}

void unregisterMeshModuleResources()
{
    // Takes no resource ids, only the instance the resources were registered under.
    unregisterResources(meshModuleInstance());
}
