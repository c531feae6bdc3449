#include "DrawingScale.h"

#include "ObjectsService.h"

#include "KOBAR_ArxService.h"

namespace {

int positiveOr(int value, int fallback)
{
    return value > 0 ? value : fallback;
}

} // namespace

int validDrawingUnit(int unit)
{
    if (unit > 0)
        return unit;
    KOBAR_ArxService* service = objectsService();
    return positiveOr(service ? service->getDrawingUnit() : 0, 1);
}

int validDrawingScale(int scale)
{
    if (scale > 0)
        return scale;
    KOBAR_ArxService* service = objectsService();
    return positiveOr(service ? service->getDrawingScale() : 0, 1);
}

double paperToDrawing(int scale, int unit)
{
    return static_cast<double>(validDrawingScale(scale)) / validDrawingUnit(unit);
}
