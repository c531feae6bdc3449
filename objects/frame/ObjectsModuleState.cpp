/*
 * Keeps the stretch flag and the list of noted drawing spaces for the whole module;
 * viewportUpdateList returns a copy, so clearing the list leaves it intact.
 */
#include "ObjectsModuleState.h"

namespace {
bool stretchActive = false;
AcDbObjectIdArray viewportUpdates;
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
