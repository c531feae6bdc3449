#pragma once
// The control ids of the scale module's dialogs and the bitmap they show.
#include "win/WinTypes.h"

inline constexpr UINT kScaleLogoBitmap = 120;
inline constexpr UINT kScaleLogoControl = 200;

// The scaling dialog: scale list, unit buttons and the three actions.
inline constexpr UINT kScalingDialogTexts = 4;
inline constexpr UINT kScaleGroup = 201;
inline constexpr UINT kUnitGroup = 202;
inline constexpr UINT kScaleList = 207;
inline constexpr UINT kMillimetreButton = 209;
inline constexpr UINT kCentimetreButton = 210;
inline constexpr UINT kMetreButton = 211;
inline constexpr UINT kSetAndAssignButton = 212;
inline constexpr UINT kAssignButton = 213;
inline constexpr UINT kStoreDefaultsButton = 214;
