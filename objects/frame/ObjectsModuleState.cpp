#include "ObjectsModuleState.h"

#include "ScheduleChanges.h"

#include "db/AcDbObject.h"
#include "rx/AcRxClass.h"

#include <cwchar>

namespace {
bool stretchActive = false;
AcDbObjectIdArray viewportUpdates;
bool systemObjectChanged = false;
} // namespace

bool isStretchActive()
{
    return stretchActive;
}

void setStretchActive(bool active)
{
    stretchActive = active;
}

void noteViewportUpdate(AcDbObjectId drawSpaceId)
{
    if (!drawSpaceId.isNull() && !viewportUpdates.contains(drawSpaceId))
        viewportUpdates.append(drawSpaceId);
}

AcDbObjectIdArray viewportUpdateList()
{
    return viewportUpdates;
}

void clearViewportUpdateList()
{
    viewportUpdates.removeAll();
}

void noteSystemObjectChange(const AcDbObject* object)
{
    ScheduleChanges::note(object);
    // The system's drawing classes carry its prefix.
    const AcRxClass* objectClass = object != nullptr ? object->isA() : nullptr;
    if (objectClass != nullptr && std::wcsncmp(objectClass->name(), L"QZTR", 4) == 0)
        systemObjectChanged = true;
}

bool takeSystemObjectChange()
{
    const bool changed = systemObjectChanged;
    systemObjectChanged = false;
    return changed;
}
