#include "DrawingRepair.h"

#include "HerausContainer.h"
#include "LinkReactors.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausContainer.h"
#include "QZTRPosHerausReact.h"

#include "DrawingSelection.h"
#include "KOBAR_ArxService.h"
#include "ModelSpace.h"
#include "NumberText.h"

#include "db/AcDbEntity.h"
#include "db/AcDbObjectPointer.h"
#include "ed/acutPrint.h"

namespace {

// A bar shape needs its two hook vertices on each end and at least one bar segment.
constexpr unsigned int kMinShapeVertices = 6;

// The faulty object lets go of what its copy took over (its link reactors; its extension dictionary
// stays with the copy, which owns it now), so that erasing it erases nothing that belongs to the copy.
void releaseReactors(AcDbObject& faulty)
{
    AcDbObjectIdArray reactors;
    for (void* reactor : *faulty.reactors())
        if (acdbIsPersistentReactor(reactor))
            reactors.append(acdbPersistentReactorObjectId(reactor));
    for (int i = 0; i < reactors.length(); ++i)
        faulty.removePersistentReactor(reactors[i]);
}

void replaceByCopy(AcDbObjectId id)
{
    AcDbEntityPointer faulty(id, AcDb::kForWrite);
    if (faulty.openStatus() != Acad::eOk)
        return;
    AcDbEntity* copy = AcDbEntity::cast(faulty->clone());
    AcDbObjectId copyId;
    if (copy == nullptr || !appendToModelSpace(copyId, copy, true)) {
        delete copy;
        return;
    }
    // From here on the copy carries the faulty object's id and every reference to it.
    if (faulty->swapIdWith(copyId) != Acad::eOk) {
        AcDbEntityPointer unused(copyId, AcDb::kForWrite);
        if (unused.openStatus() == Acad::eOk)
            unused->erase();
        return;
    }
    releaseReactors(*faulty.object());
    faulty->erase();
}

// A shape whose list does not hold one label per segment gets one for each segment without.
// A list of the right length stays as it is, even when an index is missing in it.
void addMissingSegmentLabels(QZTRPosHeraus& shape)
{
    const int segments = static_cast<int>(shape.numVerts()) - 1;
    if (shape.getPosLaengeIdsCount() == segments)
        return;
    for (int index = 0; index < segments; ++index) {
        if (shape.hasLaengeOnIndex(index))
            continue;
        const AcDbObjectId labelId = shape.newPosLaenge(index);
        if (!labelId.isNull())
            shape.addPosLaengeAt(index, labelId);
    }
}

struct ShapeRepair {
    AcDbObjectIdArray formerShapes;
    int count = 0;
};

void repairShape(AcDbObjectId shapeId, ShapeRepair& repair)
{
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForWrite);
    if (shape.openStatus() != Acad::eOk)
        return;
    if (shape->numVerts() < kMinShapeVertices) {
        shape->erase();
        return;
    }
    if (restoreLinkReactor(shape.object(), QZTRPosHerausReact::desc()))
        ++repair.count;
    if (!repair.formerShapes.contains(shapeId))
        ++repair.count;
    shape->addToContainer();
    addMissingSegmentLabels(*shape.object());
}

} // namespace

void repairLoadedDrawing(KOBAR_ArxService& service, AcDbDatabase* database)
{
    if (!service.faultyObjectFlag)
        return;
    repairObjects(service, database);
    service.faultyObjectFlag = false;
    service.faultyObjectIds.removeAll();
    rebuildReactors();
}

void repairObjects(const KOBAR_ArxService& service, AcDbDatabase* database)
{
    int count = 0;
    for (const AcDbObjectId& id : service.faultyObjectIds) {
        // Ids of another drawing cannot be replaced in this one.
        if (id.database() != database)
            continue;
        replaceByCopy(id);
        ++count;
    }
    acutPrintf(L"%s fehlerhafte Kobar Objekte wurden automatisch korrigiert.", intToString(count).GetString());
}

int rebuildReactors()
{
    ShapeRepair repair;
    {
        AcDbObjectPointer<QZTRPosHerausContainer> container(getHerausContainerId(), AcDb::kForWrite);
        if (container.openStatus() == Acad::eOk) {
            repair.formerShapes = container->getPosHerausArray();
            container->resetPosHeraus();
        }
    }
    const AcDbObjectIdArray shapes = entitiesOfType(L"QZTRPosHeraus");
    for (const AcDbObjectId& shapeId : shapes)
        repairShape(shapeId, repair);
    return repair.count;
}
