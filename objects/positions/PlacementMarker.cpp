/*
 * Carries a placement's transformation over to its marker. The select mode of the running command
 * picks a transform mode from one of two tables, that picks a marker mode, and transformMark
 * applies it to the marker in the drawing or, for a placement without an object id, to the copy in
 * tempMark_. The copy is made on first use and kept, so the steps of a drag add up on it until the
 * placement goes.
 */
#include "PlacementMarker.h"

#include "DistributionMarkers.h"

#include "CommandNames.h"
#include "RealComparisons.h"

#include "db/AcDbCurve.h"
#include "db/AcDbObjectPointer.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"

#include <array>

namespace {

constexpr int kSelectModes = 11;
// The marker's share of a transformation by select mode, while COPY runs and otherwise.
constexpr std::array<int, kSelectModes> kCopyShares = {0, 0, 0, 2, 0, 0, 3, 0, 0, 0, 2};
// Select mode 6, for example, gives share 3 while COPY runs and 1 otherwise. Both tables need an
// entry for each select mode: one left out would read as 0 and the marker would stay behind.
constexpr std::array<int, kSelectModes> kMoveShares = {0, 1, 0, 2, 1, 0, 1, 0, 2, 0, 2};

} // namespace

int PlacementMarker::getTransformMode(AcDbObjectId selfId, AcDbObjectId markId)
{
    const int selectMode = markSelectMode(selfId, markId);
    // Guards the table index: a select mode outside 0 to 10 moves nothing.
    if (selectMode < 0 || selectMode >= kSelectModes)
        return 0;
    return (isCommandCopy() ? kCopyShares : kMoveShares)[static_cast<size_t>(selectMode)];
}

AcGePoint3d PlacementMarker::getMarkPoint(AcDbObjectId markId)
{
    AcGePoint3d point = AcGePoint3d::kOrigin;
    markBasePoint(markId, point);
    return point;
}

bool PlacementMarker::markPointLiesOn(const AcDbCurve& curve, AcDbObjectId markId)
{
    const AcGePoint3d point = getMarkPoint(markId);
    AcGePoint3d closest;
    return curve.getClosestPointTo(point, closest) == Acad::eOk && isEqualPoint(point, closest);
}

void PlacementMarker::transformKobar(const AcDbEntity& placement, AcDbObjectId selfId, AcDbObjectId markId,
                                     const AcGeMatrix3d& matrix, int mode)
{
    if (mode == -1)
        mode = getTransformMode(selfId, markId);
    switch (mode) {
    case 1:
        transformMark(placement, markId, matrix, kMarkFollowsBar);
        break;
    case 2:
        transformMark(placement, markId, matrix, kMarkMovesWhole);
        break;
    case 3:
        transformMark(placement, markId, matrix, kMarkLeavesLabel);
        break;
    default:
        break;
    }
}

void PlacementMarker::transformMark(const AcDbEntity& placement, AcDbObjectId markId, const AcGeMatrix3d& matrix,
                                    int markMode)
{
    // When no copy can be made for a drag copy, the marker in the drawing stays as it is, since
    // the drag has not changed the drawing.
    if (placement.objectId().isNull() && tempMark_ == nullptr && !createTempMark(placement, markId))
        return;
    if (tempMark_ != nullptr)
        transformTempMark(*tempMark_, matrix, markMode);
    else
        transformMarkOf(markId, placement, matrix, markMode);
}

bool PlacementMarker::createTempMark(const AcDbEntity& placement, AcDbObjectId markId)
{
    if (!placement.objectId().isNull())
        return true;
    tempMark_ = createTempMarkCopy(markId, &placement);
    return tempMark_ != nullptr;
}

void PlacementMarker::drawTempMark(AcGiWorldDraw* worldDraw) const
{
    if (tempMark_ != nullptr)
        tempMark_->worldDraw(worldDraw);
}

void PlacementMarker::drawMarkDot(AcGiWorldDraw* worldDraw, AcDbObjectId markId, AcDbObjectId layerId)
{
    AcGePoint3d point;
    if (!markBasePoint(markId, point))
        return;
    worldDraw->subEntityTraits().setLayer(layerId);
    worldDraw->geometry().circle(point, 0.0, AcGeVector3d::kZAxis);
}

void PlacementMarker::appendMarkPoint(AcGePoint3dArray& points, AcDbObjectId markId)
{
    AcGePoint3d point;
    if (markBasePoint(markId, point))
        points.append(point);
}
