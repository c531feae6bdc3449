#include "EditorFixture.h"

#include "ed/acutPrint.h"

#include <string>

class TranscriptTest : public EditorFixture {};

// A long session keeps the latest whole lines of its command line, not every line it printed.
TEST_F(TranscriptTest, KeepsTheLatestLinesOfALongSession)
{
    const int lines = static_cast<int>(3 * Transcript::kKeptCharacters / 10);
    for (int i = 0; i < lines; ++i)
        acutPrintf(L"Line %d\n", i);
    const std::wstring log = transcript();
    EXPECT_GE(log.size(), Transcript::kKeptCharacters);
    EXPECT_LE(log.size(), 2 * Transcript::kKeptCharacters);
    EXPECT_TRUE(log.ends_with(L"Line " + std::to_wstring(lines - 1) + L"\n"));
    const int first = std::stoi(log.substr(5));
    EXPECT_TRUE(log.starts_with(L"Line " + std::to_wstring(first) + L"\n"));
    EXPECT_NE(log.find(L"\nLine " + std::to_wstring(first + 1) + L"\n"), std::wstring::npos);
}
