#include "SheetFolds.h"

namespace {

// The fold positions are kept as the integer part of the drawing coordinate.
int wholePart(double value)
{
    return static_cast<int>(value);
}

bool bindingAtLeft(const SheetFoldInput& input)
{
    return input.bindingType == 0;
}

class FoldWalker {
public:
    FoldWalker(const SheetFoldInput& input, SheetFolds& result) : input_(input), result_(result) {}

    void start(double position, int listed)
    {
        position_ = position;
        result_.positions.append(listed);
    }

    void foldAfter(double step)
    {
        position_ += step;
        result_.folds.append(position_);
        double base = bindingAtLeft(input_) ? input_.baseX : input_.baseY;
        result_.positions.append(wholePart(base + position_));
    }

private:
    const SheetFoldInput& input_;
    SheetFolds& result_;
    double position_ = 0.0;
};

// Zigzag folding with the front panel last: pairs of front-panel widths while the rest allows, then
// the remainder in two (or four, when half of it is wider than the front panel) equal panels.
void foldFromBinding(const SheetFoldInput& input, SheetFolds& result)
{
    const bool left = bindingAtLeft(input);
    const int front = frontPanelWidth(input.bindingSize);
    const double measured = left ? input.width : input.height;
    const double folded = input.foldNorm == kFoldNormFromBindingStrip ? kA4Width : front;
    int rest = wholePart(measured - folded);
    if (rest <= 0)
        return;

    // Along y the folds run down from the top edge.
    const double direction = left ? 1.0 : -1.0;
    FoldWalker walker(input, result);
    const double origin = left ? 0.0 : input.height;
    const double startOffset = input.foldNorm == kFoldNormFromBindingStrip ? input.bindingSize : 0.0;
    walker.start(origin + direction * startOffset, wholePart(left ? input.baseX : input.baseY + input.height));

    // Without a front panel at least 1 wide the pairs would never use the rest up.
    if (front >= 1) {
        while (rest >= 2 * (input.minPlaitSize + front)) {
            for (int fold = 0; fold < 2; ++fold) {
                walker.foldAfter(direction * front);
                rest -= front;
            }
        }
    }
    double panel = rest / 2.0;
    int panels = 2;
    if (panel > front) {
        panel = rest / 4.0;
        panels = 4;
    }
    for (int fold = 0; fold < panels; ++fold)
        walker.foldAfter(direction * panel);
}

// Panels of A4 width from the far edge back to the binding; a last panel narrower than the
// smallest plait is widened to it at the expense of the one before.
void foldFromFarEdge(const SheetFoldInput& input, SheetFolds& result)
{
    const bool left = bindingAtLeft(input);
    const double measured = left ? input.width : input.height;
    const double direction = left ? -1.0 : 1.0;
    FoldWalker walker(input, result);
    if (left)
        walker.start(input.width, wholePart(input.baseX + input.width));
    else
        walker.start(0.0, wholePart(input.baseY));

    const int whole = wholePart(measured);
    if (whole > kA4Width) {
        int rest = whole;
        do {
            rest -= static_cast<int>(kA4Width);
            double step = kA4Width;
            if (rest < input.minPlaitSize && measured > input.minPlaitSize + kA4Width)
                step = kA4Width - input.minPlaitSize + rest;
            walker.foldAfter(direction * step);
        } while (rest > kA4Width);
    }
    result.positions.append(left ? wholePart(input.baseX) : wholePart(input.baseY + input.height));
}

} // namespace

int frontPanelWidth(double bindingSize)
{
    return wholePart(kA4Width - bindingSize);
}

SheetFolds computeSheetFolds(const SheetFoldInput& input)
{
    SheetFolds result;
    if (input.foldNorm < kFoldNormFromFarEdge)
        foldFromBinding(input, result);
    else
        foldFromFarEdge(input, result);
    return result;
}

AcArray<int> foldDiagramPositions(const SheetFoldInput& input, const SheetFolds& folds)
{
    AcArray<int> positions = folds.positions;
    if (positions.length() <= 2)
        return {};
    const bool left = bindingAtLeft(input);
    if (input.foldNorm < kFoldNormFromFarEdge) {
        // The front panel closes the zigzag.
        const int front = frontPanelWidth(input.bindingSize);
        positions.append(left ? positions.last() + front : positions.last() - front);
    }
    const int first = positions.first();
    // From the far edge at the left binding the panels are counted back from the right edge.
    const bool reversed = left && input.foldNorm >= kFoldNormFromFarEdge;
    for (int i = 0; i < positions.length(); ++i)
        positions[i] = reversed ? first - positions[i] : positions[i] - first;
    return positions;
}
