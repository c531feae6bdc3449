#pragma once
// What a user's step does to a dialog's controls, with the notifications it fires (see
// DialogAction).
#include "mfc/DialogDriver.h"

#include <optional>
#include <string>

// Nothing when the step was taken; else why it could not be.
std::optional<std::wstring> applyDialogAction(HWND dialog, const DialogAction& action);

// What the control shows: "control 310: \"Kobar_A3\"", with its items and selection for a list
// ("items \"Deutsch\", \"Englisch\"; selected \"Deutsch\""), then ", checked" or ", unchecked"
// for a check box or radio button, ", disabled" and ", hidden".
std::wstring describeControl(HWND control);
// A colour as the user reads it off a control: "0,255,0" (red, green, blue).
std::wstring colourText(COLORREF color);
