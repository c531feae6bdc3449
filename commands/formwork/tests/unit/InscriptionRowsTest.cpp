// How an inscription text splits into rows: at its line feeds, a carriage return before a line
// feed going with it and nothing else.
#include "InscriptionBlock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct RowsCase {
    const wchar_t* text;
    std::vector<std::wstring> rows;
};

const RowsCase kCases[] = {{L"AB", {L"AB"}},
                           {L"A\r\n\r\nB", {L"A", L"", L"B"}},
                           {L"A\r\n", {L"A", L""}},
                           {L"A\nB", {L"A", L"B"}},
                           {L"A\r\rB\r\nC", {L"A\r\rB", L"C"}},
                           {L"", {L""}}};

TEST(InscriptionRowsTest, SplitsAtLineFeedsAndKeepsEveryOtherCharacter)
{
    for (const RowsCase& c : kCases) {
        std::vector<std::wstring> rows;
        for (const CString& row : inscriptionRows(CString(c.text)))
            rows.emplace_back(row.GetString());
        EXPECT_EQ(rows, c.rows) << testing::PrintToString(std::wstring(c.text));
    }
}

} // namespace
