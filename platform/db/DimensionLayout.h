#pragma once
#include "ge/AcGePoint2d.h"

#include <optional>
#include <vector>

// Where the pieces of a linear dimension go, in the dimension's plane: the feet of the two
// extension lines on the dimension line, the extension lines (offset from their origins, running
// on past the dimension line), the dimension line between the feet with an arrowhead at each
// foot pointing outwards, and the text at the middle, above the line or in a gap of it. The text
// reads from left to right, or upwards for a vertical line. Sizes are drawing sizes (the
// dimension variables times the overall scale).
struct DimensionLayoutInput {
    AcGePoint2d xLine1Point;
    AcGePoint2d xLine2Point;
    AcGePoint2d dimLinePoint;
    double rotation = 0.0; // of the dimension line
    double extensionOffset = 0.0;
    double extensionBeyond = 0.0;
    // How far the dimension line runs past the feet (ticks instead of arrowheads).
    double lineExtension = 0.0;
    double textGap = 0.0;
    bool textAbove = true;
    // The width of the text, for the gap a text on the line leaves.
    double textWidth = 0.0;
    // Where the user put the text; the middle of the dimension line otherwise.
    std::optional<AcGePoint2d> textPosition;
};

struct DimensionSegment {
    AcGePoint2d start;
    AcGePoint2d end;
};

struct DimensionLayout {
    AcGePoint2d foot1;
    AcGePoint2d foot2;
    DimensionSegment extensionLine1;
    DimensionSegment extensionLine2;
    std::vector<DimensionSegment> dimensionLine; // one piece, or two around a text on the line
    AcGeVector2d arrowDirection1; // the way the arrowhead at foot1 points
    AcGeVector2d arrowDirection2;
    // The text's anchor: the middle of its bottom edge when it stands above the line, its centre
    // when it sits on it.
    AcGePoint2d textPosition;
    double textRotation = 0.0;
};

DimensionLayout layoutLinearDimension(const DimensionLayoutInput& input);
