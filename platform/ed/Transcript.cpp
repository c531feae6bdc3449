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
    atLineStart_ = text.back() == L'\n';
    if (sink_)
        sink_(text);
}
