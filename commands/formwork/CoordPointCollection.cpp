/*
 * Walks the drawing's QZTRCOORDPOINT entities and hands each one's id and group to a visitor. Both
 * public functions run on that one walk, so a point that cannot be opened for reading is missing
 * from either result. Nothing is cached: every call searches the drawing again.
 */
#include "CoordPointCollection.h"

#include "FormworkTexts.h"

#include "QZTRCoordPoint.h"

#include "DrawingSelection.h"

#include "db/AcDbObjectPointer.h"

#include <algorithm>
#include <functional>

namespace {

// Calls back with each coordinate point's id and group; the note when there is none.
void forEachCoordPoint(KOBAR_ArxService& service, const std::function<void(AcDbObjectId, int)>& visit)
{
    const AcDbObjectIdArray found = entitiesOfType(L"QZTRCOORDPOINT");
    if (found.isEmpty()) {
        printFormworkText(service, kNothingSelectedNote);
        return;
    }
    for (const AcDbObjectId& id : found) {
        AcDbObjectPointer<QZTRCoordPoint> point(id, AcDb::kForRead);
        if (point.openStatus() == Acad::eOk)
            visit(id, point->group());
    }
}

} // namespace

std::vector<int> collectCoordPointGroups(KOBAR_ArxService& service)
{
    std::vector<int> groups;
    forEachCoordPoint(service, [&](AcDbObjectId, int group) {
        // Points of the groups 3, 1, 3 give 3, 1.
        if (std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
    });
    return groups;
}

AcDbObjectIdArray collectCoordPointsOfGroup(KOBAR_ArxService& service, int group)
{
    // Stays empty without a note when the drawing has points, but none of this group.
    AcDbObjectIdArray points;
    forEachCoordPoint(service, [&](AcDbObjectId id, int pointGroup) {
        if (pointGroup == group)
            points.append(id);
    });
    points.reverse();
    return points;
}
