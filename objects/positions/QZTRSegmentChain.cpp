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

#include <cmath>
#include <optional>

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

void QZTRSegmentChain::collectSegments(SegmentList& segments, AcDbObjectId& blockId) const
{
    const AcGeMatrix3d toUcs = getUcsMatrix().inverse();
    // Fixed by the first segment taken: all must lie in its block, in one plane parallel to the user
    // XY plane.
    std::optional<double> elevation;
    for (int i = 0; i < inputIds_.length(); ++i) {
        AcDbObjectPointer<AcDbCurve> curve(inputIds_[i], AcDb::kForRead);
        if (curve.openStatus() != Acad::eOk)
            continue;
        const AcDbArc* arc = AcDbArc::cast(curve.object());
        if (arc == nullptr && !curve->isKindOf(AcDbLine::desc()))
            continue;
        Segment segment;
        segment.id = inputIds_[i];
        curve->getStartPoint(segment.start);
        curve->getEndPoint(segment.end);
        segment.start.transformBy(toUcs);
        segment.end.transformBy(toUcs);
        if (!isEqualDouble(segment.start.z, segment.end.z))
            continue;
        if (!elevation) {
            elevation = segment.start.z;
            blockId = curve->ownerId();
        } else if (!isEqualDouble(segment.start.z, *elevation) || curve->ownerId() != blockId) {
            continue;
        }
        if (arc != nullptr)
            segment.bulge = arcBulge(*arc, toUcs);
        segments.push_back(segment);
    }
}

void QZTRSegmentChain::buildPolyline(AcDbObjectId& polylineId, SegmentList& segments, AcDbObjectId blockId)
{
    // Start at a free end so that an open chain is walked whole; a closed loop starts at the start
    // of its last segment.
    int first = static_cast<int>(segments.size()) - 1;
    bool backwards = false;
    for (int i = 0; i < static_cast<int>(segments.size()); ++i) {
        const Segment& candidate = segments[static_cast<size_t>(i)];
        AcGePoint3d probe = candidate.start;
        double unused = 0.0;
        if (findNextSegment(probe, segments, unused, i) < 0) {
            first = i;
            break;
        }
        probe = candidate.end;
        if (findNextSegment(probe, segments, unused, i) < 0) {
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
    joinedIds_.append(start.id);
    segments.erase(segments.begin() + first);
    for (;;) {
        const AcGePoint3d near = point;
        const int next = findNextSegment(point, segments, bulge, -1);
        if (next < 0)
            break;
        polyline->addVertexAt(vertex++, convertTo2d(near), bulge, -1.0, -1.0);
        joinedIds_.append(segments[static_cast<size_t>(next)].id);
        segments.erase(segments.begin() + next);
    }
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

int QZTRSegmentChain::findNextSegment(AcGePoint3d& point, const SegmentList& segments, double& bulge,
                                      int excluded) const
{
    for (int i = 0; i < static_cast<int>(segments.size()); ++i) {
        if (i == excluded)
            continue;
        const Segment& segment = segments[static_cast<size_t>(i)];
        if (point.distanceTo(segment.start) <= tolerance_) {
            point = segment.end;
            bulge = segment.bulge;
            return i;
        }
        if (point.distanceTo(segment.end) <= tolerance_) {
            point = segment.start;
            bulge = -segment.bulge;
            return i;
        }
    }
    return -1;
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
