#pragma once
// The information module's texts: text group 12 of the translation database, the dialog text sets
// of its four dialogs and the dialog text groups of the report and the tooltips.
#include "CommandTexts.h"

inline constexpr int kInfoTextGroup = 12;

// Messages.
inline constexpr int kNoPositionsMessage = 1;
inline constexpr int kToleranceTooLargeMessage = 2;
inline constexpr int kNoCheckChosenMessage = 3;
inline constexpr int kNumberTooSmallMessage = 4;
inline constexpr int kNumberTooLargeMessage = 5;
inline constexpr int kNumberWithoutPositionMessage = 6;

// Command-line texts; "%1" is the position number or the count, "%2" the number refused.
inline constexpr int kPositionInTheWayText = 1;
inline constexpr int kNotRestoredText = 2;
inline constexpr int kNumberOutOfRangeText = 3;

// Dialog text sets.
inline constexpr int kCheckDialogTexts = 33;
inline constexpr int kNumberDialogTexts = 13;
inline constexpr int kPosmanDialogTexts = 34;
inline constexpr int kBondDialogTexts = 32;

// Dialog text groups: the report lines of the drawing check and the position manager's tooltips.
inline constexpr int kReportTextGroup = 33;
inline constexpr int kTooltipTextGroup = 34;

// The report's lines.
inline constexpr int kReportTitle = 1;
inline constexpr int kZeroPiecesHeading = 2;
inline constexpr int kNoZeroPieces = 3;
inline constexpr int kZeroPiecesFound = 4;
inline constexpr int kIdenticalBarsHeading = 5;
inline constexpr int kNoIdenticalBars = 6;
inline constexpr int kIdenticalBarsFound = 7;
inline constexpr int kReportEnd = 8;
inline constexpr int kZeroPiecesLine = 9;
inline constexpr int kIdenticalBarsLine = 10;
inline constexpr int kMissingLabelsHeading = 11;
inline constexpr int kNoMissingLabels = 12;
inline constexpr int kMissingLabelsFound = 13;

// The message (12, number) in a box with the product title; the owner is the dialog that asks, or none.
inline int showInfoMessage(KOBAR_ArxService& service, int number, UINT type, CWnd* owner = nullptr)
{
    return showModuleMessage(service, kInfoTextGroup, number, type, owner);
}
