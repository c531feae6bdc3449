#include "db/ExtentsIndex.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbEntity.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbStub.h"
#include "db/DrawnDependencies.h"
#include "db/DrawnExtents.h"

#include <new>
#include <utility>

namespace {

// What the view counts of an entity: its extents as the entity answers them, drawn (drawnExtents)
// unless its class computes them; left empty where it has none.
ExtentsIndex::Measured measureDrawn(AcDbObjectId entityId, AcDbExtents& extents)
{
    AcDbEntityPointer entity(entityId, AcDb::kForRead);
    if (entity.openStatus() == Acad::eWasErased)
        return ExtentsIndex::Measured::kNothing;
    if (entity.openStatus() != Acad::eOk)
        return ExtentsIndex::Measured::kUnavailable;
    return geomExtentsOf(*entity.object(), extents) ? ExtentsIndex::Measured::kBox : ExtentsIndex::Measured::kNothing;
}

// The block that keeps the object's extents: its owner, for an entity not erased.
AcDbStub* keepingBlock(const AcDbStub* stub)
{
    const AcDbObject* object = stub->object;
    const bool isShownEntity = object != nullptr && !object->isErased() && AcDbEntity::cast(object) != nullptr;
    return isShownEntity ? object->ownerId().stub() : nullptr;
}

} // namespace

ExtentsIndex::ExtentsIndex()
    : changed_{&AcDbStub::extentsChanged, {}}, drawnChanged_{&AcDbStub::drawnExtentsChanged, {}}
{
}

void ExtentsIndex::Marks::mark(AcDbStub* stub)
{
    if (stub->*isMarked)
        return;
    stubs.push_back(stub);
    stub->*isMarked = true;
}

void ExtentsIndex::Marks::reserveMore(std::size_t count)
{
    stubs.reserve(stubs.size() + count);
}

template <class ForEachKept, class Place> void ExtentsIndex::Marks::measureAgain(ForEachKept forEachKept, Place place)
{
    const std::size_t taken = stubs.size();
    DrawnDependencies dependencies(stubs);
    std::vector<AcDbStub*> again = dependencies.changedEntities();
    if (dependencies.anyBlockChanged())
        forEachKept([&](AcDbStub* entity) {
            if (dependencies.drawsChangedBlock(entity))
                again.push_back(entity);
        });
    std::vector<AcDbStub*> unavailable;
    for (AcDbStub* stub : again)
        if (!place(stub))
            unavailable.push_back(stub);
    // The marks go only once all is measured, and with room for those that stay: a shortage on the
    // way leaves them for the next time.
    reserveMore(unavailable.size());
    for (std::size_t i = 0; i < taken; ++i)
        stubs[i]->*isMarked = false;
    stubs.erase(stubs.begin(), stubs.begin() + static_cast<std::ptrdiff_t>(taken));
    for (AcDbStub* stub : unavailable)
        mark(stub);
}

void ExtentsIndex::changed(AcDbStub* stub)
{
    // Nothing is measured yet one way or the other: the first search, or the first asking for the
    // extents, measures every entity of its block.
    if (!trees_.empty())
        changed_.mark(stub);
    if (!drawn_.empty())
        drawnChanged_.mark(stub);
}

void ExtentsIndex::forEachMeeting(AcDbObjectId blockId, const Box& area, const Measure& measure,
                                  const std::function<void(AcDbObjectId)>& visit)
{
    measureChanged(measure);
    prepare(blockId, measure);
    const auto tree = trees_.find(blockId.stub());
    if (tree == trees_.end())
        return;
    tree->second.forEachMeeting(area, [&](std::uintptr_t value) { visit(AcDbObjectId(reinterpret_cast<AcDbStub*>(value))); });
}

void ExtentsIndex::prepare(AcDbObjectId blockId, const Measure& measure)
{
    AcDbStub* block = blockId.stub();
    if (block != nullptr && trees_.count(block) == 0)
        measureBlock(block, &measure, drawn_.count(block) == 0);
}

void ExtentsIndex::measureBlock(AcDbStub* block, const Measure* measure, bool withDrawn)
{
    AcDbObjectPointer<AcDbBlockTableRecord> record(AcDbObjectId(block), AcDb::kForRead);
    if (record.openStatus() != Acad::eOk)
        return;
    const std::vector<AcDbObjectId>& ids = record->entityIds();
    BoxTree boxes;
    std::vector<std::pair<AcDbStub*, BoxTree::Leaf>> leaves;
    std::vector<DrawnEntry> entries;
    std::vector<AcDbStub*> unavailable;
    if (measure != nullptr) {
        boxes.reserve(ids.size());
        leaves.reserve(ids.size());
    }
    if (withDrawn)
        entries.reserve(ids.size());
    for (const AcDbObjectId& id : ids) {
        if (id.isErased())
            continue;
        Box box;
        AcDbExtents extents;
        const Measured measured =
            measure != nullptr ? (*measure)(id, box, withDrawn ? &extents : nullptr) : measureDrawn(id, extents);
        if (measured == Measured::kUnavailable) {
            unavailable.push_back(id.stub());
            continue;
        }
        if (measure != nullptr && measured == Measured::kBox)
            leaves.emplace_back(id.stub(), boxes.insert(box, reinterpret_cast<std::uintptr_t>(id.stub())));
        if (withDrawn && !extents.isEmpty())
            entries.push_back({id.stub(), extents});
    }
    if (measure != nullptr)
        changed_.reserveMore(unavailable.size());
    if (withDrawn)
        drawnChanged_.reserveMore(unavailable.size());

    // Taken in whole, both or neither; only then do the entities name their places.
    const auto [tree, treeTaken] =
        measure != nullptr ? trees_.try_emplace(block, std::move(boxes)) : std::pair(trees_.end(), false);
    std::vector<DrawnEntry>* list = nullptr;
    if (withDrawn) {
        try {
            const auto [kept, listTaken] = drawn_.try_emplace(block, std::move(entries));
            list = listTaken ? &kept->second : nullptr;
        } catch (const std::bad_alloc&) {
            if (treeTaken)
                trees_.erase(tree);
            throw;
        }
    }
    if (treeTaken)
        for (const auto& [stub, leaf] : leaves) {
            takeOut(stub);
            stub->extentsBlock = block;
            stub->extentsLeaf = leaf;
        }
    for (std::size_t slot = 0; list != nullptr && slot < list->size();) {
        AcDbStub* stub = (*list)[slot].entity;
        // A block that names an entity twice (a damaged drawing) keeps its extents once.
        if (stub->drawnExtentsBlock == block) {
            (*list)[slot] = list->back();
            list->pop_back();
            continue;
        }
        takeOutDrawn(stub);
        stub->drawnExtentsBlock = block;
        stub->drawnExtentsSlot = static_cast<int>(slot++);
    }
    for (AcDbStub* stub : unavailable) {
        if (measure != nullptr)
            changed_.mark(stub);
        if (withDrawn)
            drawnChanged_.mark(stub);
    }
}

void ExtentsIndex::measureChanged(const Measure& measure)
{
    changed_.measureAgain(
        [&](const auto& each) {
            for (const auto& [block, tree] : trees_)
                tree.forEachAccepted([](const Box&) { return true; },
                                     [&](std::uintptr_t value) { each(reinterpret_cast<AcDbStub*>(value)); });
        },
        [&](AcDbStub* stub) { return place(stub, measure); });
}

bool ExtentsIndex::place(AcDbStub* stub, const Measure& measure)
{
    AcDbStub* block = keepingBlock(stub);
    const auto tree = block != nullptr ? trees_.find(block) : trees_.end();
    if (tree == trees_.end()) {
        takeOut(stub);
        return true;
    }
    Box box;
    switch (measure(AcDbObjectId(stub), box, nullptr)) {
    case Measured::kUnavailable:
        return false;
    case Measured::kNothing:
        takeOut(stub);
        return true;
    case Measured::kBox:
        break;
    }
    if (stub->extentsBlock == block) {
        tree->second.move(stub->extentsLeaf, box);
        return true;
    }
    takeOut(stub);
    stub->extentsLeaf = tree->second.insert(box, reinterpret_cast<std::uintptr_t>(stub));
    stub->extentsBlock = block;
    return true;
}

void ExtentsIndex::takeOut(AcDbStub* stub)
{
    if (stub->extentsBlock == nullptr)
        return;
    const auto tree = trees_.find(stub->extentsBlock);
    if (tree != trees_.end())
        tree->second.remove(stub->extentsLeaf);
    stub->extentsBlock = nullptr;
    stub->extentsLeaf = BoxTree::kNoLeaf;
}

void ExtentsIndex::forEachDrawnExtents(AcDbObjectId blockId, const std::function<void(const AcDbExtents&)>& visit)
{
    drawnChanged_.measureAgain(
        [&](const auto& each) {
            for (const auto& [block, entries] : drawn_)
                for (const DrawnEntry& entry : entries)
                    each(entry.entity);
        },
        [&](AcDbStub* stub) { return placeDrawn(stub); });
    AcDbStub* block = blockId.stub();
    if (block != nullptr && drawn_.count(block) == 0)
        measureBlock(block, nullptr, true);
    const auto entries = drawn_.find(block);
    if (entries == drawn_.end())
        return;
    for (const DrawnEntry& entry : entries->second)
        visit(entry.extents);
}

bool ExtentsIndex::placeDrawn(AcDbStub* stub)
{
    AcDbStub* block = keepingBlock(stub);
    const auto entries = block != nullptr ? drawn_.find(block) : drawn_.end();
    AcDbExtents extents;
    const Measured measured = entries != drawn_.end() ? measureDrawn(AcDbObjectId(stub), extents) : Measured::kNothing;
    if (measured != Measured::kBox) {
        takeOutDrawn(stub);
        return measured != Measured::kUnavailable;
    }
    if (stub->drawnExtentsBlock == block) {
        entries->second[static_cast<std::size_t>(stub->drawnExtentsSlot)].extents = extents;
        return true;
    }
    takeOutDrawn(stub);
    entries->second.push_back({stub, extents});
    stub->drawnExtentsSlot = static_cast<int>(entries->second.size()) - 1;
    stub->drawnExtentsBlock = block;
    return true;
}

void ExtentsIndex::takeOutDrawn(AcDbStub* stub)
{
    if (stub->drawnExtentsBlock == nullptr)
        return;
    const auto entries = drawn_.find(stub->drawnExtentsBlock);
    if (entries != drawn_.end()) {
        // The last entry takes the place of the one that goes.
        std::vector<DrawnEntry>& list = entries->second;
        DrawnEntry& slot = list[static_cast<std::size_t>(stub->drawnExtentsSlot)];
        slot = list.back();
        slot.entity->drawnExtentsSlot = stub->drawnExtentsSlot;
        list.pop_back();
    }
    stub->drawnExtentsBlock = nullptr;
    stub->drawnExtentsSlot = -1;
}
