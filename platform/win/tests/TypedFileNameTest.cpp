#include "win/TypedFileName.h"

#include <gtest/gtest.h>

namespace {

// One pair of quotes around the whole name goes; a quote alone, or one inside the name, stays.
TEST(TypedFileNameTest, OnePairOfQuotesAroundTheNameIsNoPartOfIt)
{
    const struct {
        const wchar_t* typed;
        const wchar_t* name;
    } cases[] = {
        {L"\"new plan.kdw\"", L"new plan.kdw"},
        {L"plan.kdw", L"plan.kdw"},
        {L"\"\"plan\"\"", L"\"plan\""},
        {L"\"plan", L"\"plan"},
        {L"\"", L"\""},
        {L"\"\"", L""},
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
        {L"\"new plan.svg Layout1", L"\"new plan.svg Layout1", L""},
        {L"", L"", L""},
    };
    for (const auto& c : cases) {
        const FileNameAndRest split = leadingFileName(c.text);
        EXPECT_EQ(split.fileName, c.fileName) << c.text;
        EXPECT_EQ(split.rest, c.rest) << c.text;
    }
}

} // namespace
