#include "win/CodePages.h"

#include <gtest/gtest.h>

TEST(CodePages, CentralEuropeanLettersTakeTheirBytesAndComeBack)
{
    // Czech and Polish letters, the German sharp s, the degree sign and the euro.
    const std::wstring text = L"Žluťoučký kůň úpěl ďábelské ódy, Łódź, Straße 5°, 3 €";
    const std::string bytes = toCodePage(kCodePageCentralEurope, text);
    ASSERT_EQ(bytes.size(), text.size());
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x8E); // Ž
    EXPECT_EQ(static_cast<unsigned char>(bytes[3]), 0x9D); // ť
    EXPECT_EQ(fromCodePage(kCodePageCentralEurope, bytes), text);
}

TEST(CodePages, WhatACodePageLacksBecomesAQuestionMark)
{
    EXPECT_EQ(toCodePage(kCodePageCentralEurope, L"ø Ω ä"), "? ? \xE4");
    EXPECT_EQ(toCodePage(kCodePageWestern, L"ø č"), "\xF8 ?");
    // An undefined byte reads as the replacement character.
    EXPECT_EQ(fromCodePage(kCodePageCentralEurope, "\x81"), L"\xFFFD");
    EXPECT_EQ(fromCodePage(kCodePageWestern, "\xF8"), L"ø");
}

TEST(CodePages, OtherCodePagesAreNotConverted)
{
    EXPECT_FALSE(isSupportedCodePage(65001));
    EXPECT_EQ(toCodePage(65001, L"abc"), "");
    EXPECT_EQ(fromCodePage(437, "abc"), L"");
}

TEST(CodePages, ATextIsHeldByTheCentralEuropeanPageFirstThenTheWesternOne)
{
    EXPECT_EQ(codePageHolding(L"Łódź 5°"), kCodePageCentralEurope);
    EXPECT_EQ(codePageHolding(L"4Ø12 lg.=388cm, kg/m²"), kCodePageWestern);
    // Neither holds both: the central European page, as before.
    EXPECT_EQ(codePageHolding(L"Ø Ł"), kCodePageCentralEurope);
    EXPECT_EQ(codePageHolding(L""), kCodePageCentralEurope);
}
