/*
 * Describes the placing module's dialogs in code and registers them, with their bitmaps, under the
 * module's instance handle. Small functions each build one template from a dialog id, a title and
 * a list of controls; the border and rasterize templates are built by separate functions and
 * registered in the same way. Registration hands over the bitmaps first and then the templates.
 * The control ids must agree with those the dialog classes use, since the id links a control to
 * its dialog's code.
 */
#include "PlaceModuleResources.h"

#include "BarRowDialogTemplates.h"
#include "KOBAR_BarSingleDlg.h"
#include "KOBAR_CutMultiDlg.h"
#include "KOBAR_CutSingleDlg.h"
#include "KOBAR_GridDlg.h"
#include "KOBAR_PiecesDlg.h"
#include "KOBAR_ViewDlg.h"
#include "PlaceModuleState.h"

#include "mfc/Resources.h"

#include <iterator>

namespace {

// The texts are the fall-back wording, shown when the translation database has none.
DialogTemplate barSingleDialog()
{
    // An empty text marks a control without wording of its own, such as a list or an edit filled
    // at run time. LBS_NOTIFY makes the list box tell the dialog about selection changes and
    // double clicks, and ES_NUMBER limits typing to digits.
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
    // With ES_NUMBER neither a sign nor a decimal separator can be typed, though pasted text may
    // still hold them.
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
    // The unit has a static of its own, so the text of the edit stays a bare number.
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
    // WS_GROUP on the first radio button opens the set and the two without it join, so checking
    // Vorne clears Oben and Seite. Giving the flag to all three would stop them excluding one
    // another.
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

DialogTemplate cutMultiDialog()
{
    // BS_PUSHLIKE draws a radio button as a push button that stays down while checked, and
    // BS_BITMAP makes it show a picture in place of text, which is why these buttons have empty
    // texts.
    constexpr DWORD kPushLikeRadio = BS_AUTORADIOBUTTON | BS_PUSHLIKE | BS_BITMAP;
    // The order of this list carries the grouping: a radio set runs from a control with WS_GROUP
    // up to the next one that has it. The sets are the types of the first end, those of the second
    // end, spacing or count, and automatic or manual. The check box after each row of end types
    // has the flag to close that set, so a control moved or inserted here can join or split sets.
    // Both ends show the same three pictures.
    return {KOBAR_CutMultiDlg::IDD,
            L"Dialog",
            {{kCutNumberGroup, ControlKind::GroupBox, L"Nummer"},
             {kCutNumberList, ControlKind::ListBox, L"", LBS_NOTIFY},
             {kCutStartGroup, ControlKind::GroupBox, L"Erstes Ende"},
             {kCutStartType0, ControlKind::RadioButton, L"", kPushLikeRadio | WS_GROUP, kEndTypeIcons[0]},
             {kCutStartType0 + 1, ControlKind::RadioButton, L"", kPushLikeRadio, kEndTypeIcons[1]},
             {kCutStartType2, ControlKind::RadioButton, L"", kPushLikeRadio, kEndTypeIcons[2]},
             {kCutShowStart, ControlKind::CheckBox, L"sichtbar", BS_AUTOCHECKBOX | WS_GROUP},
             {kCutEndGroup, ControlKind::GroupBox, L"Zweites Ende"},
             {kCutEndType0, ControlKind::RadioButton, L"", kPushLikeRadio | WS_GROUP, kEndTypeIcons[0]},
             {kCutEndType0 + 1, ControlKind::RadioButton, L"", kPushLikeRadio, kEndTypeIcons[1]},
             {kCutEndType2, ControlKind::RadioButton, L"", kPushLikeRadio, kEndTypeIcons[2]},
             {kCutShowEnd, ControlKind::CheckBox, L"sichtbar", BS_AUTOCHECKBOX | WS_GROUP},
             {kCutCountGroup, ControlKind::GroupBox, L"Austeilung"},
             {kCutBySpacing, ControlKind::RadioButton, L"nach Raster", BS_AUTORADIOBUTTON | WS_GROUP},
             {kCutByCount, ControlKind::RadioButton, L"nach Stück", BS_AUTORADIOBUTTON},
             {kCutSpacingButton, ControlKind::PushButton, L"0", WS_GROUP},
             {kCutPiecesLabel, ControlKind::Static, L"Stk."},
             {kCutCountButton, ControlKind::PushButton, L"0"},
             {kCutDiameterGroup, ControlKind::GroupBox, L"Durchmesser"},
             {kCutAutomatic, ControlKind::RadioButton, L"Automatisch", BS_AUTORADIOBUTTON | WS_GROUP},
             {kCutManual, ControlKind::RadioButton, L"Manuell", BS_AUTORADIOBUTTON},
             {kCutAutomaticEdit, ControlKind::Edit, L"", ES_READONLY | WS_GROUP},
             {kCutManualEdit, ControlKind::Edit, L""},
             {kCutGeometryGroup, ControlKind::GroupBox, L"Geometrie"},
             {kCutOffset, ControlKind::CheckBox, L"versetzt", BS_AUTOCHECKBOX | WS_GROUP},
             {kPlaceLogoControl, ControlKind::Picture, L"Image", SS_BITMAP, kPlaceLogoBitmap},
             {IDOK, ControlKind::PushButton, L"OK"},
             {IDCANCEL, ControlKind::PushButton, L"Abbrechen"}}};
}

DialogTemplate cutSingleDialog()
{
    // Only the controls ahead of the alignment buttons stand here; the buttons and then the
    // remaining controls are appended, which keeps the order that the radio sets depend on.
    DialogTemplate dialog{KOBAR_CutSingleDlg::IDD,
                          L"Kobar Geschnittene Bewehrung",
                          {{kCutSingleNumberGroup, ControlKind::GroupBox, L"Nummer"},
                           {kCutSingleNumberList, ControlKind::ListBox, L"", LBS_NOTIFY},
                           {kCutSingleAlignGroup, ControlKind::GroupBox, L"Ausrichtung zum Einfügepunkt"}}};
    // The index ties each text to a control id and a picture: at i = 4, Z gets
    // kCutSingleFirstAlign + 4 and kFirstAlignIcon + 4. Reordering the texts alone would mismatch
    // them.
    const wchar_t* alignments[] = {L"OL", L"O", L"OR", L"L", L"Z", L"R", L"UL", L"U", L"UR"};
    // Needs nine consecutive control ids and nine consecutive bitmap ids. Only i = 0 has WS_GROUP,
    // so the nine buttons form one exclusive set.
    for (UINT i = 0; i < 9; ++i)
        dialog.controls.push_back({kCutSingleFirstAlign + i, ControlKind::RadioButton, alignments[i],
                                   BS_AUTORADIOBUTTON | BS_PUSHLIKE | BS_BITMAP | (i == 0 ? WS_GROUP : 0),
                                   kFirstAlignIcon + i});
    // WS_GROUP on the first entry ends the alignment set at its ninth button. Automatisch and
    // Manuell form their own set, closed by the read-only edit, so choosing a diameter mode leaves
    // the alignment alone.
    const DialogControlTemplate rest[] = {
        {kCutSingleDiameterGroup, ControlKind::GroupBox, L"Durchmesser", WS_GROUP},
        {kCutSingleAutomatic, ControlKind::RadioButton, L"Automatisch", BS_AUTORADIOBUTTON | WS_GROUP},
        {kCutSingleManual, ControlKind::RadioButton, L"Manuell", BS_AUTORADIOBUTTON},
        {kCutSingleAutomaticEdit, ControlKind::Edit, L"", ES_READONLY | WS_GROUP},
        {kCutSingleManualEdit, ControlKind::Edit, L""},
        {kPlaceLogoControl, ControlKind::Picture, L"Image", SS_BITMAP, kPlaceLogoBitmap},
        {IDOK, ControlKind::PushButton, L"OK"},
        {IDCANCEL, ControlKind::PushButton, L"Abbrechen"}};
    dialog.controls.insert(dialog.controls.end(), std::begin(rest), std::end(rest));
    return dialog;
}

} // namespace

void registerPlaceModuleResources()
{
    const HINSTANCE module = placeModuleInstance();
    // The loop after the logo covers every id from the first alignment picture up to and including
    // the third end type, so these ids must run without gaps and the third end type must have the
    // highest.
    registerBitmapResource(module, kPlaceLogoBitmap);
    // The alignment and end-type pictures of the section dialogs.
    for (UINT icon = kFirstAlignIcon; icon <= kEndTypeIcons[2]; ++icon)
        registerBitmapResource(module, icon);
    registerDialogTemplate(module, barSingleDialog());
    registerDialogTemplate(module, gridDialog());
    registerDialogTemplate(module, piecesDialog());
    registerDialogTemplate(module, viewDialog());
    registerDialogTemplate(module, cutMultiDialog());
    registerDialogTemplate(module, cutSingleDialog());
    registerDialogTemplate(module, borderDialogTemplate());
    registerDialogTemplate(module, rasterizeDialogTemplate());
}

void unregisterPlaceModuleResources()
{
    // The handle alone selects what is removed, so no list of ids has to be kept in step with the
    // registration.
    unregisterResources(placeModuleInstance());
}
