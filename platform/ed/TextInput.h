#pragma once
// A text asked at the command line, never cut: an answer longer than the asker can take is refused
// whole with a message that names the limit, and the prompt asks again. A blank ends the text
// unless onlyEnterEnds (the rest answers the next question). acedGetString asks through it with
// its buffer's room; the host's own commands take texts of any length.
#include <cstddef>
#include <string>

int askTextAnswer(bool onlyEnterEnds, const std::wstring& prompt, size_t maxLength, std::wstring& text);
