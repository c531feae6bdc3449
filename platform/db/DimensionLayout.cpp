#include "db/DimensionLayout.h"

#include <algorithm>
#include <cmath>

namespace {
// Directions closer than this to vertical count as vertical when choosing which way text reads.
constexpr double kDirectionTolerance = 1e-9;

DimensionSegment extensionLine(const AcGePoint2d& origin, const AcGePoint2d& foot, const AcGeVector2d& across,
                               double offset, double beyond)
{
    const AcGeVector2d toFoot = foot - origin;
    const double length = toFoot.length();
    // An extension line of no length stands across the dimension line.
    const AcGeVector2d direction = length > kDirectionTolerance ? toFoot / length : across;
    const AcGePoint2d start = length > offset ? origin + direction * offset : foot;
    return {start, foot + direction * beyond};
}
} // namespace

DimensionLayout layoutLinearDimension(const DimensionLayoutInput& input)
{
    DimensionLayout layout;
    const AcGeVector2d along(std::cos(input.rotation), std::sin(input.rotation));
    const AcGeVector2d across = along.perpVector();
    const AcGePoint2d& line = input.dimLinePoint;
    layout.foot1 = line + along * (input.xLine1Point - line).dotProduct(along);
    layout.foot2 = line + along * (input.xLine2Point - line).dotProduct(along);
    layout.extensionLine1 = extensionLine(input.xLine1Point, layout.foot1, across, input.extensionOffset,
                                          input.extensionBeyond);
    layout.extensionLine2 = extensionLine(input.xLine2Point, layout.foot2, across, input.extensionOffset,
                                          input.extensionBeyond);

    const AcGeVector2d between = layout.foot1 - layout.foot2;
    layout.arrowDirection1 = between.length() > kDirectionTolerance ? between.normal() : -along;
    layout.arrowDirection2 = -layout.arrowDirection1;
    const AcGePoint2d lineStart = layout.foot1 + layout.arrowDirection1 * input.lineExtension;
    const AcGePoint2d lineEnd = layout.foot2 + layout.arrowDirection2 * input.lineExtension;

    AcGeVector2d reading = along;
    if (reading.x < -kDirectionTolerance || (std::fabs(reading.x) <= kDirectionTolerance && reading.y < 0.0))
        reading = -reading;
    layout.textRotation = std::atan2(reading.y, reading.x);
    const AcGePoint2d middle = layout.foot1 + (layout.foot2 - layout.foot1) * 0.5;
    if (input.textPosition)
        layout.textPosition = *input.textPosition;
    else
        layout.textPosition = input.textAbove ? middle + reading.perpVector() * input.textGap : middle;

    const double halfGap = 0.5 * input.textWidth + input.textGap;
    const double lineLength = (lineEnd - lineStart).length();
    const double textAt = (layout.textPosition - lineStart).dotProduct(layout.arrowDirection2);
    const double offLine = std::fabs((layout.textPosition - lineStart).dotProduct(across));
    const bool textOnLine = !input.textAbove && offLine <= kDirectionTolerance * std::max(1.0, lineLength) &&
                            textAt - halfGap > 0.0 && textAt + halfGap < lineLength;
    if (textOnLine) {
        layout.dimensionLine.push_back({lineStart, lineStart + layout.arrowDirection2 * (textAt - halfGap)});
        layout.dimensionLine.push_back({lineStart + layout.arrowDirection2 * (textAt + halfGap), lineEnd});
    }
    else
        layout.dimensionLine.push_back({lineStart, lineEnd});
    return layout;
}
