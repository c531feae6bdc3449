/*
 * Numbers the controls so that the dialog templates and the dialog code mean the same ones. An id
 * has to be unique only within its dialog, and the blocks do overlap: 200 is a group box in all
 * four dialogs, while 156 is a combo box in the page set-up and a list box in the batch plot. A
 * new id must be checked against its own dialog's block and against the shared logo and button ids
 * at the top.
 */
#pragma once
// The control ids of the settings module's dialogs.
#include "win/WinTypes.h"

// The logo each dialog shows, and the static that shows it.
inline constexpr UINT kInitLogoBitmap = 120;
// All four templates contain this control, so no dialog's block may use 150 for anything else.
inline constexpr UINT kInitLogoControl = 150;

// The buttons that store values as defaults, in every dialog of the module.
inline constexpr UINT kFirstDefaultButton = 341;
// In the batch plot dialog the two buttons are captioned for marking all layouts and none. The
// language dialog has only 341.
inline constexpr UINT kSecondDefaultButton = 342;

// The language dialog.
inline constexpr UINT kTextLanguageGroup = 200;
inline constexpr UINT kTableLanguageGroup = 201;
inline constexpr UINT kTextLanguageList = 290;
inline constexpr UINT kTableLanguageList = 291;

// The sheet dialog: group boxes and labels, then the values.
inline constexpr UINT kSizeGroup = 200;
inline constexpr UINT kNameLabel = 201;
inline constexpr UINT kWidthLabel = 202;
inline constexpr UINT kHeightLabel = 203;
inline constexpr UINT kBorderGroup = 204;
inline constexpr UINT kLeftLabel = 205;
inline constexpr UINT kRightLabel = 206;
inline constexpr UINT kTopLabel = 207;
inline constexpr UINT kBottomLabel = 208;
inline constexpr UINT kFoldGroup = 209;
inline constexpr UINT kBindingGroup = 210;
inline constexpr UINT kBindingSizeLabel = 211;
inline constexpr UINT kCornerGroup = 212;
inline constexpr UINT kCuttingGroup = 213;
inline constexpr UINT kCopyGroup = 214;
inline constexpr UINT kDefaultsGroup = 215;
// The numbers run on from the binding edges, 249 and 250, to the folds, 251 to 253, but WS_GROUP
// in the template keeps them two separate radio groups.
inline constexpr UINT kBindingLeftRadio = 249;
inline constexpr UINT kBindingTopRadio = 250;
inline constexpr UINT kFoldARadio = 251;
inline constexpr UINT kFoldBRadio = 252;
inline constexpr UINT kFoldCRadio = 253;
inline constexpr UINT kPaperNameEdit = 310;
inline constexpr UINT kPaperWidthEdit = 311;
inline constexpr UINT kPaperHeightEdit = 312;
inline constexpr UINT kBindingSizeEdit = 313;
inline constexpr UINT kLeftBorderEdit = 314;
inline constexpr UINT kRightBorderEdit = 315;
inline constexpr UINT kTopBorderEdit = 316;
inline constexpr UINT kBottomBorderEdit = 317;
inline constexpr UINT kSystemPaperCheck = 330;
inline constexpr UINT kShowCuttingCheck = 331;
inline constexpr UINT kShowMarkerCheck = 332;
inline constexpr UINT kShowBorderCheck = 333;
inline constexpr UINT kShowCrossCheck = 334;
inline constexpr UINT kShowBindingCheck = 335;
// Follows directly on 341 and 342, which the sheet dialog uses too.
inline constexpr UINT kCopySheetsButton = 343;

// The page set-up dialog.
inline constexpr UINT kPlotConfigList = 156;
inline constexpr UINT kPlotStyleList = 157;
inline constexpr UINT kPaperGroup = 200;
inline constexpr UINT kPlotConfigGroup = 201;
inline constexpr UINT kPlotStyleGroup = 202;
inline constexpr UINT kPaperNameShown = 203;
inline constexpr UINT kPaperSizeShown = 204;

// The batch plot dialog.
inline constexpr UINT kPlottableLayoutList = 156;
inline constexpr UINT kUnplottableLayoutList = 157;
inline constexpr UINT kBatchPlotConfigList = 158;
inline constexpr UINT kOutputFolderGroup = 200;
inline constexpr UINT kFileNameGroup = 201;
inline constexpr UINT kPlottableGroup = 202;
inline constexpr UINT kBatchPlotConfigGroup = 203;
inline constexpr UINT kUnplottableGroup = 204;
inline constexpr UINT kLayoutNameLabel = 205;
inline constexpr UINT kOutputFolderShown = 206;
inline constexpr UINT kPrefixEdit = 310;
// The same number as kSystemPaperCheck, just as 310 is both kPrefixEdit and kPaperNameEdit. They
// do not clash because each belongs to a different dialog.
inline constexpr UINT kWithoutSubfolderCheck = 330;
