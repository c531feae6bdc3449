#include "win/TypedFileName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// One pair of quotes around the whole name goes; a quote inside the name stays, and a name that
// opens a quote and never closes it is none.
TEST(TypedFileNameTest, OnePairOfQuotesAroundTheNameIsNoPartOfIt)
{
    const struct {
        const wchar_t* typed;
        std::optional<std::wstring> name;
    } cases[] = {
        {L"\"new plan.kdw\"", L"new plan.kdw"},
        {L"plan.kdw", L"plan.kdw"},
        {L"\"\"plan\"\"", L"\"plan\""},
        {L"it\"s.kdw", L"it\"s.kdw"},
        {L"\"new\" plan", L"\"new\" plan"},
        {L"\"\"", L""},
        {L"\"plan", std::nullopt},
        {L"\"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typedFileName(c.typed), c.name) << c.typed;
}

// A host line's file name ends at its closing quote, or else at the first blank.
TEST(TypedFileNameTest, ALeadingFileNameEndsAtItsClosingQuoteOrTheFirstBlank)
{
    const struct {
        const wchar_t* text;
        const wchar_t* fileName;
        const wchar_t* rest;
    } cases[] = {
        {L"\"new plan.svg\" Layout1", L"new plan.svg", L"Layout1"},
        {L"  \"new plan.svg\"", L"new plan.svg", L""},
        {L"plan.svg Layout1", L"plan.svg", L"Layout1"},
        {L"plan.svg", L"plan.svg", L""},
        {L"", L"", L""},
    };
    for (const auto& c : cases) {
        const std::optional<FileNameAndRest> split = leadingFileName(c.text);
        ASSERT_TRUE(split) << c.text;
        EXPECT_EQ(split->fileName, c.fileName) << c.text;
        EXPECT_EQ(split->rest, c.rest) << c.text;
    }
    EXPECT_FALSE(leadingFileName(L"\"new plan.svg Layout1"));
}

} // namespace
