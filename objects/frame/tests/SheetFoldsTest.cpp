#include "SheetFolds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<double> foldsOf(const SheetFolds& folds)
{
    return {folds.folds.asArrayPtr(), folds.folds.asArrayPtr() + folds.folds.length()};
}

std::vector<int> asVector(const AcArray<int>& values)
{
    return {values.asArrayPtr(), values.asArrayPtr() + values.length()};
}

struct FoldCase {
    std::string name;
    SheetFoldInput input;
    std::vector<double> folds;
    std::vector<int> diagram;
};

SheetFoldInput sheet(double width, double height, int bindingType, int foldNorm, int minPlait)
{
    SheetFoldInput input;
    input.width = width;
    input.height = height;
    input.bindingType = bindingType;
    input.foldNorm = foldNorm;
    input.minPlaitSize = minPlait;
    return input;
}

class SheetFoldCases : public ::testing::TestWithParam<FoldCase> {};

TEST_P(SheetFoldCases, FoldsAndDiagram)
{
    const FoldCase& c = GetParam();
    const SheetFolds folds = computeSheetFolds(c.input);
    EXPECT_EQ(foldsOf(folds), c.folds);
    EXPECT_EQ(asVector(foldDiagramPositions(c.input, folds)), c.diagram);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetFoldCases,
    ::testing::Values(
        // A4 itself folds nowhere.
        FoldCase{"A4", sheet(210, 297, 0, 0, 0), {}, {}},
        // Rest 210 is below two front panels (2 × 190): two folds of 105 after the binding strip.
        FoldCase{"A3", sheet(420, 297, 0, 0, 0), {125, 230}, {0, 125, 230, 420}},
        // Rest 400, half of it wider than the front panel: four folds of 100.
        FoldCase{"Wide610", sheet(610, 297, 0, 0, 50), {120, 220, 320, 420}, {0, 120, 220, 320, 420, 610}},
        // Pairs of front panels while the rest allows (790 ≥ 2 × (50 + 190)), then 410 in four.
        FoldCase{"Long1000", sheet(1000, 297, 0, 0, 50), {210, 400, 502.5, 605, 707.5, 810},
                 {0, 210, 400, 502, 605, 707, 810, 1000}},
        // Measured from the binding edge: the rest is W - F.
        FoldCase{"FromEdge420", sheet(420, 297, 0, 1, 0), {115, 230}, {0, 115, 230, 420}},
        // From the far edge, the last panel widened to the smallest plait.
        FoldCase{"FarEdge500", sheet(500, 297, 0, 2, 100), {290, 100}, {0, 210, 400, 500}},
        FoldCase{"FarEdgeA4", sheet(210, 297, 0, 2, 100), {}, {}},
        // Binding at the top: the same along y, down from the top edge.
        FoldCase{"TopBinding", sheet(297, 420, 1, 0, 0), {295, 190}, {0, -125, -230, -420}},
        FoldCase{"TopFarEdge", sheet(297, 500, 1, 2, 100), {210, 400}, {0, 210, 400, 500}}),
    [](const ::testing::TestParamInfo<FoldCase>& info) { return info.param.name; });

TEST(SheetFolds, PositionsAreWholeNumbersOfTheDrawing)
{
    SheetFoldInput input = sheet(420, 297, 0, 0, 0);
    input.baseX = 1000.7;
    const SheetFolds folds = computeSheetFolds(input);
    EXPECT_EQ(asVector(folds.positions), (std::vector<int>{1000, 1125, 1230}));
    EXPECT_EQ(asVector(foldDiagramPositions(input, folds)), (std::vector<int>{0, 125, 230, 420}));
}

TEST(SheetFolds, BindingStripWiderThanTheFrontPanelStillEnds)
{
    for (double binding : {209.5, 210.0, 250.0}) {
        SheetFoldInput input = sheet(1000, 297, 0, 1, 0);
        input.bindingSize = binding;
        const SheetFolds folds = computeSheetFolds(input);
        EXPECT_LE(folds.folds.length(), 4) << binding;
    }
}

TEST(SheetFolds, FrontPanelIsTheWholePartOfWhatTheBindingLeaves)
{
    EXPECT_EQ(frontPanelWidth(20.0), 190);
    EXPECT_EQ(frontPanelWidth(20.5), 189);
    EXPECT_EQ(frontPanelWidth(0.0), 210);
}

} // namespace
