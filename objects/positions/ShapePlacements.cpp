/*
 * Finds the placements of a shape by walking through the model space of the shape's own database
 * and comparing each placed bar's shape id. Each call scans afresh, so its cost grows with the
 * size of the drawing.
 */
#include "ShapePlacements.h"

#include "QZTRPosVerlegt.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbObjectPointer.h"

#include <memory>

// The placed bars of model space that show the shape, in drawing order.
AcDbObjectIdArray placedBarsOf(AcDbObjectId shapeId)
{
    AcDbObjectIdArray placedBars;
    AcDbDatabase* database = shapeId.database();
    // A null id belongs to no database and gives an empty list.
    if (database == nullptr)
        return placedBars;
    AcDbObjectPointer<AcDbBlockTableRecord> modelSpace(database->rootObjectId(AcDbDatabase::kModelSpace),
                                                       AcDb::kForRead);
    AcDbBlockTableRecordIterator* entities = nullptr;
    if (modelSpace.openStatus() != Acad::eOk || modelSpace->newIterator(entities) != Acad::eOk)
        return placedBars;
    // newIterator leaves the iterator to its caller, so it is owned here and freed on return.
    const std::unique_ptr<AcDbBlockTableRecordIterator> owned(entities);
    for (; !entities->done(); entities->step()) {
        AcDbObjectId id;
        entities->getEntityId(id);
        // The class is read from the id, which spares opening every other entity.
        if (id.objectClass() != QZTRPosVerlegt::desc())
            continue;
        AcDbObjectPointer<QZTRPosVerlegt> placed(id, AcDb::kForRead);
        if (placed.openStatus() == Acad::eOk && placed->posHeraus() == shapeId)
            placedBars.append(id);
    }
    return placedBars;
}
