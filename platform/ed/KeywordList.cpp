/*
 * Splits a keyword string into two parallel lists and finds the keyword that an answer stands for.
 * The position in the list ties a local name to its global one, so matchIndex searches one list
 * and match reads the other at the same index.
 */
#include "ed/KeywordList.h"

#include "win/TextCase.h"

#include <sstream>

namespace {

// "LType" gives "LT". A word without both cases, such as "YES" or "no", has no marked short form
// and stands whole; digits count as neither case.
std::wstring shortForm(const std::wstring& keyword)
{
    std::wstring capitals;
    bool hasLower = false;
    for (wchar_t c : keyword) {
        if (toUpperChar(c) == c && toLowerChar(c) != c)
            capitals += c;
        else if (toLowerChar(c) == c && toUpperChar(c) != c)
            hasLower = true;
    }
    return hasLower && !capitals.empty() ? capitals : keyword;
}

bool startsWithNoCase(const std::wstring& text, const std::wstring& prefix)
{
    return prefix.size() <= text.size() && compareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

bool answers(const std::wstring& keyword, const std::wstring& answer)
{
    if (answer.empty())
        return false;
    if (compareNoCase(keyword, answer) == 0)
        return true;
    const std::wstring abbreviation = shortForm(keyword);
    if (compareNoCase(abbreviation, answer) == 0)
        return true;
    // Between the short form and the full word, longer beginnings count too: "LTy" answers to
    // "LType", "L" is too short. Where the capitals don't begin the word, as in "eXit", just "X"
    // and "exit" match.
    return startsWithNoCase(keyword, abbreviation) && startsWithNoCase(keyword, answer) &&
           answer.size() >= abbreviation.size();
}

} // namespace

KeywordList::KeywordList(const std::wstring& keywords)
{
    std::wistringstream words(keywords);
    std::wstring word;
    bool inGlobal = false;
    while (words >> word) {
        // The first "_" switches lists for the words that follow as well; standing alone it is
        // dropped and still switches.
        if (!inGlobal && word.front() == L'_') {
            inGlobal = true;
            word.erase(0, 1);
            if (word.empty())
                continue;
        }
        (inGlobal ? global_ : local_).push_back(word);
    }
    if (!inGlobal)
        global_ = local_;
}

std::optional<size_t> KeywordList::matchIndex(const std::wstring& answer) const
{
    const bool global = !answer.empty() && answer.front() == L'_';
    const std::wstring spelled = global ? answer.substr(1) : answer;
    const std::vector<std::wstring>& names = global ? global_ : local_;
    // The first match wins, so the order of the keywords decides between two that share a short
    // form.
    for (size_t i = 0; i < names.size(); ++i)
        if (answers(names[i], spelled))
            return i;
    return std::nullopt;
}

std::optional<std::wstring> KeywordList::match(const std::wstring& answer) const
{
    std::optional<size_t> index = matchIndex(answer);
    if (!index)
        return std::nullopt;
    // A local keyword with no global partner answers with its own name.
    return *index < global_.size() ? global_[*index] : local_[*index];
}

std::wstring KeywordList::localText() const
{
    std::wstring text;
    for (const std::wstring& keyword : local_)
        text += (text.empty() ? L"" : L" ") + keyword;
    return text;
}
