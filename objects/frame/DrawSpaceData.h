#pragma once
// The scale, unit, UCS rotation and origin that an object placed in a drawing space takes over
// from it, or from the drawing's settings and current UCS when the space cannot be opened; without
// the data module's service, the values given.
#include "db/AcDbObjectId.h"
#include "ge/AcGePoint3d.h"
#include "rx/Adesk.h"

struct DrawSpaceData {
    Adesk::UInt16 scale = 1;
    Adesk::UInt16 unit = 1;
    double rotation = 0.0;
    AcGePoint3d origin = AcGePoint3d::kOrigin;
};

DrawSpaceData drawSpaceDataOf(AcDbObjectId drawSpaceId, const DrawSpaceData& withoutService = {});

// Gives the placed object (open for write) what its drawing space holds.
template <class Placed> void takeDrawSpaceData(Placed& object, const DrawSpaceData& withoutService = {})
{
    const DrawSpaceData data = drawSpaceDataOf(object.drawSpace(), withoutService);
    object.setScale(data.scale);
    object.setUnit(data.unit);
    object.setRotation(data.rotation);
}
