#include "HiddenLayer.h"

#include "ObjectsModuleState.h"
#include "WriteAccess.h"

#include "DrawingDataLookup.h"

#include "ap/AcApDocManager.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayerTableRecord.h"

namespace {

AcDbObjectIdArray newLayers;

void regenerateCurrentDrawing()
{
    if (AcApDocManager* documents = acDocManager)
        documents->sendStringToExecute(documents->curDocument(), L"._regen ", true, false, false);
}

// Thaws and hides the layer; true when it had to be thawed (the drawing then needs a regeneration).
bool keepHidden(AcDbLayerTableRecord* layer)
{
    bool thawed = false;
    if (layer->isFrozen())
        thawed = changeForWrite(layer, [&] { layer->setIsFrozen(false); });
    if (!layer->isOff())
        changeForWrite(layer, [&] { layer->setIsOff(true); });
    return thawed;
}

// The hidden layer when the service made it already; null otherwise (asking the service for it
// would make it).
AcDbObjectId madeHiddenLayer()
{
    AcDbObjectPointer<QZTRKobarDwgData> drawingData;
    if (openDrawingData(acdbHostApplicationServices()->workingDatabase(), drawingData) != Acad::eOk)
        return AcDbObjectId::kNull;
    return drawingData->getLayerIdAt(kHiddenLayer);
}

} // namespace

void guardHiddenLayer(const AcDbObject* object)
{
    auto* layer = AcDbLayerTableRecord::cast(object);
    if (layer == nullptr || isStretchActive())
        return;
    // Only a hidden layer the service made is guarded: a layer changed by a restore or an undo
    // must not make one.
    const AcDbObjectId hidden = madeHiddenLayer();
    if (hidden.isNull() || layer->objectId() != hidden)
        return;
    if (keepHidden(layer))
        regenerateCurrentDrawing();
}

void noteNewLayer(AcDbObjectId layerId)
{
    if (!layerId.isNull())
        newLayers.append(layerId);
}

void hideNewHiddenLayer()
{
    if (newLayers.isEmpty())
        return;
    const AcDbObjectIdArray made = newLayers;
    newLayers.removeAll();
    if (isStretchActive())
        return;
    const AcDbObjectId hidden = madeHiddenLayer();
    if (hidden.isNull() || !made.contains(hidden))
        return;
    AcDbObjectPointer<AcDbLayerTableRecord> layer(hidden, AcDb::kForRead);
    if (layer.openStatus() == Acad::eOk && keepHidden(layer.object()))
        regenerateCurrentDrawing();
}
