#include "PositionLinksRepair.h"

#include "BezVerlegtLinks.h"
#include "HerausContainer.h"
#include "LinkReactors.h"
#include "MarkerLinksRepair.h"
#include "MatteContainer.h"
#include "QZTRAus.h"
#include "QZTRDivHeraus.h"
#include "QZTRDivHerausReact.h"
#include "QZTRDivVerlegt.h"
#include "QZTRPosHeraus.h"
#include "QZTRPosHerausContainer.h"
#include "QZTRPosHerausReact.h"
#include "QZTRPosVerlegt.h"
#include "SoftIdLists.h"

#include "DrawingSelection.h"
#include "LockedLayers.h"

#include "db/AcDbObjectPointer.h"

#include <unordered_map>

namespace {

// A bar shape needs its two hook vertices on each end and at least one bar segment.
constexpr unsigned int kMinShapeVertices = 6;

// How bar shapes and special shapes keep their placements: the placement names its shape, the
// shape's link reactor lists the placements.
struct BarPlacements {
    using Shape = QZTRPosHeraus;
    using Reactor = QZTRPosHerausReact;
    using Placed = QZTRPosVerlegt;
    static constexpr const wchar_t* kPlacedType = L"QZTRPosVerlegt";
    static constexpr bool kErasedWithoutShape = false;

    static AcDbObjectIdArray listed(const Reactor& reactor) { return reactor.getPosVerlegt(); }
    static void add(Reactor& reactor, AcDbObjectId placedId) { reactor.addPosVerlegt(placedId); }
    static void remove(Reactor& reactor, AcDbObjectId placedId) { reactor.removePosVerlegt(placedId); }
    static AcDbObjectId shapeOf(const Placed& placed) { return placed.posHeraus(); }
    static void setShape(Placed& placed, AcDbObjectId shapeId) { placed.setPosHeraus(shapeId); }
};

// Distributions are listed by their shape's reactor beside the placed bars.
struct DistributionPlacements {
    using Shape = QZTRPosHeraus;
    using Reactor = QZTRPosHerausReact;
    using Placed = QZTRAus;
    static constexpr const wchar_t* kPlacedType = L"QZTRAus*";
    // A distribution lays out a shape's bars: without one it has nothing to lay out.
    static constexpr bool kErasedWithoutShape = true;

    static AcDbObjectIdArray listed(const Reactor& reactor) { return reactor.getPosAus(); }
    static void add(Reactor& reactor, AcDbObjectId placedId) { reactor.addPosAus(placedId); }
    static void remove(Reactor& reactor, AcDbObjectId placedId) { reactor.removePosAus(placedId); }
    static AcDbObjectId shapeOf(const Placed& placed) { return placed.posHeraus(); }
    static void setShape(Placed& placed, AcDbObjectId shapeId) { placed.setPosHeraus(shapeId); }
};

struct SpecialPlacements {
    using Shape = QZTRDivHeraus;
    using Reactor = QZTRDivHerausReact;
    using Placed = QZTRDivVerlegt;
    static constexpr const wchar_t* kPlacedType = L"QZTRDivVerlegt";
    static constexpr bool kErasedWithoutShape = false;

    static AcDbObjectIdArray listed(const Reactor& reactor) { return reactor.getDivVerlegt(); }
    static void add(Reactor& reactor, AcDbObjectId placedId) { reactor.addDivVerlegt(placedId); }
    static void remove(Reactor& reactor, AcDbObjectId placedId) { reactor.removeDivVerlegt(placedId); }
    static AcDbObjectId shapeOf(const Placed& placed) { return placed.divHeraus(); }
    static void setShape(Placed& placed, AcDbObjectId shapeId) { placed.setDivHeraus(shapeId); }
};

struct Repair {
    AcDbObjectIdArray formerShapes;
    int count = 0;
    int unopened = 0;
};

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

// The shape is linked to its reactor and listed in the container.
template <class Kind> void relinkShape(typename Kind::Shape& shape, Repair& repair)
{
    if (restoreLinkReactor(&shape, Kind::Reactor::desc()))
        ++repair.count;
    if (!repair.formerShapes.contains(shape.objectId()))
        ++repair.count;
    appendToHerausContainer(shape.objectId());
}

// The placement list of the shape's reactor holds placements only. A placement without a shape of
// its own is given this one; one that names another shape keeps it (its geometry comes from that
// one) and moves to that shape's list later.
template <class Kind> void repairPlacedList(AcDbObjectId shapeId, AcDbObjectId reactorId, Repair& repair)
{
    AcDbObjectPointer<typename Kind::Reactor> reactor(reactorId, AcDb::kForWrite);
    if (reactor.openStatus() != Acad::eOk)
        return;
    for (const AcDbObjectId& placedId : Kind::listed(*reactor.object())) {
        AcDbObjectPointer<typename Kind::Placed> placed(placedId, AcDb::kForWrite, false, kFollowOnLockedLayer);
        if (placed.openStatus() != Acad::eOk) {
            Kind::remove(*reactor.object(), placedId);
            ++repair.count;
            continue;
        }
        AcDbObjectPointer<typename Kind::Shape> own(Kind::shapeOf(*placed.object()), AcDb::kForRead);
        if (own.openStatus() != Acad::eOk) {
            Kind::setShape(*placed.object(), shapeId);
            ++repair.count;
        }
    }
}

// The shape's reactor, or null when the shape cannot be opened.
template <class Kind> AcDbObjectId reactorOfShape(AcDbObjectId shapeId)
{
    AcDbObjectPointer<typename Kind::Shape> shape(shapeId, AcDb::kForRead);
    return shape.openStatus() == Acad::eOk ? getLinkReactorId(shape.object(), Kind::Reactor::desc())
                                           : AcDbObjectId::kNull;
}

// The reactors of the shapes that list each placement, read once for all placements.
template <class Kind>
std::unordered_map<AcDbObjectId, AcDbObjectIdArray> listingReactors(const AcDbObjectIdArray& shapes)
{
    std::unordered_map<AcDbObjectId, AcDbObjectIdArray> listing;
    for (const AcDbObjectId& shapeId : shapes) {
        const AcDbObjectId reactorId = reactorOfShape<Kind>(shapeId);
        AcDbObjectPointer<typename Kind::Reactor> reactor(reactorId, AcDb::kForRead);
        if (reactor.openStatus() != Acad::eOk)
            continue;
        for (const AcDbObjectId& placedId : Kind::listed(*reactor.object()))
            appendUniqueId(listing[placedId], reactorId);
    }
    return listing;
}

// Each placement is listed by the reactor of its own shape and by no other, and its marker marks it.
template <class Kind>
void relistPlacement(AcDbObjectId placedId, const AcDbObjectIdArray& listingReactorIds, Repair& repair)
{
    AcDbObjectId shapeId;
    AcDbObjectId markId;
    {
        AcDbObjectPointer<typename Kind::Placed> placed(placedId, AcDb::kForRead);
        if (placed.openStatus() != Acad::eOk) {
            ++repair.unopened;
            return;
        }
        shapeId = Kind::shapeOf(*placed.object());
        markId = placed->mark();
    }
    if (Kind::kErasedWithoutShape && shapeId.isNull()) {
        if (AcDbObjectPointer<typename Kind::Placed> placed(placedId, AcDb::kForWrite, false, kFollowOnLockedLayer);
            placed.openStatus() == Acad::eOk)
            placed->erase();
        return;
    }
    const AcDbObjectId ownReactorId = reactorOfShape<Kind>(shapeId);
    if (AcDbObjectPointer<typename Kind::Reactor> own(ownReactorId, AcDb::kForWrite);
        own.openStatus() == Acad::eOk && !Kind::listed(*own.object()).contains(placedId)) {
        Kind::add(*own.object(), placedId);
        ++repair.count;
    }
    for (const AcDbObjectId& reactorId : listingReactorIds) {
        if (reactorId == ownReactorId)
            continue;
        AcDbObjectPointer<typename Kind::Reactor> other(reactorId, AcDb::kForWrite);
        if (other.openStatus() == Acad::eOk) {
            Kind::remove(*other.object(), placedId);
            ++repair.count;
        }
    }
    repair.count += claimMarker(placedId, markId);
}

void repairBarShape(AcDbObjectId shapeId, Repair& repair)
{
    AcDbObjectPointer<QZTRPosHeraus> shape(shapeId, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (shape.openStatus() != Acad::eOk) {
        ++repair.unopened;
        return;
    }
    if (shape->numVerts() < kMinShapeVertices) {
        shape->erase();
        return;
    }
    relinkShape<BarPlacements>(*shape.object(), repair);
    addMissingSegmentLabels(*shape.object());
    const AcDbObjectId reactorId = shape->getReactorId();
    shape.close();
    repair.count += repairListedLabels(shapeId, reactorId);
    repairPlacedList<BarPlacements>(shapeId, reactorId, repair);
    repairPlacedList<DistributionPlacements>(shapeId, reactorId, repair);
}

void repairSpecialShape(AcDbObjectId shapeId, Repair& repair)
{
    AcDbObjectPointer<QZTRDivHeraus> shape(shapeId, AcDb::kForWrite, false, kFollowOnLockedLayer);
    if (shape.openStatus() != Acad::eOk) {
        ++repair.unopened;
        return;
    }
    relinkShape<SpecialPlacements>(*shape.object(), repair);
    const AcDbObjectId reactorId = shape->getReactorId();
    shape.close();
    repair.count += repairListedLabels(shapeId, reactorId);
    repairPlacedList<SpecialPlacements>(shapeId, reactorId, repair);
}

AcDbObjectIdArray containerShapes()
{
    AcDbObjectPointer<QZTRPosHerausContainer> container(getHerausContainerId(), AcDb::kForRead);
    return container.openStatus() == Acad::eOk ? container->getPosHerausArray() : AcDbObjectIdArray();
}

template <class Kind> void relistPlacements(const AcDbObjectIdArray& shapes, Repair& repair)
{
    const std::unordered_map<AcDbObjectId, AcDbObjectIdArray> listing = listingReactors<Kind>(shapes);
    for (const AcDbObjectId& placedId : entitiesOfType(Kind::kPlacedType)) {
        const auto found = listing.find(placedId);
        relistPlacement<Kind>(placedId, found != listing.end() ? found->second : AcDbObjectIdArray(), repair);
    }
}

} // namespace

int rebuildReactors()
{
    return rebuildReactorsReporting().repaired;
}

RepairReport rebuildReactorsReporting()
{
    Repair repair;
    {
        AcDbObjectPointer<QZTRPosHerausContainer> container(getHerausContainerId(), AcDb::kForWrite);
        if (container.openStatus() == Acad::eOk) {
            repair.formerShapes = container->getPosHerausArray();
            container->resetPosHeraus();
        }
    }
    for (const AcDbObjectId& shapeId : entitiesOfType(L"QZTRPosHeraus"))
        repairBarShape(shapeId, repair);
    for (const AcDbObjectId& shapeId : entitiesOfType(L"QZTRDivHeraus"))
        repairSpecialShape(shapeId, repair);
    const AcDbObjectIdArray shapes = containerShapes();
    relistPlacements<BarPlacements>(shapes, repair);
    relistPlacements<SpecialPlacements>(shapes, repair);
    relistPlacements<DistributionPlacements>(shapes, repair);
    repair.count += relinkMarkers();
    repair.count += relinkLabels();
    relistMatten();
    return {repair.count, repair.unopened};
}
