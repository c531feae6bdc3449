#pragma once
// A distance in mm for a selection of distributions, typed at the command line: its prompt names
// the drawing's setting, which Enter takes; the setting itself stays as it is.
#include <optional>

class KOBAR_ArxService;

// prompt is the text (10, n) whose "%1" shows the setting; nothing when the user ended the input.
// Zero and negative values are refused by the input.
std::optional<int> askSettingDistance(KOBAR_ArxService& service, int prompt, const wchar_t* setting);
