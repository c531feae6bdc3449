#include "db/AcDbSortentsTable.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbObjectState.h"
#include "db/BlockEntities.h"
#include "db/DatabaseCore.h"
#include "db/EntityFiling.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <unordered_set>

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbSortentsTable, AcDbObject, ACRX_CONSTRUCTOR(AcDbSortentsTable), L"SORTENTSTABLE")

namespace {
constexpr Adesk::UInt16 kRecordVersion = 1;
constexpr const ACHAR* kSortentsKey = L"ACAD_SORTENTS";
// The partial-undo record of a key given or taken: the entity, whether it had a key, and which.
constexpr Adesk::UInt8 kKeyChanged = 1;

Adesk::Int64 handleKey(AcDbObjectId id) { return static_cast<Adesk::Int64>(id.handle().value()); }

// The entity is one the block draws: not erased, and still the block's.
bool isDrawnIn(AcDbObjectId blockId, AcDbObjectId entityId)
{
    const AcDbObject* entity = AcDbObjectState::peek(entityId);
    return entity != nullptr && !entity->isErased() && entity->ownerId() == blockId;
}
} // namespace

AcDbSortentsTable::AcDbSortentsTable() = default;

AcDbObjectId AcDbSortentsTable::blockId() const
{
    assertReadEnabled();
    return block_;
}

Acad::ErrorStatus AcDbSortentsTable::setBlockId(AcDbObjectId blockId)
{
    assertWriteEnabled();
    block_ = blockId;
    return Acad::eOk;
}

Adesk::Int64 AcDbSortentsTable::sortKey(AcDbObjectId entityId) const
{
    assertReadEnabled();
    const auto given = placeOf_.find(entityId);
    return given != placeOf_.end() ? keys_[given->second].second : handleKey(entityId);
}

// Entities the table names count with their keys, the others with their handles; erased entities
// count with neither. The block lists entities as they were made, in the order of their handles,
// and an entity moved to the top (bottom) got a key above (below) every handle of its time: the walk
// for an entity without a key stops at the first handle the keys already pass, so that it costs the
// entities made or erased since rather than the block.
std::optional<Adesk::Int64> AcDbSortentsTable::topKey() const
{
    std::optional<Adesk::Int64> top;
    for (auto given = byKey_.rbegin(); given != byKey_.rend() && !top; ++given)
        if (isDrawnIn(block_, given->second))
            top = given->first;
    AcDbObjectPointer<AcDbBlockTableRecord> block(block_, AcDb::kForRead);
    if (block.openStatus() != Acad::eOk)
        return top;
    const std::vector<AcDbObjectId>& entities = block->entityIds();
    for (auto id = entities.rbegin(); id != entities.rend(); ++id) {
        const Adesk::Int64 handle = handleKey(*id);
        if (top && handle <= *top)
            break;
        if (!id->isErased() && placeOf_.count(*id) == 0)
            return handle;
    }
    return top;
}

std::optional<Adesk::Int64> AcDbSortentsTable::bottomKey() const
{
    std::optional<Adesk::Int64> bottom;
    for (auto given = byKey_.begin(); given != byKey_.end() && !bottom; ++given)
        if (isDrawnIn(block_, given->second))
            bottom = given->first;
    AcDbObjectPointer<AcDbBlockTableRecord> block(block_, AcDb::kForRead);
    if (block.openStatus() != Acad::eOk)
        return bottom;
    for (const AcDbObjectId& id : block->entityIds()) {
        const Adesk::Int64 handle = handleKey(id);
        if (bottom && handle >= *bottom)
            break;
        if (!id.isErased() && placeOf_.count(id) == 0)
            return handle;
    }
    return bottom;
}

void AcDbSortentsTable::fileKeyOf(AcDbObjectId entityId)
{
    AcDbDwgFiler* filer = undoFiler();
    if (filer == nullptr)
        return;
    const auto given = placeOf_.find(entityId);
    filer->writeAddress(desc());
    filer->writeUInt8(kKeyChanged);
    filer->writeSoftPointerId(entityId);
    filer->writeBool(given != placeOf_.end());
    filer->writeInt64(given != placeOf_.end() ? keys_[given->second].second : 0);
}

void AcDbSortentsTable::setKey(AcDbObjectId entityId, Adesk::Int64 key)
{
    fileKeyOf(entityId);
    const auto [given, isNew] = placeOf_.try_emplace(entityId, keys_.size());
    if (isNew) {
        keys_.emplace_back(entityId, key);
    } else {
        byKey_.erase({keys_[given->second].second, entityId});
        keys_[given->second].second = key;
    }
    byKey_.emplace(key, entityId);
}

void AcDbSortentsTable::removeKey(AcDbObjectId entityId)
{
    const auto given = placeOf_.find(entityId);
    if (given == placeOf_.end())
        return;
    fileKeyOf(entityId);
    const std::size_t place = given->second;
    byKey_.erase({keys_[place].second, entityId});
    placeOf_.erase(given);
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(place));
    // Undo takes keys back newest first, so the one taken is the last; the others move up.
    for (std::size_t i = place; i < keys_.size(); ++i)
        placeOf_[keys_[i].first] = i;
}

void AcDbSortentsTable::indexKeys()
{
    placeOf_.clear();
    byKey_.clear();
    // An entity named twice (a damaged table) is drawn by its first key, as it always was.
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (placeOf_.try_emplace(keys_[i].first, i).second)
            byKey_.emplace(keys_[i].second, keys_[i].first);
}

bool AcDbSortentsTable::filesDrawOrder(const AcDbDwgFiler* filer) const
{
    switch (filer->filerType()) {
    case AcDb::kDeepCloneFiler:
    case AcDb::kWblockCloneFiler:
        return true;
    case AcDb::kIdXlateFiler:
        return clonedOrder_.has_value();
    default:
        return false;
    }
}

// The entities are drawn in the order given when each takes, as its key, the handle of the same
// rank among theirs: the keys are handles of the block's own entities, below every handle to
// come, and only an entity whose place differs from its handle's needs one.
void AcDbSortentsTable::keyInOrder(const AcDbObjectIdArray& order)
{
    std::vector<AcDbObjectId> drawn;
    std::unordered_set<AcDbObjectId> listed;
    for (const AcDbObjectId& id : order)
        if (isDrawnIn(block_, id) && listed.insert(id).second)
            drawn.push_back(id);
    std::vector<Adesk::Int64> handles;
    handles.reserve(drawn.size());
    for (const AcDbObjectId& id : drawn)
        handles.push_back(handleKey(id));
    std::sort(handles.begin(), handles.end());
    keys_.clear();
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (handles[i] != handleKey(drawn[i]))
            keys_.emplace_back(drawn[i], handles[i]);
    indexKeys();
}

Acad::ErrorStatus AcDbSortentsTable::moveToTop(const AcDbObjectIdArray& entityIds)
{
    assertWriteEnabled(false);
    Adesk::Int64 top = topKey().value_or(0);
    for (const AcDbObjectId& id : entityIds)
        setKey(id, ++top);
    // Handles are given above the keys used, so that entities made later are drawn above these.
    if (AcDbDatabase* db = database())
        db->core().raiseHandseed(AcDbHandle(static_cast<Adesk::UInt64>(top) + 1));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSortentsTable::moveToBottom(const AcDbObjectIdArray& entityIds)
{
    assertWriteEnabled(false);
    Adesk::Int64 bottom = bottomKey().value_or(0) - entityIds.length();
    for (const AcDbObjectId& id : entityIds)
        setKey(id, bottom++);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSortentsTable::getFullDrawOrder(AcDbObjectIdArray& entityIds) const
{
    assertReadEnabled();
    entityIds.setLogicalLength(0);
    AcDbObjectPointer<AcDbBlockTableRecord> block(block_, AcDb::kForRead);
    if (block.openStatus() != Acad::eOk)
        return Acad::eOk;
    std::vector<SortKey> order;
    for (const AcDbObjectId& id : block->entityIds())
        if (!id.isErased())
            order.emplace_back(id, sortKey(id));
    std::stable_sort(order.begin(), order.end(), [](const SortKey& a, const SortKey& b) { return a.second < b.second; });
    for (const SortKey& key : order)
        entityIds.append(key.first);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSortentsTable::applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj)
{
    if (classObj != desc())
        return AcDbObject::applyPartialUndo(undoFiler, classObj);
    Adesk::UInt8 change = 0;
    AcDbSoftPointerId entityId;
    Adesk::Boolean hadKey = false;
    Adesk::Int64 key = 0;
    undoFiler->readUInt8(&change);
    undoFiler->readSoftPointerId(&entityId);
    undoFiler->readBool(&hadKey);
    undoFiler->readInt64(&key);
    if (undoFiler->filerStatus() != Acad::eOk)
        return undoFiler->filerStatus();
    if (change != kKeyChanged)
        return Acad::eInvalidInput;
    if (hadKey)
        setKey(entityId, key);
    else
        removeKey(entityId);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSortentsTable::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    status = readRecordVersion(filer, kRecordVersion, version);
    if (status != Acad::eOk)
        return status;
    AcDbSoftPointerId block;
    filer->readSoftPointerId(&block);
    block_ = block;
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    keys_.clear();
    if (filesDrawOrder(filer)) {
        AcDbObjectIdArray order;
        for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
            AcDbSoftPointerId entity;
            filer->readSoftPointerId(&entity);
            order.append(entity);
        }
        // Translated, the ids are the clones' (or null for an entity left behind).
        if (filer->filerType() == AcDb::kIdXlateFiler) {
            clonedOrder_.reset();
            keyInOrder(order);
        } else {
            clonedOrder_ = std::move(order);
            indexKeys();
        }
        return filer->filerStatus();
    }
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbSoftPointerId entity;
        Adesk::Int64 key = 0;
        filer->readSoftPointerId(&entity);
        filer->readInt64(&key);
        keys_.emplace_back(entity, key);
    }
    indexKeys();
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSortentsTable::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbObject::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    writeRecordVersion(filer, kRecordVersion);
    filer->writeSoftPointerId(block_);
    if (filesDrawOrder(filer)) {
        AcDbObjectIdArray drawn;
        if (clonedOrder_)
            drawn = *clonedOrder_;
        else
            getFullDrawOrder(drawn);
        filer->writeUInt32(static_cast<Adesk::UInt32>(drawn.length()));
        for (const AcDbObjectId& id : drawn)
            filer->writeSoftPointerId(id);
        return filer->filerStatus();
    }
    filer->writeUInt32(static_cast<Adesk::UInt32>(keys_.size()));
    for (const SortKey& key : keys_) {
        filer->writeSoftPointerId(key.first);
        filer->writeInt64(key.second);
    }
    return filer->filerStatus();
}

AcDbObjectId drawOrderTableOf(AcDbObjectId blockId)
{
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    if (block.openStatus() != Acad::eOk || block->extensionDictionary().isNull())
        return AcDbObjectId::kNull;
    AcDbObjectPointer<AcDbDictionary> dictionary(block->extensionDictionary(), AcDb::kForRead);
    AcDbObjectId tableId;
    if (dictionary.openStatus() == Acad::eOk)
        dictionary->getAt(kSortentsKey, tableId);
    return tableId;
}

AcDbObjectIdArray drawOrderOfBlock(AcDbObjectId blockId)
{
    const AcDbObjectId tableId = drawOrderTableOf(blockId);
    AcDbObjectPointer<AcDbSortentsTable> table(tableId, AcDb::kForRead);
    AcDbObjectIdArray ids;
    if (tableId.isNull() || table.openStatus() != Acad::eOk || table->getFullDrawOrder(ids) != Acad::eOk)
        return entitiesOfBlock(blockId);
    return ids;
}
