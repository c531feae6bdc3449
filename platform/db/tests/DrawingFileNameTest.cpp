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

// A typed name names NAME.kdw unless it ends in the drawing extension or a DWG or DXF one; only the
// last part of a path counts. The drawing's name comes back from its file.
TEST(DrawingFileName, ATypedNameNamesItsDrawingFile)
{
    const struct {
        const wchar_t* typed;
        const wchar_t* file;
    } cases[] = {
        {L"plan", L"plan.kdw"},
        {L"plan.v2", L"plan.v2.kdw"},
        {L"parts/detail.v2", L"parts/detail.v2.kdw"},
        {L"my parts\\detail.v2", L"my parts\\detail.v2.kdw"},
        {L"proj.kdw/plan", L"proj.kdw/plan.kdw"},
        {L"plan.kdw", L"plan.kdw"},
        {L"Plan.KDW", L"Plan.KDW"},
        {L"Symbol.dwg", L"Symbol.dwg"},
        {L"other.DXF", L"other.DXF"},
        {L"plan.dwg.v2", L"plan.dwg.v2.kdw"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(drawingFileName(test.typed), test.file);
    EXPECT_EQ(drawingNameOfPath(L"parts/detail.v2.kdw"), L"detail.v2");
}
