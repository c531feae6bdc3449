/*
 * Gathers everything printed into one bounded text and passes each piece on to the sink. The
 * printing methods add their text through append, which notes whether it ended in a line break;
 * prompt and endLine rely on that note to avoid blank lines.
 */
#include "ed/Transcript.h"

Transcript& Transcript::instance()
{
    static Transcript transcript;
    return transcript;
}

void Transcript::print(const std::wstring& text) { append(text); }

void Transcript::prompt(const std::wstring& text)
{
    if (atLineStart_ && !text.empty() && text.front() == L'\n')
        append(text.substr(1));
    else
        append(text);
}

void Transcript::endLine()
{
    if (!atLineStart_)
        append(L"\n");
}

void Transcript::line(const std::wstring& text)
{
    endLine();
    append(text + L"\n");
}

void Transcript::clear()
{
    text_.clear();
    atLineStart_ = true;
}

void Transcript::append(const std::wstring& text)
{
    if (text.empty())
        return;
    text_ += text;
    // Dropped in large pieces, up to a line start, so that each character is moved once or twice.
    if (text_.size() > 2 * kKeptCharacters) {
        // With no line break at or before this point, the text is cut inside a line.
        const size_t lineEnd = text_.rfind(L'\n', text_.size() - kKeptCharacters);
        text_.erase(0, lineEnd == std::wstring::npos ? text_.size() - kKeptCharacters : lineEnd + 1);
    }
    atLineStart_ = text.back() == L'\n';
    if (sink_)
        sink_(text);
}
