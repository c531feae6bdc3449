#pragma once
#include <cstdio>
#include <functional>
#include <new>
#include <string>

// The command line: prompts, echoed answers, printed notes and the dialog and message box log,
// in the order they happened. The host shows it (standard output); tests read it back. Like a
// CAD host's command history it keeps only its latest lines (at least kKeptCharacters), so that
// a long session does not hold every line it ever printed.
class Transcript {
public:
    static Transcript& instance();

    // Text as printed (acutPrintf): kept exactly.
    void print(const std::wstring& text);
    // A prompt starts on a line of its own: one leading line break is dropped when the line is
    // already empty, so that "\nSelect object: " does not leave a blank line.
    void prompt(const std::wstring& text);
    // Ends the current line, unless it is empty.
    void endLine();
    // A whole line of its own (log lines, host messages).
    void line(const std::wstring& text);
    // The line makeLine gives, which says that memory ran short: when there is none left even for
    // it, the fallback goes to standard error, which takes none.
    template <class MakeLine> void shortOfMemoryLine(const MakeLine& makeLine, const char* fallback) noexcept
    {
        try {
            line(makeLine());
        } catch (const std::bad_alloc&) {
            std::fputs(fallback, stderr);
        }
    }

    static constexpr size_t kKeptCharacters = size_t{1} << 20;

    const std::wstring& text() const { return text_; }
    void clear();
    // Where the text goes as it is printed, besides text(); the host writes it to standard output.
    void setSink(std::function<void(const std::wstring&)> sink) { sink_ = std::move(sink); }

private:
    // The room of the whole history is taken at once, so that a line printed when memory runs
    // short (the message that says so) takes none.
    Transcript() { text_.reserve(2 * kKeptCharacters + kRoomOfTheLastLine); }
    static constexpr size_t kRoomOfTheLastLine = size_t{1} << 16;

    void append(const std::wstring& text);

    std::wstring text_;
    bool atLineStart_ = true;
    std::function<void(const std::wstring&)> sink_;
};
