#include "QZTRSegmentChain.h"

#include "GeometryHelpers.h"
#include "ModelSpace.h"
#include "RealComparisons.h"

#include "db/AcDbArc.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "ed/acedUcs.h"
#include "ge/AcGeContext.h"
#include "ge/BoxTree.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Seen from the user Z axis; an arc whose normal points the other way turns clockwise.
double arcBulge(const AcDbArc& arc, const AcGeMatrix3d& toUcs)
{
    double start = arc.startAngle();
    const double end = arc.endAngle();
    if (start > end)
        start -= 2.0 * kKobarPi;
    const double bulge = std::tan((end - start) * 0.25);
    AcGeVector3d normal = arc.normal();
    normal.transformBy(toUcs);
    return normal.isCodirectionalTo(AcGeVector3d::kZAxis, AcGeContext::gTol) ? bulge : -bulge;
}

} // namespace

// The ends of the segments not yet taken, found by where they lie, so that each step of the chain
// costs the ends near it rather than every segment.
class QZTRSegmentChain::SegmentEnds {
public:
    SegmentEnds(const SegmentList& segments, double tolerance) : segments_(segments), tolerance_(tolerance)
    {
        index_.reserve(2 * segments.size());
        leaves_.reserve(segments.size());
        for (std::size_t i = 0; i < segments.size(); ++i)
            leaves_.push_back({index_.insert(around(segments[i].start), 2 * i),
                               index_.insert(around(segments[i].end), 2 * i + 1)});
    }

    // The first segment, in the list's order, other than excluded with an end at the point; the
    // point moves to its other end and bulge is the one it is run with. -1 (point and bulge
    // unchanged) when there is none.
    int next(AcGePoint3d& point, double& bulge, int excluded) const
    {
        std::size_t best = segments_.size();
        bool atStart = false;
        index_.forEachMeeting(around(point), [&](std::uintptr_t value) {
            const std::size_t i = value / 2;
            const bool start = value % 2 == 0;
            const Segment& segment = segments_[i];
            if (static_cast<int>(i) == excluded || i > best ||
                point.distanceTo(start ? segment.start : segment.end) > tolerance_)
                return;
            // A segment whose start and end both lie there is run from its start.
            atStart = i == best ? atStart || start : start;
            best = i;
        });
        if (best == segments_.size())
            return -1;
        const Segment& segment = segments_[best];
        point = atStart ? segment.end : segment.start;
        bulge = atStart ? segment.bulge : -segment.bulge;
        return static_cast<int>(best);
    }

    void take(int segment)
    {
        index_.remove(leaves_[static_cast<std::size_t>(segment)].first);
        index_.remove(leaves_[static_cast<std::size_t>(segment)].second);
    }

private:
    BoxTree::Box around(const AcGePoint3d& point) const { return BoxTree::Box::around(point.x, point.y, tolerance_); }

    const SegmentList& segments_;
    double tolerance_;
    BoxTree index_;
    std::vector<std::pair<BoxTree::Leaf, BoxTree::Leaf>> leaves_;
};

QZTRSegmentChain::QZTRSegmentChain() = default;

Acad::ErrorStatus QZTRSegmentChain::createPolyline(AcDbObjectId& polylineId)
{
    polylineId = AcDbObjectId::kNull;
    joinedIds_.removeAll();
    SegmentList segments;
    AcDbObjectId blockId;
    collectSegments(segments, blockId);
    if (segments.empty())
        return Acad::eOk;
    buildPolyline(polylineId, segments, blockId);
    removeLeftoverIds(segments);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRSegmentChain::createPolyline(const std::vector<const AcDbCurve*>& curves, AcDbObjectId blockId,
                                                   AcDbObjectId& polylineId)
{
    polylineId = AcDbObjectId::kNull;
    joinedIds_.removeAll();
    const AcGeMatrix3d toUcs = getUcsMatrix().inverse();
    std::optional<double> elevation;
    SegmentList segments;
    for (const AcDbCurve* curve : curves)
        if (curve != nullptr)
            addSegment(*curve, AcDbObjectId::kNull, toUcs, elevation, segments);
    if (!segments.empty())
        buildPolyline(polylineId, segments, blockId);
    joinedIds_.removeAll();
    return Acad::eOk;
}

bool QZTRSegmentChain::addSegment(const AcDbCurve& curve, AcDbObjectId id, const AcGeMatrix3d& toUcs,
                                  std::optional<double>& elevation, SegmentList& segments)
{
    const AcDbArc* arc = AcDbArc::cast(&curve);
    if (arc == nullptr && !curve.isKindOf(AcDbLine::desc()))
        return false;
    Segment segment;
    segment.id = id;
    curve.getStartPoint(segment.start);
    curve.getEndPoint(segment.end);
    segment.start.transformBy(toUcs);
    segment.end.transformBy(toUcs);
    if (!isEqualDouble(segment.start.z, segment.end.z) || (elevation && !isEqualDouble(segment.start.z, *elevation)))
        return false;
    if (!elevation)
        elevation = segment.start.z;
    if (arc != nullptr)
        segment.bulge = arcBulge(*arc, toUcs);
    segments.push_back(segment);
    return true;
}

void QZTRSegmentChain::collectSegments(SegmentList& segments, AcDbObjectId& blockId) const
{
    const AcGeMatrix3d toUcs = getUcsMatrix().inverse();
    // Fixed by the first segment taken: all must lie in its block, in one plane parallel to the user
    // XY plane.
    std::optional<double> elevation;
    for (int i = 0; i < inputIds_.length(); ++i) {
        AcDbObjectPointer<AcDbCurve> curve(inputIds_[i], AcDb::kForRead);
        if (curve.openStatus() != Acad::eOk || (elevation && curve->ownerId() != blockId))
            continue;
        if (addSegment(*curve.object(), inputIds_[i], toUcs, elevation, segments))
            blockId = curve->ownerId();
    }
}

void QZTRSegmentChain::buildPolyline(AcDbObjectId& polylineId, SegmentList& segments, AcDbObjectId blockId)
{
    SegmentEnds ends(segments, tolerance_);
    // Start at a free end so that an open chain is walked whole; a closed loop starts at the start
    // of its last segment.
    int first = static_cast<int>(segments.size()) - 1;
    bool backwards = false;
    for (int i = 0; i < static_cast<int>(segments.size()); ++i) {
        const Segment& candidate = segments[static_cast<size_t>(i)];
        AcGePoint3d probe = candidate.start;
        double unused = 0.0;
        if (ends.next(probe, unused, i) < 0) {
            first = i;
            break;
        }
        probe = candidate.end;
        if (ends.next(probe, unused, i) < 0) {
            first = i;
            backwards = true;
            break;
        }
    }
    const Segment& start = segments[static_cast<size_t>(first)];
    double bulge = backwards ? -start.bulge : start.bulge;

    auto* polyline = new AcDbPolyline();
    unsigned int vertex = 0;
    polyline->addVertexAt(vertex++, convertTo2d(backwards ? start.end : start.start), bulge, -1.0, -1.0);
    AcGePoint3d point = backwards ? start.start : start.end;
    std::vector<bool> taken(segments.size(), false);
    joinedIds_.append(start.id);
    ends.take(first);
    taken[static_cast<size_t>(first)] = true;
    for (;;) {
        const AcGePoint3d near = point;
        const int next = ends.next(point, bulge, -1);
        if (next < 0)
            break;
        polyline->addVertexAt(vertex++, convertTo2d(near), bulge, -1.0, -1.0);
        joinedIds_.append(segments[static_cast<size_t>(next)].id);
        ends.take(next);
        taken[static_cast<size_t>(next)] = true;
    }
    // What is left over stays in the list.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < segments.size(); ++i)
        if (!taken[i])
            segments[kept++] = segments[i];
    segments.resize(kept);
    polyline->addVertexAt(vertex, convertTo2d(point), 0.0, -1.0, -1.0);
    polyline->setElevation(point.z);
    if (!appendToBlock(blockId, polylineId, polyline, false)) {
        delete polyline;
        polylineId = AcDbObjectId::kNull;
        joinedIds_.removeAll();
        return;
    }
    polyline->transformBy(getUcsMatrix());
    polyline->setColorIndex(colour_);
    polyline->close();
}

void QZTRSegmentChain::removeLeftoverIds(const SegmentList& segments)
{
    for (int i = 0; i < inputIds_.length();) {
        const AcDbObjectId id = inputIds_[i];
        bool leftOver = false;
        for (const Segment& segment : segments)
            leftOver = leftOver || segment.id == id;
        if (leftOver) {
            inputIds_.removeAt(i);
            leftoverIds_.append(id);
        } else {
            ++i;
        }
    }
}
