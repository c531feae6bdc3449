#include "db/DrawingFileName.h"

#include <gtest/gtest.h>

TEST(DrawingFileName, OnlyOneTrailingDrawingExtensionIsTakenOffInAnyCase)
{
    const struct {
        const wchar_t* file;
        const wchar_t* name;
    } cases[] = {
        {L"Haus.kdw", L"Haus"}, {L"PLAN.KDW", L"PLAN"}, {L"a.kdw.x.kdw", L"a.kdw.x"},
        {L"a.kdw.x", L"a.kdw.x"}, {L"Plan.dwg", L"Plan.dwg"}, {L".kdw", L".kdw"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(withoutDrawingExtension(test.file), test.name) << std::wstring(test.file).size();
}
