/*
 * Holds a 3D polyline as a list of vertex points and a closed flag, and works out the geometry of
 * its straight segments here. A query copies the points into a PointPath, turns the parameter into
 * a segment and a t, and measures on that segment. An edit copies the points, changes the copy and
 * hands the whole list back through setPoints. Parameter i + t lies at t along segment i, so whole
 * parameters are vertices. Vertex objects are left to the close, and are erased and unerased with
 * the polyline.
 */
#include "db/AcDb3dPolyline.h"

#include "db/AcDbLine.h"
#include "db/AcDbObjectIterator.h"
#include "db/EntityFiling.h"
#include "db/PathDistance.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <cmath>

ACRX_BUILTIN_DEFINE_MEMBERS(AcDb3dPolyline, AcDbCurve, ACRX_CONSTRUCTOR(AcDb3dPolyline), L"POLYLINE")

namespace {

constexpr Adesk::UInt16 kPolylineVersion = 1;
// Parameters closer than this are one.
constexpr double kParamTolerance = 1e-9;

// The straight segments through the points: the geometry of the polyline, worked on its values.
class PointPath {
public:
    PointPath(AcGePoint3dArray points, bool closed) : points_(std::move(points)), closed_(closed) {}

    unsigned int segments() const { return pathSegments(static_cast<std::size_t>(points_.length()), closed_); }
    AcGePoint3d start(unsigned int segment) const { return points_[static_cast<int>(segment)]; }
    // The remainder closes the ring: with four points, segment 3 ends at point (3 + 1) % 4 = 0. It
    // divides by the number of points, so the path must not be empty.
    AcGePoint3d end(unsigned int segment) const
    {
        return points_[static_cast<int>((segment + 1) % static_cast<unsigned int>(points_.length()))];
    }
    AcGeVector3d direction(unsigned int segment) const { return end(segment) - start(segment); }

    // The segment of a parameter and the t on it; false for a parameter off the path.
    bool locate(double param, unsigned int& segment, double& t) const
    {
        return locatePathParam(static_cast<std::size_t>(points_.length()), closed_, param, segment, t);
    }

    // A t outside 0..1 gives a point on the segment's line beyond its ends, which closestPoint
    // uses to extend the curve. A path without segments answers its first point whatever the t,
    // and so needs one.
    AcGePoint3d pointAt(unsigned int segment, double t) const
    {
        return segments() == 0 ? points_.first() : start(segment) + direction(segment) * t;
    }

    // The t of the point nearest to the given one on the segment's line (beyond its ends too).
    double lineParam(unsigned int segment, const AcGePoint3d& point) const
    {
        // Projects the point on the line: for a segment from (0, 0, 0) to (10, 0, 0) and the point
        // (4, 3, 0), the product 40 over the squared length 100 gives 0.4. A segment of no length
        // answers 0 instead of dividing by zero.
        const AcGeVector3d along = direction(segment);
        const double squared = along.lengthSqrd();
        return squared > 0.0 ? (point - start(segment)).dotProduct(along) / squared : 0.0;
    }

private:
    AcGePoint3dArray points_;
    bool closed_;
};

// How far a point may lie off a segment and still count as on it: a little above rounding.
double onTolerance(const AcGePoint3d& p)
{
    // Grows with the largest coordinate, as rounding does: 1e-3 for a coordinate of 1000000. The
    // floor of 1.0 keeps it from shrinking to nothing near the origin.
    return 1e-9 * std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z), 1.0});
}

} // namespace

AcDb3dPolyline::AcDb3dPolyline() = default;

AcDb3dPolyline::AcDb3dPolyline(const AcGePoint3dArray& points, Adesk::Boolean closed) : closed_(closed)
{
    setPoints(points);
}

AcDb3dPolyline::~AcDb3dPolyline() = default;

AcDbObjectIterator* AcDb3dPolyline::vertexIterator() const
{
    assertReadEnabled();
    return new AcDbObjectIterator(vertices_.ids());
}

AcGePoint3dArray AcDb3dPolyline::points() const
{
    assertReadEnabled();
    AcGePoint3dArray points;
    for (const AcDb3dPolylineVertex::Data& vertex : vertices_.values())
        points.append(vertex.position);
    return points;
}

void AcDb3dPolyline::setPoints(const AcGePoint3dArray& points)
{
    assertWriteEnabled();
    std::vector<AcDb3dPolylineVertex::Data> values;
    values.reserve(static_cast<size_t>(points.length()));
    for (const AcGePoint3d& point : points)
        values.push_back({point});
    vertices_.assign(std::move(values));
}

void AcDb3dPolyline::setClosed(Adesk::Boolean closed)
{
    assertWriteEnabled();
    closed_ = closed;
}

Adesk::Boolean AcDb3dPolyline::isClosed() const
{
    assertReadEnabled();
    return closed_;
}

Acad::ErrorStatus AcDb3dPolyline::getStartParam(double& param) const
{
    assertReadEnabled();
    return pathStartParam(vertices_.count(), param) ? Acad::eOk : Acad::eNotApplicable;
}

Acad::ErrorStatus AcDb3dPolyline::getEndParam(double& param) const
{
    assertReadEnabled();
    return pathEndParam(vertices_.count(), closed_, param) ? Acad::eOk : Acad::eNotApplicable;
}

Acad::ErrorStatus AcDb3dPolyline::getPointAtParam(double param, AcGePoint3d& point) const
{
    const PointPath path(points(), isClosed());
    unsigned int segment = 0;
    double t = 0.0;
    if (!path.locate(param, segment, t))
        return Acad::eInvalidInput;
    point = path.pointAt(segment, t);
    return Acad::eOk;
}

// Tries the segments in order and answers the first that holds the point. Where the curve crosses
// itself the lowest parameter wins, and the start of a closed square answers 0, not 4.
Acad::ErrorStatus AcDb3dPolyline::getParamAtPoint(const AcGePoint3d& point, double& param) const
{
    const AcGePoint3dArray all = points();
    const PointPath path(all, isClosed());
    if (all.isEmpty())
        return Acad::eInvalidInput;
    if (path.segments() == 0) {
        if (all.first().distanceTo(point) > onTolerance(point))
            return Acad::eInvalidInput;
        param = 0.0;
        return Acad::eOk;
    }
    for (unsigned int i = 0; i < path.segments(); ++i) {
        // The clamp keeps the search on the segment: a point on its line but past its end is
        // compared with the end point instead.
        const double t = std::clamp(path.lineParam(i, point), 0.0, 1.0);
        if (path.pointAt(i, t).distanceTo(point) <= onTolerance(point)) {
            param = i + t;
            return Acad::eOk;
        }
    }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDb3dPolyline::getDistAtParam(double param, double& dist) const
{
    const AcGePoint3dArray all = points();
    const PointPath path(all, isClosed());
    const auto lengthOf = [&](unsigned int i) { return path.direction(i).length(); };
    return distanceAtParam(static_cast<std::size_t>(all.length()), isClosed(), lengthOf, param, dist)
               ? Acad::eOk
               : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDb3dPolyline::getParamAtDist(double dist, double& param) const
{
    const AcGePoint3dArray all = points();
    const PointPath path(all, isClosed());
    const auto lengthOf = [&](unsigned int i) { return path.direction(i).length(); };
    // The emptiness test comes first because the helper is told the number of segments, not
    // whether there is a vertex at all.
    return !all.isEmpty() && paramAtDistance(path.segments(), lengthOf, dist, param) ? Acad::eOk : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDb3dPolyline::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const
{
    const PointPath path(points(), isClosed());
    unsigned int segment = 0;
    double t = 0.0;
    if (!path.locate(param, segment, t))
        return Acad::eInvalidInput;
    // The derivative is by t, which runs from 0 to 1 over a segment whatever its length, so it is
    // the full segment vector and not a unit one: a segment 10 long along x gives (10, 0, 0).
    firstDeriv = path.segments() == 0 ? AcGeVector3d::kIdentity : path.direction(segment);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getSecondDeriv(double param, AcGeVector3d& secondDeriv) const
{
    // The second derivative of a straight segment is zero; the lookup is made just to refuse a
    // parameter off the path.
    const PointPath path(points(), isClosed());
    unsigned int segment = 0;
    double t = 0.0;
    if (!path.locate(param, segment, t))
        return Acad::eInvalidInput;
    secondDeriv = AcGeVector3d::kIdentity;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                    Adesk::Boolean extend) const
{
    return closestPoint(givenPoint, nullptr, pointOnCurve, extend);
}

Acad::ErrorStatus AcDb3dPolyline::getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction,
                                                    AcGePoint3d& pointOnCurve, Adesk::Boolean extend) const
{
    if (direction.isZeroLength())
        return Acad::eInvalidInput;
    return closestPoint(givenPoint, &direction, pointOnCurve, extend);
}

// Works on two paths with the same segments: seenPath lies in the view and decides which point is
// nearest, path lies in space and supplies the answer. A t found on one holds on the other,
// because the projection keeps proportions along a straight line. Without a direction the two are
// alike.
Acad::ErrorStatus AcDb3dPolyline::closestPoint(const AcGePoint3d& givenPoint, const AcGeVector3d* direction,
                                               AcGePoint3d& pointOnCurve, bool extend) const
{
    const AcGePoint3dArray all = points();
    if (all.isEmpty())
        return Acad::eNotApplicable;
    // Seen along a direction, every point is laid into the plane across it.
    const AcGeMatrix3d view = direction ? AcGeMatrix3d::worldToPlane(*direction) : AcGeMatrix3d::kIdentity;
    const auto seen = [&](const AcGePoint3d& point) {
        const AcGePoint3d inView = view * point;
        return direction ? AcGePoint3d(inView.x, inView.y, 0.0) : inView;
    };
    AcGePoint3dArray seenPoints;
    for (const AcGePoint3d& point : all)
        seenPoints.append(seen(point));
    const bool closed = isClosed();
    const PointPath path(all, closed);
    const PointPath seenPath(seenPoints, closed);
    const AcGePoint3d target = seen(givenPoint);
    pointOnCurve = all.first();
    double bestDistance = seenPoints.first().distanceTo(target);
    const unsigned int segments = path.segments();
    for (unsigned int i = 0; i < segments; ++i) {
        // Left unclamped so that the extension can use it. On an open polyline from (0, 0, 0) to
        // (10, 0, 0), the point (15, 2, 0) gives 1.5: extended, the answer is (15, 0, 0),
        // otherwise the end (10, 0, 0).
        const double beyond = seenPath.lineParam(i, target);
        double t = std::clamp(beyond, 0.0, 1.0);
        // An open polyline runs on before its first vertex and after its last.
        if (extend && !closed && ((i == 0 && beyond < 0.0) || (i == segments - 1 && beyond > 1.0)))
            t = beyond;
        const double distance = seenPath.pointAt(i, t).distanceTo(target);
        if (distance < bestDistance) {
            pointOnCurve = path.pointAt(i, t);
            bestDistance = distance;
        }
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const
{
    const PointPath path(points(), isClosed());
    if (path.segments() == 0)
        return Acad::eNotApplicable;
    std::vector<ParamRange> ranges;
    const Acad::ErrorStatus status = splitRanges(params, ranges);
    const unsigned int segments = path.segments();
    // `to` may run past the end of a closed polyline into its start; an open one ends on its last
    // segment.
    const unsigned int lastSegment = (isClosed() ? 2 * segments : segments) - 1;
    for (size_t r = 0; status == Acad::eOk && r < ranges.size(); ++r) {
        const ParamRange& range = ranges[r];
        AcGePoint3dArray piece;
        const auto at = [&](double param) {
            // On a closed path of four segments, 5.25 becomes segment 5 % 4 = 1 at t 0.25. On an
            // open one of three, the end parameter 3 is held to segment 2, where t becomes 1: the
            // last vertex rather than a segment that does not exist.
            const auto whole = std::min(static_cast<unsigned int>(std::floor(param)), lastSegment);
            return path.pointAt(whole % segments, param - whole);
        };
        piece.append(at(range.from));
        // Adds the vertices strictly inside the range: 0.5 to 2.5 gives its two ends and vertices
        // 1 and 2. The tolerance stops a cut at a vertex from doubling it, so a range from 1 goes
        // on with vertex 2.
        for (double vertex = std::floor(range.from + kParamTolerance) + 1.0; vertex < range.to - kParamTolerance;
             vertex += 1.0)
            piece.append(at(vertex));
        piece.append(at(range.to));
        auto* result = new AcDb3dPolyline(piece);
        result->setPropertiesFrom(this);
        curveSegments.append(result);
    }
    return status;
}

Acad::ErrorStatus AcDb3dPolyline::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (status == Acad::eOk)
        status = readRecordVersion(filer, kPolylineVersion, version);
    if (status != Acad::eOk)
        return status;
    vertices_.readFrom(filer);
    Adesk::Boolean closed = false;
    filer->readBool(&closed);
    closed_ = closed;
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolyline::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer);
    if (status == Acad::eOk)
        status = writeRecordVersion(filer, kPolylineVersion);
    if (status != Acad::eOk)
        return status;
    vertices_.writeTo(filer);
    filer->writeBool(closed_);
    return filer->filerStatus();
}

Adesk::Boolean AcDb3dPolyline::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    AcGePoint3dArray run = points();
    if (run.isEmpty())
        return Adesk::kTrue;
    // Repeating the first point draws the closing segment. A lone vertex is doubled too, so the
    // call gets a line of no length instead of a single point.
    if (isClosed() || run.length() == 1)
        run.append(run.first());
    worldDraw->geometry().polyline(static_cast<Adesk::UInt32>(run.length()), run.asArrayPtr());
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDb3dPolyline::subTransformBy(const AcGeMatrix3d& xform)
{
    // Straight segments stay straight under the matrix, so moving the vertices is enough, unequal
    // scaling included.
    AcGePoint3dArray moved = points();
    for (AcGePoint3d& point : moved)
        point.transformBy(xform);
    setPoints(moved);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subExplode(AcDbVoidPtrArray& entitySet) const
{
    const PointPath path(points(), isClosed());
    for (unsigned int i = 0; i < path.segments(); ++i) {
        // Coinciding neighbours would make a line of no length, so there can be fewer lines than
        // segments.
        if (path.direction(i).isZeroLength())
            continue;
        auto* line = new AcDbLine(path.start(i), path.end(i));
        line->setPropertiesFrom(this);
        entitySet.append(line);
    }
    return Acad::eOk;
}

// The grips are the vertices in order, which is how moveVertices reads its indices; the snap modes
// and ids are left as they came.
Acad::ErrorStatus AcDb3dPolyline::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    return subGetStretchPoints(gripPoints);
}

Acad::ErrorStatus AcDb3dPolyline::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    return moveVertices(indices, offset);
}

Acad::ErrorStatus AcDb3dPolyline::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    stretchPoints.append(points());
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    return moveVertices(indices, offset);
}

// An index outside the list is passed over without an error, and one listed twice moves its vertex
// twice.
Acad::ErrorStatus AcDb3dPolyline::moveVertices(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    AcGePoint3dArray moved = points();
    for (int index : indices)
        if (index >= 0 && index < moved.length())
            moved[index] += offset;
    setPoints(moved);
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::subErase(Adesk::Boolean erasing)
{
    // The vertices follow once the base class has agreed, so a refused erase leaves them as they
    // were.
    const Acad::ErrorStatus status = AcDbCurve::subErase(erasing);
    // A walk through the undo history erases and unerases each vertex by its own record.
    if (status == Acad::eOk && !isUndoing())
        vertices_.eraseObjects(erasing);
    return status;
}

Acad::ErrorStatus AcDb3dPolyline::subClose()
{
    vertices_.materializeAtClose(*this);
    return AcDbCurve::subClose();
}
