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
#include <set>
#include <unordered_set>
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
// costs the ends near it rather than every segment. The segments with an end that meets no other
// are kept in the list's order, so that each chain finds where to start without a walk of them all.
class QZTRSegmentChain::SegmentEnds {
public:
    SegmentEnds(SegmentList segments, double tolerance)
        : segments_(std::move(segments)), tolerance_(tolerance), taken_(segments_.size(), false),
          last_(static_cast<int>(segments_.size()) - 1)
    {
        index_.reserve(2 * segments_.size());
        leaves_.reserve(segments_.size());
        for (std::size_t i = 0; i < segments_.size(); ++i)
            leaves_.push_back(
                {index_.insert(around(segments_[i].start), 2 * i), index_.insert(around(segments_[i].end), 2 * i + 1)});
        for (int i = 0; i < static_cast<int>(segments_.size()); ++i)
            if (hasFreeEnd(i))
                freeEnded_.insert(i);
    }

    const Segment& segment(int i) const { return segments_[static_cast<std::size_t>(i)]; }
    std::size_t size() const { return segments_.size(); }
    bool isTaken(int segment) const { return taken_[static_cast<std::size_t>(segment)]; }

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

    // No segment but this one has an end at the point.
    bool isFreeEnd(const AcGePoint3d& point, int segment) const
    {
        AcGePoint3d probe = point;
        double unused = 0.0;
        return next(probe, unused, segment) < 0;
    }

    // The first segment, in the list's order, with a free end; -1 when every end meets another.
    int firstWithFreeEnd() const { return freeEnded_.empty() ? -1 : *freeEnded_.begin(); }

    // The last segment not taken; -1 when all are.
    int lastNotTaken()
    {
        while (last_ >= 0 && isTaken(last_))
            --last_;
        return last_;
    }

    void take(int segment)
    {
        const std::size_t i = static_cast<std::size_t>(segment);
        index_.remove(leaves_[i].first);
        index_.remove(leaves_[i].second);
        taken_[i] = true;
        freeEnded_.erase(segment);
        // An end that met only this segment's is free now.
        std::vector<int> near;
        for (const AcGePoint3d& end : {segments_[i].start, segments_[i].end})
            index_.forEachMeeting(around(end),
                                  [&](std::uintptr_t value) { near.push_back(static_cast<int>(value / 2)); });
        for (const int other : near)
            if (hasFreeEnd(other))
                freeEnded_.insert(other);
    }

private:
    BoxTree::Box around(const AcGePoint3d& point) const { return BoxTree::Box::around(point.x, point.y, tolerance_); }
    bool hasFreeEnd(int i) const { return isFreeEnd(segment(i).start, i) || isFreeEnd(segment(i).end, i); }

    SegmentList segments_;
    double tolerance_;
    BoxTree index_;
    std::vector<std::pair<BoxTree::Leaf, BoxTree::Leaf>> leaves_;
    std::vector<bool> taken_;
    std::set<int> freeEnded_;
    int last_;
};

QZTRSegmentChain::QZTRSegmentChain() = default;
QZTRSegmentChain::~QZTRSegmentChain() = default;

void QZTRSegmentChain::setInputIds(const AcDbObjectIdArray& ids)
{
    inputIds_ = ids;
    inputsRead_ = false;
}

Acad::ErrorStatus QZTRSegmentChain::createPolyline(AcDbObjectId& polylineId)
{
    inputsRead_ = false;
    createNextPolyline(polylineId);
    if (gathered_ != nullptr)
        removeLeftoverIds();
    return Acad::eOk;
}

Acad::ErrorStatus QZTRSegmentChain::createNextPolyline(AcDbObjectId& polylineId)
{
    polylineId = AcDbObjectId::kNull;
    joinedIds_.removeAll();
    if (!inputsRead_)
        readInputs();
    while (firstNotTaken_ < inputs_.size() && (inputs_[firstNotTaken_].taken || !inputs_[firstNotTaken_].segment))
        ++firstNotTaken_;
    if (firstNotTaken_ == inputs_.size())
        return Acad::eOk;
    // The first segment not taken fixes the block and the plane. Those gathered for another first
    // segment serve it when it lies in the same block at the same elevation: the segments within the
    // tolerance of its plane are then those still gathered.
    const Input& first = inputs_[firstNotTaken_];
    const Input* gatheredFor = gathered_ != nullptr ? &inputs_[gatheredInputs_.front()] : nullptr;
    if (gatheredFor == nullptr || gatheredFor->blockId != first.blockId ||
        gatheredFor->segment->start.z != first.segment->start.z)
        gatherSegments(firstNotTaken_);
    for (const int joined : buildPolyline(polylineId, *gathered_, first.blockId))
        inputs_[gatheredInputs_[static_cast<std::size_t>(joined)]].taken = true;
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
    for (const AcDbCurve* curve : curves) {
        std::optional<Segment> segment =
            curve != nullptr ? segmentOf(*curve, AcDbObjectId::kNull, toUcs) : std::nullopt;
        if (!segment || (elevation && !isEqualDouble(segment->start.z, *elevation)))
            continue;
        if (!elevation)
            elevation = segment->start.z;
        segments.push_back(*segment);
    }
    if (!segments.empty()) {
        SegmentEnds ends(std::move(segments), tolerance_);
        buildPolyline(polylineId, ends, blockId);
    }
    joinedIds_.removeAll();
    return Acad::eOk;
}

std::optional<QZTRSegmentChain::Segment> QZTRSegmentChain::segmentOf(const AcDbCurve& curve, AcDbObjectId id,
                                                                     const AcGeMatrix3d& toUcs)
{
    const AcDbArc* arc = AcDbArc::cast(&curve);
    if (arc == nullptr && !curve.isKindOf(AcDbLine::desc()))
        return std::nullopt;
    Segment segment;
    segment.id = id;
    curve.getStartPoint(segment.start);
    curve.getEndPoint(segment.end);
    segment.start.transformBy(toUcs);
    segment.end.transformBy(toUcs);
    if (!isEqualDouble(segment.start.z, segment.end.z))
        return std::nullopt;
    if (arc != nullptr)
        segment.bulge = arcBulge(*arc, toUcs);
    return segment;
}

void QZTRSegmentChain::readInputs()
{
    const AcGeMatrix3d toUcs = getUcsMatrix().inverse();
    inputs_.clear();
    inputs_.reserve(static_cast<std::size_t>(inputIds_.length()));
    for (const AcDbObjectId& id : inputIds_) {
        Input input;
        AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
        if (curve.openStatus() == Acad::eOk) {
            input.segment = segmentOf(*curve.object(), id, toUcs);
            input.blockId = curve->ownerId();
        }
        inputs_.push_back(input);
    }
    inputsRead_ = true;
    firstNotTaken_ = 0;
    gathered_.reset();
    gatheredInputs_.clear();
}

void QZTRSegmentChain::gatherSegments(std::size_t first)
{
    // All must lie in the block of the first, in one plane parallel to the user XY plane.
    const AcDbObjectId blockId = inputs_[first].blockId;
    const double elevation = inputs_[first].segment->start.z;
    SegmentList segments;
    gatheredInputs_.clear();
    for (std::size_t i = first; i < inputs_.size(); ++i) {
        const Input& input = inputs_[i];
        if (!input.taken && input.segment && input.blockId == blockId &&
            isEqualDouble(input.segment->start.z, elevation)) {
            segments.push_back(*input.segment);
            gatheredInputs_.push_back(i);
        }
    }
    gathered_ = std::make_unique<SegmentEnds>(std::move(segments), tolerance_);
}

std::vector<int> QZTRSegmentChain::buildPolyline(AcDbObjectId& polylineId, SegmentEnds& ends, AcDbObjectId blockId)
{
    // Start at a free end so that an open chain is walked whole; a closed loop starts at the start
    // of its last segment.
    int first = ends.firstWithFreeEnd();
    bool backwards = false;
    if (first < 0)
        first = ends.lastNotTaken();
    else
        backwards = !ends.isFreeEnd(ends.segment(first).start, first);
    const Segment& start = ends.segment(first);
    double bulge = backwards ? -start.bulge : start.bulge;

    auto* polyline = new AcDbPolyline();
    unsigned int vertex = 0;
    polyline->addVertexAt(vertex++, convertTo2d(backwards ? start.end : start.start), bulge, -1.0, -1.0);
    AcGePoint3d point = backwards ? start.start : start.end;
    std::vector<int> joined{first};
    joinedIds_.append(start.id);
    ends.take(first);
    for (;;) {
        const AcGePoint3d near = point;
        const int next = ends.next(point, bulge, -1);
        if (next < 0)
            break;
        polyline->addVertexAt(vertex++, convertTo2d(near), bulge, -1.0, -1.0);
        joined.push_back(next);
        joinedIds_.append(ends.segment(next).id);
        ends.take(next);
    }
    polyline->addVertexAt(vertex, convertTo2d(point), 0.0, -1.0, -1.0);
    polyline->setElevation(point.z);
    if (!appendToBlock(blockId, polylineId, polyline, false)) {
        delete polyline;
        polylineId = AcDbObjectId::kNull;
        joinedIds_.removeAll();
        return joined;
    }
    polyline->transformBy(getUcsMatrix());
    polyline->setColorIndex(colour_);
    polyline->close();
    return joined;
}

// What is left over of the segments gathered goes from the input ids to the left-over ids.
void QZTRSegmentChain::removeLeftoverIds()
{
    std::unordered_set<AcDbObjectId> leftOver;
    for (int i = 0; i < static_cast<int>(gathered_->size()); ++i)
        if (!gathered_->isTaken(i))
            leftOver.insert(gathered_->segment(i).id);
    AcDbObjectIdArray kept(0, 8);
    for (const AcDbObjectId& id : inputIds_)
        (leftOver.contains(id) ? leftoverIds_ : kept).append(id);
    inputIds_ = kept;
}
