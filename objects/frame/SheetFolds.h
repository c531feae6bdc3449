#pragma once
// How a sheet folds down to A4 (210 × 297 mm) with its binding strip: where the folds lie and the
// whole-number positions the side view of the folded sheet is drawn from.
#include "rx/AcArray.h"

// The folding scheme of a sheet: zigzag with the front panel last, measured from the binding
// (0 from the far side of the binding strip, 1 from the binding edge), or panels of A4 width from
// the far edge (2 and above).
inline constexpr int kFoldNormFromBindingStrip = 0;
inline constexpr int kFoldNormFromBindingEdge = 1;
inline constexpr int kFoldNormFromFarEdge = 2;

inline constexpr double kA4Width = 210.0;
inline constexpr double kA4Height = 297.0;

struct SheetFoldInput {
    double width = kA4Width;
    double height = kA4Height;
    double bindingSize = 20.0;
    // 0: binding at the left edge, folds across the width; any other value: at the top edge.
    int bindingType = 0;
    int foldNorm = kFoldNormFromBindingStrip;
    // Smallest width of the last panel.
    int minPlaitSize = 0;
    // The sheet's lower left corner in the drawing: the positions are whole numbers of the drawing.
    double baseX = 0.0;
    double baseY = 0.0;
};

struct SheetFolds {
    // Fold lines, measured from the lower left corner along the folding axis (x for a binding at
    // the left edge, y for one at the top), in the order they are made.
    AcArray<double> folds;
    // Integer parts of the drawing coordinates of the sheet's ends and folds along the folding
    // axis, in folding order. Empty when the sheet is too small to be folded.
    AcArray<int> positions;
};

// Width of the front panel of the folded sheet: what of the A4 width the binding strip leaves.
int frontPanelWidth(double bindingSize);

SheetFolds computeSheetFolds(const SheetFoldInput& input);

// The panel lengths of the side view, in paper millimetres at full size, from the first position:
// 0 first, then each fold (and the end) relative to it, signed along the drawing's axis.
// Empty when there is nothing to show (no fold).
AcArray<int> foldDiagramPositions(const SheetFoldInput& input, const SheetFolds& folds);
