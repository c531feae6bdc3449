/*
 * Compares a shape with the one the service reports as visible and sets the drawing traits
 * accordingly; call setPositionTraits before drawing the geometry it should affect.
 */
#include "ShownPosition.h"

#include "ObjectsService.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbEntity.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"

bool isShownPosition(AcDbObjectId shapeId)
{
    KOBAR_ArxService* service = objectsService();
    // Excluding the null id first keeps it from matching a null visible id.
    return service != nullptr && !shapeId.isNull() && service->getVisibleHeraus() == shapeId;
}

void setPositionTraits(AcGiWorldDraw* worldDraw, const AcDbEntity& entity, AcDbObjectId shapeId, int shownColour)
{
    AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
    traits.setLayer(entity.layerId());
    traits.setColor(isShownPosition(shapeId) ? static_cast<Adesk::UInt16>(shownColour) : entity.colorIndex());
    traits.setLineWeight(entity.lineWeight());
}
