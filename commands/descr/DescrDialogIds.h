#pragma once
// The control ids of the label module's dialogs.
#include "win/WinTypes.h"

// The logo each dialog shows, and the static that shows it.
inline constexpr UINT kDescrLogoBitmap = 120;
inline constexpr UINT kDescrLogoControl = 200;

// Shared by the small dialogs: the group box, the edit, the list box and the two list buttons.
inline constexpr UINT kFrameGroup = 207;
inline constexpr UINT kValueEdit = 217;
inline constexpr UINT kEntryList = 238;
inline constexpr UINT kNewButton = 233;
inline constexpr UINT kDeleteButton = 234;

// The label dialog.
inline constexpr UINT kRemarkUpper = 201;
inline constexpr UINT kRemarkMiddle = 202;
inline constexpr UINT kRemarkLower = 203;
inline constexpr UINT kNumberShown = 204;
inline constexpr UINT kDescriptionShown = 205;
inline constexpr UINT kFirstRemarkShown = 206;
inline constexpr UINT kInfoGroup = 207;
inline constexpr UINT kPiecesGroup = 208;
inline constexpr UINT kNumberLabel = 209;
inline constexpr UINT kDescriptionLabel = 210;
inline constexpr UINT kGridGroup = 211;
inline constexpr UINT kTotalLabel = 212;
inline constexpr UINT kShownPiecesLabel = 213;
inline constexpr UINT kMultiLabel = 214;
inline constexpr UINT kRemarkGroup = 215;
inline constexpr UINT kGridTextLabel = 216;
inline constexpr UINT kTotalEdit = 217;
inline constexpr UINT kShownPiecesEdit = 218;
inline constexpr UINT kMultiEdit = 219;
inline constexpr UINT kGridTextEdit = 220;
inline constexpr UINT kPiecesTextEdit = 221;
inline constexpr UINT kOnlySumCheck = 230;
inline constexpr UINT kHideGridCheck = 231;
inline constexpr UINT kHidePiecesCheck = 232;
inline constexpr UINT kNumberButton = 233;
inline constexpr UINT kGridButton = 234;
inline constexpr UINT kRemarksButton = 235;
inline constexpr UINT kGridList = 236;
inline constexpr UINT kFirstRemarkBox = 237;
inline constexpr UINT kHideMultiCheck = 238;
inline constexpr UINT kPiecesTextLabel = 239;
inline constexpr UINT kSecondRemarkBox = 240;
inline constexpr UINT kFirstRemarkLabel = 241;
inline constexpr UINT kSecondRemarkLabel = 242;
inline constexpr UINT kSecondRemarkShown = 243;
