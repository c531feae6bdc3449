/*
 * Builds the control lists of two dialogs in code and registers them as templates for the given
 * module. Each template carries the IDD of its dialog class, which ties class and layout together.
 * Registration therefore has to come before either dialog is opened.
 */
#include "BlockDialogResources.h"

#include "BlockDialogIds.h"
#include "FormworkDialogTemplates.h"
#include "KOBAR_BlockChangeDlg.h"
#include "KOBAR_BlockmanDlg.h"

namespace {

constexpr DWORD kPictureRadio = BS_AUTORADIOBUTTON | BS_PUSHLIKE | BS_BITMAP;

DialogTemplate blockManagerDialog()
{
    DialogTemplate dialog{KOBAR_BlockmanDlg::IDD, L"Kobar Blockmanager", {{kFirstGroup, ControlKind::GroupBox, L"Symbole"}}};
    // Slot n takes button 260 + n and label 330 + n, so slot 11 has 271 and 341. The next id, 342,
    // is kScaleSpin: a page of more than twelve slots would run into it.
    for (UINT slot = 0; slot < kSymbolsPerPage; ++slot) {
        // WS_GROUP stands on slot 0 alone; on each button it would split the slots into groups of
        // one, and choosing a slot would no longer release the one before.
        dialog.controls.push_back({kFirstSlotButton + slot, ControlKind::RadioButton, L"", kPictureRadio | (slot == 0 ? WS_GROUP : 0)});
        dialog.controls.push_back({kFirstSlotLabel + slot, ControlKind::Static, L""});
    }
    dialog.controls.insert(
        dialog.controls.end(),
        {{kPreviousPageButton, ControlKind::PushButton, L"<"},
         {kPreviousLabel, ControlKind::Static, L"zurück"},
         {kNextPageButton, ControlKind::PushButton, L">"},
         {kNextLabel, ControlKind::Static, L"weiter"},
         {kSecondGroup, ControlKind::GroupBox, L"Kategorien"},
         {kCategoryList, ControlKind::ListBox, L"", LBS_NOTIFY},
         {kScaleGroup, ControlKind::GroupBox, L"Skalierung"},
         {kScaleValue, ControlKind::Static, L""},
         {kScaleSpin, ControlKind::SpinButton, L"", UDS_HORZ},
         {kThirdGroup, ControlKind::GroupBox, L"Layer"},
         {kSymbolLayerList, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST | CBS_SORT},
         {kCurrentLayerCheck, ControlKind::CheckBox, L"aktueller Layer", BS_AUTOCHECKBOX},
         {kFourthGroup, ControlKind::GroupBox, L"Farbe"},
         {kSymbolColorName, ControlKind::ListBox, L""},
         {kSymbolSwatch, ControlKind::Static, L""},
         {kSymbolColorButton, ControlKind::PushButton, L"", BS_BITMAP, kColorButtonBitmap},
         {kCurrentColorCheck, ControlKind::CheckBox, L"aktuelle Farbe", BS_AUTOCHECKBOX},
         kFormworkLogo,
         {IDOK, ControlKind::PushButton, L"Einfügen", BS_DEFPUSHBUTTON},
         kFormworkCancel});
    return dialog;
}

DialogTemplate blockChangeDialog()
{
    // The list shares id 290 with kCategoryList, which works because ids need to differ only
    // within one dialog.
    return {KOBAR_BlockChangeDlg::IDD,
            L"Kobar Block ändern",
            {{kFirstGroup, ControlKind::GroupBox, L"Blöcke"},
             {kBlockList, ControlKind::ListBox, L"", LBS_NOTIFY | LBS_SORT},
             kFormworkLogo,
             kFormworkOk,
             kFormworkCancel}};
}

} // namespace

void registerBlockDialogResources(HINSTANCE module)
{
    registerDialogTemplate(module, blockManagerDialog());
    registerDialogTemplate(module, blockChangeDialog());
}
