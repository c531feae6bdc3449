/*
 * Checks the conversions of lengths to whole centimetres, kept in millimetres as an int. Finite
 * values too large for an int stop at the longest whole centimetre on either side of zero, so
 * results neither wrap around nor lose their sign. Rounding, truncating, scaling and adding are
 * each run through a table of cases.
 */
#include "CentimetreLengths.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

TEST(CentimetreLengths, RoundingAndTruncatingHoldEveryLengthInAnInt)
{
    struct Case {
        std::string name;
        double millimetres;
        int rounded;
        int truncated;
    };
    // INT_MAX is no multiple of 10, so the limit is 2147483640; rounding 2147483646 up would give
    // 2147483650, which no longer fits. Infinity and not-a-number give 0 instead of the limit.
    const Case cases[] = {
        {"a bar", 1239.0, 1240, 1230},
        {"a half rounds away from zero", 1235.0, 1240, 1230},
        {"below a half", 1234.9, 1230, 1230},
        {"negative", -1235.0, -1240, -1230},
        {"1000 km", 1e9, 1'000'000'000, 1'000'000'000},
        {"a half near the limit", 2'147'483'635.0, 2'147'483'640, 2'147'483'630},
        {"the longest an int holds", 2'147'483'640.0, kLongestWholeCentimetres, kLongestWholeCentimetres},
        {"between the limit and INT_MAX", 2'147'483'646.0, kLongestWholeCentimetres, kLongestWholeCentimetres},
        {"INT_MAX", 2'147'483'647.0, kLongestWholeCentimetres, kLongestWholeCentimetres},
        {"beyond: 10 000 km", 1e10, kLongestWholeCentimetres, kLongestWholeCentimetres},
        {"beyond what the number texts write", 1e20, kLongestWholeCentimetres, kLongestWholeCentimetres},
        {"beyond, negative", -1e10, -kLongestWholeCentimetres, -kLongestWholeCentimetres},
        {"infinite", kInfinity, 0, 0},
        {"not a number", kNotANumber, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(roundToCentimetres(c.millimetres), c.rounded) << c.name;
        EXPECT_EQ(truncateToCentimetres(c.millimetres), c.truncated) << c.name;
    }
}

TEST(CentimetreLengths, CentimetresAndSumsStayWithinAnInt)
{
    struct Case {
        std::string name;
        long long centimetres;
        int millimetres;
    };
    // 214748364 centimetres is the last value that fits; one more would be 2147483650 millimetres.
    // The input is a long long, so it can exceed the limit before it is scaled.
    const Case cases[] = {
        {"typed", 250, 2500},
        {"the most", 214'748'364, kLongestWholeCentimetres},
        {"one more", 214'748'365, kLongestWholeCentimetres},
        {"as a number text reads INT_MAX", 2'147'483'647, kLongestWholeCentimetres},
        {"negative beyond", -2'147'483'648, -kLongestWholeCentimetres},
    };
    for (const Case& c : cases)
        EXPECT_EQ(centimetresToMillimetres(c.centimetres), c.millimetres) << c.name;

    struct Sum {
        std::string name;
        int length;
        int more;
        int sum;
    };
    // Adding limits the sum but does not round it: 1000 and -1 stay 999.
    const Sum sums[] = {
        {"two segments", 1000, 500, 1500},
        {"a running-metre marker", 1000, -1, 999},
        {"at the limit", kLongestWholeCentimetres - 10, 10, kLongestWholeCentimetres},
        {"beyond", kLongestWholeCentimetres, kLongestWholeCentimetres, kLongestWholeCentimetres},
        {"beyond, negative", -kLongestWholeCentimetres, -10, -kLongestWholeCentimetres},
    };
    for (const Sum& s : sums)
        EXPECT_EQ(addLengths(s.length, s.more), s.sum) << s.name;
}

} // namespace
