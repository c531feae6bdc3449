#pragma once
// The label corners as prompts and jigs offer them: upper left, upper right, lower left, lower
// right, by their global keywords; Enter keeps the upper right one.
#include "GlobalCommandInput.h"

#include "LabelCorners.h"

#include <optional>

class KOBAR_ArxService;

inline constexpr const wchar_t* kCornerKeywords[] = {kKeywordUpperLeft, kKeywordUpperRight, kKeywordLowerLeft,
                                                     kKeywordLowerRight};

// The corner of the keyword at that place of the prompt; nothing for a place beyond the corners.
std::optional<int> cornerOfKeyword(int keywordIndex);
// The corner of a jig's keyword answer; nothing for any other status.
std::optional<int> cornerOfDragStatus(int dragStatus);
// Asks with the prompt (13, promptNumber); Enter (or an answer that is no corner) gives the upper
// right corner; nothing when the user ends.
std::optional<int> askCorner(KOBAR_ArxService& service, int promptNumber);
