#pragma once
// The controls every formwork dialog shows: the logo, OK and Cancel.
#include "FormworkDialogIds.h"

#include "mfc/Resources.h"

inline const DialogControlTemplate kFormworkLogo{kFormworkLogoControl, ControlKind::Picture, L"Image", SS_BITMAP,
                                                 kFormworkLogoBitmap};
inline const DialogControlTemplate kFormworkOk{IDOK, ControlKind::PushButton, L"OK", BS_DEFPUSHBUTTON};
inline const DialogControlTemplate kFormworkCancel{IDCANCEL, ControlKind::PushButton, L"Abbrechen"};
