#pragma once
// A prompt that asks for one of its keywords, Enter allowed.
#include <optional>
#include <span>

class KOBAR_ArxService;

// Asks with the prompt (13, promptNumber) and its global keywords: the place of the keyword
// answered, -1 for Enter; nothing when the user ends.
std::optional<int> askKeywordIndex(KOBAR_ArxService& service, int promptNumber,
                                   std::span<const wchar_t* const> globalKeywords);
