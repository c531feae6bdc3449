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

// The drawing-space dialog: the scaling dialog's scale list and unit buttons, the two axis picks,
// the members and their count.
inline constexpr UINT kDrawSpaceDialogTexts = 45;
inline constexpr UINT kAxesGroup = 203;
inline constexpr UINT kMembersLabel = 204;
inline constexpr UINT kMembersGroup = 205;
inline constexpr UINT kMemberCount = 206;
inline constexpr UINT kOriginButton = 212;
inline constexpr UINT kXAxisButton = 213;
inline constexpr UINT kAddMembersButton = 214;
inline constexpr UINT kRemoveMembersButton = 215;

// The layout viewport dialog: the scaling dialog's scale list and unit buttons, and the layouts.
inline constexpr UINT kViewportDialogTexts = 42;
inline constexpr UINT kLayoutGroup = 203;
inline constexpr UINT kLayoutList = 208;
