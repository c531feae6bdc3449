#include "BarPolylineEnd.h"

#include "GeometryHelpers.h"

#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"

namespace {

std::optional<BarEndSegment> endSegmentOf(const AcDbPolyline& bar, bool lastEnd)
{
    const unsigned int count = bar.numVerts();
    if (count < 2)
        return std::nullopt;
    BarEndSegment segment;
    const unsigned int innerIndex = lastEnd ? count - 2 : 1;
    segment.endIndex = lastEnd ? count - 1 : 0;
    bar.getPointAt(innerIndex, segment.inner);
    bar.getPointAt(segment.endIndex, segment.end);
    return segment;
}

} // namespace

std::optional<BarEndSegment> barEndSegment(AcDbObjectId bar, bool lastEnd)
{
    AcDbObjectPointer<AcDbPolyline> polyline(bar, AcDb::kForRead);
    if (polyline.openStatus() != Acad::eOk)
        return std::nullopt;
    return endSegmentOf(*polyline.object(), lastEnd);
}

bool setBarEndLength(AcDbObjectId bar, bool lastEnd, double length)
{
    AcDbObjectPointer<AcDbPolyline> polyline(bar, AcDb::kForWrite);
    if (polyline.openStatus() != Acad::eOk)
        return false;
    const std::optional<BarEndSegment> segment = endSegmentOf(*polyline.object(), lastEnd);
    if (!segment || segment->length() <= 0.0)
        return false;
    const AcGePoint3d end = segment->inner + (segment->end - segment->inner).normal() * length;
    return polyline->setPointAt(segment->endIndex, convertTo2d(end)) == Acad::eOk;
}

bool setBarEndPoint(AcDbObjectId bar, bool lastEnd, const AcGePoint3d& point)
{
    AcDbObjectPointer<AcDbPolyline> polyline(bar, AcDb::kForWrite);
    if (polyline.openStatus() != Acad::eOk)
        return false;
    const std::optional<BarEndSegment> segment = endSegmentOf(*polyline.object(), lastEnd);
    return segment && polyline->setPointAt(segment->endIndex, convertTo2d(point)) == Acad::eOk;
}
