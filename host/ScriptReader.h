#pragma once
#include "ed/InputQueue.h"

#include <filesystem>
#include <string>
#include <vector>

// Reads a host script (docs/platform.md, "Scripts") into input items, one a line; a line whose
// first character that is not blank is ";" is a comment. Answers for dialogs and message boxes
// become answers for the dialog driver:
//   dialog ID            a dialog block; its steps, one a line, until "ok" or "cancel":
//     set CTRL TEXT        types the text into a control (the rest of the line, maybe empty)
//     check CTRL / uncheck CTRL / click CTRL
//     choose CTRL ITEM     chooses the item by its text (the rest of the line)
//     dialog ... / answer ...   an answer for what the steps open
//   answer yes|no|ok|cancel   a message box
//   answer color N|bylayer|byblock|cancel   the colour dialog
// Each item's origin is "FILE:LINE". A malformed block or step is an error naming its line.
class ScriptReader {
public:
    // Nothing read and error() set when the file cannot be read or a line is malformed.
    bool readFile(const std::filesystem::path& file);
    bool readText(const std::wstring& text, const std::wstring& name);

    std::vector<InputItem>& items() { return items_; }
    const std::wstring& error() const { return error_; }

private:
    struct Line {
        std::wstring text;
        int number;
    };
    bool readLines(const std::vector<Line>& lines, const std::wstring& name);
    // A driver answer that starts at lines[i]; i moves past it. Nothing when the line starts none.
    std::shared_ptr<const DriverAnswer> readDriverAnswer(const std::vector<Line>& lines, size_t& i);
    bool fail(const std::wstring& name, int line, const std::wstring& message);

    std::vector<InputItem> items_;
    std::wstring error_;
    std::wstring name_;
};
