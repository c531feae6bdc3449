/*
 * Feeds commands from module code to the command runner as if they had been typed. A result buffer
 * chain and a queued expression are both turned into texts and then into input items; the chain is
 * run at once, the expression is handed over to run later. Either is converted to its end before
 * anything is passed on, so a bad value late in the input leaves nothing half done.
 */
#include "ed/acedCommand.h"

#include "db/AcDbObjectId.h"
#include "ed/CommandRunner.h"
#include "ed/Transcript.h"

#include <cwchar>
#include <optional>

namespace {

// Fifteen significant digits hide the noise of binary fractions: 0.1 gives "0.1", where seventeen
// digits would give "0.10000000000000001".
std::wstring number(double value)
{
    wchar_t text[64];
    std::swprintf(text, 64, L"%.15g", value);
    return text;
}

// What a person would type for one value of a command chain.
std::optional<std::wstring> typedForm(const resbuf& rb)
{
    switch (rb.restype) {
    case RTSTR:
        return std::wstring(rb.resval.rstring ? rb.resval.rstring : L"");
    case RTSHORT:
        return std::to_wstring(rb.resval.rint);
    case RTLONG:
        return std::to_wstring(rb.resval.rlong);
    case RTREAL:
    case RTANG:
    case RTORINT:
        return number(rb.resval.rreal);
    case RTPOINT:
        return number(rb.resval.rpoint[0]) + L"," + number(rb.resval.rpoint[1]);
    case RT3DPOINT:
        return number(rb.resval.rpoint[0]) + L"," + number(rb.resval.rpoint[1]) + L"," + number(rb.resval.rpoint[2]);
    case RTENAME: {
        AcDbObjectId id;
        if (acdbGetObjectId(id, rb.resval.rlname) != Acad::eOk)
            return std::nullopt;
        // A handle names the entity exactly, whereas a picked point could hit another one.
        return L"handle " + id.handle().text();
    }
    case RTNONE:
        return std::wstring();
    default:
        return std::nullopt;
    }
}

// The quoted strings and bare words of (command ...), or nothing for any other expression.
std::optional<std::vector<std::wstring>> commandArguments(const std::wstring& expression)
{
    size_t i = expression.find_first_not_of(L" \t");
    if (i == std::wstring::npos || expression.compare(i, 8, L"(command") != 0)
        return std::nullopt;
    i += 8;
    std::vector<std::wstring> arguments;
    while (i < expression.size()) {
        const wchar_t c = expression[i];
        if (c == L' ' || c == L'\t') {
            ++i;
        } else if (c == L')') {
            // Only blanks may follow the closing parenthesis, so a second expression in the same
            // text refuses the whole.
            if (expression.find_first_not_of(L" \t", i + 1) != std::wstring::npos)
                return std::nullopt;
            return arguments;
        } else if (c == L'"') {
            std::wstring text;
            for (++i; i < expression.size() && expression[i] != L'"'; ++i) {
                // A backslash takes the next character as it is, so an escaped quote does not end
                // the string.
                if (expression[i] == L'\\' && i + 1 < expression.size())
                    ++i;
                text += expression[i];
            }
            if (i >= expression.size())
                return std::nullopt;
            ++i;
            arguments.push_back(std::move(text));
        } else {
            const size_t end = expression.find_first_of(L" \t)", i);
            // A bare word must be followed by a blank or the closing parenthesis. A nested
            // expression is refused, since nothing here could evaluate it.
            if (end == std::wstring::npos || expression[i] == L'(')
                return std::nullopt;
            arguments.push_back(expression.substr(i, end - i));
            i = end;
        }
    }
    return std::nullopt;
}

} // namespace

int acedCmd(const resbuf* chain)
{
    std::vector<InputItem> items;
    for (const resbuf* rb = chain; rb != nullptr; rb = rb->rbnext) {
        // List marks only group values and have nothing to type.
        if (rb->restype == RTLB || rb->restype == RTLE)
            continue;
        std::optional<std::wstring> typed = typedForm(*rb);
        if (!typed)
            return RTERROR;
        items.push_back(InputItem{std::move(*typed), L"acedCmd", {}});
    }
    return CommandRunner::instance().runSequence(std::move(items));
}

int acedCmdS(const resbuf* chain) { return acedCmd(chain); }

int ads_queueexpr(const ACHAR* expression)
{
    // A null expression becomes an empty text, which is reported like any other form that is not a
    // command.
    const std::wstring text = expression ? expression : L"";
    std::optional<std::vector<std::wstring>> arguments = commandArguments(text);
    if (!arguments) {
        Transcript::instance().line(L"; no Lisp in this host, not run: " + text);
        return RTERROR;
    }
    std::vector<InputItem> items;
    for (std::wstring& argument : *arguments)
        items.push_back(InputItem{std::move(argument), L"queued expression", {}});
    CommandRunner::instance().sendItems(std::move(items));
    return RTNORM;
}
