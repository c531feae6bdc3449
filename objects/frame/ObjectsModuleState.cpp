#include "ObjectsModuleState.h"

#include "ScheduleChanges.h"

#include "db/AcDbObject.h"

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
    if (object != nullptr && ScheduleChanges::isSystemClass(object->isA()))
        systemObjectChanged = true;
}

bool takeSystemObjectChange()
{
    const bool changed = systemObjectChanged;
    systemObjectChanged = false;
    return changed;
}
