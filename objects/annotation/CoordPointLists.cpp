#include "CoordPointLists.h"

#include "QZTRCoordPointList.h"

#include "DrawingSelection.h"

#include "db/AcDbObjectPointer.h"

AcDbObjectIdArray getCoordPointLists(Adesk::UInt16 number)
{
    AcDbObjectIdArray lists;
    for (const AcDbObjectId& id : entitiesOfType(L"QZTRCOORDPOINTLIST")) {
        AcDbObjectPointer<QZTRCoordPointList> list(id, AcDb::kForRead);
        if (list.openStatus() == Acad::eOk && list->number() == number)
            lists.append(id);
    }
    return lists;
}
