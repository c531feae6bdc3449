/*
 * Changes layer records directly, either over the whole layer table with a test and a change given
 * by the caller, or for the layers on which selected entities lie. Layers are opened one at a
 * time, and each is closed again before the next.
 */
#include "LayerSwitching.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbObjectPointer.h"

#include <unordered_set>

void changeLayers(AcDbDatabase* database, const std::function<bool(const AcDbLayerTableRecord&)>& needsChange,
                  const std::function<void(AcDbLayerTableRecord&)>& change)
{
    AcDbObjectPointer<AcDbLayerTable> table(database->layerTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk)
        return;
    for (const AcDbObjectId& id : table->recordIds()) {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
        // The order matters: the test may only see a layer that did open, and only a layer that
        // needs the change is raised from read to write, so the others stay unmodified.
        if (layer.openStatus() != Acad::eOk || !needsChange(*layer.object()) || layer->upgradeOpen() != Acad::eOk)
            continue;
        change(*layer.object());
    }
}

AcDbObjectIdArray layersOf(const AcDbObjectIdArray& entities)
{
    AcDbObjectIdArray layers;
    std::unordered_set<AcDbObjectId> seen;
    for (const AcDbObjectId& id : entities) {
        AcDbEntityPointer entity(id, AcDb::kForRead);
        // Insert reports whether the layer is new: entities on layers A, B, A give A, B, in the
        // order first met.
        if (entity.openStatus() == Acad::eOk && seen.insert(entity->layerId()).second)
            layers.append(entity->layerId());
    }
    return layers;
}

void switchSelectedLayers(const AcDbObjectIdArray& selected, bool on)
{
    for (const AcDbObjectId& layerId : layersOf(selected)) {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForWrite);
        if (layer.openStatus() == Acad::eOk)
            layer->setIsOff(!on);
    }
}
