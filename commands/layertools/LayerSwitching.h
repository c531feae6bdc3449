#pragma once
// Turning layers on and off and freezing them: every layer of the drawing, or the layers of
// selected entities. A layer or an entity that cannot be opened is skipped.
#include "db/AcDbObjectId.h"

#include <functional>

class AcDbDatabase;
class AcDbLayerTableRecord;

// Calls the change for each layer of the drawing that the test says needs it, the layer open
// for write.
void changeLayers(AcDbDatabase* database, const std::function<bool(const AcDbLayerTableRecord&)>& needsChange,
                  const std::function<void(AcDbLayerTableRecord&)>& change);
// The layers of the entities, each once.
AcDbObjectIdArray layersOf(const AcDbObjectIdArray& entities);
// Turns the layers of the selected entities on or off.
void switchSelectedLayers(const AcDbObjectIdArray& selected, bool on);
