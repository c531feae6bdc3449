/*
 * Turns what an entity draws into flat chains of points seen from above, and answers distance,
 * window and crossing questions about them. A PrimitiveRecorder runs the drawing code, and add
 * makes at most one chain of each primitive, with arcs cut into chords and texts taken as boxes.
 * The tests then need only the chains: a filled one counts as an area, another as a line.
 * extentsOf takes a shorter path and measures a box from the primitives as they arrive, without
 * building chains.
 */
#include "ed/EntityOutline.h"

#include "db/DrawnExtents.h"
#include "gi/PrimitiveRecorder.h"
#include "gi/TextMetrics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Chords of an arc stay within this distance of it.
constexpr double kChordTolerance = 0.01;

// The transform must come before z is dropped, because a tilted one carries part of z into x and
// y.
AcGePoint2d seenFromAbove(const AcGeMatrix3d& modelTransform, const AcGePoint3d& point)
{
    const AcGePoint3d world = modelTransform * point;
    return AcGePoint2d(world.x, world.y);
}

double segmentDistance(const AcGePoint2d& p, const AcGePoint2d& a, const AcGePoint2d& b)
{
    const AcGeVector2d ab = b - a;
    const double lengthSquared = ab.x * ab.x + ab.y * ab.y;
    // The foot of the perpendicular as a fraction of ab; the clamp makes the nearer end count when
    // the foot lies beyond it. For p (7, 3) and a segment from (0, 0) to (5, 0), t is 1.4 and
    // becomes 1, so the distance is to (5, 0), about 3.61. A segment without length is measured to
    // a.
    double t = lengthSquared > 0.0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return p.distanceTo(AcGePoint2d(a.x + t * ab.x, a.y + t * ab.y));
}

// Counts the edges that a ray from p towards larger x crosses; an odd number means inside.
// Comparing with a strict > on both ends counts a shared corner once and skips horizontal edges,
// which also keeps the division from being by zero. An empty polygon contains nothing, as the loop
// does not run.
bool containsPoint(const std::vector<AcGePoint2d>& polygon, const AcGePoint2d& p)
{
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const AcGePoint2d& a = polygon[i];
        const AcGePoint2d& b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Positive when b lies to the left of the line from o to a, negative to the right, zero on it: o
// (0, 0), a (1, 0), b (0, 1) gives 1.
double cross(const AcGePoint2d& o, const AcGePoint2d& a, const AcGePoint2d& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool segmentsMeet(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c, const AcGePoint2d& d)
{
    const double d1 = cross(c, d, a);
    const double d2 = cross(c, d, b);
    const double d3 = cross(a, b, c);
    const double d4 = cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    // A zero product puts an end on the line through the other segment, and this range test tells
    // whether it lies on the segment itself. That covers touching ends, overlap along one line and
    // segments that are a single point.
    auto onSegment = [](const AcGePoint2d& p, const AcGePoint2d& q, const AcGePoint2d& r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) || (d3 == 0 && onSegment(a, b, c)) ||
           (d4 == 0 && onSegment(a, b, d));
}

template <typename F> void forEachSegment(const EntityOutline::Chain& chain, F f)
{
    const size_t n = chain.points.size();
    // A lone point is passed as a segment without length, so that it can still be picked and
    // crossed.
    if (n == 1)
        f(chain.points[0], chain.points[0]);
    for (size_t i = 0; i + 1 < n; ++i)
        f(chain.points[i], chain.points[i + 1]);
    // With two points the closing segment would only repeat the first one backwards.
    if (chain.closed && n > 2)
        f(chain.points[n - 1], chain.points[0]);
}

// The start direction of an arc or circle in its plane and the direction a quarter turn on.
std::pair<AcGeVector3d, AcGeVector3d> arcFrame(const RecordedPrimitive& p)
{
    const AcGeVector3d normal = p.normal.normal();
    AcGeVector3d u = p.startVector.normal();
    // A start vector of zero length gives no direction, so any direction in the plane serves. Both
    // results are unit vectors as long as the start vector lies in the plane.
    if (u.length() == 0.0)
        u = normal.perpVector().normal();
    return {u, normal.crossProduct(u)};
}

// A text as its box, seen from above.
std::array<AcGePoint2d, 4> textCorners(const RecordedPrimitive& p)
{
    const TextMetrics::TextBox box = TextMetrics::textBox(p.text, p.height, p.widthFactor, p.oblique, false);
    const AcGeVector3d x = p.direction.normal() * (p.isBackward ? -1.0 : 1.0);
    // Built from the direction before any backward flip, so that the two mirrorings stay
    // independent. The corners below go round the box in order, which containsPoint and the
    // closing segment need.
    const AcGeVector3d y = p.normal.normal().crossProduct(p.direction.normal()) * (p.isUpsideDown ? -1.0 : 1.0);
    const AcGeMatrix3d& m = p.modelTransform;
    return {seenFromAbove(m, p.position + x * box.min.x + y * box.min.y),
            seenFromAbove(m, p.position + x * box.max.x + y * box.min.y),
            seenFromAbove(m, p.position + x * box.max.x + y * box.max.y),
            seenFromAbove(m, p.position + x * box.min.x + y * box.max.y)};
}

struct Rectangle {
    double minX, minY, maxX, maxY;
    Rectangle(const AcGePoint2d& a, const AcGePoint2d& b)
        : minX(std::min(a.x, b.x)), minY(std::min(a.y, b.y)), maxX(std::max(a.x, b.x)), maxY(std::max(a.y, b.y))
    {
    }
    // The edges belong to the rectangle, so an entity that exactly touches the window's border is
    // still inside it.
    bool contains(const AcGePoint2d& p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
};

} // namespace

EntityOutline::EntityOutline(const std::vector<RecordedPrimitive>& primitives)
{
    for (const RecordedPrimitive& primitive : primitives)
        add(primitive);
}

EntityOutline EntityOutline::of(AcGiDrawable* drawable)
{
    PrimitiveRecorder recorder;
    recorder.draw(drawable);
    return EntityOutline(recorder.primitives());
}

// Drawing code may leave out what lies away from the area. The outline is therefore fit for
// distanceTo and crosses there, but not for isInside.
EntityOutline EntityOutline::within(AcGiDrawable* drawable, const AcGePoint2d& min, const AcGePoint2d& max)
{
    PrimitiveRecorder recorder;
    recorder.setPickArea(min, max);
    recorder.draw(drawable);
    return EntityOutline(recorder.primitives());
}

bool EntityOutline::firstPointOf(AcGiDrawable* drawable, AcGePoint2d& point)
{
    EntityOutline first;
    // The recorder is asked to stop once a primitive has given a point, and the first test ignores
    // primitives that still arrive. The lambda may refer to the recorder because it runs only
    // during draw. The point is left untouched when nothing is drawn.
    PrimitiveRecorder recorder([&](const RecordedPrimitive& primitive) {
        if (!first.empty())
            return;
        first.add(primitive);
        if (!first.empty())
            recorder.abandon();
    });
    recorder.draw(drawable);
    if (first.empty())
        return false;
    point = first.chains().front().points.front();
    return true;
}

void EntityOutline::add(const RecordedPrimitive& p)
{
    using Kind = RecordedPrimitive::Kind;
    Chain chain;
    chain.filled = p.traits.fillType == kAcGiFillAlways;
    const AcGeMatrix3d& m = p.modelTransform;
    switch (p.kind) {
    case Kind::kPolyline:
    case Kind::kPolygon:
        for (const AcGePoint3d& point : p.points)
            chain.points.push_back(seenFromAbove(m, point));
        chain.closed = p.kind == Kind::kPolygon;
        // An open polyline encloses no area, so its fill setting is ignored.
        chain.filled = chain.filled && chain.closed;
        break;
    case Kind::kCircle:
    case Kind::kArc: {
        const bool full = p.kind == Kind::kCircle;
        const double sweep = full ? 2.0 * std::numbers::pi : p.sweepAngle;
        const auto [u, v] = arcFrame(p);
        const double radius = p.radius;
        // A chord over the angle step strays from the arc by radius * (1 - cos(step / 2)), solved
        // here for the tolerance. Radius 1 gives a step of about 0.283 and so 23 segments for a
        // circle. A radius no larger than the tolerance uses quarter turns, since the acos
        // argument could fall below -1.
        const double step = radius > kChordTolerance ? 2.0 * std::acos(1.0 - kChordTolerance / radius) : std::numbers::pi / 2.0;
        const int segments = std::clamp(static_cast<int>(std::ceil(std::abs(sweep) / step)), 4, 4096);
        // A full circle omits its last point, which would repeat the first; the closing segment
        // joins them. An arc keeps its end point.
        for (int i = 0; i <= segments - (full ? 1 : 0); ++i) {
            const double t = sweep * i / segments;
            chain.points.push_back(seenFromAbove(m, p.center + u * (radius * std::cos(t)) + v * (radius * std::sin(t))));
        }
        chain.closed = full || p.arcType != kAcGiArcSimple;
        // The centre goes last, so the closed chain runs along the arc, to the centre and back to
        // the start.
        if (p.arcType == kAcGiArcSector)
            chain.points.push_back(seenFromAbove(m, p.center));
        chain.filled = chain.filled && chain.closed;
        break;
    }
    case Kind::kText: {
        const std::array<AcGePoint2d, 4> corners = textCorners(p);
        chain.points.assign(corners.begin(), corners.end());
        chain.closed = true;
        // Text counts as a filled area whatever its traits say, so a point between two letters
        // also hits it.
        chain.filled = true;
        break;
    }
    }
    // A chain thus holds at least one point, which firstPointOf relies on when it takes the front
    // one.
    if (!chain.points.empty())
        chains_.push_back(std::move(chain));
}

bool EntityOutline::extentsOf(AcGiDrawable* drawable, AcGePoint2d& min, AcGePoint2d& max, AcDbExtents* drawn,
                              std::vector<RecordedPrimitive>* primitives)
{
    bool outlined = false;
    auto add = [&](const AcGePoint2d& point) {
        // The first point sets both corners and later ones widen them. If none comes, min and max
        // stay as the caller had them and the result is false.
        min = outlined ? AcGePoint2d(std::min(min.x, point.x), std::min(min.y, point.y)) : point;
        max = outlined ? AcGePoint2d(std::max(max.x, point.x), std::max(max.y, point.y)) : point;
        outlined = true;
    };
    PrimitiveRecorder recorder([&](const RecordedPrimitive& p) {
        if (drawn != nullptr)
            addDrawnExtents(*drawn, p);
        if (primitives != nullptr)
            primitives->push_back(p);
        using Kind = RecordedPrimitive::Kind;
        const AcGeMatrix3d& m = p.modelTransform;
        switch (p.kind) {
        case Kind::kPolyline:
        case Kind::kPolygon:
            for (const AcGePoint3d& point : p.points)
                add(seenFromAbove(m, point));
            break;
        case Kind::kCircle:
        case Kind::kArc: {
            // The outline's points lie on the circle, which seen from above is an ellipse: its box
            // holds them (and a sector's centre).
            const auto [u, v] = arcFrame(p);
            const AcGePoint2d center = seenFromAbove(m, p.center);
            const AcGeVector2d alongU = seenFromAbove(m, p.center + u * p.radius) - center;
            const AcGeVector2d alongV = seenFromAbove(m, p.center + v * p.radius) - center;
            // Half the size of the ellipse's box. A circle of radius 2 tilted by 60 degrees about
            // its u axis, along x, has alongU (2, 0) and alongV (0, 1), so half is (2, 1). An arc
            // gets the box of its full circle, which may be larger than the arc.
            const AcGeVector2d half(std::hypot(alongU.x, alongV.x), std::hypot(alongU.y, alongV.y));
            add(center - half);
            add(center + half);
            break;
        }
        case Kind::kText:
            for (const AcGePoint2d& corner : textCorners(p))
                add(corner);
            break;
        }
    });
    // Measuring for the box alone is allowed only when the caller wants neither the drawn extents
    // nor the primitives, as both are taken from what is recorded.
    recorder.setMeasuringBox(drawn == nullptr && primitives == nullptr);
    recorder.draw(drawable);
    return outlined;
}

double EntityOutline::distanceTo(const AcGePoint2d& point) const
{
    // An outline without chains stays infinitely far away, so it is within no finite aperture.
    double nearest = std::numeric_limits<double>::infinity();
    for (const Chain& chain : chains_) {
        if (chain.filled && containsPoint(chain.points, point))
            return 0.0;
        forEachSegment(chain, [&](const AcGePoint2d& a, const AcGePoint2d& b) {
            nearest = std::min(nearest, segmentDistance(point, a, b));
        });
    }
    return nearest;
}

bool EntityOutline::isInside(const AcGePoint2d& corner1, const AcGePoint2d& corner2) const
{
    const Rectangle window(corner1, corner2);
    // Checking the points is enough: a rectangle is convex, so a segment between two points inside
    // it stays inside. An empty outline is not inside anything.
    for (const Chain& chain : chains_)
        for (const AcGePoint2d& point : chain.points)
            if (!window.contains(point))
                return false;
    return !chains_.empty();
}

bool EntityOutline::crosses(const AcGePoint2d& corner1, const AcGePoint2d& corner2) const
{
    const Rectangle window(corner1, corner2);
    const AcGePoint2d corners[4] = {{window.minX, window.minY},
                                    {window.maxX, window.minY},
                                    {window.maxX, window.maxY},
                                    {window.minX, window.maxY}};
    for (const Chain& chain : chains_) {
        for (const AcGePoint2d& point : chain.points)
            if (window.contains(point))
                return true;
        // When no edge of the chain meets the window, the window lies wholly within the fill or
        // wholly outside it, so one corner decides for all four.
        if (chain.filled && containsPoint(chain.points, corners[0]))
            return true;
        bool met = false;
        forEachSegment(chain, [&](const AcGePoint2d& a, const AcGePoint2d& b) {
            // Catches a line that passes through the window with both ends outside. Once met is
            // true the remaining segments are passed over without a test.
            for (int i = 0; i < 4 && !met; ++i)
                met = segmentsMeet(a, b, corners[i], corners[(i + 1) % 4]);
        });
        if (met)
            return true;
    }
    return false;
}
