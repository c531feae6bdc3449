/*
 * Implements the toolkit's string on top of a std::wstring. The helpers at the top translate
 * between the int-based interface and the standard one: null pointers read as empty text,
 * positions are clamped and npos becomes -1. Methods that cut out a part return a new string,
 * while edits and trims change this one in place. The GetBuffer calls expose the storage itself,
 * so ReleaseBuffer must set the length after a caller has written a shorter text there.
 */
#include "mfc/CString.h"

#include "win/TextCase.h"
#include "win/Utf8.h"

#include <algorithm>
#include <cwchar>
#include <ostream>
#include <stdexcept>

namespace {

constexpr std::wstring_view kWhiteSpace = L" \t\n\v\f\r";

// Building a string_view from a null pointer is undefined, so null is turned into an empty view
// here.
std::wstring_view view(LPCTSTR text) { return text ? std::wstring_view(text) : std::wstring_view(); }

// The negative case is removed before the cast, which would turn it into a huge size. For a size
// of 5, -3 gives 0 and 9 gives 5.
size_t clampIndex(int index, size_t size) { return std::min(static_cast<size_t>(std::max(index, 0)), size); }

int toInt(size_t position) { return position == std::wstring::npos ? -1 : static_cast<int>(position); }

int sign(int value) { return (value > 0) - (value < 0); }

} // namespace

CString::CString(const wchar_t* text) : text_(view(text)) {}

CString::CString(const wchar_t* text, int length)
{
    if (text && length > 0)
        text_.assign(text, static_cast<size_t>(length));
}

CString::CString(const char* text) : text_(text ? fromUtf8(text) : std::wstring()) {}

CString::CString(const char* text, int length)
{
    if (text && length > 0)
        text_ = fromUtf8(std::string_view(text, static_cast<size_t>(length)));
}

CString::CString(wchar_t c, int repeat) : text_(static_cast<size_t>(std::max(repeat, 0)), c) {}

CString& CString::operator=(const wchar_t* text)
{
    text_ = view(text);
    return *this;
}

CString& CString::operator=(const char* text)
{
    text_ = text ? fromUtf8(text) : std::wstring();
    return *this;
}

CString& CString::operator=(wchar_t c)
{
    text_.assign(1, c);
    return *this;
}

wchar_t CString::GetAt(int index) const
{
    if (index < 0 || index >= GetLength())
        throw std::out_of_range("CString::GetAt: index " + std::to_string(index) + " outside a string of " +
                                std::to_string(GetLength()) + " characters");
    return text_[static_cast<size_t>(index)];
}

void CString::SetAt(int index, wchar_t c)
{
    if (index < 0 || index >= GetLength())
        throw std::out_of_range("CString::SetAt: index " + std::to_string(index) + " outside a string of " +
                                std::to_string(GetLength()) + " characters");
    text_[static_cast<size_t>(index)] = c;
}

LPTSTR CString::GetBuffer() { return text_.data(); }

LPTSTR CString::GetBuffer(int minLength)
{
    // Only grows the string; the added characters are zeros, so ReleaseBuffer() finds the end of a
    // shorter text. A later edit may move the storage and leave the returned pointer dangling.
    if (minLength > GetLength())
        text_.resize(static_cast<size_t>(minLength));
    return text_.data();
}

LPTSTR CString::GetBufferSetLength(int length)
{
    text_.resize(static_cast<size_t>(std::max(length, 0)));
    return text_.data();
}

void CString::ReleaseBuffer(int newLength)
{
    // A negative length measures up to the first terminator. A length beyond the buffer is cut to
    // it, so the string never grows here.
    if (newLength < 0)
        text_.resize(std::wcslen(text_.c_str()));
    else
        text_.resize(std::min(static_cast<size_t>(newLength), text_.size()));
}

CString CString::Left(int count) const { return CString(text_.substr(0, clampIndex(count, text_.size()))); }

CString CString::Mid(int first) const { return CString(text_.substr(clampIndex(first, text_.size()))); }

CString CString::Mid(int first, int count) const
{
    const size_t start = clampIndex(first, text_.size());
    // The count is clamped to what is left after start: Mid(3, 9) of "abcde" gives "de". A
    // negative first counts as 0 and does not shorten the count.
    return CString(text_.substr(start, clampIndex(count, text_.size() - start)));
}

CString CString::Right(int count) const
{
    const size_t n = clampIndex(count, text_.size());
    return CString(text_.substr(text_.size() - n));
}

CString CString::SpanIncluding(LPCTSTR charSet) const
{
    // No character outside the set means the whole string qualifies. An empty set matches nothing,
    // so the result is empty.
    const size_t end = text_.find_first_not_of(view(charSet));
    return Left(toInt(end == std::wstring::npos ? text_.size() : end));
}

CString CString::SpanExcluding(LPCTSTR charSet) const
{
    // Here an empty or null set stops nowhere and returns the whole string.
    const size_t end = text_.find_first_of(view(charSet));
    return Left(toInt(end == std::wstring::npos ? text_.size() : end));
}

CString CString::Tokenize(LPCTSTR delimiters, int& start) const
{
    // With "a,,b" and a comma, start 0 gives "a" and start 2, then "b" and start 5, then an empty
    // string and -1. Runs of delimiters are skipped, so a returned token is never empty; start,
    // not the text, tells the end.
    if (start >= 0 && static_cast<size_t>(start) < text_.size()) {
        const size_t from = text_.find_first_not_of(view(delimiters), static_cast<size_t>(start));
        if (from != std::wstring::npos) {
            size_t end = text_.find_first_of(view(delimiters), from);
            if (end == std::wstring::npos)
                end = text_.size();
            start = static_cast<int>(end) + 1;
            return CString(text_.substr(from, end - from));
        }
    }
    start = -1;
    return CString();
}

int CString::Find(wchar_t c, int start) const
{
    return start < 0 ? -1 : toInt(text_.find(c, static_cast<size_t>(start)));
}

int CString::Find(LPCTSTR sub, int start) const
{
    // A start equal to the length is allowed, and an empty sub is found there.
    if (start < 0 || start > GetLength() || !sub)
        return -1;
    return toInt(text_.find(sub, static_cast<size_t>(start)));
}

int CString::ReverseFind(wchar_t c) const { return toInt(text_.rfind(c)); }

int CString::FindOneOf(LPCTSTR charSet) const
{
    const std::wstring_view set = view(charSet);
    return set.empty() ? -1 : toInt(text_.find_first_of(set));
}

int CString::Replace(wchar_t oldChar, wchar_t newChar)
{
    int count = 0;
    for (wchar_t& c : text_) {
        if (c == oldChar) {
            c = newChar;
            ++count;
        }
    }
    return count;
}

int CString::Replace(LPCTSTR oldText, LPCTSTR newText)
{
    const std::wstring_view from = view(oldText);
    const std::wstring_view to = view(newText);
    // An empty search text would match at every position without moving forward, so the loop would
    // not end.
    if (from.empty())
        return 0;
    // The result is built apart from text_, so both views stay valid even if they point into this
    // string. The search also never sees inserted text: replacing "a" by "aa" in "aa" gives "aaaa"
    // and a count of 2.
    std::wstring result;
    int count = 0;
    size_t position = 0;
    for (size_t hit = text_.find(from); hit != std::wstring::npos; hit = text_.find(from, position)) {
        result.append(text_, position, hit - position).append(to);
        position = hit + from.size();
        ++count;
    }
    result.append(text_, position);
    text_ = std::move(result);
    return count;
}

int CString::Remove(wchar_t c)
{
    const size_t before = text_.size();
    std::erase(text_, c);
    return static_cast<int>(before - text_.size());
}

int CString::Insert(int index, wchar_t c)
{
    text_.insert(clampIndex(index, text_.size()), 1, c);
    return GetLength();
}

int CString::Insert(int index, LPCTSTR text)
{
    text_.insert(clampIndex(index, text_.size()), view(text));
    return GetLength();
}

int CString::Delete(int index, int count)
{
    // A negative index deletes nothing, unlike Insert, which clamps it to 0. An index past the end
    // is clamped to the end, and erase limits the count to what is there.
    if (index >= 0 && count > 0)
        text_.erase(clampIndex(index, text_.size()), static_cast<size_t>(count));
    return GetLength();
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t c) { return TrimRight(c).TrimLeft(c); }
CString& CString::Trim(LPCTSTR charSet) { return TrimRight(charSet).TrimLeft(charSet); }
CString& CString::TrimLeft() { return TrimLeft(kWhiteSpace.data()); }
CString& CString::TrimLeft(wchar_t c)
{
    // The terminator makes the single character a set for the overload below. If c is itself the
    // terminator the set is empty and nothing is trimmed.
    const wchar_t set[] = {c, L'\0'};
    return TrimLeft(set);
}

CString& CString::TrimLeft(LPCTSTR charSet)
{
    const size_t first = text_.find_first_not_of(view(charSet));
    // When every character is in the set nothing is found, and the whole string is erased.
    text_.erase(0, first == std::wstring::npos ? text_.size() : first);
    return *this;
}

CString& CString::TrimRight() { return TrimRight(kWhiteSpace.data()); }
CString& CString::TrimRight(wchar_t c)
{
    const wchar_t set[] = {c, L'\0'};
    return TrimRight(set);
}

CString& CString::TrimRight(LPCTSTR charSet)
{
    const size_t last = text_.find_last_not_of(view(charSet));
    // Erases from just behind the last character to keep: in "ab  " that is index 1, so the cut
    // starts at 2.
    text_.erase(last == std::wstring::npos ? 0 : last + 1);
    return *this;
}

CString& CString::MakeUpper()
{
    std::transform(text_.begin(), text_.end(), text_.begin(), toUpperChar);
    return *this;
}

CString& CString::MakeLower()
{
    std::transform(text_.begin(), text_.end(), text_.begin(), toLowerChar);
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(text_.begin(), text_.end());
    return *this;
}

// Compares by character code, with null equal to an empty string; sign reduces the result to -1, 0
// or 1.
int CString::Compare(LPCTSTR other) const { return sign(std::wstring_view(text_).compare(view(other))); }

int CString::CompareNoCase(LPCTSTR other) const { return compareNoCase(text_, view(other)); }

int CString::Collate(LPCTSTR other) const { return collate(text_, view(other)); }

CString& CString::operator+=(const CString& text)
{
    text_ += text.text_;
    return *this;
}

CString& CString::operator+=(LPCTSTR text)
{
    text_ += view(text);
    return *this;
}

CString& CString::operator+=(wchar_t c)
{
    text_ += c;
    return *this;
}

CString operator+(const CString& a, const CString& b) { return CString(a.str() + b.str()); }
// The left operand is copied into a temporary that += extends, so neither operand changes.
CString operator+(const CString& a, LPCTSTR b) { return CString(a) += b; }
CString operator+(LPCTSTR a, const CString& b) { return CString(a) += b; }
CString operator+(const CString& a, wchar_t b) { return CString(a) += b; }
CString operator+(wchar_t a, const CString& b) { return CString(a) += b; }

std::ostream& operator<<(std::ostream& out, const CString& text) { return out << toUtf8(text.str()); }
