// LTEXTMODUS, LTEXTORIENT and LTEXTVERTICAL: the line mode, the side and the build direction of the
// selected leader texts, asked first; the leader text's menu sends them with the choice's keyword.
#include "FormworkCommands.h"
#include "KeywordAnswer.h"
#include "SelectedAnnotations.h"

#include "QZTRLtext.h"

#include "GlobalCommandInput.h"

#include <span>

namespace {

constexpr const wchar_t* kLeaderTextType = L"QZTRLTEXT";

struct LeaderTextChoice {
    int prompt;
    std::span<const wchar_t* const> keywords;
    std::span<const int> values;
    // Enter, or an answer that matches no keyword.
    int defaultValue;
    Acad::ErrorStatus (QZTRLtext::*set)(Adesk::UInt16);
};

constexpr const wchar_t* kModeKeywords[] = {kKeywordLineShort, kKeywordLineBetween, kKeywordLineOutside};
constexpr int kModes[] = {0, 1, 2};
constexpr const wchar_t* kSideKeywords[] = {kKeywordTextLeft, kKeywordTextRight};
constexpr int kSides[] = {2, 1};
constexpr const wchar_t* kDirectionKeywords[] = {kKeywordRowsUp, kKeywordRowsDown};
constexpr int kDirections[] = {0, 1};

void setChoice(KOBAR_ArxService& service, const LeaderTextChoice& choice)
{
    const std::optional<int> answer = askKeywordIndex(service, choice.prompt, choice.keywords);
    if (!answer)
        return;
    const int value = *answer < 0 ? choice.defaultValue : choice.values[static_cast<size_t>(*answer)];
    changeSelected<QZTRLtext>(service, kLeaderTextType,
                              [&](QZTRLtext& text) { (text.*choice.set)(static_cast<Adesk::UInt16>(value)); });
}

} // namespace

void leaderTextModeCommand(KOBAR_ArxService& service)
{
    setChoice(service, {61, kModeKeywords, kModes, 1, &QZTRLtext::setTextMode});
}

void leaderTextSideCommand(KOBAR_ArxService& service)
{
    setChoice(service, {60, kSideKeywords, kSides, 1, &QZTRLtext::setTextAlign});
}

void leaderTextDirectionCommand(KOBAR_ArxService& service)
{
    setChoice(service, {62, kDirectionKeywords, kDirections, 1, &QZTRLtext::setTextVert});
}
