/*
 * Finds the coordinate lists with a given number by opening each list entity for read and testing
 * it.
 */
#include "CoordPointLists.h"

#include "QZTRCoordPointList.h"

#include "DrawingSelection.h"

#include "db/AcDbObjectPointer.h"

#include <functional>

namespace {

AcDbObjectIdArray listsWhere(const std::function<bool(const QZTRCoordPointList&)>& test)
{
    AcDbObjectIdArray lists;
    for (const AcDbObjectId& id : entitiesOfType(L"QZTRCOORDPOINTLIST")) {
        // The pointer closes its list at the end of each turn, so no list stays open.
        AcDbObjectPointer<QZTRCoordPointList> list(id, AcDb::kForRead);
        if (list.openStatus() == Acad::eOk && test(*list.object()))
            lists.append(id);
    }
    return lists;
}

} // namespace

AcDbObjectIdArray getCoordPointLists(Adesk::UInt16 number)
{
    return listsWhere([&](const QZTRCoordPointList& list) { return list.number() == number; });
}
