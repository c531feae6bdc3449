#include "PlaceModuleResources.h"

#include "BarRowDialogTemplates.h"
#include "KOBAR_BarSingleDlg.h"
#include "KOBAR_GridDlg.h"
#include "KOBAR_PiecesDlg.h"
#include "KOBAR_ViewDlg.h"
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

DialogTemplate gridDialog()
{
    return {KOBAR_GridDlg::IDD,
            L"Kobar Raster",
            {{kGridGroup, ControlKind::GroupBox, L"Raster"},
             {kGridEdit, ControlKind::Edit, L"", ES_NUMBER},
             {kPlaceLogoControl, ControlKind::Picture, L"Image", SS_BITMAP, kPlaceLogoBitmap},
             {IDOK, ControlKind::PushButton, L"OK"},
             {IDCANCEL, ControlKind::PushButton, L"Abbrechen"}}};
}

DialogTemplate piecesDialog()
{
    return {KOBAR_PiecesDlg::IDD,
            L"Kobar Stück",
            {{kPiecesGroup, ControlKind::GroupBox, L"neue Stückzahl"},
             {kPiecesEdit, ControlKind::Edit, L"", ES_NUMBER},
             {kPiecesUnit, ControlKind::Static, L"Stk."},
             {kPlaceLogoControl, ControlKind::Picture, L"Image", SS_BITMAP, kPlaceLogoBitmap},
             {IDOK, ControlKind::PushButton, L"OK"},
             {IDCANCEL, ControlKind::PushButton, L"Abbrechen"}}};
}

DialogTemplate viewDialog()
{
    return {KOBAR_ViewDlg::IDD,
            L"Kobar Ansicht Bewehrung",
            {{kViewGroup, ControlKind::GroupBox, L"Ansicht wählen"},
             {kViewTopButton, ControlKind::RadioButton, L"Oben", BS_AUTORADIOBUTTON | WS_GROUP},
             {kViewFrontButton, ControlKind::RadioButton, L"Vorne", BS_AUTORADIOBUTTON},
             {kViewSideButton, ControlKind::RadioButton, L"Seite", BS_AUTORADIOBUTTON},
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
    registerDialogTemplate(module, gridDialog());
    registerDialogTemplate(module, piecesDialog());
    registerDialogTemplate(module, viewDialog());
    registerDialogTemplate(module, borderDialogTemplate());
    registerDialogTemplate(module, rasterizeDialogTemplate());
}

void unregisterPlaceModuleResources()
{
    unregisterResources(placeModuleInstance());
}
