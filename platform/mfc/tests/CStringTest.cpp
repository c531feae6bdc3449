/*
 * Pins down how the string class, its UTF-8 conversions and the string array behave at their
 * edges, where module code may depend on exact results. Many tests fill a table of expected and
 * actual values and compare them in one loop, so one failing row does not hide the others. The
 * editing, buffer and array tests instead carry one object through a chain of calls, each step
 * starting from the text or list that the previous one left, so their statements cannot be
 * reordered.
 */
#include "mfc/CString.h"
#include "mfc/CStringArray.h"
#include "win/Utf8.h"

#include <gtest/gtest.h>

#include <map>
#include <unordered_map>

namespace {

struct FormatCase {
    const wchar_t* expected;
    CString actual;
};

// Wraps the member call so that a formatted text can be written as an expression inside a table
// row.
CString format(const wchar_t* fmt, const auto&... args)
{
    CString s;
    s.Format(fmt, args...);
    return s;
}

TEST(CStringFormat, ConversionsWidthsAndFlags)
{
    const CString name = L"Bügel";
    // The argument's real type counts, not just the letter: 2 under %.2f gives 2.00 and 7.9 under
    // %d gives 7. A conversion with no argument, or with text where a number is due, stays in the
    // output as written. For strings the precision cuts before the width pads, so %4.2s makes two
    // blanks and \"Bü\".
    const FormatCase cases[] = {
        {L"42 -7 42", format(L"%d %i %u", 42, -7, 42u)},
        {L"[   42][42   ][00042][+42]", format(L"[%5d][%-5d][%05d][%+d]", 42, 42, 42, 42)},
        {L"ff FF 0x1f 17", format(L"%x %X %#x %o", 255, 255, 31, 15)},
        {L"ffffffff", format(L"%x", -1)},
        {L"-1", format(L"%d", 0xFFFFFFFFu)},
        {L"123456789012", format(L"%I64d %lld", 123456789012LL, 1LL).Left(12)},
        {L"9876543210", format(L"%ld", 9876543210L)},
        {L"3.141593 3.14 3.1 3", format(L"%f %.2f %.1f %.0f", 3.14159265, 3.14159265, 3.14159265, 3.14159265)},
        {L"  2.50|2.5   ", format(L"%6.2f|%-6g", 2.5, 2.5)},
        {L"1500 1.500000E+03 0.0001 1e+06", format(L"%g %E %g %g", 1500.0, 1500.0, 0.0001, 1e6)},
        {L"Bügel|Bügel|  Bü|Bü   ", format(L"%s|%ls|%4.2s|%-5.2s", name, name.GetString(), name, L"Bügel")},
        {L"narrow Größe", format(L"narrow %S", "Größe")},
        {L"x ä|  y", format(L"%c %c|%3c", L'x', L'ä', L'y')},
        {L"100% done", format(L"%d%% done", 100)},
        {L"[    7]", format(L"[%*d]", 5, 7)},
        {L"2.00", format(L"%.2f", 2)},
        {L"7", format(L"%d", 7.9)},
        {L"missing %d", format(L"missing %d")},
        {L"text %d", format(L"text %d", L"not a number")},
        {L"no args", format(L"no args")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CString(c.expected), c.actual);
}

TEST(CStringFormat, TiesRoundHalfAwayFromZero)
{
    // 0.125 and 2.5 are exact in binary and so are real ties. Rounding half to even would give
    // 0.12 and 2; the expected 0.13 and 3 move away from zero, and the negative rows mirror them.
    const FormatCase cases[] = {
        {L"0.13", format(L"%.2f", 0.125)},
        {L"-0.13", format(L"%.2f", -0.125)},
        {L"3", format(L"%.0f", 2.5)},
        {L"-3", format(L"%.0f", -2.5)},
        {L"1", format(L"%.0f", 0.5)},
        {L"0.1", format(L"%.1f", 0.05)}, // 0.05 is not a tie in binary: below half
        {L"2.67", format(L"%.2f", 2.675)}, // stored just below the tie, so no tie
    };
    for (const auto& c : cases)
        EXPECT_EQ(CString(c.expected), c.actual);
}

TEST(CStringFormat, AppendFormatKeepsTheText)
{
    CString s = L"Pos ";
    s.AppendFormat(L"%d/%s", 12, L"A");
    EXPECT_EQ(s, L"Pos 12/A");
}

TEST(CStringSearch, FindReverseFindFindOneOf)
{
    // The text has 13 characters, with S at 0 and 9, the dashes at 4 and 8 and Ø at 5. An empty
    // search text is found at its start position up to and including the end, hence 13 but not 14.
    // A negative start finds nothing rather than counting as 0. FindOneOf gives the earliest
    // position of any character of the set, whatever the order within the set.
    const CString s = L"Stab-Ø12-Stab";
    struct Case {
        int expected;
        int actual;
    } cases[] = {
        {0, s.Find(L'S')},        {9, s.Find(L'S', 1)},     {-1, s.Find(L'x')},  {-1, s.Find(L'S', -1)},
        {-1, s.Find(L'S', 99)},   {9, s.Find(L"Stab", 1)},  {5, s.Find(L"Ø")},   {0, s.Find(L"")},
        {13, s.Find(L"", 13)},    {-1, s.Find(L"", 14)},    {9, s.ReverseFind(L'S')}, {-1, s.ReverseFind(L'q')},
        {4, s.FindOneOf(L"-Ø")},  {-1, s.FindOneOf(L"")},   {-1, s.FindOneOf(L"xyz")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, c.actual);
}

TEST(CStringEdit, ReplaceRemoveInsertDelete)
{
    // Replace and Remove return how many matches they handled, while Insert and Delete return the
    // new length.
    CString s = L"a-b-c";
    EXPECT_EQ(2, s.Replace(L'-', L'+'));
    EXPECT_EQ(s, L"a+b+c");
    EXPECT_EQ(2, s.Replace(L"+", L"--"));
    EXPECT_EQ(s, L"a--b--c");
    EXPECT_EQ(2, s.Replace(L"--", L""));
    EXPECT_EQ(s, L"abc");
    // An empty search text matches nothing here, unlike in Find, so the call cannot loop or insert
    // between characters.
    EXPECT_EQ(0, s.Replace(L"", L"x"));
    s = L"aaa";
    EXPECT_EQ(1, s.Replace(L"aa", L"a")); // no overlapping matches, no rescanning of the result
    EXPECT_EQ(s, L"aa");

    s = L"1 000 000";
    EXPECT_EQ(2, s.Remove(L' '));
    EXPECT_EQ(s, L"1000000");
    EXPECT_EQ(8, s.Insert(1, L'.'));
    EXPECT_EQ(s, L"1.000000");
    // An index past the end appends: 8 characters plus 3 make 11.
    EXPECT_EQ(11, s.Insert(99, L" mm"));
    EXPECT_EQ(s, L"1.000000 mm");
    EXPECT_EQ(4, s.Delete(1, 7));
    EXPECT_EQ(s, L"1 mm");
    // A negative index with a count of 2 leaves all 4 characters; a count that runs past the end,
    // as in the next call, is cut to what is there.
    EXPECT_EQ(4, s.Delete(-1, 2));
    EXPECT_EQ(1, s.Delete(1, 99));
    EXPECT_EQ(s, L"1");
}

TEST(CStringEdit, SubstringsClampLikeTheToolkit)
{
    const CString s = L"Präfix";
    EXPECT_EQ(s.Left(3), L"Prä");
    EXPECT_EQ(s.Left(-1), L"");
    EXPECT_EQ(s.Left(99), L"Präfix");
    EXPECT_EQ(s.Mid(3), L"fix");
    EXPECT_EQ(s.Mid(2, 2), L"äf");
    // The negative start becomes 0 and the count stays 3; it is not shortened by the two positions
    // before the text.
    EXPECT_EQ(s.Mid(-2, 3), L"Prä");
    EXPECT_EQ(s.Mid(4, 99), L"ix");
    EXPECT_EQ(s.Mid(99), L"");
    EXPECT_EQ(s.Right(3), L"fix");
    EXPECT_EQ(s.Right(99), L"Präfix");
    EXPECT_EQ(s.Right(-3), L"");
    EXPECT_EQ(CString(L"12.5kg").SpanIncluding(L"0123456789."), L"12.5");
    EXPECT_EQ(CString(L"abc;def").SpanExcluding(L";,"), L"abc");
    EXPECT_EQ(CString(L"abc").SpanExcluding(L";"), L"abc");
    // Only the substring calls clamp. Index 6 equals the length and is already out of range for
    // GetAt.
    EXPECT_THROW(s.GetAt(6), std::out_of_range);
    EXPECT_EQ(s[2], L'ä');
    // Both int and size_t must work as an index without an ambiguous overload.
    EXPECT_EQ(s[size_t{5}], L'x');
}

TEST(CStringEdit, TokenizeSkipsEmptyTokensAndEndsWithMinusOne)
{
    const CString s = L";;Ø10;;Ø12,Ø14;";
    std::vector<std::wstring> tokens;
    int position = 0;
    // The position is read and updated by each call, and it alone ends the loop: Ø14 still comes
    // with a valid position although only a separator follows, and the next call sets -1.
    for (CString token = s.Tokenize(L";,", position); position != -1; token = s.Tokenize(L";,", position))
        tokens.push_back(token.str());
    EXPECT_EQ(tokens, (std::vector<std::wstring>{L"Ø10", L"Ø12", L"Ø14"}));
    // The loop left -1 behind, so the position must be reset before another text is split.
    position = 0;
    EXPECT_EQ(CString(L";;;").Tokenize(L";", position), L"");
    EXPECT_EQ(position, -1);
}

TEST(CStringEdit, TrimWithAndWithoutCharacterSets)
{
    // The result is held by value, so it stays valid after the temporary string that was trimmed
    // is gone.
    struct Case {
        const wchar_t* expected;
        CString actual;
    } cases[] = {
        {L"a b", CString(L" \t a b\r\n").Trim()},
        {L"a b\r\n", CString(L" \t a b\r\n").TrimLeft()},
        {L" \t a b", CString(L" \t a b\r\n").TrimRight()},
        {L"12", CString(L"0012000").Trim(L'0')},
        {L"12000", CString(L"0012000").TrimLeft(L'0')},
        {L"1.5", CString(L"1.5000").TrimRight(L"0")},
        {L"x", CString(L"-+x+-").Trim(L"+-")},
        {L"", CString(L"    ").Trim()},
        {L"", CString(L"").TrimRight(L"abc")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CString(c.expected), c.actual);
}

TEST(CStringCase, UpperLowerAndComparisonsKnowUmlauts)
{
    // Case mapping goes character by character and keeps the length, so ß stays ß in upper case. ÿ
    // is the row's special case, as its capital lies outside Latin-1.
    EXPECT_EQ(CString(L"plotPräfixName").MakeUpper(), L"PLOTPRÄFIXNAME");
    EXPECT_EQ(CString(L"ÄÖÜ Straße ØÆÅ ŁŚŹ ΣΩ ЖЯ").MakeLower(), L"äöü straße øæå łśź σω жя");
    EXPECT_EQ(CString(L"äöü straße øæå łśź σω жя ÿ").MakeUpper(), L"ÄÖÜ STRAßE ØÆÅ ŁŚŹ ΣΩ ЖЯ Ÿ");
    EXPECT_EQ(CString(L"Ø12²°").MakeReverse(), L"°²21Ø");

    EXPECT_NE(0, CString(L"GRÖSSE").CompareNoCase(L"größe")); // ß does not fold to SS
    EXPECT_EQ(0, CString(L"Übersicht").CompareNoCase(L"üBERSICHT"));
    EXPECT_LT(CString(L"abc").Compare(L"abd"), 0);
    EXPECT_GT(CString(L"b").Compare(L"abc"), 0);
    EXPECT_EQ(0, CString(L"x").Compare(L"x"));

    // Dictionary order puts the umlaut with its base letter; plain code-point order does not.
    EXPECT_LT(CString(L"Äpfel").Collate(L"Birne"), 0);
    // By code point Ä (U+00C4) comes after B (U+0042), so Compare and Collate disagree on this
    // pair.
    EXPECT_GT(CString(L"Äpfel").Compare(L"Birne"), 0);
    // Accent and case only break ties between otherwise equal words: plain before umlaut, lower
    // case before upper.
    EXPECT_LT(CString(L"Apfel").Collate(L"Äpfel"), 0);
    EXPECT_LT(CString(L"der").Collate(L"Der"), 0);
    EXPECT_EQ(0, CString(L"Maß").Collate(L"Maß"));
    // A negative product means that the two directions have opposite signs and neither is 0. The
    // test asks for a consistent order of the two spellings without fixing which comes first.
    EXPECT_LT(CString(L"Masse").Collate(L"Maß") * CString(L"Maß").Collate(L"Masse"), 0);
}

TEST(CStringUtf8, RoundTripsEveryCharacterTheApplicationStores)
{
    // The list includes the empty text and a character beyond U+FFFF, which takes four bytes in
    // UTF-8.
    for (const wchar_t* text : {L"plotPräfixName", L"hkotePositivPräfix", L"Ø12 ø 5m² 90° ÄÖÜäöüß", L"", L"€ 𝄞"}) {
        const CString original(text);
        const std::string utf8 = toUtf8(original.str());
        EXPECT_EQ(CString(utf8.c_str()), original);
        EXPECT_EQ(fromUtf8(utf8), original.str());
    }
    // The literal is split because a hex escape takes every hex digit that follows, and the f of
    // \"fix\" would be read as part of it.
    EXPECT_EQ(toUtf8(L"plotPräfixName"), "plotPr\xC3\xA4" "fixName");
    // The length counts bytes, not characters: P, r and the two bytes of ä.
    EXPECT_EQ(CString("Pr\xC3\xA4" "fix", 4), L"Prä");
}

TEST(CStringUtf8, MalformedInputBecomesReplacementCharacters)
{
    // How far a sequence stays valid decides the number of replacements. E2 82 could still be
    // completed, so both bytes become one; ED can never be followed by A0, so each of those three
    // bytes gets its own.
    struct Case {
        std::string input;
        std::wstring expected;
    } cases[] = {
        {"a\x80z", L"a\uFFFDz"},                    // stray continuation byte
        {"a\xC3", L"a\uFFFD"},                      // truncated at the end
        {"\xC3(", L"\uFFFD("},                      // continuation missing
        {"\xC0\xAF", L"\uFFFD\uFFFD"},              // overlong slash
        {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},    // surrogate half
        {"\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"}, // above U+10FFFF
        {"\xE2\x82", L"\uFFFD"},                    // a truncated sequence is one replacement
        {"\xFF\xFE", L"\uFFFD\uFFFD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fromUtf8(c.input), c.expected) << c.input;
    // In the other direction, a lone surrogate and a value above U+10FFFF are both written as the
    // three bytes of U+FFFD.
    EXPECT_EQ(toUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");
    EXPECT_EQ(toUtf8(std::wstring(1, static_cast<wchar_t>(0x110000))), "\xEF\xBF\xBD");
}

TEST(CStringBuffer, GetBufferAndReleaseBuffer)
{
    CString s = L"ab";
    // The buffer must have room for the longer text before it is written; ReleaseBuffer without a
    // length then finds the new end at the terminating null.
    wchar_t* buffer = s.GetBuffer(10);
    std::wcscpy(buffer, L"Länge");
    s.ReleaseBuffer();
    EXPECT_EQ(s, L"Länge");
    EXPECT_EQ(5, s.GetLength());
    // The text is cut to \"Län\", the first character is overwritten, and the explicit length 2
    // leaves \"Xä\".
    buffer = s.GetBufferSetLength(3);
    buffer[0] = L'X';
    s.ReleaseBuffer(2);
    EXPECT_EQ(s, L"Xä");
}

TEST(CStringOperators, ConcatenationComparisonAndHashing)
{
    const CString a = L"Pos";
    EXPECT_EQ(a + L" " + CString(L"12") + L'a', L"Pos 12a");
    EXPECT_EQ(L"<" + a, L"<Pos");
    EXPECT_EQ(L'#' + a, L"#Pos");
    CString b = a;
    b += L"ition";
    b += L's';
    EXPECT_EQ(b, L"Positions");
    EXPECT_TRUE(a == L"Pos");
    EXPECT_TRUE(L"Pos" == a);
    EXPECT_TRUE(a != L"pos");
    EXPECT_TRUE(a < b && b > a && a <= a && L"A" < a);
    EXPECT_TRUE(CString("Pr\xC3\xA4") == L"Prä");

    std::map<CString, int> ordered{{L"b", 2}, {L"a", 1}};
    EXPECT_EQ(ordered.begin()->first, L"a");
    // The key looked up is a separate object, so hash and equality must both go by the text and
    // not by its address.
    std::unordered_map<CString, int> hashed{{L"plotPräfixName", 7}};
    EXPECT_EQ(hashed.at(CString(L"plotPräfixName")), 7);
    EXPECT_EQ(std::wcscmp(static_cast<LPCTSTR>(a), L"Pos"), 0);
}

TEST(CStringArrayTest, AddInsertRemoveAppendCopy)
{
    CStringArray list;
    EXPECT_EQ(0, list.Add(L"b"));
    EXPECT_EQ(1, list.Add(L"d"));
    // From b, d the list becomes a, b, d, then a, b, c, c, d; removing index 3 takes the second c
    // and moves d into its place.
    list.InsertAt(0, L"a");
    list.InsertAt(2, L"c", 2);
    EXPECT_EQ(5, list.GetSize());
    list.RemoveAt(3);
    EXPECT_EQ(list[3], L"d");
    list.SetAt(0, L"A");
    list.ElementAt(1) += L"!";
    CStringArray more;
    more.Copy(list);
    // Append returns the index of the first element added, which is the old size 4, not the new
    // count.
    EXPECT_EQ(4, more.Append(list));
    EXPECT_EQ(8, more.GetCount());
    EXPECT_EQ(more.GetAt(4), L"A");
    EXPECT_EQ(more.GetAt(5), L"b!");
    more.SetSize(2);
    EXPECT_EQ(1, more.GetUpperBound());
    // Growing again fills the new place with an empty string; the element cut off before does not
    // come back.
    more.SetSize(3);
    EXPECT_TRUE(more[2].IsEmpty());
    EXPECT_THROW(more.GetAt(3), std::out_of_range);
    // Index 2 exists in a list of three, but two elements from there would run past the end, so
    // the range as a whole is refused.
    EXPECT_THROW(more.RemoveAt(2, 2), std::out_of_range);
    more.RemoveAll();
    EXPECT_TRUE(more.IsEmpty());
}

} // namespace
