/*
 * Turns script text into input items that queue behind those of earlier scripts. readFile decodes
 * the file and hands it to readText, which strips comments and numbers the lines; readLines then
 * walks them with a shared index. At each line readDriverAnswer either claims one or more lines as
 * an answer for the dialog driver and moves the index past them, or leaves the line as plain
 * input. Problems travel as a thrown ScriptProblem that readLines catches and fail turns into the
 * error text.
 */
#include "host/ScriptReader.h"

#include "ed/InputParsing.h"
#include "win/RegularFile.h"
#include "win/TextCase.h"
#include "win/TypedFileName.h"
#include "win/Utf8.h"
#include "win/WindowsPath.h"

#include <optional>
#include <sstream>
#include <utility>

namespace {

// What is wrong with a line; thrown inside the reader and turned into its error.
struct ScriptProblem {
    // Counted from 1 in the script as written, comment and blank lines included.
    int line;
    std::wstring message;
};

// Keywords match without regard to case, so "Dialog" and "DIALOG" both open a block.
bool is(const std::wstring& word, const wchar_t* name) { return compareNoCase(word, name) == 0; }

// The text after the first n words, as written (blanks inside kept).
std::wstring restAfterWords(const std::wstring& text, int n)
{
    // Only the one blank that ends the nth word is dropped. For "set 12  two words" and n = 2 the
    // scan stops at index 6, and the result is " two words" with its second blank kept.
    size_t i = 0;
    for (int word = 0; word < n; ++word) {
        i = text.find_first_not_of(L" \t", i);
        if (i == std::wstring::npos)
            return {};
        i = text.find_first_of(L" \t", i);
        if (i == std::wstring::npos)
            return {};
    }
    return i + 1 <= text.size() ? text.substr(i + 1) : std::wstring();
}

UINT controlId(const std::wstring& word, int line)
{
    std::optional<int> id = parseInteger(word);
    // Zero and negative ids are refused before the cast, since -1 would become 4294967295 as a
    // UINT.
    if (!id || *id <= 0)
        throw ScriptProblem{line, L"not a control id: " + word};
    return static_cast<UINT>(*id);
}

// Unlike controlId this sets no lower bound, because wheel turns and drag offsets may be zero or
// negative.
int wholeNumber(const std::wstring& word, int line)
{
    const std::optional<int> number = parseInteger(word);
    if (!number)
        throw ScriptProblem{line, L"not a whole number: " + word};
    return *number;
}

// "dx,dy" in pixels.
DialogAction middleDrag(UINT control, const std::wstring& offset, int line)
{
    // The first comma divides the offset: "12,-5" gives 12 and -5.
    const size_t comma = offset.find(L',');
    if (comma == std::wstring::npos)
        throw ScriptProblem{line, L"a drag is dx,dy in pixels, not " + offset};
    return DialogAction::middleDrag(control, wholeNumber(offset.substr(0, comma), line),
                                    wholeNumber(offset.substr(comma + 1), line));
}

} // namespace

bool ScriptReader::readFile(const std::filesystem::path& file)
{
    std::string bytes;
    std::wstring problem;
    if (!readRegularFile(file, bytes, problem)) {
        error_ = L"cannot read the script: " + problem;
        return false;
    }
    // The path becomes the script's name, which starts each item's origin and each error message.
    return readText(fromUtf8(bytes), pathText(file));
}

bool ScriptReader::readText(const std::wstring& text, const std::wstring& name)
{
    std::vector<Line> lines;
    // Editors on Windows start UTF-8 files with a byte order mark; it is no part of the first line.
    constexpr wchar_t kByteOrderMark = 0xFEFF;
    std::wistringstream in(!text.empty() && text.front() == kByteOrderMark ? text.substr(1) : text);
    std::wstring line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before comments are skipped, so the numbers still match the file.
        ++number;
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        const std::wstring content = trimmed(line);
        if (!content.empty() && content.front() == L';')
            continue;
        // Blank lines are kept with an empty text: outside a dialog block they become input items
        // of their own, inside one they are an error.
        lines.push_back({content, number});
    }
    return readLines(lines, name);
}

bool ScriptReader::readLines(const std::vector<Line>& lines, const std::wstring& name)
{
    name_ = name;
    // Items gather here first, so a problem on a late line leaves items_ as it was before the
    // call.
    std::vector<InputItem> read;
    try {
        // The loop head has no increment, because an answer can span several lines and
        // readDriverAnswer has then already moved i past them.
        for (size_t i = 0; i < lines.size();) {
            const Line& line = lines[i];
            const std::wstring origin = name + L":" + std::to_wstring(line.number);
            if (std::shared_ptr<const DriverAnswer> answer = readDriverAnswer(lines, i)) {
                read.push_back(InputItem{line.text, origin, std::move(answer)});
                continue;
            }
            read.push_back(InputItem{line.text, origin, nullptr});
            ++i;
        }
    } catch (const ScriptProblem& problem) {
        return fail(name, problem.line, problem.message);
    }
    // Appended rather than assigned, so scripts read one after the other form one sequence.
    items_.insert(items_.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    return true;
}

// Calls itself for answers nested in a dialog block. A null result leaves i where it was, which
// lets the caller treat the same line as something else; a malformed answer throws instead.
std::shared_ptr<const DriverAnswer> ScriptReader::readDriverAnswer(const std::vector<Line>& lines, size_t& i)
{
    const Line& first = lines[i];
    const std::vector<std::wstring> words = splitWords(first.text);
    if (words.empty())
        return nullptr;
    // The colour word is passed on unchecked. With more or fewer than three words the line falls
    // through to the general answer case below and is reported there.
    if (is(words[0], L"answer") && words.size() == 3 && is(words[1], L"color")) {
        ++i;
        return std::make_shared<DriverAnswer>(OtherAnswer{L"color", words[2], first.number});
    }
    // The file chosen in a file dialog; without one the dialog is cancelled.
    if (is(words[0], L"answer") && words.size() >= 2 && is(words[1], L"file")) {
        const std::wstring typed = restAfterWords(first.text, 2);
        std::optional<std::wstring> file = typedFileName(typed);
        if (!file)
            throw ScriptProblem{first.number, unclosedQuoteProblem(typed)};
        ++i;
        return std::make_shared<DriverAnswer>(OtherAnswer{L"file", std::move(*file), first.number});
    }
    // Whatever starts with "answer" and was not taken above ends here as a message box answer or a
    // problem, so such a line never reaches the host as plain input.
    if (is(words[0], L"answer")) {
        std::optional<int> answer = words.size() == 2 ? messageBoxAnswerFromText(words[1]) : std::nullopt;
        if (!answer)
            throw ScriptProblem{first.number,
                               L"answer takes yes, no, ok or cancel, color and a colour, or file and a file"};
        ++i;
        return std::make_shared<DriverAnswer>(MessageBoxAnswer{*answer, first.number});
    }
    if (!is(words[0], L"dialog"))
        return nullptr;
    DialogAnswer dialog;
    dialog.scriptLine = first.number;
    if (words.size() != 2)
        throw ScriptProblem{first.number, L"dialog takes the dialog's id"};
    dialog.dialogId = controlId(words[1], first.number);
    // The first ++i steps over the "dialog" line itself.
    for (++i; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const std::vector<std::wstring> step = splitWords(line.text);
        if (step.empty())
            throw ScriptProblem{line.number, L"an empty line inside the block of dialog " + words[1]};
        const std::wstring& verb = step[0];
        if (is(verb, L"ok") || is(verb, L"cancel")) {
            // Both words close the block; only "ok" sets the flag.
            dialog.ok = is(verb, L"ok");
            ++i;
            return std::make_shared<DriverAnswer>(std::move(dialog));
        }
        // Tried before the control id is parsed, since the second word of a nested "answer yes" is
        // no control.
        if (std::shared_ptr<const DriverAnswer> nested = readDriverAnswer(lines, i)) {
            DialogAction action = DialogAction::queue(*nested);
            action.scriptLine = line.number;
            dialog.actions.push_back(std::move(action));
            // The nested call left i after its last line and the loop adds one more. An "answer
            // yes" at index 4 returns with i = 5, goes back to 4 here, and the loop continues at
            // 5.
            --i;
            continue;
        }
        if (step.size() < 2)
            throw ScriptProblem{line.number, L"a dialog step names a control: " + line.text};
        // Parsed ahead of the verb, so an unknown verb with a bad id is reported for its id.
        const UINT control = controlId(step[1], line.number);
        DialogAction action;
        if (is(verb, L"set"))
            action = DialogAction::set(control, restAfterWords(line.text, 2));
        else if (is(verb, L"choose"))
            action = DialogAction::choose(control, restAfterWords(line.text, 2));
        else if (is(verb, L"check") && step.size() == 2)
            action = DialogAction::check(control);
        else if (is(verb, L"uncheck") && step.size() == 2)
            action = DialogAction::uncheck(control);
        else if (is(verb, L"click") && step.size() == 2)
            action = DialogAction::click(control);
        else if (is(verb, L"look") && step.size() == 2)
            action = DialogAction::look(control);
        else if (is(verb, L"wheel") && step.size() == 3)
            action = DialogAction::wheel(control, wholeNumber(step[2], line.number));
        else if (is(verb, L"mdrag") && step.size() == 3)
            action = middleDrag(control, step[2], line.number);
        else if (is(verb, L"mdblclick") && step.size() == 2)
            action = DialogAction::middleDoubleClick(control);
        else
            throw ScriptProblem{line.number, L"not a dialog step: " + line.text};
        action.scriptLine = line.number;
        dialog.actions.push_back(std::move(action));
    }
    // The lines ran out before the block closed. The problem names the line that opened the block,
    // as the end of the script would not show which one is open.
    throw ScriptProblem{first.number, L"the block of dialog " + words[1] + L" has no ok or cancel"};
}

bool ScriptReader::fail(const std::wstring& name, int line, const std::wstring& message)
{
    error_ = name + (line > 0 ? L":" + std::to_wstring(line) : L"") + L": " + message;
    return false;
}
