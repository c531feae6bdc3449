/*
 * Checks the pair of conversions that turn a double into decimal text and such text back into a
 * double. One table of value, places and expected text drives both the rounding test and the
 * read-back test, so a row added there must hold in both directions. A further test covers inputs
 * the writer refuses, and the read-back test ends with texts the reader refuses.
 */
#include "db/acdbRToS.h"
#include "db/resbuf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct RToSCase {
    double value;
    int precision;
    const wchar_t* expected;
};

// Exact halves round away from zero; a value that rounds to nothing loses its sign; doubles that
// stand for a decimal half (2.675 is stored as 2.67499999...) round as the decimal does.
const RToSCase kCases[] = {
    {0.125, 2, L"0.13"},   {-0.125, 2, L"-0.13"},       {2.5, 0, L"3"},          {-2.5, 0, L"-3"},
    {-0.0001, 2, L"0.00"}, {-0.4, 0, L"0"},             {2.675, 2, L"2.68"},     {1.005, 2, L"1.01"},
    {0.5, 2, L"0.50"},     {3.0, 0, L"3"},              {9.995, 2, L"10.00"},    {99.5, 0, L"100"},
    {1234.56, 1, L"1234.6"}, {0.0, 3, L"0.000"},        {1e-9, 4, L"0.0000"},    {0.00049999, 3, L"0.000"},
    {0.0005, 3, L"0.001"}, {123456789.125, 2, L"123456789.13"}, {-7.25, 1, L"-7.3"}, {0.045, 1, L"0.0"},
};

TEST(RToSTest, RoundsHalfAwayFromZeroWithoutNegativeZero)
{
    for (const RToSCase& c : kCases) {
        // One place more than the longest text, for the terminating zero.
        ACHAR out[kRToSMaxLength + 1];
        ASSERT_EQ(acdbRToS(c.value, AcDbUnits::kDecimal, c.precision, out), RTNORM) << c.value;
        EXPECT_EQ(std::wstring(out), c.expected) << c.value << " at " << c.precision;
    }
}

TEST(RToSTest, RefusesWhatItCannotWriteWithAnEmptyText)
{
    // Filled beforehand, so the empty text checked below must have been written by the refused
    // call.
    ACHAR out[kRToSMaxLength + 1] = L"stale";
    EXPECT_EQ(acdbRToS(1.0, 1, 2, out), RTERROR); // scientific units are not offered
    EXPECT_EQ(std::wstring(out), L"");
    EXPECT_EQ(acdbRToS(1.0, AcDbUnits::kDecimal, -1, out), RTERROR);
    EXPECT_EQ(acdbRToS(1e300, AcDbUnits::kDecimal, 2, out), RTERROR);
    EXPECT_EQ(acdbRToS(std::numeric_limits<double>::quiet_NaN(), AcDbUnits::kDecimal, 2, out), RTERROR);
    EXPECT_EQ(acdbRToS(1.0, AcDbUnits::kDecimal, 2, nullptr), RTERROR);
}

// The modules read their rounded texts back as numbers.
TEST(RToSTest, TextReadsBackAsTheNumberItShows)
{
    for (const RToSCase& c : kCases) {
        ACHAR out[kRToSMaxLength + 1];
        acdbRToS(c.value, AcDbUnits::kDecimal, c.precision, out);
        double back = 0.0;
        ASSERT_EQ(acdbDisToF(out, AcDbUnits::kDecimal, &back), RTNORM) << c.value;
        // Rounding moves a value by at most half a unit of the last place: 0.125 becomes 0.13, off
        // by 0.005, the whole allowance for two places. The extra 1e-9 absorbs binary error in
        // such exact halves.
        EXPECT_NEAR(back, c.value, 0.5 * std::pow(10.0, -c.precision) + 1e-9) << c.value;
    }
    double value = 0.0;
    EXPECT_EQ(acdbDisToF(L" 12.5 ", -1, &value), RTNORM);
    EXPECT_DOUBLE_EQ(value, 12.5);
    EXPECT_EQ(acdbDisToF(L"12,5", AcDbUnits::kDecimal, &value), RTERROR);
    EXPECT_EQ(acdbDisToF(L"", AcDbUnits::kDecimal, &value), RTERROR);
    EXPECT_EQ(acdbDisToF(L"1e999", AcDbUnits::kDecimal, &value), RTERROR);
}

} // namespace
