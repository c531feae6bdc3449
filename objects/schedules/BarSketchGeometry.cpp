/*
 * Turns a bar shape's polyline into a sketch that fits a box, and finds where segment texts and
 * bend marks go on such an outline. fitBarOutline works on its own copy, so the shape stays as it
 * is; the other two functions only read the outline they are given, so a label's gap counts in
 * that outline's scaled units. All of them rely on one vertex order: two vertices of the first
 * hook, the bar from index 2, two of the second hook.
 */
#include "BarSketchGeometry.h"

#include "PolylineSegments.h"
#include "QZTRPosHeraus.h"

#include "GeometryHelpers.h"
#include "NumberText.h"
#include "RealComparisons.h"

#include "db/AcDbExtents.h"
#include "ge/AcGeCircArc2d.h"
#include "ge/AcGeMatrix3d.h"

#include <cmath>

namespace {

constexpr int kFirstBarSegment = 2;

AcGeVector2d turned(const AcGeVector2d& v, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return AcGeVector2d(c * v.x - s * v.y, s * v.x + c * v.y);
}

AcGePoint2d vertex(const AcDbPolyline& outline, int index)
{
    return convertTo2d(vertexAt(outline, index));
}

bool extents(const AcDbPolyline& outline, double& width, double& height, AcGePoint3d& minimum)
{
    AcDbExtents box;
    if (outline.getGeomExtents(box) != Acad::eOk)
        return false;
    width = box.maxPoint().x - box.minPoint().x;
    height = box.maxPoint().y - box.minPoint().y;
    minimum = box.minPoint();
    return true;
}

// The direction the outline is turned to lie along +x.
AcGeVector2d referenceDirection(const QZTRPosHeraus& shape, const AcDbPolyline& outline)
{
    const int n = static_cast<int>(outline.numVerts());
    // At least six vertices are needed for one bar segment between the hooks; without this test
    // the empty loop of a shorter polyline would count as all arcs.
    bool allArcs = n > kFirstBarSegment + 3;
    for (int i = kFirstBarSegment; i <= n - 4; ++i)
        allArcs = allArcs && bulgeAt(outline, i) != 0.0;
    if (allArcs)
        return vertex(outline, n - 1) - vertex(outline, 0);
    int longest = 0;
    int longestLength = 0;
    for (int i = 0; i < n; ++i) {
        if (bulgeAt(outline, i) != 0.0)
            continue;
        const int length = shape.getLengthAt(i);
        if (length > longestLength) {
            longest = i;
            longestLength = length;
        }
    }
    return longest + 1 < n ? vertex(outline, longest + 1) - vertex(outline, longest) : AcGeVector2d(1.0, 0.0);
}

// The unit tangent of an arc segment at its start (or end), in the direction the bar runs.
AcGeVector2d arcTangent(const AcDbPolyline& outline, int segment, bool atEnd)
{
    AcGeCircArc2d arc;
    outline.getArcSegAt(static_cast<unsigned int>(segment), arc);
    const AcGeVector2d radius = (vertex(outline, atEnd ? segment + 1 : segment) - arc.center()).normal();
    return turned(radius, bulgeAt(outline, segment) > 0.0 ? kKobarPi / 2.0 : -kKobarPi / 2.0);
}

} // namespace

FittedOutline fitBarOutline(const QZTRPosHeraus& shape, double boxWidth, double boxHeight)
{
    FittedOutline fitted;
    const int n = static_cast<int>(shape.numVerts());
    if (n < 2)
        return fitted;
    auto outline = std::make_unique<AcDbPolyline>(static_cast<unsigned int>(n));
    appendVertices(shape, *outline);
    AcGeMatrix3d turn;
    turn.setToRotation(-referenceDirection(shape, *outline).angle(), AcGeVector3d::kZAxis);
    outline->transformBy(turn);
    double width = 0.0;
    double height = 0.0;
    AcGePoint3d minimum;
    // The polyline is handed over only at the end, so failing extents also give a null polyline of
    // size 0.
    if (!extents(*outline, width, height, minimum))
        return fitted;
    if (width < height && !isEqualDouble(width, height)) {
        turn.setToRotation(kKobarPi / 2.0, AcGeVector3d::kZAxis);
        outline->transformBy(turn);
        extents(*outline, width, height, minimum);
    }
    outline->transformBy(AcGeMatrix3d::translation(AcGePoint3d::kOrigin - minimum));
    if (width > 0.0 || height > 0.0) {
        // An outline of 1000 x 500 in a box of 40 x 30 has ratio 2 against 1.33, so the width
        // limits: factor 0.04, fitted to 40 x 20. A straight bar has height 0 and must not reach
        // the division. Scaling about the origin keeps the corner that was just moved there.
        const bool tall = height > 0.0 && width / height < boxWidth / boxHeight;
        AcGeMatrix3d scale;
        scale.setToScaling(tall ? boxHeight / height : boxWidth / width, AcGePoint3d::kOrigin);
        outline->transformBy(scale);
        extents(*outline, width, height, minimum);
    }
    fitted.polyline = std::move(outline);
    fitted.width = width;
    fitted.height = height;
    return fitted;
}

SegmentLabelPlace segmentLabelPlace(const AcDbPolyline& outline, int j, bool circleBar, bool leftSide, double gap)
{
    SegmentLabelPlace place{AcGePoint2d(0.0, 0.0), AcGeVector2d(1.0, 0.0)};
    AcGeCircArc2d arc;
    if (bulgeAt(outline, j) != 0.0 && outline.getArcSegAt(static_cast<unsigned int>(j), arc) == Acad::eOk) {
        const double r = arc.radius() + gap;
        if (circleBar) {
            if (j == kFirstBarSegment)
                place.point = arc.center() - AcGeVector2d(0.0, r);
            else if (j == kFirstBarSegment + 1)
                place.point = arc.center() + AcGeVector2d(0.0, r);
        } else {
            const AcGeVector2d chord = (vertex(outline, j + 1) - vertex(outline, j)).normal();
            // The middle of a counter-clockwise arc lies to the right of its chord. Taken from the
            // centre, this direction also holds for arcs beyond half a turn.
            const AcGeVector2d out = turned(chord, bulgeAt(outline, j) > 0.0 ? -kKobarPi / 2.0 : kKobarPi / 2.0);
            place.point = arc.center() + out * r;
            place.direction = turned(out, kKobarPi / 2.0);
        }
        return place;
    }
    const AcGePoint2d from = vertex(outline, j);
    const AcGePoint2d to = vertex(outline, j + 1);
    place.direction = (to - from).normal();
    place.point = from + (to - from) * 0.5 + turned(place.direction, leftSide ? kKobarPi / 2.0 : -kKobarPi / 2.0) * gap;
    return place;
}

std::optional<BendMark> bendMarkAt(const AcDbPolyline& outline, int k)
{
    const AcGePoint2d u = vertex(outline, k);
    AcGeVector2d in = u - vertex(outline, k - 1);
    AcGeVector2d out = vertex(outline, k + 1) - u;
    if (bulgeAt(outline, k - 1) != 0.0)
        in = arcTangent(outline, k - 1, true);
    if (bulgeAt(outline, k) != 0.0)
        out = arcTangent(outline, k, false);
    double angle = getAngleBetween(in.angle(), out.angle());
    if (angle > kKobarPi) {
        // A turn to the right is read as the same corner run backwards: from 0 to 300 degrees
        // becomes from 120 to 180, a bend of 60. The vectors keep their lengths for the comparison
        // below.
        const AcGeVector2d reversedIn = -out;
        out = -in;
        in = reversedIn;
        angle = getAngleBetween(in.angle(), out.angle());
    }
    // The nearest whole number of 45 degree steps: 60 degrees gives 1 step and a deviation of 15,
    // so it is marked.
    const int steps = textToInt(doubleToString(angle / kKobarPi * 4.0, 0, 0));
    const double deviation = std::abs(angle - steps * kKobarPi / 4.0) * 180.0 / kKobarPi;
    if (textToDouble(doubleToString(deviation, 1, 0)) < 0.05)
        return std::nullopt;
    // The mark extends the shorter leg beyond the bend.
    const bool longerIn = in.length() > out.length();
    in = in.normal();
    out = out.normal();
    // With the incoming leg longer, the mark runs backwards out of the outgoing leg; reversing
    // both directions keeps the angle. An arc's tangent has length 1, so beside a straight leg
    // longer than that the arc counts as the shorter.
    if (longerIn) {
        in = -in;
        out = -out;
    }
    const AcGeVector2d along = longerIn ? out : in;
    // The bend turns left by now, so both cases put the side on the outside of the corner.
    return BendMark{u, in, out, angle, along, turned(along, longerIn ? kKobarPi / 2.0 : -kKobarPi / 2.0)};
}
