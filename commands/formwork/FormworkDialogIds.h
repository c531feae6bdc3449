#pragma once
// The control ids of the formwork module's dialogs.
#include "win/WinTypes.h"

// The logo each dialog shows, and the static that shows it.
inline constexpr UINT kFormworkLogoBitmap = 130;
inline constexpr UINT kFormworkLogoControl = 200;

// Group boxes and labels, which carry texts only.
inline constexpr UINT kFirstGroup = 205;
inline constexpr UINT kSecondGroup = 206;
inline constexpr UINT kThirdGroup = 207;
inline constexpr UINT kFourthGroup = 208;

// The coordinate point settings and the text change dialog.
inline constexpr UINT kNameEdit = 240;
inline constexpr UINT kStartNumberEdit = 241;
inline constexpr UINT kGroupEdit = 242;
inline constexpr UINT kNumberingCheck = 300;

// The coordinate list dialog.
inline constexpr UINT kWorldSystemRadio = 260;
inline constexpr UINT kOwnSystemRadio = 261;
inline constexpr UINT kCartesianRadio = 262;
inline constexpr UINT kGeodeticRadio = 263;
inline constexpr UINT kGroupList = 290;
inline constexpr UINT kZColumnCheck = 300;
