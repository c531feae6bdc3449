/*
 * Copies placement data from the drawing space if it opens for reading, else from the service,
 * else from the caller's defaults.
 */
#include "DrawSpaceData.h"

#include "ObjectsService.h"
#include "QZTRDrawSpace.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbObjectPointer.h"

DrawSpaceData drawSpaceDataOf(AcDbObjectId drawSpaceId, const DrawSpaceData& withoutService)
{
    // Starting from the caller's values means they survive untouched when neither source is
    // available.
    DrawSpaceData data = withoutService;
    AcDbObjectPointer<QZTRDrawSpace> drawSpace(drawSpaceId, AcDb::kForRead);
    if (drawSpace.openStatus() == Acad::eOk) {
        data.scale = drawSpace->scale();
        data.unit = drawSpace->unit();
        data.rotation = drawSpace->getUCSRotation();
        data.origin = drawSpace->basePoint();
        return data;
    }
    if (KOBAR_ArxService* service = objectsService()) {
        // Narrowed to 16 bits, the width in which DrawSpaceData holds scale and unit.
        data.scale = static_cast<Adesk::UInt16>(service->getDrawingScale());
        data.unit = static_cast<Adesk::UInt16>(service->getDrawingUnit());
        data.rotation = service->getUCSRotation();
        data.origin = service->getUCSBase();
    }
    return data;
}
