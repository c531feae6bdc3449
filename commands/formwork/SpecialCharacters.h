#pragma once
// The buttons of the text dialogs that type characters a keyboard lacks: each puts its character
// into the text at the caret, in place of the selection. The user's clipboard is not touched.
#include "win/WinTypes.h"

class CEdit;

inline constexpr UINT kFirstSpecialCharacterButton = 310;
inline constexpr UINT kLastSpecialCharacterButton = 320;

// The character of the button, "" for another control.
const wchar_t* specialCharacter(UINT buttonId);
void insertSpecialCharacter(CEdit& text, UINT buttonId);
