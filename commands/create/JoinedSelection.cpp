#include "JoinedSelection.h"

#include "CommandInput.h"

#include "QZTRSegmentChain.h"

#include "FlattenCurve.h"
#include "ModelSpace.h"

#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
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
    AcDbObjectIdArray curves;
    for (const AcDbObjectId& id : selectCurves()) {
        AcDbEntityPointer entity(id, AcDb::kForWrite);
        if (entity.openStatus() != Acad::eOk || !isDrawnGeometry(*entity.object()))
            continue;
        if (!entity->isKindOf(AcDbPolyline::desc())) {
            flattenCurve(entity.object());
            curves.append(id);
            continue;
        }
        AcDbVoidPtrArray exploded;
        if (entity->explode(exploded) != Acad::eOk)
            continue;
        for (void* piece : exploded) {
            AcDbEntity* curve = static_cast<AcDbEntity*>(piece);
            flattenCurve(curve);
            AcDbObjectId pieceId;
            if (appendToModelSpace(pieceId, curve, true))
                curves.append(pieceId);
            else
                delete curve;
        }
        entity->erase();
    }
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
