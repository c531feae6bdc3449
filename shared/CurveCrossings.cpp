#include "CurveCrossings.h"

#include "CrossingBoxes.h"

#include "db/AcDbCurve.h"
#include "db/AcDbExtents.h"
#include "db/AcDbLine.h"

#include <algorithm>
#include <utility>

namespace {

// Whether the line through the points, seen from above, passes through the box: not all of its
// corners lie on one side.
bool lineMeets(const AcGePoint3d& from, const AcGePoint3d& to, const BoxTree::Box& box)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    double lowest = 0.0;
    double highest = 0.0;
    bool first = true;
    for (const double x : {box.minX, box.maxX})
        for (const double y : {box.minY, box.maxY}) {
            const double side = dx * (y - from.y) - dy * (x - from.x);
            lowest = first ? side : std::min(lowest, side);
            highest = first ? side : std::max(highest, side);
            first = false;
        }
    return lowest <= 0.0 && highest >= 0.0;
}

} // namespace

CurveCrossings::CurveCrossings(const AcDbCurve& curve)
{
    AcDbVoidPtrArray exploded;
    if (curve.explode(exploded) == Acad::eOk && !exploded.isEmpty()) {
        for (void* piece : exploded)
            pieces_.emplace_back(static_cast<AcDbEntity*>(piece));
    } else {
        // A line or an arc is its own single piece.
        pieces_.emplace_back(static_cast<AcDbEntity*>(curve.clone()));
    }
    std::vector<std::pair<std::uintptr_t, AcDbExtents>> boxes;
    double size = 1.0;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        AcDbExtents extents;
        // A piece without extents has no outline to meet.
        if (pieces_[i] == nullptr || pieces_[i]->getGeomExtents(extents) != Acad::eOk)
            continue;
        size = std::max(size, planSize(extents));
        boxes.emplace_back(i, extents);
    }
    // Grown by a share of the whole curve's size, so that a line meeting a piece within the
    // intersection's tolerance still finds it.
    index_.reserve(boxes.size());
    for (const auto& [piece, extents] : boxes)
        index_.insert(crossingBox(extents, size), piece);
}

AcGePoint3dArray CurveCrossings::along(const AcDbLine& line) const
{
    const AcGePoint3d from = line.startPoint();
    const AcGePoint3d to = line.endPoint();
    std::vector<std::size_t> near;
    index_.forEachAccepted([&](const BoxTree::Box& box) { return lineMeets(from, to, box); },
                           [&](std::uintptr_t piece) { near.push_back(piece); });
    // In the curve's order, so that where two pieces meet the line at their joint the first one's
    // point is kept, as it is when the whole curve is crossed.
    std::sort(near.begin(), near.end());
    AcGePoint3dArray points;
    for (const std::size_t piece : near)
        line.intersectWith(pieces_[piece].get(), AcDb::kExtendThis, points);
    return points;
}
