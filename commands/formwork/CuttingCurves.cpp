/*
 * Keeps the cutters in a list that only grows and their boxes in a tree, where each box carries
 * its cutter's place in that list. A query collects places from the tree and sorts them, since the
 * order of trying must not depend on the tree. After a split, replace has to be called so that the
 * pieces are found instead of the old cutter.
 */
#include "CuttingCurves.h"

#include "CrossingBoxes.h"

#include "db/AcDbCurve.h"
#include "db/AcDbExtents.h"
#include "db/AcDbObjectPointer.h"

#include <algorithm>
#include <optional>

namespace {

std::optional<BoxTree::Box> boxOf(AcDbObjectId curveId)
{
    AcDbObjectPointer<AcDbCurve> curve(curveId, AcDb::kForRead);
    AcDbExtents extents;
    if (curve.openStatus() != Acad::eOk || curve->getGeomExtents(extents) != Acad::eOk)
        return std::nullopt;
    return crossingBox(extents, planSize(extents));
}

} // namespace

CuttingCurves::CuttingCurves(const AcDbObjectIdArray& cutters)
{
    boxes_.reserve(static_cast<std::size_t>(cutters.length()));
    for (const AcDbObjectId& id : cutters)
        add(id);
}

std::vector<AcDbObjectId> CuttingCurves::near(AcDbObjectId curveId) const
{
    std::vector<std::size_t> places;
    if (const std::optional<BoxTree::Box> box = boxOf(curveId))
        boxes_.forEachMeeting(*box, [&](std::uintptr_t place) { places.push_back(place); });
    std::sort(places.begin(), places.end());
    std::vector<AcDbObjectId> cutters;
    cutters.reserve(places.size());
    for (const std::size_t place : places)
        cutters.push_back(order_[place]);
    return cutters;
}

void CuttingCurves::replace(AcDbObjectId cutterId, const AcDbObjectIdArray& pieces)
{
    const auto cutter = leaves_.find(cutterId);
    if (cutter == leaves_.end())
        return;
    if (cutter->second != BoxTree::kNoLeaf)
        boxes_.remove(cutter->second);
    // The old id stays in order_, so that the places held by the other boxes remain right. With B
    // of A, B, C split into B1 and B2, the pieces get places 3 and 4.
    leaves_.erase(cutter);
    for (const AcDbObjectId& piece : pieces)
        add(piece);
}

void CuttingCurves::add(AcDbObjectId cutterId)
{
    const std::optional<BoxTree::Box> box = boxOf(cutterId);
    // The size before push_back is the place this cutter is about to get, so the box goes in
    // first.
    leaves_[cutterId] = box ? boxes_.insert(*box, order_.size()) : BoxTree::kNoLeaf;
    order_.push_back(cutterId);
}
