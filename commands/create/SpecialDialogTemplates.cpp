// The special-shape dialogs: the chooser, the four size dialogs and the helix height.
#include "CreateDialogTemplates.h"

#include "CreateModuleResources.h"
#include "KOBAR_HeigthDlg.h"
#include "KOBAR_Special1Dlg.h"
#include "KOBAR_SpecialDimensionsDlg.h"
#include "KOBAR_SpecialDlg.h"

namespace {

constexpr UINT kFirstTypeIcon = 140;
constexpr DialogControlTemplate kLogo{kLogoControl, ControlKind::Picture, L"Image", SS_BITMAP, kLogoBitmap};
constexpr DialogControlTemplate kOk{IDOK, ControlKind::PushButton, L"OK"};
constexpr DialogControlTemplate kCancel{IDCANCEL, ControlKind::PushButton, L"Abbrechen"};

// Number, diameter and the frame of the dimensions, as every size dialog has them.
std::vector<DialogControlTemplate> sizeControls(const wchar_t* dataGroup)
{
    return {{kSpecialNumberGroup, ControlKind::GroupBox, L"Nummer"},
            {kSpecialNumberList, ControlKind::ListBox, L"", LBS_NOTIFY},
            {kSpecialChangeNumber, ControlKind::PushButton, L"Ändern"},
            {kSpecialDiameterGroup, ControlKind::GroupBox, L"Durchmesser"},
            {kSpecialDiameterList, ControlKind::ListBox, L"", LBS_NOTIFY},
            {kSpecialDataGroup, ControlKind::GroupBox, dataGroup},
            {kSpecialPicture, ControlKind::Picture, L"", SS_BITMAP},
            kLogo};
}

DialogTemplate dimensionsDialog(UINT id, const wchar_t* caption, const wchar_t* dataGroup, const wchar_t* textB,
                                const wchar_t* textC, bool withLoop)
{
    DialogTemplate dialog{id, caption, sizeControls(dataGroup)};
    dialog.controls.insert(dialog.controls.end(),
                           {{kSpecialTextA, ControlKind::Static, L"Höhe H:"},
                            {kSpecialEditA, ControlKind::Edit, L"", ES_NUMBER | ES_RIGHT},
                            {kSpecialTextB, ControlKind::Static, textB},
                            {kSpecialEditB, ControlKind::Edit, L"", ES_NUMBER | ES_RIGHT},
                            {kSpecialTextC, ControlKind::Static, textC},
                            {kSpecialEditC, ControlKind::Edit, L"", ES_NUMBER | ES_RIGHT}});
    if (withLoop)
        dialog.controls.push_back({kAngleLoopCheck, ControlKind::CheckBox, L"Schlaufe", BS_AUTOCHECKBOX});
    dialog.controls.insert(dialog.controls.end(), {kOk, kCancel});
    return dialog;
}

DialogTemplate helixDialog()
{
    DialogTemplate dialog{KOBAR_Special1Dlg::IDD, L"Kobar Wendel", sizeControls(L"Daten Wendel")};
    dialog.controls.insert(dialog.controls.end(),
                           {{kSpecialTextA, ControlKind::Static, L"Aussendurchmesser D:"},
                            {kSpecialEditA, ControlKind::Edit, L"", ES_NUMBER | ES_RIGHT},
                            {kSpecialTextB, ControlKind::Static, L"Ganghöhe G:"},
                            {kSpecialEditB, ControlKind::Edit, L"", ES_NUMBER | ES_RIGHT},
                            {kSpecialTextC, ControlKind::Static, L"Anzahl Gänge :"},
                            {kSpecialEditC, ControlKind::Edit, L"", ES_NUMBER | ES_RIGHT},
                            {kHelixTurnsUnit, ControlKind::Static, L"Stk."},
                            {kHelixHeightButton, ControlKind::PushButton, L" Gesamthöhe H:"},
                            {kHelixHeightEdit, ControlKind::Edit, L"", ES_NUMBER | ES_RIGHT},
                            {kHelixFactoryText, ControlKind::Static, L"Werkslänge:"},
                            {kHelixFactoryLengths, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
                            {kHelixLapButton, ControlKind::PushButton, L" Stosslänge:"},
                            {kHelixLapEdit, ControlKind::Edit, L"", ES_NUMBER | ES_RIGHT},
                            kOk,
                            kCancel});
    return dialog;
}

DialogTemplate chooserDialog()
{
    DialogTemplate dialog{KOBAR_SpecialDlg::IDD, L"Kobar Sonderbewehrung", {}};
    dialog.controls.push_back({kChooserGroup, ControlKind::GroupBox, L"Typen"});
    const wchar_t* labels[] = {L"Wendel", L"Unterstellung 1", L"Unterstellung 2", L"Winkelbügel"};
    for (UINT i = 0; i < 4; ++i) {
        dialog.controls.push_back({kChooseHelix + i, ControlKind::PushButton, L"", BS_BITMAP, kFirstTypeIcon + i});
        dialog.controls.push_back({kChooserFirstLabel + i, ControlKind::Static, labels[i]});
    }
    dialog.controls.insert(dialog.controls.end(), {{kChooseEdit, ControlKind::PushButton, L"Ändern"}, kCancel, kLogo});
    return dialog;
}

} // namespace

std::vector<UINT> specialShapeBitmaps()
{
    std::vector<UINT> bitmaps;
    for (UINT icon = kFirstTypeIcon; icon < kFirstTypeIcon + 4; ++icon)
        bitmaps.push_back(icon);
    for (UINT picture = 401; picture <= 415; ++picture)
        bitmaps.push_back(picture);
    return bitmaps;
}

std::vector<DialogTemplate> specialDialogTemplates()
{
    return {chooserDialog(),
            helixDialog(),
            dimensionsDialog(KOBAR_Special2Dlg::IDD, L"Kobar Unterstellung 1", L"Daten Unterstellung 1", L"Breite B:",
                             L"Länge L:", false),
            dimensionsDialog(KOBAR_Special3Dlg::IDD, L"Kobar Unterstellung 2", L"Daten Unterstellung 1", L"Länge Lo:",
                             L"Länge Lu:", false),
            dimensionsDialog(KOBAR_Special4Dlg::IDD, L"Kobar Winkelschlaufe", L"Daten Winkelschlaufe", L"Breite B:",
                             L"Länge L:", true),
            {KOBAR_HeigthDlg::IDD,
             L"Kobar Gesamthöhe Wendel",
             {{kHeightGroup, ControlKind::GroupBox, L"Höhe"},
              {kHeightEdit, ControlKind::Edit, L"", ES_NUMBER},
              kLogo,
              kOk,
              kCancel}}};
}
