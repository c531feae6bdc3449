#include "JoinedSelection.h"

#include "CommandInput.h"
#include "FlatSegments.h"

#include "QZTRSegmentChain.h"

#include "ModelSpace.h"

#include "db/AcDbObjectPointer.h"
#include "db/resbuf.h"
#include "ed/acedSelection.h"

namespace {

// The lines, arcs and polylines of the user's selection.
AcDbObjectIdArray selectCurves()
{
    resbuf* filter = acutBuildList(-4, L"<OR", RTDXF0, L"LINE", RTDXF0, L"ARC", RTDXF0, L"LWPOLYLINE", -4, L"OR>", 0);
    ads_name set;
    const int status = acedSSGet(nullptr, nullptr, nullptr, filter, set);
    acutRelRb(filter);
    return status == RTNORM ? takeSelection(set) : AcDbObjectIdArray();
}

} // namespace

AcDbObjectId joinSelectionToPolyline(double tolerance)
{
    const AcDbObjectIdArray curves = flatSegmentsOf(selectCurves());
    QZTRSegmentChain chain;
    chain.setInputIds(curves);
    chain.setTolerance(tolerance);
    AcDbObjectId joinedId;
    chain.createPolyline(joinedId);
    for (const AcDbObjectId& joined : chain.joinedIds()) {
        AcDbEntityPointer entity(joined, AcDb::kForWrite);
        if (entity.openStatus() == Acad::eOk)
            entity->erase();
    }
    flushGraphics();
    return joinedId;
}
