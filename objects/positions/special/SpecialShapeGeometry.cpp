/*
 * Turns a shape's type and its parameters in millimetres into cut lengths, view outlines and
 * bending data. The entry points switch on the type, and an unknown type gives length 0 and
 * appends nothing. Outlines pass through appendPoints, the one place that converts to drawing
 * units; lengths and bending data stay in millimetres. The helix functions build on one another:
 * the developed length decides whether several bars are needed, the lap count lengthens the
 * rounded total, and the coil data divides that total into bars. No state is kept between calls.
 */
#include "SpecialShapeGeometry.h"

#include "CentimetreLengths.h"
#include "GeometryHelpers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>

namespace {

const double kLegAngle = kKobarPi / 6.0;

struct OutlinePoint {
    double x;
    double y;
    double bulge = 0.0;
};

void appendPoints(const SpecialShapeValues& shape, std::initializer_list<OutlinePoint> outline,
                  AcGePoint3dArray& points, AcArray<double>& bulges)
{
    // Points and bulges grow together, so one index describes one vertex in both arrays. Just the
    // coordinates are scaled, since a bulge is a ratio and does not depend on the unit.
    for (const OutlinePoint& point : outline) {
        points.append(AcGePoint3d(point.x / shape.unit, point.y / shape.unit, 0.0));
        bulges.append(point.bulge);
    }
}

std::int32_t clampToInt32(std::int64_t value)
{
    // Saturates instead of wrapping: the parameters are unsigned 32-bit values, so 3000000000
    // would turn negative in a plain cast, while here it becomes 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// The quotient rounded up when the remainder is positive; 0 for a zero divisor (a helix without
// diameter and pitch has no turn length to divide by).
int ceilQuotient(std::int64_t dividend, std::int64_t divisor)
{
    if (divisor == 0)
        return 0;
    // The division truncates towards zero, so a positive remainder needs the step up: 4968 / 943
    // is 5 with 253 left and gives 6, while -10 / 943 stays 0.
    std::int64_t quotient = dividend / divisor;
    if (dividend % divisor > 0)
        ++quotient;
    return clampToInt32(quotient);
}

void appendHelixOutline(const SpecialShapeValues& shape, int view, AcGePoint3dArray& points, AcArray<double>& bulges)
{
    // Taken as doubles because -a on the unsigned parameter would wrap and a / 2 would lose the
    // half of an odd value.
    const double a = shape.a;
    const double b = shape.b;
    if (view == kViewPlan) {
        // A bulge of 1 is a counter-clockwise half circle; two of them, out to -a/2 and back, make
        // the circle, and the third point ends it on its start.
        appendPoints(shape, {{a / 2, 0, 1.0}, {-a / 2, 0, 1.0}, {a / 2, 0}}, points, bulges);
        return;
    }
    if (view != kViewFront)
        return;
    if (helixNeedsSeveralBars(shape)) {
        // A long helix is shown with six turns, broken off at both ends.
        const double bottom = -3 * b + b / 4;
        // The path begins and ends on the axis with a quarter turn of height b/4. With b = 50 it
        // runs from (0, -150) to the right side at -137.5, climbs 25 per half turn and leaves the
        // left side at 137.5 for (0, 150).
        appendPoints(shape, {{0, -3 * b}, {a / 2, bottom}}, points, bulges);
        for (int i = 0; i < 6; ++i)
            appendPoints(shape, {{a / 2, bottom + i * b}, {-a / 2, bottom + i * b + b / 2}}, points, bulges);
        appendPoints(shape, {{0, 3 * b}}, points, bulges);
        return;
    }
    const std::uint32_t turns = drawnHelixTurns(shape.c);
    // The outline is centred on the origin and has a flat line at both ends. With b = 50 and 2
    // turns, half is 50 and the zigzag passes -50, -25, 0 and 25 before it reaches 50. The height
    // follows the capped number of turns, not shape.c.
    const double half = b * turns / 2;
    appendPoints(shape, {{a / 2, -half}, {-a / 2, -half}}, points, bulges);
    for (std::uint32_t i = 0; i < turns; ++i)
        appendPoints(shape, {{-a / 2, -half + i * b}, {a / 2, -half + i * b + b / 2}}, points, bulges);
    appendPoints(shape, {{-a / 2, half}, {a / 2, half}}, points, bulges);
}

void appendChairOutline(const SpecialShapeValues& shape, int view, AcGePoint3dArray& points, AcArray<double>& bulges)
{
    const double a = shape.a;
    const double b = shape.b;
    const double c = shape.c;
    // From the side both vertical legs fall on one line, so that outline goes up to a and back
    // down the same way between the two feet.
    if (shape.type == kSpecialChairVertical) {
        if (view == kViewPlan)
            appendPoints(shape, {{-c, b / 2}, {0, b / 2}, {0, -b / 2}, {c, -b / 2}}, points, bulges);
        else if (view == kViewFront)
            appendPoints(shape, {{-b / 2, 0}, {-b / 2, a}, {b / 2, a}, {b / 2, 0}}, points, bulges);
        else if (view == kViewSide)
            appendPoints(shape, {{-c, 0}, {0, 0}, {0, a}, {0, 0}, {c, 0}}, points, bulges);
        return;
    }
    // Horizontal distance from the top bar to a foot. A height of 200 gives 115.47, so the front
    // view is an inverted V with its feet 230.94 apart.
    const double h = inclinedLegOffset(shape.a);
    if (view == kViewPlan)
        appendPoints(shape, {{c - b / 2, h}, {-b / 2, h}, {-b / 2, 0}, {b / 2, 0}, {b / 2, -h}, {b / 2 - c, -h}},
                     points, bulges);
    else if (view == kViewFront)
        appendPoints(shape, {{-h, 0}, {0, a}, {h, 0}}, points, bulges);
    else if (view == kViewSide)
        appendPoints(shape, {{c - b / 2, 0}, {-b / 2, 0}, {-b / 2, a}, {b / 2, a}, {b / 2, 0}, {b / 2 - c, 0}}, points,
                     bulges);
}

void appendAngleLoopOutline(const SpecialShapeValues& shape, int view, AcGePoint3dArray& points,
                            AcArray<double>& bulges)
{
    const double a = shape.a;
    const double b = shape.b;
    const double c = shape.c;
    if (view == kViewPlan) {
        // The bulge of -1 runs clockwise from the upper side to the lower one and so curves
        // outwards. The sides stop at c - b/2 to leave room for it: with b = 100 and c = 400 they
        // end at 350 and the arc reaches 400.
        if (shape.d != 0)
            appendPoints(shape, {{0, b / 2}, {c - b / 2, b / 2, -1.0}, {c - b / 2, -b / 2}, {0, -b / 2}}, points,
                         bulges);
        else
            appendPoints(shape, {{0, b / 2}, {c, b / 2}, {c, -b / 2}, {0, -b / 2}}, points, bulges);
    } else if (view == kViewFront) {
        appendPoints(shape, {{-b / 2, -a}, {-b / 2, 0}, {b / 2, 0}, {b / 2, -a}}, points, bulges);
    } else if (view == kViewSide) {
        appendPoints(shape, {{0, -a}, {0, 0}, {c, 0}}, points, bulges);
    }
}

void appendElement(AcArray<int>& x, AcArray<int>& y, AcArray<int>& z, std::int64_t dx, std::int64_t dy, std::int64_t dz)
{
    x.append(clampToInt32(dx));
    y.append(clampToInt32(dy));
    z.append(clampToInt32(dz));
}

} // namespace

std::uint32_t drawnHelixTurns(std::uint32_t turns)
{
    return std::min(turns, kMaxDrawnHelixTurns);
}

double inclinedLegLength(std::uint32_t height)
{
    return height / std::cos(kLegAngle);
}

double inclinedLegOffset(std::uint32_t height)
{
    return height * std::tan(kLegAngle);
}

std::int64_t inclinedLegCutLength(std::uint32_t height)
{
    return roundToCentimetres(inclinedLegLength(height));
}

std::int64_t roundEndCutLength(std::uint32_t width)
{
    return roundToCentimetres(kKobarPi * width / 2.0);
}

double helixDevelopedLength(const SpecialShapeValues& shape)
{
    const double a = shape.a;
    const double b = shape.b;
    // One turn unrolled is the hypotenuse over circumference and pitch. With a = 300 and b = 50 it
    // is 943.80; ten such turns and two flat ones of 942.48 make 11322.99.
    const double turn = std::sqrt(b * b + (kKobarPi * a) * (kKobarPi * a));
    return shape.c * turn + 2.0 * kKobarPi * a;
}

bool helixNeedsSeveralBars(const SpecialShapeValues& shape)
{
    return shape.type == kSpecialHelix && helixDevelopedLength(shape) > shape.d;
}

std::int64_t helixLapCount(std::int64_t length, const SpecialShapeValues& shape)
{
    const std::int64_t base = shape.d;
    const std::int64_t lap = shape.e;
    // The second test also keeps the divisor base - lap positive. For length 11320, base 6000 and
    // lap 500 the quotient below is 10819 / 5500, which is 1 lap; the -1 keeps an exact fit from
    // counting one lap more.
    if (length <= base || base <= lap)
        return 0;
    // Each further bar covers base - lap more: the laps until the rest fits into one bar.
    return (length - base + (base - lap) - 1) / (base - lap);
}

std::int32_t specialShapeLength(const SpecialShapeValues& shape)
{
    const std::int64_t a = shape.a;
    const std::int64_t b = shape.b;
    const std::int64_t c = shape.c;
    switch (shape.type) {
    case kSpecialHelix: {
        // Rounded before the laps are counted, so that count and total start from the same figure:
        // 11320 with one lap of 500 gives 11820.
        const std::int64_t length = roundToCentimetres(helixDevelopedLength(shape));
        return clampToInt32(length + helixLapCount(length, shape) * shape.e);
    }
    case kSpecialChairVertical:
        return clampToInt32(b + 2 * c + 2 * a);
    case kSpecialChairInclined:
        // The leg is rounded before it is doubled, which keeps the total equal to the sum of the
        // pieces.
        return clampToInt32(b + 2 * c + 2 * inclinedLegCutLength(shape.a));
    case kSpecialAngleLoop:
        // The half circle takes b/2 from each long side, hence the -b. With a = 200, b = 100 and c
        // = 400 the straight parts are 1100 and the arc is 157.08 before rounding; the square end
        // gives 1300.
        if (shape.d != 0)
            return clampToInt32(2 * (a + c) - b + roundEndCutLength(shape.b));
        return clampToInt32(2 * (a + c) + b);
    default:
        return 0;
    }
}

void appendViewOutline(const SpecialShapeValues& shape, int view, AcGePoint3dArray& points, AcArray<double>& bulges)
{
    switch (shape.type) {
    case kSpecialHelix:
        appendHelixOutline(shape, view, points, bulges);
        break;
    case kSpecialChairVertical:
    case kSpecialChairInclined:
        appendChairOutline(shape, view, points, bulges);
        break;
    case kSpecialAngleLoop:
        appendAngleLoopOutline(shape, view, points, bulges);
        break;
    default:
        break;
    }
}

void helixBendingData(const SpecialShapeValues& shape, int& radius, int& angle, AcArray<int>& turns,
                      AcArray<int>& pitches)
{
    // For other types radius and angle keep whatever the caller put in them.
    if (shape.type != kSpecialHelix)
        return;
    radius = clampToInt32(shape.a / 2);
    angle = 360;
    turns.append(1);
    turns.append(clampToInt32(shape.c));
    turns.append(1);
    pitches.append(0);
    pitches.append(clampToInt32(shape.b));
    pitches.append(0);
}

void chainBendingData(const SpecialShapeValues& shape, AcArray<int>& x, AcArray<int>& y, AcArray<int>& z)
{
    const std::int64_t a = shape.a;
    const std::int64_t b = shape.b;
    const std::int64_t c = shape.c;
    switch (shape.type) {
    case kSpecialChairVertical:
    case kSpecialChairInclined: {
        const std::int64_t lean =
            shape.type == kSpecialChairInclined ? static_cast<std::int64_t>(std::fabs(inclinedLegOffset(shape.a))) : 0;
        appendElement(x, y, z, c, 0, 0);
        appendElement(x, y, z, 0, lean, a);
        appendElement(x, y, z, 0, -b, 0);
        appendElement(x, y, z, 0, lean, -a);
        appendElement(x, y, z, c, 0, 0);
        break;
    }
    case kSpecialAngleLoop:
        // The steps in x and in z cancel out, so the chain ends beside its start, b away in y.
        appendElement(x, y, z, 0, 0, a);
        appendElement(x, y, z, c, 0, 0);
        appendElement(x, y, z, 0, b, 0);
        appendElement(x, y, z, -c, 0, 0);
        appendElement(x, y, z, 0, 0, -a);
        break;
    default:
        break;
    }
}

HelixCoilData helixCoilData(const SpecialShapeValues& shape)
{
    HelixCoilData coil;
    // The base length is a divisor below, so 0 has to leave here, with empty lists.
    if (shape.type != kSpecialHelix || shape.d == 0)
        return coil;
    coil.radius = clampToInt32(shape.a / 2);
    coil.angle = 360;
    const std::int64_t pitch = shape.b;
    const auto circumference = static_cast<std::int64_t>(shape.a * kKobarPi);
    const auto turn = static_cast<std::int64_t>(
        std::sqrt(static_cast<double>(pitch * pitch) + static_cast<double>(circumference * circumference)));
    const std::int64_t length = specialShapeLength(shape);
    const std::int64_t base = shape.d;
    // The remainder is spread over the two end bars together with one base length, so neither
    // becomes a short scrap. A total of 11820 with base 6000 gives end bars of 5910 and no full
    // bar; 20000 gives two of 4000 and two full bars of 6000.
    const std::int64_t endBar = (base + length % base) / 2;
    const std::int64_t fullBars = length / base - 1;

    // A group takes one entry in each of counts, lengths, turns and pitches, so the four lists
    // have to be extended together.
    coil.counts.append(2);
    coil.lengths.append(static_cast<double>(endBar));
    AcArray<int> endTurns;
    endTurns.append(1);
    // The flat turn uses up one circumference of the end bar, and the rest is wound at the pitch:
    // (5910 - 942) / 943 rounds up to 6 turns.
    endTurns.append(ceilQuotient(endBar - circumference, turn));
    coil.turns.append(endTurns);
    AcArray<int> endPitches;
    endPitches.append(0);
    endPitches.append(clampToInt32(pitch));
    coil.pitches.append(endPitches);

    if (fullBars >= 1) {
        coil.counts.append(clampToInt32(fullBars));
        coil.lengths.append(static_cast<double>(base));
        AcArray<int> fullTurns;
        fullTurns.append(ceilQuotient(base, turn));
        coil.turns.append(fullTurns);
        AcArray<int> fullPitches;
        fullPitches.append(clampToInt32(pitch));
        coil.pitches.append(fullPitches);
    }
    return coil;
}
