#include "db/ExtentsIndex.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbEntity.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbStub.h"

void ExtentsIndex::changed(AcDbStub* stub)
{
    // Nothing is searched yet: the first search measures every entity of its block.
    if (trees_.empty() || stub->extentsChanged)
        return;
    stub->extentsChanged = true;
    changed_.push_back(stub);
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
    if (block == nullptr || trees_.count(block) != 0)
        return;
    AcDbObjectPointer<AcDbBlockTableRecord> record(blockId, AcDb::kForRead);
    if (record.openStatus() != Acad::eOk)
        return;
    trees_[block].reserve(record->entityIds().size());
    for (const AcDbObjectId& id : record->entityIds())
        if (!id.isErased() && !place(id.stub(), measure))
            changed(id.stub());
}

void ExtentsIndex::measureChanged(const Measure& measure)
{
    std::vector<AcDbStub*> marked;
    marked.swap(changed_);
    for (AcDbStub* stub : marked) {
        stub->extentsChanged = false;
        if (!place(stub, measure))
            changed(stub);
    }
}

bool ExtentsIndex::place(AcDbStub* stub, const Measure& measure)
{
    const AcDbObject* object = stub->object;
    const bool isShownEntity = object != nullptr && !object->isErased() && AcDbEntity::cast(object) != nullptr;
    AcDbStub* block = isShownEntity ? object->ownerId().stub() : nullptr;
    const auto tree = block != nullptr ? trees_.find(block) : trees_.end();
    if (tree == trees_.end()) {
        takeOut(stub);
        return true;
    }
    Box box;
    switch (measure(AcDbObjectId(stub), box)) {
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
