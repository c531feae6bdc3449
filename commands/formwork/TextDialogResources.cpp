/*
 * Builds the control lists of two dialogs, one for leader text and one for inscriptions, and
 * registers both templates for a module. Each builder starts from a fixed list, appends what
 * depends on an id range in loops, and ends with the shared OK and Cancel entries. The buttons for
 * special characters come from one helper, so both dialogs offer the same set under the same ids.
 * No state is kept here: a template is a local value, handed to the registration by its caller.
 */
#include "TextDialogResources.h"

#include "FormworkDialogTemplates.h"
#include "KOBAR_ItextDlg.h"
#include "KOBAR_LtextDlg.h"
#include "SpecialCharacters.h"

#include "mfc/MultiLineEdit.h"

namespace {

// The buttons that type the special characters, each showing its character.
void addSpecialCharacterButtons(DialogTemplate& dialog)
{
    // Both ends of the id range belong to it, hence the <=. The caption is looked up by the
    // button's own id, so extending the range also needs a character for the new id.
    for (UINT id = kFirstSpecialCharacterButton; id <= kLastSpecialCharacterButton; ++id)
        dialog.controls.push_back({id, ControlKind::PushButton, specialCharacter(id)});
}

DialogTemplate leaderTextDialog()
{
    // WS_GROUP opens a radio group that runs up to the next control with that style. The three
    // mode radios therefore exclude one another, and kRowsUpRadio has to carry the style again, or
    // choosing a row direction would clear the chosen mode.
    DialogTemplate dialog{
        KOBAR_LtextDlg::IDD,
        L"Kobar Hinweistext",
        {{205, ControlKind::GroupBox, L"Text"},
         {kLeaderTextEdit, ControlKind::Edit, L"", ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL},
         {206, ControlKind::GroupBox, L"Textstil"},
         {kLeaderStyleList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST | CBS_SORT},
         {207, ControlKind::GroupBox, L"Layer"},
         {kLeaderLayerList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST | CBS_SORT},
         {208, ControlKind::GroupBox, L"Texthöhe"},
         {209, ControlKind::Static, L"mm"},
         {kLeaderHeightEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
         {210, ControlKind::GroupBox, L"Textfarbe"},
         {kLeaderTextColorButton, ControlKind::PushButton, L"", BS_BITMAP, kColorButtonBitmap},
         {kLeaderTextSwatch, ControlKind::Static, L""},
         {kLeaderTextColorName, ControlKind::ListBox, L""},
         {211, ControlKind::GroupBox, L"Linienfarbe"},
         {kLeaderLineColorButton, ControlKind::PushButton, L"", BS_BITMAP, kColorButtonBitmap},
         {kLeaderLineSwatch, ControlKind::Static, L""},
         {kLeaderLineColorName, ControlKind::ListBox, L""},
         {212, ControlKind::GroupBox, L"Linie"},
         {kFirstModeRadio, ControlKind::RadioButton, L"keine Linie zwischen Text", BS_AUTORADIOBUTTON | WS_GROUP},
         {kFirstModeRadio + 1, ControlKind::RadioButton, L"Linie zwischen Text", BS_AUTORADIOBUTTON},
         {kFirstModeRadio + 2, ControlKind::RadioButton, L"Linie über/unter Text", BS_AUTORADIOBUTTON},
         {213, ControlKind::GroupBox, L"Textaufbau"},
         {kRowsUpRadio, ControlKind::RadioButton, L"oberhalb", BS_AUTORADIOBUTTON | WS_GROUP},
         {kRowsDownRadio, ControlKind::RadioButton, L"unterhalb", BS_AUTORADIOBUTTON},
         {214, ControlKind::GroupBox, L"Sonderzeichen"},
         kFormworkLogo}};
    // The buttons land behind the group box that frames them, and OK and Cancel are appended last.
    // Moving these calls changes the order of the controls in the template.
    addSpecialCharacterButtons(dialog);
    dialog.controls.insert(dialog.controls.end(), {kFormworkOk, kFormworkCancel});
    return dialog;
}

DialogTemplate inscriptionDialog()
{
    DialogTemplate dialog{KOBAR_ItextDlg::IDD,
                          L"Kobar Beschriftung",
                          {{205, ControlKind::GroupBox, L"Text"},
                           {kItextTextEdit, ControlKind::Edit, L"", ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL},
                           {206, ControlKind::GroupBox, L"Ausrichtung"}}};
    // Indexed by id minus kFirstAlignRadio, so the order here must follow the ids: the first radio
    // shows OL, the fifth MZ, the twelfth UR. A range of more than twelve ids would read past the
    // end.
    const wchar_t* const alignCaptions[] = {L"OL", L"OZ", L"OR", L"ML", L"MZ", L"MR",
                                            L"L",  L"Z",  L"R",  L"UL", L"UZ", L"UR"};
    // Only the first radio gets WS_GROUP, which makes the whole range one exclusive choice. The
    // cast is needed because brace initialisation refuses a narrowing conversion of a value
    // computed at run time.
    for (UINT id = kFirstAlignRadio; id <= kLastAlignRadio; ++id)
        dialog.controls.push_back({id, ControlKind::RadioButton, alignCaptions[id - kFirstAlignRadio],
                                   static_cast<DWORD>(BS_AUTORADIOBUTTON | (id == kFirstAlignRadio ? WS_GROUP : 0))});
    // Appended after the loop so that these controls follow the alignment radios. The style and
    // layer lists are sorted, but kLineFactorList has no CBS_SORT, so its entries stay in the
    // order in which they are added.
    dialog.controls.insert(dialog.controls.end(),
                           {{207, ControlKind::GroupBox, L"Textstil"},
                            {kItextStyleList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST | CBS_SORT},
                            {208, ControlKind::GroupBox, L"Layer"},
                            {kItextLayerList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST | CBS_SORT},
                            {209, ControlKind::GroupBox, L"Farbe"},
                            {kItextColorButton, ControlKind::PushButton, L"", BS_BITMAP, kColorButtonBitmap},
                            {kItextSwatch, ControlKind::Static, L""},
                            {kItextColorName, ControlKind::ListBox, L""},
                            {210, ControlKind::GroupBox, L"Texthöhe"},
                            {kItextHeightEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
                            {214, ControlKind::Static, L"mm"},
                            {211, ControlKind::GroupBox, L"Zeilenabstand"},
                            {kLineHeightEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
                            {215, ControlKind::Static, L"mm"},
                            {212, ControlKind::GroupBox, L"Zeilenfaktor"},
                            {kLineFactorList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
                            {216, ControlKind::Static, L"x Texthöhe"},
                            {213, ControlKind::GroupBox, L"Sonderzeichen"},
                            kFormworkLogo});
    addSpecialCharacterButtons(dialog);
    dialog.controls.insert(dialog.controls.end(), {kFormworkOk, kFormworkCancel});
    return dialog;
}

} // namespace

void registerTextDialogResources(HINSTANCE module)
{
    // The templates are built anew on each call and passed as temporaries, one for each dialog id.
    registerDialogTemplate(module, leaderTextDialog());
    registerDialogTemplate(module, inscriptionDialog());
}
