/*
 * Checks the schedule text for each kind of segment, with millimetres going in and centimetres
 * coming out, or metres for a running metre.
 */
#include "BendingScheduleText.h"

#include "BarShapeValues.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BendingScheduleText, TextOfEachKindOfSegment)
{
    const ScheduleRunningMeter run{26200, 12500, L"Lfm", L"Basisl\u00E4nge"};
    struct Case {
        std::string name;
        ScheduleSegment segment;
        const wchar_t* text;
    };
    // The overlap of 409.9 is cut to 40, where rounding would give 41. The running metre shows
    // 26200 as 26.20 and 12500 as 12.5, with its words in lower case.
    const Case cases[] = {
        {"first leg of the L-bar", {0, 0, L"", 1000, 0}, L"100"},
        {"second leg of the L-bar", {0, 0, L"", 500, 0}, L"50"},
        {"arc with its radius", {0, 0, L"", 1570, 1000}, L"157 Ra100"},
        {"no length", {0, 0, L"", 0, 0}, L""},
        {"variable segment", {3, 0, L"C", 1000, 0}, L"C"},
        {"circle overlap in whole centimetres", {7, 409.9, L"", 0, 0}, L"\u00FC 40"},
        {"circle entry", {8, 0, L"", 3140, 500}, L"314 Ra50"},
        {"running metre", {0, 0, L"", kRunningMeterLength, 0}, L"26.20 lfm, basisl\u00E4nge 12.5 m"},
        {"unknown kind", {9, 0, L"", 1000, 0}, L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::wstring(bendingScheduleText(c.segment, run).GetString()), c.text) << c.name;
}

} // namespace
