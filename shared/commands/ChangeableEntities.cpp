/*
 * Looks up the layer of each entity in a list and refuses the whole list, with a single warning
 * box, at the first one that is locked.
 */
#include "ChangeableEntities.h"

#include "CommandTexts.h"

#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbObjectPointer.h"

namespace {

constexpr int kSharedTextGroup = 1;
constexpr int kOnLockedLayerMessage = 210;

bool isOnLockedLayer(AcDbObjectId id)
{
    AcDbObjectId layerId;
    {
        // Closed again at the end of this block, before the layer record is opened.
        AcDbEntityPointer entity(id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk)
            return false;
        layerId = entity->layerId();
    }
    AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForRead);
    return layer.openStatus() == Acad::eOk && layer->isLocked();
}

} // namespace

bool canChangeEntities(KOBAR_ArxService& service, const AcDbObjectIdArray& ids)
{
    for (const AcDbObjectId& id : ids) {
        if (isOnLockedLayer(id)) {
            showModuleMessage(service, kSharedTextGroup, kOnLockedLayerMessage, MB_OK | MB_ICONWARNING);
            return false;
        }
    }
    return true;
}
