#pragma once
// The control ids of the information module's dialogs and the pictures they show.
#include "win/WinTypes.h"

// Every dialog shows the logo in its static 200.
inline constexpr UINT kInfoLogoControl = 200;
inline constexpr UINT kInfoLogoBitmap = 120;

// Controls that several dialogs give the same id.
inline constexpr UINT kFirstGroup = 210;
inline constexpr UINT kSecondGroup = 211;
inline constexpr UINT kNumberEdit = 216;
inline constexpr UINT kListBox = 220;

// The anchorage-length dialog (114): a group box round each list and the result.
inline constexpr UINT kBondConcreteGroup = 210;
inline constexpr UINT kBondSteelGroup = 211;
inline constexpr UINT kBondConditionGroup = 212;
inline constexpr UINT kBondDiameterGroup = 213;
inline constexpr UINT kBondMultiplierGroup = 214;
inline constexpr UINT kBondResultGroup = 215;
inline constexpr UINT kBondResultEdit = 216;
inline constexpr UINT kBondConcreteList = 221;
inline constexpr UINT kBondSteelList = 222;
inline constexpr UINT kBondConditionList = 223;
inline constexpr UINT kBondDiameterList = 224;
inline constexpr UINT kBondMultiplierList = 225;

// The position manager (113).
inline constexpr UINT kZoomButton = 201;
inline constexpr UINT kHighlightButton = 202;
inline constexpr UINT kRestoreButton = 203;
inline constexpr UINT kNewNumberButton = 204;
inline constexpr UINT kShiftButton = 205;
inline constexpr UINT kRenumberAllButton = 206;
inline constexpr UINT kSwapPreviousButton = 207;
inline constexpr UINT kSwapNextButton = 208;
inline constexpr UINT kSwapButton = 209;
inline constexpr UINT kPiecesLabel = 212;
inline constexpr UINT kPiecesText = 216;
inline constexpr UINT kDiameterText = 217;
// The pictures of the buttons 201 to 209, in the order of kPosmanButtons.
inline constexpr UINT kFirstButtonPicture = 123;

// The drawing check (110).
inline constexpr UINT kCheckTitle = 210;
inline constexpr UINT kToleranceLabel = 211;
inline constexpr UINT kToleranceEdit = 216;
inline constexpr UINT kZeroPiecesBox = 218;
inline constexpr UINT kIdenticalBarsBox = 219;
inline constexpr UINT kReportList = 220;
inline constexpr UINT kMissingLabelsBox = 221;
