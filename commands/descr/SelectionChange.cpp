/*
 * Applies one change, passed in by the caller, to a selection, holding each object open for write
 * just for its own turn of the loop.
 */
#include "SelectionChange.h"

#include "DescrTexts.h"

#include "CommandInput.h"

#include "db/AcDbObjectPointer.h"
#include "rx/AcRxClass.h"

void changeSelected(KOBAR_ArxService& service, const wchar_t* dxfName, AcRxClass* objectClass,
                    const std::function<void(AcDbEntity&)>& change)
{
    const std::optional<AcDbObjectIdArray> selected = selectOfType(dxfName);
    if (!selected || selected->isEmpty()) {
        printDescrText(service, kNothingHitNote);
        return;
    }
    for (const AcDbObjectId& id : *selected) {
        AcDbEntityPointer entity(id, AcDb::kForWrite);
        // The class check is what makes the static_cast in changeSelectedOf valid.
        if (entity.openStatus() == Acad::eOk && entity->isKindOf(objectClass))
            change(*entity);
    }
}
