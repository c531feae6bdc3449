/*
 * Makes the program's two pictures and its host dialog known under their numbers, by which
 * KOBAR_RegisterDlg finds them later. It has to run before the dialog is created, which
 * InitInstance ensures by calling it near its start.
 */
#include "SetupResources.h"

#include "KOBAR_RegisterDlg.h"

#include "mfc/Resources.h"
#include "win/ModuleFileName.h"

void registerSetupResources()
{
    // The function's own address tells which loaded module holds the resources.
    const HINSTANCE program = moduleHandleContaining(reinterpret_cast<const void*>(&registerSetupResources));
    registerBitmapResource(program, kPictureBitmap);
    registerBitmapResource(program, kPictureBitmapEnglish);
    // The language choice is part of the dialog, hidden: the installer sets the language.
    registerDialogTemplate(program, {KOBAR_RegisterDlg::IDD,
                                     L" ",
                                     {{kPicture, ControlKind::Picture, L"", SS_BITMAP},
                                      {kHostGroup, ControlKind::GroupBox, L"Applikation ausführen mit"},
                                      {kHostList, ControlKind::ListBox, L"", LBS_NOTIFY},
                                      {kLanguageGroup, ControlKind::GroupBox, L"Applikationssprache", 0, 0, true},
                                      {kLanguageCombo, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, 0, true},
                                      {IDOK, ControlKind::PushButton, L"OK"},
                                      {IDCANCEL, ControlKind::PushButton, L"Abbrechen"}}});
}
