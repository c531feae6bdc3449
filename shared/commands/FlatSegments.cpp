/*
 * Turns selected curves into flat single segments and collects their ids: a polyline is replaced
 * by its exploded pieces, while other entities are flattened in place and keep their id.
 */
#include "FlatSegments.h"

#include "CommandInput.h"

#include "FlattenCurve.h"
#include "ModelSpace.h"

#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"

AcDbObjectIdArray flatSegmentsOf(const AcDbObjectIdArray& selected)
{
    AcDbObjectIdArray segments;
    for (const AcDbObjectId& id : selected) {
        AcDbEntityPointer entity(id, AcDb::kForWrite);
        if (entity.openStatus() != Acad::eOk || !isDrawnGeometry(*entity.object()))
            continue;
        if (!entity->isKindOf(AcDbPolyline::desc())) {
            flattenCurve(entity.object());
            segments.append(id);
            continue;
        }
        AcDbVoidPtrArray exploded;
        // A polyline that cannot be exploded stays in the drawing unchanged.
        if (entity->explode(exploded) != Acad::eOk)
            continue;
        for (void* piece : exploded) {
            AcDbEntity* curve = static_cast<AcDbEntity*>(piece);
            flattenCurve(curve);
            AcDbObjectId pieceId;
            // Exploded pieces belong to no drawing yet; one that is not appended is still owned
            // here and must be deleted.
            if (appendToBlock(entity->ownerId(), pieceId, curve, true))
                segments.append(pieceId);
            else
                delete curve;
        }
        entity->erase();
    }
    return segments;
}
