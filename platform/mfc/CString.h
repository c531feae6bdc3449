#pragma once
// The wide string of the dialog toolkit, as module code uses it. Indexes and lengths are ints;
// positions outside the string are clamped the way the toolkit clamps them, and a position that
// cannot be clamped (GetAt, SetAt) throws std::out_of_range instead of reading past the end.
#include "mfc/FormatArg.h"
#include "win/WinTypes.h"

#include <compare>
#include <concepts>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const wchar_t* text);
    CString(const wchar_t* text, int length);
    // Narrow text is UTF-8.
    CString(const char* text);
    CString(const char* text, int length);
    explicit CString(wchar_t c, int repeat = 1);
    CString(std::wstring text) : text_(std::move(text)) {}
    CString(std::wstring_view text) : text_(text) {}

    CString& operator=(const wchar_t* text);
    CString& operator=(const char* text);
    CString& operator=(wchar_t c);

    int GetLength() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    void Empty() { text_.clear(); }

    wchar_t GetAt(int index) const;
    void SetAt(int index, wchar_t c);
    // A template, so that any integer index is an exact match and never competes with the
    // built-in subscript of the LPCTSTR conversion.
    template <std::integral I> wchar_t operator[](I index) const { return GetAt(static_cast<int>(index)); }

    operator LPCTSTR() const { return text_.c_str(); }
    LPCTSTR GetString() const { return text_.c_str(); }
    const std::wstring& str() const { return text_; }

    // The buffer holds at least minLength characters and a terminator; ReleaseBuffer(-1) takes the
    // length up to the first terminator.
    LPTSTR GetBuffer();
    LPTSTR GetBuffer(int minLength);
    LPTSTR GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;
    CString SpanIncluding(LPCTSTR charSet) const;
    CString SpanExcluding(LPCTSTR charSet) const;
    // The next token after position start, skipping leading delimiters; start moves past the token.
    // When no token is left: an empty string and start = -1.
    CString Tokenize(LPCTSTR delimiters, int& start) const;

    int Find(wchar_t c, int start = 0) const;
    int Find(LPCTSTR sub, int start = 0) const;
    int ReverseFind(wchar_t c) const;
    int FindOneOf(LPCTSTR charSet) const;

    // The edits return what the toolkit returns: a count of replacements or removals, or the new length.
    int Replace(wchar_t oldChar, wchar_t newChar);
    int Replace(LPCTSTR oldText, LPCTSTR newText);
    int Remove(wchar_t c);
    int Insert(int index, wchar_t c);
    int Insert(int index, LPCTSTR text);
    int Delete(int index, int count = 1);

    // Without an argument: white space (space, tab, line feed, vertical tab, form feed, return).
    CString& Trim();
    CString& Trim(wchar_t c);
    CString& Trim(LPCTSTR charSet);
    CString& TrimLeft();
    CString& TrimLeft(wchar_t c);
    CString& TrimLeft(LPCTSTR charSet);
    CString& TrimRight();
    CString& TrimRight(wchar_t c);
    CString& TrimRight(LPCTSTR charSet);

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // <0, 0 or >0.
    int Compare(LPCTSTR other) const;
    int CompareNoCase(LPCTSTR other) const;
    int Collate(LPCTSTR other) const;

    // printf-style, with the toolkit's wide conventions (see formatPrintf); CString arguments are
    // accepted as they are.
    template <typename... Args> void Format(LPCTSTR format, const Args&... args)
    {
        const FormatArg captured[] = {FormatArg(args)..., FormatArg(0)};
        text_ = formatPrintf(format ? format : L"", std::span(captured, sizeof...(Args)));
    }
    template <typename... Args> void AppendFormat(LPCTSTR format, const Args&... args)
    {
        const FormatArg captured[] = {FormatArg(args)..., FormatArg(0)};
        text_ += formatPrintf(format ? format : L"", std::span(captured, sizeof...(Args)));
    }

    CString& operator+=(const CString& text);
    CString& operator+=(LPCTSTR text);
    CString& operator+=(wchar_t c);

    friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
    friend bool operator==(const CString& a, LPCTSTR b) { return a.Compare(b) == 0; }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.text_ <=> b.text_; }
    friend std::strong_ordering operator<=>(const CString& a, LPCTSTR b) { return a.Compare(b) <=> 0; }

private:
    std::wstring text_;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, LPCTSTR b);
CString operator+(LPCTSTR a, const CString& b);
CString operator+(const CString& a, wchar_t b);
CString operator+(wchar_t a, const CString& b);

// UTF-8, for test output and logs.
std::ostream& operator<<(std::ostream& out, const CString& text);

template <> struct std::hash<CString> {
    size_t operator()(const CString& text) const noexcept { return std::hash<std::wstring>()(text.str()); }
};
