#include "ScaleModuleResources.h"

#include "KOBAR_ScalesDlg.h"
#include "ScaleDialogIds.h"
#include "ScaleModuleState.h"

#include "mfc/Resources.h"

namespace {

const DialogControlTemplate kLogo{kScaleLogoControl, ControlKind::Picture, L"Image", SS_BITMAP, kScaleLogoBitmap};
const DialogControlTemplate kOk{IDOK, ControlKind::PushButton, L"OK", BS_DEFPUSHBUTTON};
const DialogControlTemplate kCancel{IDCANCEL, ControlKind::PushButton, L"Abbrechen"};

DialogTemplate scalingDialog()
{
    return {KOBAR_ScalesDlg::IDD,
            L"KOBAR Skalierung",
            {{kScaleGroup, ControlKind::GroupBox, L"Maszstab"},
             {kScaleList, ControlKind::ListBox, L"", LBS_NOTIFY},
             {kUnitGroup, ControlKind::GroupBox, L"Zeichnungseinheit"},
             {kMillimetreButton, ControlKind::RadioButton, L"1 ZE = 1 mm"},
             {kCentimetreButton, ControlKind::RadioButton, L"1 ZE = 1 cm"},
             {kMetreButton, ControlKind::RadioButton, L"1 ZE = 1 m"},
             {kSetAndAssignButton, ControlKind::PushButton, L"Setzen && Zuweisen"},
             {kAssignButton, ControlKind::PushButton, L"Zuweisen"},
             {kStoreDefaultsButton, ControlKind::PushButton, L"Speichern"},
             kLogo,
             kOk,
             kCancel}};
}

} // namespace

void registerScaleModuleResources()
{
    const HINSTANCE module = scaleModuleInstance();
    registerBitmapResource(module, kScaleLogoBitmap);
    registerDialogTemplate(module, scalingDialog());
}

void unregisterScaleModuleResources()
{
    unregisterResources(scaleModuleInstance());
}
