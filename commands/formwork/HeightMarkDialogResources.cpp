/*
 * Builds the two height-mark dialogs in code, the picker of symbol types and the settings, and
 * registers them for a module together with the bitmaps their picture buttons name. Each template
 * is a list of controls with id, kind, caption, style and, for pictures, a bitmap id. The picker's
 * loop and the registration loop run over the same type count, so every type button finds its
 * bitmap registered.
 */
#include "HeightMarkDialogResources.h"

#include "FormworkDialogTemplates.h"
#include "KOBAR_HkTypesDlg.h"
#include "KOBAR_SetHkoteDlg.h"

namespace {

// Types run from 0 to 5. Control ids and bitmap ids are both counted up from a first id, so each
// range needs six consecutive ids that nothing else uses.
constexpr int kTypeCount = 6;
// A radio button drawn like a push button: it stays pressed while chosen and shows a bitmap in
// place of its caption, which is why the captions are empty.
constexpr DWORD kPictureRadio = BS_AUTORADIOBUTTON | BS_PUSHLIKE | BS_BITMAP;
// The list sorts itself, so an entry's index does not tell in which order the names were added.
// The list of decimals leaves the sorting out.
constexpr DWORD kNameList = CBS_DROPDOWNLIST | CBS_SORT;

DialogTemplate typesDialog()
{
    DialogTemplate dialog{KOBAR_HkTypesDlg::IDD, L"Kobar Typen Höhenkote", {{kFirstGroup, ControlKind::GroupBox, L"Typen"}}};
    // Type 3, for example, gets the control kFirstTypeRadio + 3 and the bitmap kFirstTypeBitmap +
    // 3. WS_GROUP stands on type 0 alone: the six buttons then form one group, in which choosing
    // one releases the others.
    for (UINT type = 0; type < kTypeCount; ++type)
        dialog.controls.push_back({kFirstTypeRadio + type, ControlKind::RadioButton, L"",
                                   kPictureRadio | (type == 0 ? WS_GROUP : 0), kFirstTypeBitmap + type});
    dialog.controls.insert(dialog.controls.end(), {kFormworkLogo, kFormworkOk, kFormworkCancel});
    return dialog;
}

DialogTemplate settingsDialog()
{
    // The type button and the millimetre button each start a group with WS_GROUP. Without the
    // second one, choosing a unit could release the type button, as automatic radio buttons clear
    // the others of their group.
    return {KOBAR_SetHkoteDlg::IDD,
            L"Kobar Höhenkote",
            {{kFirstGroup, ControlKind::GroupBox, L"Kotentyp"},
             {kTypeButton, ControlKind::RadioButton, L"", kPictureRadio | WS_GROUP},
             {kFillCheck, ControlKind::CheckBox, L"gefüllt", BS_AUTOCHECKBOX},
             {kLayerGroup, ControlKind::GroupBox, L"Layer"},
             {kLayerList, ControlKind::ComboBox, L"", kNameList},
             {kStyleGroup, ControlKind::GroupBox, L"Textstil"},
             {kStyleList, ControlKind::ComboBox, L"", kNameList},
             {kSecondGroup, ControlKind::GroupBox, L"Kotenhöhe"},
             {kArrowHeightLabel, ControlKind::Static, L"aktuell:"},
             {kArrowHeightEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kThirdGroup, ControlKind::GroupBox, L"Kotenfarbe"},
             {kArrowColorButton, ControlKind::PushButton, L"", BS_BITMAP, kColorButtonBitmap},
             {kArrowSwatch, ControlKind::Static, L""},
             {kArrowColorName, ControlKind::ListBox, L""},
             {kTextHeightGroup, ControlKind::GroupBox, L"Texthöhe"},
             {kTextHeightLabel, ControlKind::Static, L"aktuell:"},
             {kTextHeightEdit, ControlKind::Edit, L"", ES_AUTOHSCROLL},
             {kTextColorGroup, ControlKind::GroupBox, L"Textfarbe"},
             {kTextColorButton, ControlKind::PushButton, L"", BS_BITMAP, kColorButtonBitmap},
             {kTextSwatch, ControlKind::Static, L""},
             {kTextColorName, ControlKind::ListBox, L""},
             {kFourthGroup, ControlKind::GroupBox, L"Eigenschaften"},
             {kPositiveSignCheck, ControlKind::CheckBox, L"positives Vorzeichen", BS_AUTOCHECKBOX},
             {kZeroSignCheck, ControlKind::CheckBox, L"± wenn Höhe Null", BS_AUTOCHECKBOX},
             {kShowUnitCheck, ControlKind::CheckBox, L"Einheit schreiben", BS_AUTOCHECKBOX},
             {kSuppressZeroCheck, ControlKind::CheckBox, L"Null unterdrücken", BS_AUTOCHECKBOX},
             {kUnitGroup, ControlKind::GroupBox, L"Einheit"},
             {kMillimetreRadio, ControlKind::RadioButton, L"mm", BS_AUTORADIOBUTTON | WS_GROUP},
             {kCentimetreRadio, ControlKind::RadioButton, L"cm", BS_AUTORADIOBUTTON},
             {kMetreRadio, ControlKind::RadioButton, L"m", BS_AUTORADIOBUTTON},
             {kDecimalsLabel, ControlKind::Static, L"Nachkomma:"},
             {kDecimalsList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST},
             kFormworkLogo,
             kFormworkOk,
             kFormworkCancel}};
}

} // namespace

void registerHeightMarkDialogResources(HINSTANCE module)
{
    // Both colour buttons of the settings dialog show this one bitmap, so it is registered once.
    registerBitmapResource(module, kColorButtonBitmap);
    for (UINT type = 0; type < kTypeCount; ++type)
        registerBitmapResource(module, kFirstTypeBitmap + type);
    registerDialogTemplate(module, typesDialog());
    registerDialogTemplate(module, settingsDialog());
}
