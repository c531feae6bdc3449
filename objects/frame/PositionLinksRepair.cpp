#include "PositionLinksRepair.h"

#include "HerausContainer.h"
#include "LinkReactors.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausContainer.h"
#include "QZTRPosHerausReact.h"
#include "QZTRPosVerlegt.h"

#include "DrawingSelection.h"

#include "db/AcDbObjectPointer.h"

namespace {

// A bar shape needs its two hook vertices on each end and at least one bar segment.
constexpr unsigned int kMinShapeVertices = 6;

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

// The placed-bar list of the shape's reactor holds placed bars only. A placed bar without a shape
// of its own is given this one; one that names another shape keeps it (its geometry comes from
// that one) and moves to that shape's list later.
void repairPlacedList(AcDbObjectId shapeId, AcDbObjectId reactorId, ShapeRepair& repair)
{
    AcDbObjectPointer<QZTRPosHerausReact> reactor(reactorId, AcDb::kForWrite);
    if (reactor.openStatus() != Acad::eOk)
        return;
    for (int i = static_cast<int>(reactor->countPosVerlegt()) - 1; i >= 0; --i) {
        const AcDbObjectId placedId = reactor->getPosVerlegtAt(i);
        AcDbObjectPointer<QZTRPosVerlegt> placed(placedId, AcDb::kForWrite);
        if (placed.openStatus() != Acad::eOk) {
            reactor->removePosVerlegt(placedId);
            ++repair.count;
            continue;
        }
        if (AcDbObjectPointer<QZTRPosHeraus> own(placed->posHeraus(), AcDb::kForRead); own.openStatus() != Acad::eOk) {
            placed->setPosHeraus(shapeId);
            ++repair.count;
        }
    }
}

// The reactor of a shape, or null when the shape cannot be opened.
AcDbObjectId reactorOfShape(AcDbObjectId shapeId)
{
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForRead);
    return shape.openStatus() == Acad::eOk ? shape->getReactorId() : AcDbObjectId::kNull;
}

// Each placed bar is listed by the reactor of its own shape and by no other.
void relistPlacedBar(AcDbObjectId placedId, const AcDbObjectIdArray& shapes, ShapeRepair& repair)
{
    AcDbObjectId shapeId;
    {
        AcDbObjectPointer<QZTRPosVerlegt> placed(placedId, AcDb::kForRead);
        if (placed.openStatus() != Acad::eOk)
            return;
        shapeId = placed->posHeraus();
    }
    const AcDbObjectId ownReactorId = reactorOfShape(shapeId);
    if (AcDbObjectPointer<QZTRPosHerausReact> own(ownReactorId, AcDb::kForWrite);
        own.openStatus() == Acad::eOk && !own->hasPosVerlegt(placedId)) {
        own->addPosVerlegt(placedId);
        ++repair.count;
    }
    for (const AcDbObjectId& otherShapeId : shapes) {
        const AcDbObjectId reactorId = reactorOfShape(otherShapeId);
        if (reactorId == ownReactorId)
            continue;
        AcDbObjectPointer<QZTRPosHerausReact> other(reactorId, AcDb::kForWrite);
        if (other.openStatus() == Acad::eOk && other->hasPosVerlegt(placedId)) {
            other->removePosVerlegt(placedId);
            ++repair.count;
        }
    }
}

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
    const AcDbObjectId reactorId = shape->getReactorId();
    shape.close();
    repairPlacedList(shapeId, reactorId, repair);
}

AcDbObjectIdArray containerShapes()
{
    AcDbObjectPointer<QZTRPosHerausContainer> container(getHerausContainerId(), AcDb::kForRead);
    return container.openStatus() == Acad::eOk ? container->getPosHerausArray() : AcDbObjectIdArray();
}

} // namespace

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
    const AcDbObjectIdArray listedShapes = containerShapes();
    for (const AcDbObjectId& placedId : entitiesOfType(L"QZTRPosVerlegt"))
        relistPlacedBar(placedId, listedShapes, repair);
    return repair.count;
}
