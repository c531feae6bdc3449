/*
 * Works out a list's scale and unit from the active space, and from them the length of one plotted
 * millimetre along the x axis.
 */
#include "PlacedListScale.h"

#include "CommandNames.h"
#include "DrawingScale.h"
#include "KOBAR_ArxService.h"

PlacedListScale placedListScale(KOBAR_ArxService& service)
{
    if (!isModelSpaceActive())
        return {};
    return {validDrawingScale(service.getDrawingScale()), validDrawingUnit(service.getDrawingUnit())};
}

AcGeVector3d placedListBaseVector(KOBAR_ArxService& service)
{
    const PlacedListScale placed = placedListScale(service);
    return AcGeVector3d::kXAxis * paperToDrawing(placed.scale, placed.unit);
}
