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

// The height-mark type dialog: one picture button per symbol type.
inline constexpr UINT kFirstTypeRadio = 260;
inline constexpr UINT kFirstTypeBitmap = 133;

// The bitmap of the dialogs' colour buttons.
inline constexpr UINT kColorButtonBitmap = 131;

// The height-mark settings dialog.
inline constexpr UINT kLayerGroup = 209;
inline constexpr UINT kTextHeightGroup = 210;
inline constexpr UINT kStyleGroup = 211;
inline constexpr UINT kTextColorGroup = 212;
inline constexpr UINT kUnitGroup = 213;
inline constexpr UINT kArrowHeightLabel = 214;
inline constexpr UINT kTextHeightLabel = 215;
inline constexpr UINT kDecimalsLabel = 216;
inline constexpr UINT kArrowHeightEdit = 240;
inline constexpr UINT kTextHeightEdit = 241;
inline constexpr UINT kTypeButton = 250;
inline constexpr UINT kTextColorButton = 251;
inline constexpr UINT kArrowColorButton = 252;
inline constexpr UINT kArrowSwatch = 201;
inline constexpr UINT kTextSwatch = 202;
inline constexpr UINT kMillimetreRadio = 260;
inline constexpr UINT kCentimetreRadio = 261;
inline constexpr UINT kMetreRadio = 262;
inline constexpr UINT kLayerList = 280;
inline constexpr UINT kStyleList = 281;
inline constexpr UINT kDecimalsList = 282;
inline constexpr UINT kArrowColorName = 290;
inline constexpr UINT kTextColorName = 291;
inline constexpr UINT kFillCheck = 300;
inline constexpr UINT kPositiveSignCheck = 301;
inline constexpr UINT kZeroSignCheck = 302;
inline constexpr UINT kShowUnitCheck = 303;
inline constexpr UINT kSuppressZeroCheck = 304;

// The leader-text dialog: style and layer, height and text, the two colours (text: swatch 201,
// list 290, button 250; leader: 202, 291, 252), line mode and build direction.
inline constexpr UINT kLeaderHeightEdit = 240;
inline constexpr UINT kLeaderTextEdit = 241;
inline constexpr UINT kLeaderTextColorButton = 250;
inline constexpr UINT kLeaderLineColorButton = 252;
inline constexpr UINT kFirstModeRadio = 260;
inline constexpr UINT kRowsUpRadio = 263;
inline constexpr UINT kRowsDownRadio = 264;
inline constexpr UINT kLeaderStyleList = 280;
inline constexpr UINT kLeaderTextSwatch = 201;
inline constexpr UINT kLeaderLineSwatch = 202;
inline constexpr UINT kLeaderTextColorName = 290;
inline constexpr UINT kLeaderLineColorName = 291;
inline constexpr UINT kLeaderLayerList = 281;

// The inscription dialog: text, heights and line factor, alignment, style, layer and colour.
inline constexpr UINT kLineHeightEdit = 240;
inline constexpr UINT kItextHeightEdit = 241;
inline constexpr UINT kItextTextEdit = 242;
inline constexpr UINT kItextColorButton = 250;
inline constexpr UINT kItextSwatch = 201;
inline constexpr UINT kItextColorName = 290;
inline constexpr UINT kFirstAlignRadio = 260;
inline constexpr UINT kLastAlignRadio = 271;
inline constexpr UINT kLineFactorList = 280;
inline constexpr UINT kItextStyleList = 281;
inline constexpr UINT kItextLayerList = 282;
