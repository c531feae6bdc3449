/*
 * Describes the two dialogs in code and registers them, with the splash bitmaps, under the
 * program's module handle. registerStartResources must run before either dialog is opened. The
 * control ids tie the templates to the dialog classes, which bind and fill the controls by the
 * same constants.
 */
#include "StartResources.h"

#include "CKOBAR_ProfileDlg.h"
#include "CKOBAR_StartDlg.h"

#include "mfc/Resources.h"
#include "win/ModuleFileName.h"

namespace {

// BS_AUTOCHECKBOX lets the box change its own state, so the dialog just reads it on OK.
DialogTemplate profileDialog()
{
    return {CKOBAR_ProfileDlg::IDD,
            L"Kobar CAD Profil",
            {{kProfileGroup, ControlKind::GroupBox, L"Kobar starten mit"},
             {kProfileList, ControlKind::ListBox, L"", LBS_SORT | LBS_NOTIFY},
             {kHideProfilesCheck, ControlKind::CheckBox, L"Dieses Dialogfeld nicht mehr anzeigen", BS_AUTOCHECKBOX},
             {IDOK, ControlKind::PushButton, L"OK"},
             {IDCANCEL, ControlKind::PushButton, L"Abbrechen", 0, 0, true}}};
}

// The texts are empty because the dialog fills them when it opens.
DialogTemplate splashDialog()
{
    return {CKOBAR_StartDlg::IDD,
            L"",
            {{kSplashPicture, ControlKind::Picture, L"", SS_BITMAP},
             {kSplashHostText, ControlKind::Static, L""},
             {kSplashNoticeText, ControlKind::Static, L""},
             {kSplashVersionText, ControlKind::Static, L""}}};
}

} // namespace

void registerStartResources()
{
    // The function's own address identifies the module that contains this code.
    const HINSTANCE program = moduleHandleContaining(reinterpret_cast<const void*>(&registerStartResources));
    registerBitmapResource(program, kSplashBitmap);
    registerBitmapResource(program, kSplashBitmapEnglish);
    registerDialogTemplate(program, profileDialog());
    registerDialogTemplate(program, splashDialog());
}
