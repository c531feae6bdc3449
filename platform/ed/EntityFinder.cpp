/*
 * Answers picks, windows and scans of the working database with entity ids. Picks and windows
 * share candidatesIn, which asks the extents index for entities near the area, drops those not
 * shown, draws the rest into outlines and sorts them bottom to top; the outline then makes the
 * exact test. The index calls back measureOutline to learn where an entity lies, and
 * measureCurrentSpace does that work ahead with the same function. The scans walk blocks, given
 * ids or the class index instead, and filter by owner, visibility or layer as each needs. Without
 * a working database a search gives an empty list or a null id.
 */
#include "ed/EntityFinder.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbSortentsTable.h"
#include "db/DatabaseCore.h"
#include "db/DrawnExtents.h"
#include "ed/EntityOutline.h"
#include "ed/SystemVariables.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

// A layer that cannot be opened does not hide its entities: only one known to be off or frozen
// does.
bool isShown(const AcDbEntity& entity)
{
    if (entity.visibility() != AcDb::kVisible)
        return false;
    AcDbObjectPointer<AcDbLayerTableRecord> layer(entity.layerId(), AcDb::kForRead);
    return layer.openStatus() != Acad::eOk || (!layer->isOff() && !layer->isFrozen());
}

// What "all" and "previous" take of an entity: one the drawing hides (an object's hidden helper)
// is no more the user's to take than with a pick, nor is one on a frozen layer; one on a layer
// that is off still is. Each layer is asked once.
class UserSelectable {
public:
    // Not const, as it fills the cache. Use a new object for each scan: the answer for a layer is
    // kept, so a layer frozen or thawed later would not be noticed.
    bool operator()(const AcDbEntity& entity)
    {
        if (entity.visibility() != AcDb::kVisible)
            return false;
        // For a layer met for the first time this inserts false, and isNew is true; a known layer
        // is left as it is. A layer that cannot be opened therefore stays recorded as not frozen.
        const auto [place, isNew] = frozenLayers_.try_emplace(entity.layerId(), false);
        if (isNew) {
            AcDbObjectPointer<AcDbLayerTableRecord> layer(entity.layerId(), AcDb::kForRead);
            place->second = layer.openStatus() == Acad::eOk && layer->isFrozen();
        }
        return !place->second;
    }

private:
    std::unordered_map<AcDbObjectId, bool> frozenLayers_;
};

AcGePoint2d flat(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

// The corners may be any two opposite ones: (5, 1) and (2, 4) give the box from (2, 1) to (5, 4).
ExtentsIndex::Box boxOf(const AcGePoint2d& corner1, const AcGePoint2d& corner2)
{
    return {std::min(corner1.x, corner2.x), std::min(corner1.y, corner2.y), std::max(corner1.x, corner2.x),
            std::max(corner1.y, corner2.y)};
}

// An entity covers what it draws, as its outline has it. Its drawn extents, where asked, come from
// the same drawing of it.
ExtentsIndex::Measured measureOutline(AcDbObjectId entityId, ExtentsIndex::Box& box, AcDbExtents* drawn)
{
    AcDbEntityPointer entity(entityId, AcDb::kForRead);
    // Erased is a definite answer, that there is nothing to measure. Another failure to open says
    // nothing about the entity's extents, so the two are reported apart.
    if (entity.openStatus() == Acad::eWasErased)
        return ExtentsIndex::Measured::kNothing;
    if (entity.openStatus() != Acad::eOk)
        return ExtentsIndex::Measured::kUnavailable;
    AcGePoint2d min;
    AcGePoint2d max;
    AcDbExtents drawing;
    // Drawn whole, it may confirm the graphics its drawing's file held (the open measures every
    // entity of the current space so): the first save then has no need to draw it.
    ProxyGraphicsCache& kept = entity->database()->core().proxyGraphics();
    const bool confirming = drawn != nullptr && kept.awaitsConfirmation(entityId.stub());
    std::vector<RecordedPrimitive> primitives;
    DrawnReads reads;
    bool outlined = false;
    {
        // The optional lets the noting depend on confirming and still end at the closing brace, so
        // reads covers this one drawing and noting is over before confirm takes it.
        std::optional<DrawnReadsNoted> noted;
        if (confirming)
            noted.emplace(entityId.stub(), reads);
        outlined = EntityOutline::extentsOf(entity.object(), min, max, drawn != nullptr ? &drawing : nullptr,
                                            confirming ? &primitives : nullptr);
    }
    if (confirming)
        kept.confirm(entityId.stub(), primitives, reads);
    // Comes before the test of outlined, so that drawn is dealt with even for an entity that gives
    // no outline. The extents gathered while drawing are passed along.
    if (drawn != nullptr)
        geomExtentsOf(*entity.object(), *drawn, &drawing);
    if (!outlined)
        return ExtentsIndex::Measured::kNothing;
    box = boxOf(min, max);
    return ExtentsIndex::Measured::kBox;
}

// A shown entity of the current space whose extents meet the area, with its outline and its place
// in the draw order.
struct Candidate {
    AcDbObjectId id;
    EntityOutline outline;
    // The place in the draw order: the key from the space's order table, or else the handle.
    // Smaller keys are drawn first and so lie underneath.
    Adesk::Int64 drawnAs;
};

// What a selection in an area measures of an entity: its outline within the area, or whole (a
// window takes only entities that lie wholly inside it).
enum class Measuring { kWithinArea, kWhole };

// The shown entities of the current space whose extents meet the area, in drawing order.
std::vector<Candidate> candidatesIn(const ExtentsIndex::Box& area, Measuring measuring)
{
    std::vector<Candidate> found;
    AcDbDatabase* database = working();
    if (database == nullptr)
        return found;
    const AcDbObjectId spaceId = database->currentSpaceId();
    // Opened once for the whole walk, so that the candidates are all keyed in the same way, by the
    // table or by handle.
    AcDbObjectPointer<AcDbSortentsTable> order(drawOrderTableOf(spaceId), AcDb::kForRead);
    database->core().extentsIndex().forEachMeeting(spaceId, area, measureOutline, [&](AcDbObjectId id) {
        AcDbEntityPointer entity(id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk || !isShown(*entity.object()))
            return;
        const Adesk::Int64 drawnAs = order.openStatus() == Acad::eOk ? order->sortKey(id)
                                                                     : static_cast<Adesk::Int64>(id.handle().value());
        // A window needs the whole outline. One drawn for the area alone may lack the parts that
        // reach out of it, and the entity would then pass as lying inside.
        EntityOutline outline =
            measuring == Measuring::kWhole
                ? EntityOutline::of(entity.object())
                : EntityOutline::within(entity.object(), {area.minX, area.minY}, {area.maxX, area.maxY});
        found.push_back({id, std::move(outline), drawnAs});
    });
    // Of equal keys (a damaged table) the one made later is drawn later.
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return a.drawnAs != b.drawnAs ? a.drawnAs < b.drawnAs : a.id.handle().value() < b.id.handle().value();
    });
    return found;
}

} // namespace

namespace EntityFinder {

// The index is asked for a square around the point, and the true distance then drops what lies
// only in its corners. With an aperture of 3, a point entity offset by (2.5, 2.5) is in the square
// but about 3.54 away, so it is not a hit.
AcDbObjectIdArray pickAt(const AcGePoint3d& point, double aperture)
{
    struct Hit {
        AcDbObjectId id;
        double distance;
        size_t order;
    };
    const AcGePoint2d at = flat(point);
    const std::vector<Candidate> candidates =
        candidatesIn({at.x - aperture, at.y - aperture, at.x + aperture, at.y + aperture}, Measuring::kWithinArea);
    std::vector<Hit> hits;
    for (size_t order = 0; order < candidates.size(); ++order) {
        const double distance = candidates[order].outline.distanceTo(at);
        if (distance <= aperture)
            hits.push_back({candidates[order].id, distance, order});
    }
    // Equal distances are common, since a point inside two filled shapes is at distance 0 from
    // both. The higher order, which is the position in the sorted candidates, then wins.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.order > b.order;
    });
    AcDbObjectIdArray ids;
    for (const Hit& hit : hits)
        ids.append(hit.id);
    return ids;
}

// The corners may come in any order, and the result keeps the draw order of the candidates, bottom
// first.
AcDbObjectIdArray window(const AcGePoint3d& corner1, const AcGePoint3d& corner2, bool crossing)
{
    AcDbObjectIdArray ids;
    for (const Candidate& candidate :
         candidatesIn(boxOf(flat(corner1), flat(corner2)), crossing ? Measuring::kWithinArea : Measuring::kWhole))
        if (crossing ? candidate.outline.crosses(flat(corner1), flat(corner2))
                     : candidate.outline.isInside(flat(corner1), flat(corner2)))
            ids.append(candidate.id);
    return ids;
}

// Goes through the block table in its own order and skips blocks that are not layouts, whose
// entities show only through references. Within a block the ids come in draw order.
AcDbObjectIdArray all()
{
    AcDbObjectIdArray ids;
    AcDbDatabase* database = working();
    if (database == nullptr)
        return ids;
    AcDbObjectPointer<AcDbBlockTable> table(database->blockTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk)
        return ids;
    for (const AcDbObjectId& blockId : table->recordIds()) {
        AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
        if (block.openStatus() != Acad::eOk || !block->isLayout())
            continue;
        // Only the id is needed from here on, so the record is not kept open while the draw order
        // is worked out.
        block.close();
        for (const AcDbObjectId& id : drawOrderOfBlock(blockId))
            ids.append(id);
    }
    return ids;
}

AcDbObjectIdArray allInCurrentSpace()
{
    AcDbObjectIdArray kept;
    AcDbDatabase* database = working();
    if (database == nullptr)
        return kept;
    UserSelectable selectable;
    for (const AcDbObjectId& id : drawOrderOfBlock(database->currentSpaceId())) {
        AcDbEntityPointer entity(id, AcDb::kForRead);
        if (entity.openStatus() == Acad::eOk && selectable(*entity.object()))
            kept.append(id);
    }
    return kept;
}

// The ids may come from an earlier selection. Those that no longer open are dropped, as are
// entities that now belong to another block; an id given twice is kept twice.
AcDbObjectIdArray selectableInCurrentSpace(const AcDbObjectIdArray& ids)
{
    AcDbObjectIdArray kept;
    AcDbDatabase* database = working();
    if (database == nullptr)
        return kept;
    const AcDbObjectId spaceId = database->currentSpaceId();
    UserSelectable selectable;
    for (const AcDbObjectId& id : ids) {
        AcDbEntityPointer entity(id, AcDb::kForRead);
        if (entity.openStatus() == Acad::eOk && entity->ownerId() == spaceId && selectable(*entity.object()))
            kept.append(id);
    }
    return kept;
}

AcDbObjectIdArray allOfClasses(const std::function<bool(const AcRxClass*)>& acceptsClass)
{
    AcDbObjectIdArray ids;
    AcDbDatabase* database = working();
    if (database == nullptr)
        return ids;
    // The null test must come first, as the class is dereferenced next. acceptsClass is thus
    // called only with classes derived from AcDbEntity.
    const std::vector<AcDbObjectId> found = database->core().classIndex().find([&](const AcRxClass* objectClass) {
        // An object of a class that is not registered has none.
        return objectClass != nullptr && objectClass->isDerivedFrom(AcDbEntity::desc()) &&
               acceptsClass(objectClass);
    });
    // Whether an owner is a layout's block, asked once per owner; its rank orders the spaces.
    std::unordered_map<AcDbObjectId, bool> isLayoutBlock;
    std::vector<std::pair<AcDbObjectId, AcDbObjectId>> taken;
    for (const AcDbObjectId& id : found) {
        if (id.isErased())
            continue;
        AcDbEntityPointer entity(id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk)
            continue;
        // The class index is not limited to layouts, so entities inside ordinary block definitions
        // turn up too and are sorted out by their owner.
        const AcDbObjectId owner = entity->ownerId();
        auto known = isLayoutBlock.find(owner);
        if (known == isLayoutBlock.end()) {
            AcDbObjectPointer<AcDbBlockTableRecord> block(owner, AcDb::kForRead);
            known = isLayoutBlock.emplace(owner, block.openStatus() == Acad::eOk && block->isLayout()).first;
        }
        if (known->second)
            taken.emplace_back(owner, id);
    }
    // With a single owner there is nothing to order. Otherwise the owners met are numbered 0, 1, 2
    // in block table order, and the stable sort groups the entities by space while keeping the
    // index's order within each.
    if (isLayoutBlock.size() > 1) {
        AcDbObjectPointer<AcDbBlockTable> table(database->blockTableId(), AcDb::kForRead);
        std::unordered_map<AcDbObjectId, size_t> rank;
        if (table.openStatus() == Acad::eOk)
            for (const AcDbObjectId& blockId : table->recordIds())
                if (isLayoutBlock.count(blockId) != 0)
                    rank.emplace(blockId, rank.size());
        std::stable_sort(taken.begin(), taken.end(),
                         [&](const auto& a, const auto& b) { return rank[a.first] < rank[b.first]; });
    }
    for (const auto& [owner, id] : taken)
        ids.append(id);
    return ids;
}

AcDbObjectId last()
{
    AcDbDatabase* database = working();
    if (database == nullptr)
        return AcDbObjectId::kNull;
    AcDbObjectPointer<AcDbBlockTableRecord> space(database->currentSpaceId(), AcDb::kForRead);
    if (space.openStatus() != Acad::eOk)
        return AcDbObjectId::kNull;
    const std::vector<AcDbObjectId>& entities = space->entityIds();
    // Walks back from the end of the space's own list, so the order of appending counts and not
    // the draw order. Erased and hidden entities are passed over until one is shown.
    for (auto id = entities.rbegin(); id != entities.rend(); ++id) {
        if (id->isErased())
            continue;
        AcDbEntityPointer entity(*id, AcDb::kForRead);
        if (entity.openStatus() == Acad::eOk && isShown(*entity.object()))
            return *id;
    }
    return AcDbObjectId::kNull;
}

AcDbObjectId byHandle(const std::wstring& handleText)
{
    AcDbDatabase* database = working();
    AcDbHandle handle;
    AcDbObjectId id;
    // The tests run left to right: the handle is parsed only if there is a database, and looked up
    // only if it parsed. The false asks for no new id to be made for an unknown handle.
    if (database == nullptr || !AcDbHandle::fromText(handleText.c_str(), handle) ||
        database->getAcDbObjectId(id, false, handle) != Acad::eOk || id.isErased())
        return AcDbObjectId::kNull;
    // A layer or a table has a valid handle as well; opening the object as an entity rules those
    // out.
    AcDbEntityPointer entity(id, AcDb::kForRead);
    return entity.openStatus() == Acad::eOk ? id : AcDbObjectId::kNull;
}

// Read afresh at each call, so a changed PICKBOX counts from the next pick on.
double aperture() { return SystemVariables::instance().intValue(L"PICKBOX"); }

void measureCurrentSpace()
{
    if (AcDbDatabase* database = working())
        database->core().extentsIndex().prepare(database->currentSpaceId(), measureOutline);
}

} // namespace EntityFinder
