/*
 * Finds places for a sketch's texts by trying shifted positions and counting what each one
 * touches. Lines, and arcs broken into short chords, are gathered first; each text is then tested
 * against them, the cell's edge and the texts placed so far. The placed texts are shared state, so
 * the order of placing matters: an earlier text is never moved for a later one. Lines added after
 * a text was placed have no effect on it.
 */
#include "SketchTextLayout.h"

#include "PolylineSegments.h"

#include "GeometryHelpers.h"
#include "RealComparisons.h"

#include "db/AcDbPolyline.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Places are tried on a grid of this pitch around a text's own place, as far as the reach.
constexpr double kSearchPitch = 0.25;
constexpr double kSearchReach = 6.0;
// Arcs are kept clear of as chords no longer than this.
constexpr double kLongestChord = 0.25;

// The direction turned a quarter counter-clockwise with its length kept, so a unit direction gives
// the unit vector towards the top of its text.
AcGeVector2d across(const AcGeVector2d& along)
{
    return AcGeVector2d(-along.y, along.x);
}

// How far what the text shows reaches from its centre, along its direction and across it, grown by
// the margin: the low and the high end of each.
struct Reach {
    double back;
    double ahead;
    double below;
    double above;
};

// The ends are signed offsets from the centre. For capitals 10 by 2.5, a shown box from (0.5,
// -0.5) to (9, 2.5) and a margin of 0.4, back is -5 + 0.5 - 0.4 = -4.9, ahead 4.4, below -2.15 and
// above 1.65.
Reach reachOf(const SketchTextBox& box, double margin)
{
    // The start of the capitals' baseline, from the centre.
    const double start = -box.size.width / 2.0;
    const double base = -box.size.height / 2.0;
    const TextMetrics::TextBox& shown = box.size.shown;
    return {start + shown.min.x - margin, start + shown.max.x + margin, base + shown.min.y - margin,
            base + shown.max.y + margin};
}

std::array<AcGePoint2d, 4> corners(const SketchTextBox& box, double margin)
{
    const Reach r = reachOf(box, margin);
    const AcGeVector2d up = across(box.direction);
    return {box.centre + box.direction * r.back + up * r.below, box.centre + box.direction * r.ahead + up * r.below,
            box.centre + box.direction * r.ahead + up * r.above, box.centre + box.direction * r.back + up * r.above};
}

// Whether the segment comes within the margin of the box.
bool segmentTouches(const SketchTextBox& box, double margin, const AcGePoint2d& from, const AcGePoint2d& to)
{
    const AcGeVector2d up = across(box.direction);
    const Reach r = reachOf(box, margin);
    const AcGeVector2d a = from - box.centre;
    const AcGeVector2d b = to - box.centre;
    // Both ends are expressed in the box's own frame, where a text at any angle becomes an upright
    // rectangle.
    const double x0 = a.dotProduct(box.direction);
    const double y0 = a.dotProduct(up);
    const double dx = b.dotProduct(box.direction) - x0;
    const double dy = b.dotProduct(up) - y0;
    // Clipped against the box, side by side.
    double enter = 0.0;
    // The part of the segment still inside, as fractions of its length from 0 at its start to 1 at
    // its end.
    double leave = 1.0;
    // For each side, the first figure is how fast the segment moves towards it and the second how
    // far inside it the segment starts. With back -4, ahead 4 and a segment running from x -6 to
    // 2, the back side gives -2 / -8 = 0.25 as the entry, and the ahead side gives 10 / 8 = 1.25,
    // which leaves the exit at 1.
    const std::array<std::pair<double, double>, 4> sides = {
        std::pair{-dx, x0 - r.back}, {dx, r.ahead - x0}, {-dy, y0 - r.below}, {dy, r.above - y0}};
    for (const auto& [p, q] : sides) {
        // Parallel to this side: the segment lies wholly inside or outside it. A segment of no
        // length passes here for all four sides and is tested as a point.
        if (p == 0.0) {
            if (q < 0.0)
                return false;
            continue;
        }
        const double t = q / p;
        if (p < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return false;
    }
    return true;
}

// Whether two boxes, the first grown by the margin, overlap: separated along no edge's direction.
bool boxesTouch(const SketchTextBox& a, double margin, const SketchTextBox& b)
{
    // Only one box is grown, otherwise the distance kept between two texts would be twice the
    // margin.
    const std::array<AcGePoint2d, 4> first = corners(a, margin);
    const std::array<AcGePoint2d, 4> second = corners(b, 0.0);
    for (const AcGeVector2d& axis : {a.direction, across(a.direction), b.direction, across(b.direction)}) {
        double firstLow = 1e300, firstHigh = -1e300, secondLow = 1e300, secondHigh = -1e300;
        for (const AcGePoint2d& corner : first) {
            firstLow = std::min(firstLow, corner.asVector().dotProduct(axis));
            firstHigh = std::max(firstHigh, corner.asVector().dotProduct(axis));
        }
        for (const AcGePoint2d& corner : second) {
            secondLow = std::min(secondLow, corner.asVector().dotProduct(axis));
            secondHigh = std::max(secondHigh, corner.asVector().dotProduct(axis));
        }
        // A gap along one axis is enough to part two rectangles. Boxes that just meet count as
        // touching.
        if (firstHigh < secondLow || secondHigh < firstLow)
            return false;
    }
    return true;
}

// The shifts tried for a text, in search pitches along and across it, nearest first.
const std::vector<std::pair<int, int>>& searchShifts()
{
    static const std::vector<std::pair<int, int>> shifts = [] {
        // 6.0 / 0.25 gives 24 steps each way; the test below cuts the square grid to a disc of
        // that radius.
        const int steps = static_cast<int>(kSearchReach / kSearchPitch);
        std::vector<std::pair<int, int>> nearestFirst;
        for (int along = -steps; along <= steps; ++along)
            for (int up = -steps; up <= steps; ++up)
                if (along * along + up * up <= steps * steps)
                    nearestFirst.emplace_back(along, up);
        // The unshifted place has distance 0 and so comes first. The stable sort keeps equally
        // near shifts in the order generated, which makes the choice among them repeatable: (-1,
        // 0), (0, -1), (0, 1), (1, 0).
        std::stable_sort(nearestFirst.begin(), nearestFirst.end(), [](const auto& a, const auto& b) {
            return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
        });
        return nearestFirst;
    }();
    return shifts;
}

} // namespace

AcGeVector2d readableDirection(const AcGeVector2d& direction)
{
    const AcGeVector2d d = direction.normal();
    double angle = d.angle();
    // Rounding noise must not decide how a vertical text reads. An angle a hair above a quarter
    // turn would be flipped to point down, and one a hair above three quarters would stay pointing
    // down.
    if (isEqualDouble(angle, kKobarPi / 2.0) || isEqualDouble(angle, 3.0 * kKobarPi / 2.0))
        angle = std::round(angle / (kKobarPi / 2.0)) * (kKobarPi / 2.0);
    return angle > kKobarPi / 2.0 && angle <= 3.0 * kKobarPi / 2.0 ? -d : d;
}

SketchTextLayout::SketchTextLayout(const AcGePoint2d& cellMin, const AcGePoint2d& cellMax, double clearance)
    : cellMin_(cellMin), cellMax_(cellMax), clearance_(clearance)
{
}

void SketchTextLayout::addOutline(const AcDbPolyline& outline)
{
    const int n = static_cast<int>(outline.numVerts());
    for (int j = 0; j + 1 < n; ++j) {
        const AcGePoint2d from = convertTo2d(vertexAt(outline, j));
        const AcGePoint2d to = convertTo2d(vertexAt(outline, j + 1));
        const double bulge = bulgeAt(outline, j);
        // Coinciding ends give no chord direction to build an arc from, so they are added as a
        // line whatever the bulge.
        if (bulge == 0.0 || from.isEqualTo(to)) {
            addLine(from, to);
            continue;
        }
        // The arc turns by four times the bulge's arc tangent about its centre.
        const double sweep = 4.0 * std::atan(bulge);
        const double chord = from.distanceTo(to);
        const double radius = chord / (2.0 * std::sin(std::abs(sweep) / 2.0));
        const AcGeVector2d toEnd = (to - from).normal();
        // The name misleads: this is the centre's distance from the chord's midpoint, not the
        // arc's height. A chord of 10 turning 90 degrees has radius 7.07 and distance 5; a
        // semicircle has 0. Beyond a semicircle the cosine turns negative and moves the centre to
        // the chord's other side.
        const double sagitta = radius * std::cos(sweep / 2.0);
        const AcGePoint2d centre = from + (to - from) / 2.0 + across(toEnd) * (bulge > 0.0 ? sagitta : -sagitta);
        const double start = (from - centre).angle();
        // A negative bulge runs clockwise, so its ends are swapped to suit addArc, which goes
        // counter-clockwise.
        addArc(centre, radius, bulge > 0.0 ? start : start + sweep, bulge > 0.0 ? start + sweep : start);
    }
}

void SketchTextLayout::addLine(const AcGePoint2d& from, const AcGePoint2d& to)
{
    lines_.emplace_back(from, to);
}

void SketchTextLayout::addArc(const AcGePoint2d& centre, double radius, double startAngle, double endAngle)
{
    double sweep = endAngle - startAngle;
    // An arc across the zero direction, such as 350 to 10 degrees, comes out as -340 and is
    // brought to 20.
    while (sweep < 0.0)
        sweep += 2.0 * kKobarPi;
    // A quarter turn of radius 2 is 3.14 long and takes 13 chords. The minimum of 1 prevents a
    // division by zero when both angles are equal.
    const int chords = std::max(1, static_cast<int>(std::ceil(sweep * radius / kLongestChord)));
    auto at = [&](int i) {
        const double angle = startAngle + sweep * i / chords;
        return centre + AcGeVector2d(std::cos(angle), std::sin(angle)) * radius;
    };
    for (int i = 0; i < chords; ++i)
        addLine(at(i), at(i + 1));
}

int SketchTextLayout::touches(const SketchTextBox& box) const
{
    int touched = 0;
    for (const AcGePoint2d& corner : corners(box, 0.0))
        if (corner.x < cellMin_.x + clearance_ || corner.x > cellMax_.x - clearance_ ||
            corner.y < cellMin_.y + clearance_ || corner.y > cellMax_.y - clearance_) {
            // Counted once, however many corners lie outside. Each line counts too, so an arc can
            // weigh several times through its chords.
            ++touched;
            break;
        }
    for (const auto& [from, to] : lines_)
        touched += segmentTouches(box, clearance_, from, to) ? 1 : 0;
    for (const SketchTextBox& other : placed_)
        touched += boxesTouch(box, clearance_, other) ? 1 : 0;
    return touched;
}

SketchTextBox SketchTextLayout::place(const SketchTextBox& own)
{
    SketchTextBox best = own;
    int fewest = -1;
    for (const auto& [along, up] : searchShifts()) {
        SketchTextBox box = own;
        box.centre += own.direction * (along * kSearchPitch) + across(own.direction) * (up * kSearchPitch);
        const int touched = touches(box);
        // Strictly fewer, so of places that touch equally much the nearest to the text's own is
        // kept.
        if (fewest < 0 || touched < fewest) {
            best = box;
            fewest = touched;
        }
        if (touched == 0)
            break;
    }
    placed_.push_back(best);
    return best;
}

AcGePoint2d SketchTextLayout::placeLetter(const AcGePoint2d& anchor, const AcGeVector2d& toCentre,
                                          const AcGeVector2d& direction, const SketchTextSize& size)
{
    const AcGePoint2d centre = anchor + toCentre;
    const SketchTextBox placed = place({centre, direction, size});
    // The anchor gets the same shift as the box. If the centre moves from (2, 1) to (2, 1.5), the
    // anchor moves up by 0.5.
    return anchor + (placed.centre - centre);
}
