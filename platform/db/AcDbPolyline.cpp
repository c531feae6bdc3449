/*
 * Keeps a path of straight and arc segments as 2D vertices in one plane, set by normal_ and
 * elevation_, and answers curve queries, edits, filing and drawing from them. Geometry is worked
 * out in the plane on a BulgeSegment that segmentAt builds from a vertex and its successor, and
 * toWorld then carries the result into space. Curve parameters count segments: 2.25 lies a quarter
 * of the parameter range into segment 2. Segments are built afresh for each query, so a change to
 * vertices_ shows at once in lengths, area and drawing.
 */
#include "db/AcDbPolyline.h"

#include "db/AcDbArc.h"
#include "db/AcDbLine.h"
#include "db/BinaryFiler.h"
#include "db/BulgeSegment.h"
#include "db/EntityFiling.h"
#include "db/EntityPlane.h"
#include "db/PathDistance.h"
#include "ge/AcGeBulge.h"
#include "ge/AcGeCircArc2d.h"
#include "ge/AcGeCircArc3d.h"
#include "ge/AcGeLineSeg2d.h"
#include "ge/AcGeLineSeg3d.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <cmath>

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbPolyline, AcDbCurve, ACRX_CONSTRUCTOR(AcDbPolyline), L"LWPOLYLINE")

namespace {
// Filed between the base class fields and the vertices; dwgInFields hands it to readRecordVersion
// and gives up on failure before it touches a vertex.
constexpr Adesk::UInt16 kPolylineVersion = 1;
// Parameters closer than this are one.
constexpr double kParamTolerance = 1e-9;
// A wide arc is drawn as a band of this many pieces per full turn.
constexpr int kWideArcPiecesPerTurn = 72;

// How far a point may lie off a segment and still count as on it: a little above rounding.
double onTolerance(const AcGePoint2d& p)
{
    // Scales with the larger coordinate, because rounding does too, and never drops below 1e-9
    // near the origin. For (500000, 20) it gives 5e-4.
    return 1e-9 * std::max({std::fabs(p.x), std::fabs(p.y), 1.0});
}

AcGePoint2d to2d(const AcGePoint3d& p)
{
    return {p.x, p.y};
}
} // namespace

AcDbPolyline::AcDbPolyline() = default;

AcDbPolyline::AcDbPolyline(unsigned int reservedVertices)
{
    vertices_.reserve(reservedVertices);
}

AcDbPolyline::~AcDbPolyline() = default;

unsigned int AcDbPolyline::numVerts() const
{
    assertReadEnabled();
    return static_cast<unsigned int>(vertices_.size());
}

// Inserts before the vertex at index; an index past the end appends, so 10 on a polyline of 3
// vertices inserts at 3. The bulge and widths describe the segment that leaves the new vertex.
Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge,
                                            double startWidth, double endWidth)
{
    assertWriteEnabled();
    // A negative width asks for the polyline's constant width, start and end each on its own.
    Vertex vertex{point, bulge, startWidth < 0.0 ? constantWidth_ : startWidth,
                  endWidth < 0.0 ? constantWidth_ : endWidth};
    const size_t at = std::min<size_t>(index, vertices_.size());
    vertices_.insert(vertices_.begin() + static_cast<std::ptrdiff_t>(at), vertex);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index)
{
    if (index >= vertices_.size())
        return Acad::eInvalidIndex;
    // The index is checked before write access is asserted, here and in the other indexed setters,
    // so a rejected call changes nothing.
    assertWriteEnabled();
    vertices_.erase(vertices_.begin() + index);
    return Acad::eOk;
}

// Without reuse the vertices are all dropped. With reuse the first numVerts stay and the list
// never grows: of 5 vertices, 3 keeps three and 8 keeps all five. Closure, plane and constant
// width are left alone.
Acad::ErrorStatus AcDbPolyline::reset(Adesk::Boolean reuse, unsigned int numVerts)
{
    assertWriteEnabled();
    if (!reuse)
        vertices_.clear();
    else if (numVerts < vertices_.size())
        vertices_.resize(numVerts);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& point) const
{
    assertReadEnabled();
    if (index >= vertices_.size())
        return Acad::eInvalidIndex;
    point = vertices_[index].point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& point) const
{
    assertReadEnabled();
    if (index >= vertices_.size())
        return Acad::eInvalidIndex;
    point = toWorld(vertices_[index].point);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int index, const AcGePoint2d& point)
{
    if (index >= vertices_.size())
        return Acad::eInvalidIndex;
    assertWriteEnabled();
    vertices_[index].point = point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const
{
    assertReadEnabled();
    if (index >= vertices_.size())
        return Acad::eInvalidIndex;
    bulge = vertices_[index].bulge;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge)
{
    if (index >= vertices_.size())
        return Acad::eInvalidIndex;
    assertWriteEnabled();
    vertices_[index].bulge = bulge;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const
{
    assertReadEnabled();
    if (index >= vertices_.size())
        return Acad::eInvalidIndex;
    startWidth = vertices_[index].startWidth;
    endWidth = vertices_[index].endWidth;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth)
{
    if (index >= vertices_.size())
        return Acad::eInvalidIndex;
    // Negative widths are refused here, whereas addVertexAt takes them as a request for the
    // constant width.
    if (startWidth < 0.0 || endWidth < 0.0)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    vertices_[index].startWidth = startWidth;
    vertices_[index].endWidth = endWidth;
    return Acad::eOk;
}

unsigned int AcDbPolyline::numSegments() const
{
    return pathSegments(vertices_.size(), closed_);
}

// Joins a vertex to the next one, with the bulge of the first. The modulo lets the closing segment
// wrap: with 4 vertices, segment 3 runs from vertex 3 to vertex 0. There must be at least one
// vertex, since the index is divided by their number, and callers check the segment range
// themselves.
BulgeSegment AcDbPolyline::segmentAt(unsigned int index) const
{
    const size_t n = vertices_.size();
    return BulgeSegment(vertices_[index % n].point, vertices_[(index + 1) % n].point, vertices_[index % n].bulge);
}

AcDbPolyline::SegType AcDbPolyline::segType(unsigned int index) const
{
    assertReadEnabled();
    if (vertices_.empty())
        return kEmpty;
    // The last vertex of an open polyline starts no segment, so it counts as a point.
    if (index >= numSegments())
        return kPoint;
    const BulgeSegment segment = segmentAt(index);
    // Tested before the arc case, so that a segment whose ends coincide is never reported as an
    // arc or a line, whatever its bulge.
    if (segment.isCoincident())
        return kCoincident;
    return segment.isArc() ? kArc : kLine;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg2d& line) const
{
    if (index >= vertices_.size())
        return Acad::eInvalidIndex;
    // Also turns away the last vertex of an open polyline: its index is valid, but segType gives
    // kPoint for it.
    if (segType(index) != kLine)
        return Acad::eNotApplicable;
    const BulgeSegment segment = segmentAt(index);
    line.set(segment.start(), segment.end());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg3d& line) const
{
    if (index >= vertices_.size())
        return Acad::eInvalidIndex;
    if (segType(index) != kLine)
        return Acad::eNotApplicable;
    const BulgeSegment segment = segmentAt(index);
    line.set(toWorld(segment.start()), toWorld(segment.end()));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const
{
    if (index >= vertices_.size())
        return Acad::eInvalidIndex;
    if (segType(index) != kArc)
        return Acad::eNotApplicable;
    const BulgeSegment segment = segmentAt(index);
    arc = acgeArcFromBulge(segment.start(), segment.end(), segment.bulge());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const
{
    if (index >= vertices_.size())
        return Acad::eInvalidIndex;
    if (segType(index) != kArc)
        return Acad::eNotApplicable;
    const BulgeSegment segment = segmentAt(index);
    // The ends go to world space first and the normal goes along, because the sign of the bulge
    // only has a meaning when seen from one side of the plane.
    arc = acgeArcFromBulge(toWorld(segment.start()), toWorld(segment.end()), segment.bulge(), normal_);
    return Acad::eOk;
}

Adesk::Boolean AcDbPolyline::onSegAt(unsigned int index, const AcGePoint2d& point, double& param) const
{
    assertReadEnabled();
    if (index >= numSegments())
        return Adesk::kFalse;
    double t = 0.0;
    if (!segmentAt(index).isOn(point, onTolerance(point), t))
        return Adesk::kFalse;
    // The segment number plus the place within it gives a parameter of the whole curve. On a miss
    // param keeps its old value.
    param = index + t;
    return Adesk::kTrue;
}

// Sets the flag alone and adds no vertex; the closing segment takes the bulge and widths already
// stored in the last vertex.
void AcDbPolyline::setClosed(Adesk::Boolean closed)
{
    assertWriteEnabled();
    closed_ = closed;
}

double AcDbPolyline::elevation() const
{
    assertReadEnabled();
    return elevation_;
}

// Shifts the whole polyline along its normal, as the vertices hold no height of their own.
void AcDbPolyline::setElevation(double elevation)
{
    assertWriteEnabled();
    elevation_ = elevation;
}

AcGeVector3d AcDbPolyline::normal() const
{
    assertReadEnabled();
    return normal_;
}

Acad::ErrorStatus AcDbPolyline::setNormal(const AcGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    // Kept at unit length, which the plane conversions rely on. The 2D vertices and the elevation
    // stay, so the polyline swings to the new plane in space.
    normal_ = normal.normal();
    return Acad::eOk;
}

// Compares exactly, without a tolerance. One differing vertex yields width 0 and eNotApplicable; a
// polyline without vertices reports the stored constant width.
Acad::ErrorStatus AcDbPolyline::getConstantWidth(double& width) const
{
    assertReadEnabled();
    width = constantWidth_;
    for (const Vertex& vertex : vertices_)
        if (vertex.startWidth != constantWidth_ || vertex.endWidth != constantWidth_) {
            width = 0.0;
            return Acad::eNotApplicable;
        }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setConstantWidth(double width)
{
    if (width < 0.0)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    // Kept besides the vertex widths, as addVertexAt uses it for later vertices given a negative
    // width.
    constantWidth_ = width;
    for (Vertex& vertex : vertices_)
        vertex.startWidth = vertex.endWidth = width;
    return Acad::eOk;
}

AcGeMatrix3d AcDbPolyline::planeToWorld() const
{
    // The right-hand matrix acts first: the point is lifted by the elevation along the plane's own
    // Z axis, then turned into world space. In the other order the lift would follow world Z.
    return AcGeMatrix3d::planeToWorld(normal_) * AcGeMatrix3d::translation(AcGeVector3d(0.0, 0.0, elevation_));
}

// Recognizes the common flat case, where plane and world axes agree and coordinates can pass
// through without matrix rounding. A normal of (0, 0, -1) does not qualify, as its plane is seen
// from below and has different axes.
bool AcDbPolyline::liesInWorldXY() const
{
    return normal_.x == 0.0 && normal_.y == 0.0 && normal_.z > 0.0;
}

AcGePoint3d AcDbPolyline::toWorld(const AcGePoint2d& point) const
{
    if (liesInWorldXY())
        return {point.x, point.y, elevation_};
    return planeToWorld() * AcGePoint3d(point.x, point.y, 0.0);
}

// Drops the height above the plane, which projects the point along the normal. Callers that must
// reject points off the plane have to test the height themselves, as getParamAtPoint does.
AcGePoint2d AcDbPolyline::toPlane(const AcGePoint3d& point) const
{
    if (liesInWorldXY())
        return to2d(point);
    return to2d(AcGeMatrix3d::worldToPlane(normal_) * point);
}

// A direction has no place, so the elevation is left out here.
AcGeVector3d AcDbPolyline::toWorld(const AcGeVector2d& vector) const
{
    if (liesInWorldXY())
        return {vector.x, vector.y, 0.0};
    return AcGeMatrix3d::planeToWorld(normal_) * AcGeVector3d(vector.x, vector.y, 0.0);
}

Adesk::Boolean AcDbPolyline::isClosed() const
{
    assertReadEnabled();
    return closed_;
}

Acad::ErrorStatus AcDbPolyline::getStartParam(double& param) const
{
    assertReadEnabled();
    return pathStartParam(vertices_.size(), param) ? Acad::eOk : Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbPolyline::getEndParam(double& param) const
{
    assertReadEnabled();
    return pathEndParam(vertices_.size(), closed_, param) ? Acad::eOk : Acad::eNotApplicable;
}

bool AcDbPolyline::locateParam(double param, unsigned int& index, double& t) const
{
    return locatePathParam(vertices_.size(), closed_, param, index, t);
}

Acad::ErrorStatus AcDbPolyline::getPointAtParam(double param, AcGePoint3d& point) const
{
    assertReadEnabled();
    unsigned int index = 0;
    double t = 0.0;
    if (!locateParam(param, index, t))
        return Acad::eInvalidInput;
    // A lone vertex has no segment to evaluate, so its own point is the answer.
    point = toWorld(numSegments() == 0 ? vertices_.front().point : segmentAt(index).pointAt(t));
    return Acad::eOk;
}

// Tests the height against the elevation first, then searches the segments in order, and the first
// match wins. A vertex shared by two segments is thus found at the end of the earlier one: with t
// = 1 on segment 1, the parameter is 2, the same value as the start of segment 2.
Acad::ErrorStatus AcDbPolyline::getParamAtPoint(const AcGePoint3d& point, double& param) const
{
    assertReadEnabled();
    const AcGePoint3d inPlane = AcGeMatrix3d::worldToPlane(normal_) * point;
    const AcGePoint2d p = to2d(inPlane);
    if (vertices_.empty() || std::fabs(inPlane.z - elevation_) > onTolerance(p))
        return Acad::eInvalidInput;
    if (numSegments() == 0) {
        if (vertices_.front().point.distanceTo(p) > onTolerance(p))
            return Acad::eInvalidInput;
        param = 0.0;
        return Acad::eOk;
    }
    for (unsigned int i = 0; i < numSegments(); ++i) {
        double t = 0.0;
        if (segmentAt(i).isOn(p, onTolerance(p), t)) {
            param = i + t;
            return Acad::eOk;
        }
    }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbPolyline::getDistAtParam(double param, double& dist) const
{
    assertReadEnabled();
    const auto lengthOf = [&](unsigned int i) { return segmentAt(i).length(); };
    return distanceAtParam(vertices_.size(), closed_, lengthOf, param, dist) ? Acad::eOk : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbPolyline::getParamAtDist(double dist, double& param) const
{
    assertReadEnabled();
    const auto lengthOf = [&](unsigned int i) { return segmentAt(i).length(); };
    // The segment count is 0 both for an empty polyline and for a lone vertex, so the empty one is
    // ruled out separately.
    return !vertices_.empty() && paramAtDistance(numSegments(), lengthOf, dist, param) ? Acad::eOk
                                                                                       : Acad::eInvalidInput;
}

// Each segment spans one unit of parameter, so its derivative by t is also the derivative by the
// curve parameter and needs no scaling. A lone vertex gives the zero vector.
Acad::ErrorStatus AcDbPolyline::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const
{
    assertReadEnabled();
    unsigned int index = 0;
    double t = 0.0;
    if (!locateParam(param, index, t))
        return Acad::eInvalidInput;
    firstDeriv = numSegments() == 0 ? AcGeVector3d::kIdentity : toWorld(segmentAt(index).firstDeriv(t));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getSecondDeriv(double param, AcGeVector3d& secondDeriv) const
{
    assertReadEnabled();
    unsigned int index = 0;
    double t = 0.0;
    if (!locateParam(param, index, t))
        return Acad::eInvalidInput;
    secondDeriv = numSegments() == 0 ? AcGeVector3d::kIdentity : toWorld(segmentAt(index).secondDeriv(t));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                  Adesk::Boolean extend) const
{
    assertReadEnabled();
    if (vertices_.empty())
        return Acad::eNotApplicable;
    // The given point is projected along the normal, so the nearest point is sought in the plane;
    // the height is the same for every candidate and cannot change which one wins.
    const AcGePoint2d p = toPlane(givenPoint);
    // Starting from the first vertex gives a lone vertex its answer and the loop a distance to
    // beat.
    AcGePoint2d best = vertices_.front().point;
    double bestDistance = best.distanceTo(p);
    const unsigned int segments = numSegments();
    for (unsigned int i = 0; i < segments; ++i) {
        const BulgeSegment segment = segmentAt(i);
        double t = segment.closestParam(p);
        // An open polyline runs on before its first vertex and after its last.
        if (extend && !closed_) {
            const double beyond = segment.extendedParam(p);
            // Only the outer ends may run on: the first segment below 0 and the last above 1. With
            // a single segment both apply to it. Inner segments keep their clamped parameter.
            if ((i == 0 && beyond < 0.0) || (i == segments - 1 && beyond > 1.0))
                t = beyond;
        }
        const AcGePoint2d candidate = segment.pointAt(t);
        // The strict comparison keeps the earlier segment on a tie.
        if (candidate.distanceTo(p) < bestDistance) {
            best = candidate;
            bestDistance = candidate.distanceTo(p);
        }
    }
    pointOnCurve = toWorld(best);
    return Acad::eOk;
}

// Copies the stretch between two parameters into a new polyline, which the caller owns. The closed
// flag is not copied. On a closed polyline the range may run past the end and wraps: with 4
// segments, 3.5 to 4.5 takes the second half of segment 3 and the first half of segment 0.
AcDbPolyline* AcDbPolyline::piece(double from, double to) const
{
    auto* result = new AcDbPolyline();
    result->setPropertiesFrom(this);
    result->normal_ = normal_;
    result->elevation_ = elevation_;
    result->constantWidth_ = constantWidth_;
    const unsigned int segments = numSegments();
    double at = from;
    double lastEndWidth = constantWidth_;
    // Each pass adds one vertex and moves on to the next whole parameter. From 0.5 to 2.25 the
    // passes cover 0.5 to 1, 1 to 2 and 2 to 2.25. The tolerance avoids a last sliver when
    // rounding leaves a trace before the end.
    while (at < to - kParamTolerance) {
        // A start just short of a whole number counts as that number, so it begins the next
        // segment instead of adding a tiny piece of the old one; the max below then lifts the
        // slightly negative rest to 0.
        const auto whole = static_cast<unsigned int>(std::floor(at + kParamTolerance));
        const double t0 = std::max(at - whole, 0.0);
        const double t1 = std::min(to - whole, 1.0);
        const Vertex& vertex = vertices_[whole % segments];
        const BulgeSegment segment = segmentAt(whole % segments);
        const double widthStep = vertex.endWidth - vertex.startWidth;
        // A part of an arc keeps the radius but needs a smaller bulge, taken from its share of the
        // angle: half of a semicircle, bulge 1, turns a quarter circle and gets about 0.414.
        // Widths are interpolated likewise, so a taper from 0 to 2 cut at 0.5 starts with 1.
        result->vertices_.push_back({segment.pointAt(t0),
                                     BulgeSegment::bulgeFromIncludedAngle(segment.includedAngle() * (t1 - t0)),
                                     vertex.startWidth + widthStep * t0, vertex.startWidth + widthStep * t1});
        lastEndWidth = result->vertices_.back().endWidth;
        at = whole + t1;
    }
    // The end point is read from the segment it finishes, not the one it would begin: for an end
    // of 2 the floor gives 1 and the point is segment 1 at t = 1. An open polyline may have no
    // segment 2.
    const auto whole = std::min(static_cast<unsigned int>(std::floor(to - kParamTolerance)), 2 * segments - 1);
    result->vertices_.push_back({segmentAt(whole % segments).pointAt(to - whole), 0.0, lastEndWidth, lastEndWidth});
    return result;
}

// Appends one new polyline for each range, in the order splitRanges gives them; the caller owns
// them. When splitRanges fails nothing is appended.
Acad::ErrorStatus AcDbPolyline::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const
{
    assertReadEnabled();
    if (numSegments() == 0)
        return Acad::eNotApplicable;
    std::vector<ParamRange> ranges;
    Acad::ErrorStatus status = splitRanges(params, ranges);
    for (size_t i = 0; status == Acad::eOk && i < ranges.size(); ++i)
        curveSegments.append(piece(ranges[i].from, ranges[i].to));
    return status;
}

// Adds up twice the signed area of each segment, so that the direction of travel cancels at the
// end: a unit square sums to 2 or -2 and gives 1 either way. Loops that run in opposite directions
// subtract from each other.
Acad::ErrorStatus AcDbPolyline::getArea(double& area) const
{
    assertReadEnabled();
    double twice = 0.0;
    for (unsigned int i = 0; i < numSegments(); ++i)
        twice += segmentAt(i).doubleSignedArea();
    // An open polyline counts as closed by the straight way back.
    if (!closed_ && vertices_.size() > 1)
        twice += BulgeSegment(vertices_.back().point, vertices_.front().point, 0.0).doubleSignedArea();
    area = 0.5 * std::fabs(twice);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (status == Acad::eOk)
        status = readRecordVersion(filer, kPolylineVersion, version);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt32 count = 0;
    // From here the reads follow dwgOutFields field by field; changing the order on one side alone
    // would shift all later values.
    filer->readUInt32(&count);
    vertices_.clear();
    // A damaged count ends at the end of the record: room only for what the record can hold.
    constexpr std::size_t kFiledVertexSize = 5 * sizeof(double);
    vertices_.reserve(reservableCount(filer, count, kFiledVertexSize));
    // The filer status ends the loop as soon as the data runs out, whatever the count claims.
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        Vertex vertex;
        filer->readPoint2d(&vertex.point);
        filer->readDouble(&vertex.bulge);
        filer->readDouble(&vertex.startWidth);
        filer->readDouble(&vertex.endWidth);
        vertices_.push_back(vertex);
    }
    Adesk::Boolean closed = false;
    filer->readBool(&closed);
    closed_ = closed;
    filer->readDouble(&elevation_);
    filer->readVector3d(&normal_);
    filer->readDouble(&constantWidth_);
    // A zero normal would leave the plane undefined, and every conversion to world space depends
    // on it.
    if (normal_.isZeroLength())
        normal_ = AcGeVector3d::kZAxis;
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer);
    if (status == Acad::eOk)
        status = writeRecordVersion(filer, kPolylineVersion);
    if (status != Acad::eOk)
        return status;
    filer->writeUInt32(static_cast<Adesk::UInt32>(vertices_.size()));
    for (const Vertex& vertex : vertices_) {
        filer->writePoint2d(vertex.point);
        filer->writeDouble(vertex.bulge);
        filer->writeDouble(vertex.startWidth);
        filer->writeDouble(vertex.endWidth);
    }
    filer->writeBool(closed_);
    filer->writeDouble(elevation_);
    filer->writeVector3d(normal_);
    filer->writeDouble(constantWidth_);
    return filer->filerStatus();
}

// Gathers thin straight segments into one run and sends it as a single polyline; an arc or a wide
// segment ends the run and is drawn by itself. Each segment joins the next because the run's last
// point is always the place reached so far.
Adesk::Boolean AcDbPolyline::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    if (vertices_.empty())
        return Adesk::kTrue;
    AcGiWorldGeometry& geometry = worldDraw->geometry();
    AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
    // Remembered because wide segments switch the fill on; it is put back after each band so that
    // thin parts and later drawing keep the caller's setting.
    const AcGiFillType fillType = traits.fillType();
    std::vector<AcGePoint3d> run{toWorld(vertices_.front().point)};
    auto flushRun = [&]() {
        if (run.size() >= 2)
            geometry.polyline(static_cast<Adesk::UInt32>(run.size()), run.data(), &normal_);
        // The last point stays as the start of what follows, so the run never becomes empty and
        // run.back() is valid throughout.
        run.erase(run.begin(), run.end() - 1);
    };
    for (unsigned int i = 0; i < numSegments(); ++i) {
        const BulgeSegment segment = segmentAt(i);
        const Vertex& vertex = vertices_[i];
        if (vertex.startWidth > 0.0 || vertex.endWidth > 0.0) {
            // A wide segment is a filled band: its left edge forward, its right edge back.
            flushRun();
            // A wide semicircle is half a turn and gets 36 pieces, hence 74 outline points; a tiny
            // arc still gets 2, and a straight band needs only its 4 corners.
            const int pieces =
                segment.isArc()
                    ? std::max(2, static_cast<int>(std::ceil(std::fabs(segment.includedAngle()) /
                                                             AcGeCircArc3d::kFullTurn * kWideArcPiecesPerTurn)))
                    : 1;
            std::vector<AcGePoint3d> band(2 * static_cast<size_t>(pieces + 1));
            for (int k = 0; k <= pieces; ++k) {
                const double t = static_cast<double>(k) / pieces;
                const AcGePoint2d at = segment.pointAt(t);
                // A segment of no length has no direction to normalize, so the X axis stands in.
                const AcGeVector2d direction =
                    segment.isCoincident() ? AcGeVector2d::kXAxis : segment.firstDeriv(t).normal();
                const double halfWidth = 0.5 * (vertex.startWidth + (vertex.endWidth - vertex.startWidth) * t);
                const AcGeVector2d side = direction.perpVector() * halfWidth;
                band[static_cast<size_t>(k)] = toWorld(at + side);
                // Filling from the back makes the outline one loop: with one piece, left start and
                // left end take slots 0 and 1, right end and right start take 2 and 3.
                band[band.size() - 1 - static_cast<size_t>(k)] = toWorld(at - side);
            }
            traits.setFillType(kAcGiFillAlways);
            geometry.polygon(static_cast<Adesk::UInt32>(band.size()), band.data());
            traits.setFillType(fillType);
            // flushRun left one point in the run; replacing it moves the start of the next run
            // past this band.
            run.back() = toWorld(segment.end());
        } else if (segment.isArc()) {
            flushRun();
            const AcGePoint3d center = toWorld(segment.center());
            // The start vector and the signed angle fix the sweep, so a negative bulge turns the
            // other way about the same normal.
            geometry.circularArc(center, segment.radius(), normal_, toWorld(segment.start()) - center,
                                 segment.includedAngle());
            run.back() = toWorld(segment.end());
        } else
            run.push_back(toWorld(segment.end()));
    }
    // Doubles the lone point, since flushRun skips a run of fewer than two points.
    if (vertices_.size() == 1)
        run.push_back(run.front());
    flushRun();
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbPolyline::subTransformBy(const AcGeMatrix3d& xform)
{
    const bool hasArcs =
        std::any_of(vertices_.begin(), vertices_.end(), [](const Vertex& v) { return v.bulge != 0.0; });
    // An unevenly scaled arc would become part of an ellipse, which a bulge cannot describe. A
    // path without bulges takes such a transform.
    if (hasArcs && !keepsShape(xform))
        return Acad::eNotApplicable;
    const TransformedPlane plane = transformPlane(xform, normal_);
    if (!plane.isValid())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    // Measures how much one unit direction in the plane is stretched. Scaling by 2 doubles all
    // widths; under uneven scaling the widths follow this one direction.
    const double widthScale = (xform * normal_.perpVector().normal()).length();
    const AcGeMatrix3d toNewPlane = AcGeMatrix3d::worldToPlane(plane.normal);
    // Every vertex is read in the old plane: the new elevation is set once they all moved.
    double elevation = (toNewPlane * (xform * toWorld(AcGePoint2d::kOrigin))).z;
    for (Vertex& vertex : vertices_) {
        const AcGePoint3d moved = toNewPlane * (xform * toWorld(vertex.point));
        vertex.point = to2d(moved);
        elevation = moved.z;
        // Seen from the other side of the plane a counterclockwise arc turns clockwise, so its
        // bulge changes sign.
        if (plane.reversed)
            vertex.bulge = -vertex.bulge;
        vertex.startWidth *= widthScale;
        vertex.endWidth *= widthScale;
    }
    elevation_ = elevation;
    constantWidth_ *= widthScale;
    // Set after the loop for the same reason as the elevation: toWorld still needs the old normal
    // there.
    normal_ = plane.normal;
    return Acad::eOk;
}

// Makes an arc or a line of each segment that has length, with this entity's properties, and hands
// them to the caller, who owns them. Widths are not carried over.
Acad::ErrorStatus AcDbPolyline::subExplode(AcDbVoidPtrArray& entitySet) const
{
    assertReadEnabled();
    for (unsigned int i = 0; i < numSegments(); ++i) {
        const BulgeSegment segment = segmentAt(i);
        if (segment.isCoincident())
            continue;
        AcDbCurve* piece = nullptr;
        if (segment.isArc())
            piece = new AcDbArc(toWorld(segment.center()), normal_, segment.radius(), segment.startAngle(),
                                segment.endAngle());
        else {
            auto* line = new AcDbLine(toWorld(segment.start()), toWorld(segment.end()));
            line->setNormal(normal_);
            piece = line;
        }
        piece->setPropertiesFrom(this);
        entitySet.append(piece);
    }
    return Acad::eOk;
}

// Grips and stretch points are both the vertices in order, so a grip index is a vertex index and
// both kinds of move share moveVertices.
Acad::ErrorStatus AcDbPolyline::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    return subGetStretchPoints(gripPoints);
}

Acad::ErrorStatus AcDbPolyline::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    return moveVertices(indices, offset);
}

Acad::ErrorStatus AcDbPolyline::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    assertReadEnabled();
    for (const Vertex& vertex : vertices_)
        stretchPoints.append(toWorld(vertex.point));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    return moveVertices(indices, offset);
}

Acad::ErrorStatus AcDbPolyline::moveVertices(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    // The offset is turned into the plane and its height dropped, so the vertices stay in one
    // plane: on a flat polyline (1, 2, 5) moves them by (1, 2).
    const AcGeVector3d inPlane = AcGeMatrix3d::worldToPlane(normal_) * offset;
    // Indices outside the list are skipped; one given twice moves its vertex twice.
    for (int index : indices)
        if (index >= 0 && static_cast<size_t>(index) < vertices_.size())
            vertices_[static_cast<size_t>(index)].point += AcGeVector2d(inPlane.x, inPlane.y);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::subGetGeomExtents(AcDbExtents& extents) const
{
    Acad::ErrorStatus status = AcDbCurve::subGetGeomExtents(extents);
    if (status != Acad::eOk)
        return status;
    double halfWidth = 0.0;
    // The widest end of any vertex is taken for the whole path, so a tapered polyline may get a
    // box larger than its outline.
    for (const Vertex& vertex : vertices_)
        halfWidth = std::max({halfWidth, 0.5 * vertex.startWidth, 0.5 * vertex.endWidth});
    if (halfWidth > 0.0) {
        // The band of a wide polyline reaches half its width beyond the path, in the polyline's plane.
        const AcGeVector3d flat = normal_.isParallelTo(AcGeVector3d::kZAxis)
                                      ? AcGeVector3d(halfWidth, halfWidth, 0.0)
                                      : AcGeVector3d(halfWidth, halfWidth, halfWidth);
        // A width of 2 turns a box from (0, 0) to (10, 0) into (-1, -1) to (11, 1). Adding the
        // lower corner leaves the maximum as it was, so the second line still starts from the old
        // one.
        extents.addPoint(extents.minPoint() - flat);
        extents.addPoint(extents.maxPoint() + flat);
    }
    return Acad::eOk;
}
