#include "PlaceModuleResources.h"

#include "KOBAR_BarSingleDlg.h"
#include "PlaceModuleState.h"

#include "mfc/Resources.h"

namespace {

// The texts are the fall-back wording, shown when the translation database has none.
DialogTemplate barSingleDialog()
{
    return {KOBAR_BarSingleDlg::IDD,
            L"l ",
            {{kBarSingleNumberGroup, ControlKind::GroupBox, L"Nummer"},
             {kBarSingleNumberList, ControlKind::ListBox, L"", LBS_NOTIFY},
             {kBarSingleOffsetGroup, ControlKind::GroupBox, L"Versatz"},
             {kBarSingleOffsetEdit, ControlKind::Edit, L"", ES_NUMBER},
             {kBarSingleLengthGroup, ControlKind::GroupBox, L"Dargestellte Länge"},
             {kBarSingleLengthEdit, ControlKind::Edit, L"", ES_NUMBER},
             {kPlaceLogoControl, ControlKind::Picture, L"Image", SS_BITMAP, kPlaceLogoBitmap},
             {IDOK, ControlKind::PushButton, L"OK"},
             {IDCANCEL, ControlKind::PushButton, L"Abbrechen"}}};
}

} // namespace

void registerPlaceModuleResources()
{
    const HINSTANCE module = placeModuleInstance();
    registerBitmapResource(module, kPlaceLogoBitmap);
    registerDialogTemplate(module, barSingleDialog());
}

void unregisterPlaceModuleResources()
{
    unregisterResources(placeModuleInstance());
}
