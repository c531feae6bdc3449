/*
 * Maps keyword positions to label corner values, with one array fixing the order for both prompts
 * and drags.
 */
#include "LabelCornerInput.h"

#include "KeywordAnswer.h"

#include "ed/AcEdJig.h"

#include <iterator>

namespace {

// Must stay in the order of kCornerKeywords: position 2 is lower left in both.
constexpr int kKeywordCorners[] = {kCornerUpperLeft, kCornerUpperRight, kCornerLowerLeft, kCornerLowerRight};

} // namespace

std::optional<int> cornerOfKeyword(int keywordIndex)
{
    if (keywordIndex < 0 || keywordIndex >= static_cast<int>(std::size(kKeywordCorners)))
        return std::nullopt;
    return kKeywordCorners[keywordIndex];
}

std::optional<int> cornerOfDragStatus(int dragStatus)
{
    return cornerOfKeyword(AcEdJig::kKW1 - dragStatus);
}

std::optional<int> askCorner(KOBAR_ArxService& service, int promptNumber)
{
    const std::optional<int> answer =
        askKeywordIndex(service, promptNumber, std::span<const wchar_t* const>(kCornerKeywords));
    if (!answer)
        return std::nullopt;
    // Enter arrives as -1 and is caught here, because cornerOfKeyword would return nothing for it.
    return *answer < 0 ? kCornerUpperRight : cornerOfKeyword(*answer);
}
