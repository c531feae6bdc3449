#pragma once
// The control ids of the list module's dialogs.
#include "win/WinTypes.h"

// The logo every dialog shows, and the static that shows it.
inline constexpr UINT kListLogoBitmap = 120;
inline constexpr UINT kListLogoControl = 200;

// Shared by the dialogs: the two group boxes, the three labels and edits of the project data and
// the first button beside OK and Cancel.
inline constexpr UINT kFirstGroup = 202;
inline constexpr UINT kSecondGroup = 203;
inline constexpr UINT kFirstLabel = 204;
inline constexpr UINT kSecondLabel = 205;
inline constexpr UINT kThirdLabel = 206;
inline constexpr UINT kFirstEdit = 220;
inline constexpr UINT kSecondEdit = 221;
inline constexpr UINT kThirdEdit = 222;
inline constexpr UINT kFirstButton = 240;

// The bar-list texts dialog: two more texts and the number of productions.
inline constexpr UINT kFourthLabel = 207;
inline constexpr UINT kFifthLabel = 208;
inline constexpr UINT kProductionsLabel = 209;
inline constexpr UINT kFourthEdit = 223;
inline constexpr UINT kFifthEdit = 224;
inline constexpr UINT kProductionsEdit = 225;
