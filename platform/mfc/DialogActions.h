#pragma once
// What a user's step does to a dialog's controls, with the notifications it fires (see
// DialogAction).
#include "mfc/DialogDriver.h"

#include <optional>
#include <string>

// Nothing when the step was taken; else why it could not be.
std::optional<std::wstring> applyDialogAction(HWND dialog, const DialogAction& action);
