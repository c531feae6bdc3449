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

TEST(DrawingFileName, ThePathsFolderGoesInEitherSpelling)
{
    EXPECT_EQ(drawingNameOfPath(L"D:\\Proj\\Haus.kdw"), L"Haus");
    EXPECT_EQ(drawingNameOfPath(L"/work/proj.kdw/PLAN.KDW"), L"PLAN");
    EXPECT_EQ(drawingNameOfPath(L"Haus.kdw"), L"Haus");
}
