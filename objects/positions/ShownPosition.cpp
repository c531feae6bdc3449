#include "ShownPosition.h"

#include "ObjectsService.h"

#include "KOBAR_ArxService.h"

bool isShownPosition(AcDbObjectId shapeId)
{
    KOBAR_ArxService* service = objectsService();
    return service != nullptr && !shapeId.isNull() && service->getVisibleHeraus() == shapeId;
}
