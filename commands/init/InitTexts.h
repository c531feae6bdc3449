#pragma once
// The settings module's texts: text group 8 of the translation database. Its command texts and
// messages name their values with placeholders ("§1", "§2" and "$1", "$2") that the commands
// replace themselves.
#include "CommandTexts.h"

inline constexpr int kInitTextGroup = 8;

// Command-line texts.
inline constexpr int kSettingPrompt = 1;
inline constexpr int kSettingRangePrompt = 2;
inline constexpr int kPlotWindowPrompt = 3;
inline constexpr int kSheetPlotWindowPrompt = 4;
inline constexpr int kPlotCornerPrompt = 5;
inline constexpr int kSheetCornerPrompt = 6;
inline constexpr int kSheetSizePrompt = 7;
inline constexpr int kProfileNotSavedText = 8;
inline constexpr int kProfileNotSetText = 9;
inline constexpr int kProfileNotRestoredText = 10;
inline constexpr int kPrinterFileMissingText = 11;

// Messages.
inline constexpr int kModelSpaceMessage = 1;
inline constexpr int kNoLayoutManagerMessage = 2;
inline constexpr int kNoPaperListMessage = 4;
inline constexpr int kNoPlotValidatorMessage = 5;
inline constexpr int kLayoutNotWritableMessage = 6;
inline constexpr int kDeviceNotSetMessage = 7;
inline constexpr int kStyleTableNotSetMessage = 8;
inline constexpr int kNoMediumMessage = 9;
inline constexpr int kNoAutomationMessage = 10;
inline constexpr int kNoSubfolderMessage = 11;
inline constexpr int kLayoutNotPlottedMessage = 15;
inline constexpr int kValueOutOfRangeMessage = 16;
inline constexpr int kSheetDefaultsForDrawingMessage = 17;
inline constexpr int kSheetDefaultsForNewDrawingsMessage = 18;
inline constexpr int kSheetDefaultsNotStoredMessage = 19;
inline constexpr int kSheetSettingsCopiedMessage = 20;
inline constexpr int kSheetSettingsNotCopiedMessage = 21;
inline constexpr int kNoPlotConfigurationMessage = 22;
inline constexpr int kNoPlotStyleTableMessage = 23;
inline constexpr int kNoApplicationDeviceMessage = 24;
inline constexpr int kDefaultPlotConfigMessage = 26;
inline constexpr int kUnknownStyleTablesMessage = 25;
inline constexpr int kDefaultPlotStyleMessage = 27;
inline constexpr int kBadPrefixMessage = 28;
inline constexpr int kNoLayoutChosenMessage = 29;

// The dialogs' text sets.
inline constexpr int kLayoutPlotTexts = 49;
inline constexpr int kLayoutConfigTexts = 50;
inline constexpr int kLayoutPaperTexts = 51;
inline constexpr int kLanguageTexts = 53;

// The message (8, number) in a box with the product title over the owner (or none).
inline int showInitMessage(KOBAR_ArxService& service, int number, UINT type, CWnd* owner = nullptr)
{
    return showModuleMessage(service, kInitTextGroup, number, type, owner);
}
// The text with "first" and "second" put in for the two placeholders.
CString withTwoValues(CString text, const wchar_t* firstPlaceholder, const CString& first,
                      const wchar_t* secondPlaceholder, const CString& second);
