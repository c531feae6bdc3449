/*
 * Rounds the corner between two pieces of a bar with an arc of the bending radius. The four line
 * and arc fillets wrap the caller's geometry in Piece records, find the corner and hand both to
 * filletAt, which offsets the pieces inwards, intersects the offsets to get the bend's centre, and
 * trims the pieces only after its checks have passed. Arcs have to be normalized first, because
 * the sweep test and the trimming compare counter-clockwise angles. The 180-degree hooks end in a
 * half circle, which a fillet of parallel pieces cannot give, so they construct it separately.
 */
#include "BendFillets.h"

#include "GeometryHelpers.h"
#include "RealComparisons.h"

#include "ge/AcGeLine3d.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Takes the vector by value because rotateBy turns it in place.
AcGeVector3d turned(AcGeVector3d vector, double angle)
{
    return vector.rotateBy(angle, AcGeVector3d::kZAxis);
}

bool hasDirection(const AcGeVector3d& vector)
{
    return !isEqualDouble(vector.length(), 0.0);
}

// One of the two pieces at a bend: a line, or an arc with the bulge of the bar's run along it.
struct Piece {
    // Exactly one of line and arc is set, and the null test on them selects the geometry. They
    // point at the caller's objects, so trimAt changes those directly.
    AcGeLineSeg3d* line = nullptr;
    AcGeCircArc3d* arc = nullptr;
    double bulge = 0.0;
    bool incoming = true;
};

// Judging by distance makes this independent of which way the line is stored, and of whether its
// near end really touches the corner.
AcGePoint3d farEnd(const AcGeLineSeg3d& line, const AcGePoint3d& corner)
{
    return line.startPoint().distanceTo(corner) > line.endPoint().distanceTo(corner) ? line.startPoint()
                                                                                     : line.endPoint();
}

// Along the piece from the corner, away from the bend.
AcGeVector3d awayFromCorner(const Piece& piece, const AcGePoint3d& corner)
{
    if (piece.line != nullptr)
        return (farEnd(*piece.line, corner) - corner).normal();
    // The tangent at the corner is the radial direction turned by a quarter. A bar running
    // counter-clockwise leaves the corner that way on an outgoing arc; on an incoming arc it
    // arrives that way, so looking back along the piece is the reverse. A clockwise run swaps both
    // cases.
    const AcGeVector3d counterClockwise = turned((corner - piece.arc->center()).normal(), kKobarPi / 2.0);
    const bool runsCounterClockwise = piece.bulge > 0.0;
    return runsCounterClockwise != piece.incoming ? counterClockwise : -counterClockwise;
}

// A piece moved by the bending radius towards the inside: a line, or the whole concentric circle.
struct Offset {
    std::optional<AcGeLine3d> line;
    AcGeCircArc3d circle;
};

std::optional<Offset> offsetOf(const Piece& piece, const AcGeVector3d& normal, double radius,
                               const AcGePoint3d& corner)
{
    Offset offset;
    if (piece.line != nullptr) {
        // An endless line, since the bend's centre may lie beside a stretch that the segment
        // itself does not cover.
        offset.line = AcGeLine3d(piece.line->startPoint() + normal * radius, piece.line->direction());
        return offset;
    }
    // The normal is radial here, so the moved corner gives the new radius: for an arc of radius
    // 100 and a bend of 20 it is 80 when the inside faces the arc's centre, 120 when it faces
    // away. If both radii cancel out there is no circle to intersect, hence no bend.
    const double offsetRadius = (corner + normal * radius).distanceTo(piece.arc->center());
    if (isEqualDouble(offsetRadius, 0.0))
        return std::nullopt;
    offset.circle = AcGeCircArc3d(piece.arc->center(), AcGeVector3d::kZAxis, offsetRadius);
    return offset;
}

std::vector<AcGePoint3d> intersections(const Offset& a, const Offset& b)
{
    std::vector<AcGePoint3d> points;
    if (a.line && b.line) {
        AcGePoint3d point;
        if (a.line->intersectWith(*b.line, point))
            points.push_back(point);
        return points;
    }
    // Stays 0 if the call below finds nothing, so unset points are not handed on. The order of the
    // points carries no meaning; filletAt picks by distance.
    int count = 0;
    AcGePoint3d p1;
    AcGePoint3d p2;
    if (a.line)
        b.circle.intersectWith(*a.line, count, p1, p2);
    else if (b.line)
        a.circle.intersectWith(*b.line, count, p1, p2);
    else
        a.circle.intersectWith(b.circle, count, p1, p2);
    if (count > 0)
        points.push_back(p1);
    if (count > 1)
        points.push_back(p2);
    return points;
}

// The foot of the perpendicular on the endless line, or the point of the arc's full circle in the
// direction of the bend's centre. Either may lie outside the piece, which tangentPointFits has to
// rule out.
AcGePoint3d tangentPoint(const Piece& piece, const AcGePoint3d& centre)
{
    if (piece.line != nullptr)
        return AcGeLine3d(piece.line->startPoint(), piece.line->endPoint()).closestPointTo(centre);
    const AcGePoint3d arcCentre = piece.arc->center();
    return arcCentre + (centre - arcCentre).normal() * piece.arc->radius();
}

bool isWithinSweep(const AcGeCircArc3d& arc, const AcGePoint3d& point)
{
    // Comparing plain angles works because normalizeArc lets the arc start at 0 and end at its
    // sweep. The comparisons are tolerant, so a point on either end counts as inside.
    const double angle = arc.paramOf(point);
    return isGreaterEqualDouble(angle, arc.startAng()) && !isGreaterDouble(angle, arc.endAng());
}

bool tangentPointFits(const Piece& piece, const AcGePoint3d& point, const AcGeVector3d& away,
                      const AcGePoint3d& corner)
{
    if (piece.arc != nullptr)
        return isWithinSweep(*piece.arc, point);
    const AcGeVector3d rest = farEnd(*piece.line, corner) - point;
    return hasDirection(rest) && isSameDirection(rest, away);
}

// The bar keeps its run up to the bend on the incoming piece and from the bend on the outgoing one.
void trimAt(const Piece& piece, const AcGePoint3d& point, const AcGePoint3d& corner)
{
    if (piece.line != nullptr) {
        const AcGePoint3d far = farEnd(*piece.line, corner);
        // The line is rewritten in the direction of the bar's run, whichever way it was stored: an
        // incoming piece ends at the bend, an outgoing one starts there.
        if (piece.incoming)
            piece.line->set(far, point);
        else
            piece.line->set(point, far);
        return;
    }
    AcGeCircArc3d& arc = *piece.arc;
    const double angle = arc.paramOf(point);
    // The angles are counter-clockwise, the bar's run need not be. The corner is at the arc's end
    // for an incoming counter-clockwise or an outgoing clockwise run, so the end angle moves; in
    // the other two cases the corner is at the start.
    if (piece.incoming == (piece.bulge > 0.0))
        arc.setAngles(arc.startAng(), angle);
    else
        arc.setAngles(angle, arc.endAng());
}

// The order of the three points decides which way the constructed arc turns, so it is normalized.
// Its start may therefore be the point passed as end.
AcGeCircArc3d arcThrough(const AcGePoint3d& start, const AcGePoint3d& middle, const AcGePoint3d& end)
{
    AcGeCircArc3d arc(start, middle, end);
    normalizeArc(arc);
    return arc;
}

// The tangent points are kept beside the arc because its normalized ends no longer tell which one
// belongs to the incoming piece.
struct Bend {
    AcGeCircArc3d arc;
    AcGePoint3d centre;
    // On the incoming and on the outgoing piece.
    AcGePoint3d incomingTangent;
    AcGePoint3d outgoingTangent;
};

// Example: a bar from (-100,0) to the corner (0,0) and on to (0,100), with radius 20. The inward
// offsets are the lines y = 20 and x = -20, which meet in the centre (-20,20); the tangent points
// are (-20,0) and (0,20), and the pieces are trimmed to them.
std::optional<Bend> filletAt(const Piece& incoming, const Piece& outgoing, const AcGePoint3d& corner,
                             const BendRadius& radius)
{
    const AcGeVector3d u = awayFromCorner(incoming, corner);
    const AcGeVector3d v = awayFromCorner(outgoing, corner);
    // Pieces that run straight on or fold back have no corner to round: opposite directions cancel
    // in the bisector, and the offsets of parallel lines do not meet.
    if (!hasDirection(u) || !hasDirection(v) || isParallel(u, v))
        return std::nullopt;
    const AcGeVector3d bisector = (u + v).normal();
    // Measured between the direction of arrival and that of departure, so 0 would be straight on.
    // The angle is counter-clockwise up to a full turn; a right-angled clockwise bend comes out as
    // 270 degrees and is folded to 90.
    double turn = (-u).angleTo(v, AcGeVector3d::kZAxis);
    if (turn > kKobarPi)
        turn = 2.0 * kKobarPi - turn;
    const double r = radius.forTurn(turn);
    if (!isGreaterDouble(r, 0.0))
        return std::nullopt;
    const auto offsetIn = offsetOf(incoming, inwardNormal(u, bisector), r, corner);
    const auto offsetOut = offsetOf(outgoing, inwardNormal(v, bisector), r, corner);
    if (!offsetIn || !offsetOut)
        return std::nullopt;
    const std::vector<AcGePoint3d> centres = intersections(*offsetIn, *offsetOut);
    const bool onCircle = incoming.arc != nullptr || outgoing.arc != nullptr;
    // An offset circle has to be cut in two points; a mere touch is refused. Two lines give a
    // single centre.
    if (centres.empty() || (onCircle && centres.size() != 2))
        return std::nullopt;
    Bend bend;
    bend.centre = centres.front();
    // Of the two possible centres, the one nearer the corner belongs to this bend; the other lies
    // at the far crossing.
    if (centres.size() == 2 && centres[1].distanceTo(corner) < centres[0].distanceTo(corner))
        bend.centre = centres[1];
    bend.incomingTangent = tangentPoint(incoming, bend.centre);
    bend.outgoingTangent = tangentPoint(outgoing, bend.centre);
    // Both pieces are tested before either is trimmed, so a refused bend leaves their extents
    // alone.
    if (!tangentPointFits(incoming, bend.incomingTangent, u, corner) ||
        !tangentPointFits(outgoing, bend.outgoingTangent, v, corner))
        return std::nullopt;
    // The point of the bend facing the corner. It settles which of the two arcs between the
    // tangent points is meant.
    const AcGePoint3d middle = bend.centre + (corner - bend.centre).normal() * r;
    bend.arc = arcThrough(bend.incomingTangent, middle, bend.outgoingTangent);
    trimAt(incoming, bend.incomingTangent, corner);
    trimAt(outgoing, bend.outgoingTangent, corner);
    return bend;
}

// Extends both segments to endless lines, so pieces that stop short of each other or cross still
// have a corner. Parallel lines have none.
std::optional<AcGePoint3d> lineCorner(const AcGeLineSeg3d& a, const AcGeLineSeg3d& b)
{
    AcGePoint3d corner;
    if (!AcGeLine3d(a.startPoint(), a.endPoint()).intersectWith(AcGeLine3d(b.startPoint(), b.endPoint()), corner))
        return std::nullopt;
    return corner;
}

// Where the arc meets the line; if not in exactly one point, where its circle meets the whole line,
// on the side of the line's end at the arc.
std::optional<AcGePoint3d> arcLineCorner(const AcGeCircArc3d& arc, const AcGeLineSeg3d& line)
{
    int count = 0;
    AcGePoint3d p1;
    AcGePoint3d p2;
    if (arc.intersectWith(line, count, p1, p2) && count == 1)
        return p1;
    const AcGeCircArc3d circle(arc.center(), AcGeVector3d::kZAxis, arc.radius());
    circle.intersectWith(AcGeLine3d(line.startPoint(), line.endPoint()), count, p1, p2);
    // Past this point a line that misses the circle or only touches it has no corner.
    if (count != 2)
        return std::nullopt;
    const AcGePoint3d end = arc.distanceTo(line.startPoint()) < arc.distanceTo(line.endPoint()) ? line.startPoint()
                                                                                                : line.endPoint();
    return p1.distanceTo(end) <= p2.distanceTo(end) ? p1 : p2;
}

std::optional<AcGePoint3d> arcArcCorner(const AcGeCircArc3d& a, const AcGeCircArc3d& b)
{
    int count = 0;
    AcGePoint3d p1;
    AcGePoint3d p2;
    // Unlike arcLineCorner, this does not fall back on the full circles: the arcs themselves must
    // meet in exactly one point.
    if (!a.intersectWith(b, count, p1, p2) || count != 1)
        return std::nullopt;
    return p1;
}

bool fillet(const Piece& incoming, const Piece& outgoing, const std::optional<AcGePoint3d>& corner,
            AcGeCircArc3d& bend, const BendRadius& radius)
{
    if (!corner)
        return false;
    // The caller's bend is written only on success.
    const auto made = filletAt(incoming, outgoing, *corner, radius);
    if (made)
        bend = made->arc;
    return made.has_value();
}

Piece linePiece(AcGeLineSeg3d& line, bool incoming)
{
    return Piece{&line, nullptr, 0.0, incoming};
}

Piece arcPiece(AcGeCircArc3d& arc, double bulge, bool incoming)
{
    // Changes the caller's arc in place, whether or not a bend follows. Its own direction is lost
    // with that, which is why the bulge is carried separately.
    normalizeArc(arc);
    return Piece{nullptr, &arc, bulge, incoming};
}

} // namespace

double BendRadius::forTurn(double turningAngle) const
{
    // The lookup answers in millimetres: 40 mm at 10 mm per unit is a radius of 4.
    return lookup ? lookup(diameter, turningAngle) / unit : 0.0;
}

AcGeVector3d inwardNormal(const AcGeVector3d& along, const AcGeVector3d& bisector)
{
    // The result has the length of `along`. Offsetting by the radius therefore needs a unit
    // vector, as awayFromCorner supplies.
    const AcGeVector3d normal = turned(along, kKobarPi / 2.0);
    return normal.dotProduct(bisector) < 0.0 ? -normal : normal;
}

void normalizeArc(AcGeCircArc3d& arc)
{
    AcGePoint3d start = arc.startPoint();
    AcGePoint3d end = arc.endPoint();
    // A clockwise arc from A to B covers the same points as a counter-clockwise one from B to A,
    // so swapping the ends keeps the shape.
    if (arc.normal().z < 0.0)
        std::swap(start, end);
    const AcGePoint3d centre = arc.center();
    const AcGeVector3d reference = (start - centre).normal();
    // The ends must differ, as coinciding ones give a sweep of 0.
    const double sweep = reference.angleTo((end - centre).normal(), AcGeVector3d::kZAxis);
    arc.set(centre, AcGeVector3d::kZAxis, reference, arc.radius(), 0.0, sweep);
}

bool filletLineLine(AcGeLineSeg3d& incoming, AcGeLineSeg3d& outgoing, AcGeCircArc3d& bend, const BendRadius& radius)
{
    return fillet(linePiece(incoming, true), linePiece(outgoing, false), lineCorner(incoming, outgoing), bend,
                  radius);
}

bool filletArcLine(AcGeCircArc3d& incoming, double incomingBulge, AcGeLineSeg3d& outgoing, AcGeCircArc3d& bend,
                   const BendRadius& radius)
{
    // Made in a statement of its own: arcPiece rewrites the arc that arcLineCorner reads, and call
    // arguments have no fixed order of evaluation.
    const Piece arc = arcPiece(incoming, incomingBulge, true);
    return fillet(arc, linePiece(outgoing, false), arcLineCorner(incoming, outgoing), bend, radius);
}

bool filletLineArc(AcGeLineSeg3d& incoming, AcGeCircArc3d& outgoing, double outgoingBulge, AcGeCircArc3d& bend,
                   const BendRadius& radius)
{
    const Piece arc = arcPiece(outgoing, outgoingBulge, false);
    return fillet(linePiece(incoming, true), arc, arcLineCorner(outgoing, incoming), bend, radius);
}

bool filletArcArc(AcGeCircArc3d& incoming, double incomingBulge, AcGeCircArc3d& outgoing, double outgoingBulge,
                  AcGeCircArc3d& bend, const BendRadius& radius)
{
    const Piece in = arcPiece(incoming, incomingBulge, true);
    const Piece out = arcPiece(outgoing, outgoingBulge, false);
    return fillet(in, out, arcArcCorner(incoming, outgoing), bend, radius);
}

bool filletHookLine180(AcGeLineSeg3d& leg, AcGeLineSeg3d& bar, AcGeCircArc3d& bend, const BendRadius& radius)
{
    const AcGePoint3d legEnd = leg.endPoint();
    const AcGePoint3d barEnd = bar.closestPointTo(legEnd);
    // The trimming below keeps the bar's start, so the bar has to run towards the hook. It stays
    // turned even if the bend is then refused.
    if (isEqualPoint(bar.startPoint(), barEnd))
        bar.set(bar.endPoint(), bar.startPoint());
    const AcGeVector3d legDirection = leg.endPoint() - leg.startPoint();
    const double r = radius.forTurn(kKobarPi);
    if (!hasDirection(legDirection) || !hasDirection(barEnd - legEnd) || !isGreaterDouble(r, 0.0))
        return false;
    // Example: a leg ending at (100,40) after running in +x, the bar's end at (100,0) and radius
    // 20. The outside is (100,20), the centre (80,20), and the tangent points are (80,40) and
    // (80,0). The arc has the bending radius when leg and bar lie two radii apart, as here.
    const AcGePoint3d outside = legEnd + (barEnd - legEnd) * 0.5;
    const AcGePoint3d centre = outside - legDirection.normal() * r;
    const AcGePoint3d onLeg = AcGeLine3d(leg.startPoint(), leg.endPoint()).closestPointTo(centre);
    const AcGePoint3d onBar = AcGeLine3d(bar.startPoint(), bar.endPoint()).closestPointTo(centre);
    // Both tangent points must lie on the segments themselves, not on their extensions; nothing is
    // trimmed before that is known.
    if (!leg.isInBounds(leg.paramOf(onLeg)) || !bar.isInBounds(bar.paramOf(onBar)))
        return false;
    bend = arcThrough(onLeg, outside, onBar);
    leg.set(leg.startPoint(), onLeg);
    bar.set(bar.startPoint(), onBar);
    return true;
}

// A line across from the leg's end to the bar's arc stands in for the leg: its bend onto the arc,
// opened to a half circle, carries the leg back alongside the bar.
bool filletHookArc180(AcGeLineSeg3d& leg, AcGeCircArc3d& bar, double barBulge, bool hookAtBarStart,
                      AcGeCircArc3d& bend, const BendRadius& radius)
{
    const AcGePoint3d legEnd = leg.endPoint();
    const AcGePoint3d onArc = bar.closestPointTo(legEnd);
    // Directed along the bar's run: towards the arc when the hook opens the bar, away from it when
    // the hook closes it.
    AcGeLineSeg3d across = hookAtBarStart ? AcGeLineSeg3d(legEnd, onArc) : AcGeLineSeg3d(onArc, legEnd);
    const Piece arc = arcPiece(bar, barBulge, !hookAtBarStart);
    const Piece line = linePiece(across, hookAtBarStart);
    const auto corner = arcLineCorner(bar, across);
    if (!corner)
        return false;
    // Trims the bar's arc for good; the trimmed line across is only a helper and is dropped.
    const auto made = hookAtBarStart ? filletAt(line, arc, *corner, radius) : filletAt(arc, line, *corner, radius);
    if (!made)
        return false;
    const AcGePoint3d onBar = hookAtBarStart ? made->outgoingTangent : made->incomingTangent;
    const AcGePoint3d outside = hookAtBarStart ? made->incomingTangent : made->outgoingTangent;
    // Diametrically opposite the tangent point on the bar, which makes the bend a half circle.
    const AcGePoint3d opposite = made->centre + (made->centre - onBar);
    const double r = made->centre.distanceTo(onBar);
    // The half circle reaches one radius beyond the straight leg, so the leg gives up that much:
    // 100 with radius 20 leaves 80. A leg shorter than the radius shrinks to a point.
    const AcGePoint3d legFree = opposite + (made->centre - outside).normal() * std::max(0.0, leg.length() - r);
    bend = arcThrough(onBar, outside, opposite);
    // The leg follows the bar's run: from its free end into the bend at the start, out of the bend
    // at the end.
    if (hookAtBarStart)
        leg.set(legFree, opposite);
    else
        leg.set(opposite, legFree);
    return true;
}
