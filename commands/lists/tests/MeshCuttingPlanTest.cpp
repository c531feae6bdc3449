// The cutting plan of the mesh lists and the pages of its cutting list, without a drawing or a PDF.
#include "MeshCuttingPlan.h"
#include "CuttingListLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Unless a case names its own stock sheet, pieces come from one of 600 by 245. The 3.02 is the
// same in every position, so no case tells positions apart by it.
MeshPosition position(int number, int pieces, const wchar_t* type, int length, int width, int stockLength = 600,
                      int stockWidth = 245)
{
    return {number, pieces, type, 3.02, length, width, stockLength, stockWidth};
}

// Each sheet as the cutting list prints it: number, source, cut length and width, both remnants.
std::vector<std::wstring> rows(const MeshCuttingPlan& plan)
{
    std::vector<std::wstring> printed;
    // The plan is complete before the first row is printed, so a remnant can already name the
    // later sheet cut from it: "300 / 245 > 2" went into sheet 2. Parentheses mark a cut that
    // takes the source's whole length or width.
    for (const PlannedSheet& sheet : plan.sheets) {
        const CString line = L"M" + CString(std::to_wstring(sheet.sheet).c_str()) + L" " +
                             sourceCell(sheet.cut, L"Lager") + L" " +
                             sizeText(sheet.cut.sourceLength, sheet.cut.sourceWidth) + L" " +
                             cutLengthCell(sheet.cut).text + L"/" + cutWidthCell(sheet.cut).text + L" " +
                             remnantCell(sheet.type->remnantOf(sheet.sheet, MeshRemnant::Kind::Length)) + L" | " +
                             remnantCell(sheet.type->remnantOf(sheet.sheet, MeshRemnant::Kind::Width));
        printed.emplace_back(line.GetString());
    }
    return printed;
}

TEST(MeshCuttingPlanTest, EachSheetIsCutFromStockOrTheBestFittingRemnantOfItsType)
{
    // Cutting 400 by 200 from 600 by 245 leaves a length remnant over the full width, 200 by 245,
    // and a width remnant only as long as the piece, 400 by 45. In the fifth case 150 by 245 fits
    // both 200 by 245 and 300 by 245; the newer 300 is taken, though the 200 would leave less. In
    // the seventh, 245 by 600 could hold 600 by 245 only if turned, so a second stock sheet is
    // opened.
    const struct {
        const char* what;
        std::vector<MeshPosition> positions;
        std::vector<std::wstring> rows;
    } cases[] = {
        {"two halves of one stock sheet: the second from the first one's length remnant",
         {position(1, 2, L"Q188A", 300, 245)},
         {L"M1 Lager 600 / 245 300/(245) 300 / 245 > 2 | -", L"M2 M1 / L 300 / 245 (300)/(245) - | -"}},
        {"a piece narrower and shorter than its sheet leaves a length and a width remnant",
         {position(1, 1, L"Q188A", 400, 200)},
         {L"M1 Lager 600 / 245 400/200 200 / 245 | 400 / 45"}},
        {"a full sheet leaves nothing and both its sizes stand in parentheses",
         {position(1, 1, L"Q188A", 600, 245)},
         {L"M1 Lager 600 / 245 (600)/(245) - | -"}},
        {"of two fitting remnants the narrower serves, whatever their lengths",
         {position(1, 1, L"Q188A", 350, 245), position(2, 1, L"Q188A", 600, 145), position(3, 1, L"Q188A", 200, 90)},
         {L"M1 Lager 600 / 245 350/(245) 250 / 245 | -", L"M2 Lager 600 / 245 (600)/145 - | 600 / 100 > 3",
          L"M3 M2 / B 600 / 100 200/90 400 / 100 | 200 / 10"}},
        {"of fitting remnants of equal width the newest serves",
         {position(1, 1, L"Q188A", 400, 245), position(2, 1, L"Q188A", 300, 245), position(3, 1, L"Q188A", 150, 245)},
         {L"M1 Lager 600 / 245 400/(245) 200 / 245 | -", L"M2 Lager 600 / 245 300/(245) 300 / 245 > 3 | -",
          L"M3 M2 / L 300 / 245 150/(245) 150 / 245 | -"}},
        {"a remnant never serves another type",
         {position(1, 1, L"Q188A", 300, 245), position(2, 1, L"Q257A", 300, 245)},
         {L"M1 Lager 600 / 245 300/(245) 300 / 245 | -", L"M2 Lager 600 / 245 300/(245) 300 / 245 | -"}},
        {"a remnant is never turned",
         {position(1, 1, L"Q188A", 600, 600, 845, 600), position(2, 1, L"Q188A", 600, 245, 845, 600)},
         {L"M1 Lager 845 / 600 600/(600) 245 / 600 | -", L"M2 Lager 845 / 600 600/245 245 / 600 | 600 / 355"}},
        {"a remnant is cut again and names the sheet cut from it as the source of its own remnants",
         {position(1, 1, L"Q188A", 200, 245), position(2, 1, L"Q188A", 200, 245)},
         {L"M1 Lager 600 / 245 200/(245) 400 / 245 > 2 | -", L"M2 M1 / L 400 / 245 200/(245) 200 / 245 | -"}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        const MeshCuttingPlan plan = planMeshCutting(example.positions);
        EXPECT_EQ(rows(plan), example.rows);
    }
}

TEST(MeshCuttingPlanTest, StockSheetsAreMergedAndSortedAndFreeRemnantsBecomeRestMeshes)
{
    // Positions 2 and 3 bring stock sizes of their own, the shorter first, so the expected order
    // cannot simply be the order of input.
    const std::vector<MeshPosition> positions = {
        position(1, 2, L"Q188A", 600, 245), position(2, 1, L"Q188A", 500, 215, 500, 215),
        position(3, 1, L"Q188A", 600, 215, 600, 215), position(4, 2, L"Q188A", 250, 200),
        position(5, 1, L"Q188A", 400, 200)};
    const MeshCuttingPlan plan = planMeshCutting(positions);
    ASSERT_EQ(plan.types.count(), 1);
    const MeshTypeEntry* type = plan.types.typeAt(0);
    // Position 1 uses two sheets of 600 by 245, position 4 one for its first piece and position 5
    // another, hence 4. In both expected lists wider sheets come first, and longer ones first
    // among equal widths.
    EXPECT_EQ(type->stockSheets(), (std::vector<SheetCount>{{600, 245, 4}, {600, 215, 1}, {500, 215, 1}}));
    // 250 x 200 from stock leaves 350 x 245 and 250 x 45; the second 250 x 200 is cut from the
    // 350 x 245 and leaves 100 x 245 and 250 x 45; 400 x 200 takes a new sheet and leaves 200 x 245
    // and 400 x 45.
    EXPECT_EQ(type->restMeshes(), (std::vector<SheetCount>{{200, 245, 1}, {100, 245, 1}, {400, 45, 1}, {250, 45, 2}}));
    // An index past the last type gives null.
    EXPECT_EQ(plan.types.typeAt(1), nullptr);
}

TEST(MeshCuttingPlanTest, TypesKeepTheOrderInWhichThePlanMetThem)
{
    // Q257A comes first and returns third, so sorting by name or entering a type twice would show.
    const std::vector<MeshPosition> positions = {position(1, 1, L"Q257A", 600, 245), position(2, 1, L"Q188A", 600, 245),
                                                 position(3, 1, L"Q257A", 300, 245)};
    const MeshCuttingPlan plan = planMeshCutting(positions);
    ASSERT_EQ(plan.types.count(), 2);
    EXPECT_EQ(plan.types.typeAt(0)->name(), CString(L"Q257A"));
    EXPECT_EQ(plan.types.typeAt(1)->name(), CString(L"Q188A"));
    EXPECT_EQ(plan.types.findType(L"Q188A"), plan.types.typeAt(1));
    EXPECT_EQ(plan.types.findType(L"q188a"), nullptr);
    // Sheet numbers run on across the types: the last sheet is number 3, though only the second of
    // its type. Its position is an index from 0 into the input, so 2 means the third position.
    EXPECT_EQ(plan.sheets.back().sheet, 3);
    EXPECT_EQ(plan.sheets.back().position, 2u);
}

// Each page as "rows first-last, lines at y, grid to y".
std::vector<std::string> pages(std::vector<int> sheetsPerPosition)
{
    std::vector<std::string> described;
    for (const CuttingListPage& page : layoutCuttingList(sheetsPerPosition)) {
        // front and back need at least one row, so a page without rows must not reach this line.
        std::string text = "rows " + std::to_string(page.rows.front().row) + "-" + std::to_string(page.rows.back().row);
        for (const double line : page.separators)
            text += ", line " + std::to_string(static_cast<int>(line));
        text += ", grid " + std::to_string(static_cast<int>(page.gridBottom));
        described.push_back(text);
    }
    return described;
}

TEST(MeshCuttingPlanTest, TheCuttingListBreaksItsPagesAfterRow48)
{
    // The expected lines stand at 199 - 4 * row: 191 below row 2, 183 below row 4, 11 below row
    // 47. In the first case row 3 stays empty, so the second position lands on row 4. Below row 48
    // the height is 7, where the grid ends without a line.
    const struct {
        const char* what;
        std::vector<int> sheets;
        std::vector<std::string> pages;
    } cases[] = {
        {"two positions: a line and an empty row after each", {2, 1}, {"rows 1-4, line 191, line 183, grid 183"}},
        {"a position ending on row 47: its line at 11 and the empty row 48 close the page",
         {47, 1},
         {"rows 1-47, line 11, grid 11", "rows 1-1, line 195, grid 195"}},
        {"a sheet on row 48 closes the page without a line",
         {48, 1},
         {"rows 1-48, grid 7", "rows 1-1, line 195, grid 195"}},
        {"a last position that ends the page leaves no page open", {47}, {"rows 1-47, line 11, grid 11"}},
        {"a position without sheets takes no row", {1, 0, 1}, {"rows 1-3, line 195, line 187, grid 187"}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.what);
        EXPECT_EQ(pages(example.sheets), example.pages);
    }
    // 47 steps lead from 197.5 down to 9.5, so a row is 4 high. The baseline lies 2.5 above the
    // height at which a line would close the row: 197.5 against 195 for row 1.
    EXPECT_DOUBLE_EQ(cuttingRowBaseline(1), 197.5);
    EXPECT_DOUBLE_EQ(cuttingRowBaseline(48), 9.5);
}

} // namespace
