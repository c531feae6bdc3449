#include "db/AcDbLayerStateManager.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbXrecord.h"
#include "db/DatabaseCore.h"
#include "db/resbuf.h"

namespace {

constexpr short kMaskGroup = 91;
constexpr short kLayerGroup = 330;
constexpr short kFlagsGroup = 90;
constexpr Adesk::UInt32 kKnownMask = AcDbLayerStateManager::kOn | AcDbLayerStateManager::kFrozen;

bool isEmptyName(const ACHAR* name)
{
    return name == nullptr || *name == L'\0';
}

// The entry of a dictionary under the key; null when the dictionary or the entry is missing.
AcDbObjectId entryOf(AcDbObjectId dictionaryId, const ACHAR* key)
{
    AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForRead);
    AcDbObjectId id;
    if (dictionary.openStatus() == Acad::eOk)
        dictionary->getAt(key, id);
    return id;
}

// The chain's next item: appended behind the last one.
resbuf* appendItem(resbuf*& last, short group)
{
    resbuf* item = acutNewRb(group);
    last->rbnext = item;
    last = item;
    return item;
}

// The items a state keeps of the layers, led by the mask; null when the layer table cannot be read.
resbuf* layerStateItems(AcDbDatabase* database, Adesk::UInt32 mask)
{
    AcDbObjectPointer<AcDbLayerTable> table(database->layerTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk)
        return nullptr;
    resbuf* chain = acutNewRb(kMaskGroup);
    chain->resval.rlong = static_cast<Adesk::Int32>(mask);
    resbuf* last = chain;
    for (const AcDbObjectId& id : table->recordIds()) {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
        if (layer.openStatus() != Acad::eOk)
            continue;
        Adesk::Int32 flags = 0;
        if ((mask & AcDbLayerStateManager::kOn) != 0 && layer->isOff())
            flags |= AcDbLayerStateManager::kStateLayerOff;
        if ((mask & AcDbLayerStateManager::kFrozen) != 0 && layer->isFrozen())
            flags |= AcDbLayerStateManager::kStateLayerFrozen;
        acdbGetAdsName(appendItem(last, kLayerGroup)->resval.rlname, id);
        appendItem(last, kFlagsGroup)->resval.rlong = flags;
    }
    return chain;
}

// Gives one layer of the drawing what the state kept of it.
void restoreLayer(AcDbDatabase* database, AcDbObjectId layerId, Adesk::Int32 flags, Adesk::UInt32 mask)
{
    AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForRead);
    if (layer.openStatus() != Acad::eOk || layer->ownerId() != database->layerTableId())
        return;
    const bool off =
        (mask & AcDbLayerStateManager::kOn) != 0 ? (flags & AcDbLayerStateManager::kStateLayerOff) != 0 : layer->isOff();
    const bool frozen = (mask & AcDbLayerStateManager::kFrozen) != 0
                            ? (flags & AcDbLayerStateManager::kStateLayerFrozen) != 0
                            : layer->isFrozen();
    if (off == layer->isOff() && frozen == layer->isFrozen())
        return;
    if (layer->upgradeOpen() != Acad::eOk)
        return;
    layer->setIsOff(off);
    // The current layer refuses to freeze and stays thawed.
    if (frozen != layer->isFrozen())
        layer->setIsFrozen(frozen);
}

} // namespace

AcDbLayerStateManager* AcDbDatabase::getLayerStateManager() const
{
    std::unique_ptr<AcDbLayerStateManager>& manager = core().layerStateManager;
    if (manager == nullptr)
        manager = std::make_unique<AcDbLayerStateManager>(const_cast<AcDbDatabase*>(this));
    return manager.get();
}

AcDbObjectId AcDbLayerStateManager::stateId(const ACHAR* name) const
{
    if (isEmptyName(name))
        return AcDbObjectId::kNull;
    AcDbObjectPointer<AcDbLayerTable> table(database_->layerTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk)
        return AcDbObjectId::kNull;
    const AcDbObjectId extension = table->extensionDictionary();
    table.close();
    return entryOf(entryOf(extension, kLayerStatesDictionaryKey), name);
}

bool AcDbLayerStateManager::hasLayerState(const ACHAR* name) const
{
    return !stateId(name).isNull();
}

AcDbObjectId AcDbLayerStateManager::layerStatesDictionaryId(bool createIfNotPresent)
{
    AcDbObjectPointer<AcDbLayerTable> table(database_->layerTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk)
        return AcDbObjectId::kNull;
    if (table->extensionDictionary().isNull()) {
        if (!createIfNotPresent || table->upgradeOpen() != Acad::eOk || table->createExtensionDictionary() != Acad::eOk)
            return AcDbObjectId::kNull;
    }
    AcDbObjectPointer<AcDbDictionary> extension(table->extensionDictionary(), AcDb::kForRead);
    table.close();
    if (extension.openStatus() != Acad::eOk)
        return AcDbObjectId::kNull;
    AcDbObjectId id;
    if (extension->getAt(kLayerStatesDictionaryKey, id) == Acad::eOk || !createIfNotPresent)
        return id;
    if (extension->upgradeOpen() != Acad::eOk)
        return AcDbObjectId::kNull;
    AcDbObjectPointer<AcDbDictionary> states;
    states.create();
    if (extension->setAt(kLayerStatesDictionaryKey, states.object(), id) != Acad::eOk)
        return AcDbObjectId::kNull;
    return id;
}

Acad::ErrorStatus AcDbLayerStateManager::saveLayerState(const ACHAR* name, Adesk::UInt32 mask)
{
    if (isEmptyName(name) || (mask & kKnownMask) == 0)
        return Acad::eInvalidInput;
    if (hasLayerState(name))
        return Acad::eDuplicateKey;
    resbuf* items = layerStateItems(database_, mask & kKnownMask);
    if (items == nullptr)
        return Acad::eInvalidInput;
    AcDbObjectPointer<AcDbXrecord> state;
    state.create();
    Acad::ErrorStatus status = state->setFromRbChain(*items);
    acutRelRb(items);
    if (status != Acad::eOk)
        return status;
    AcDbObjectPointer<AcDbDictionary> states(layerStatesDictionaryId(true), AcDb::kForWrite);
    if (states.openStatus() != Acad::eOk)
        return states.openStatus();
    AcDbObjectId id;
    return states->setAt(name, state.object(), id);
}

Acad::ErrorStatus AcDbLayerStateManager::restoreLayerState(const ACHAR* name)
{
    resbuf* items = nullptr;
    {
        AcDbObjectPointer<AcDbXrecord> state(stateId(name), AcDb::kForRead);
        if (state.openStatus() != Acad::eOk)
            return Acad::eKeyNotFound;
        state->rbChain(&items);
    }
    Adesk::UInt32 mask = kKnownMask;
    AcDbObjectId layerId;
    for (const resbuf* item = items; item != nullptr; item = item->rbnext) {
        if (item == items && item->restype == kMaskGroup) {
            mask = static_cast<Adesk::UInt32>(item->resval.rlong);
        } else if (item->restype == kLayerGroup) {
            acdbGetObjectId(layerId, item->resval.rlname);
        } else if (item->restype == kFlagsGroup && !layerId.isNull()) {
            restoreLayer(database_, layerId, item->resval.rlong, mask);
            layerId = AcDbObjectId::kNull;
        }
    }
    acutRelRb(items);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLayerStateManager::deleteLayerState(const ACHAR* name)
{
    AcDbObjectPointer<AcDbXrecord> state(stateId(name), AcDb::kForWrite);
    if (state.openStatus() != Acad::eOk)
        return Acad::eKeyNotFound;
    return state->erase();
}

Acad::ErrorStatus AcDbLayerStateManager::renameLayerState(const ACHAR* oldName, const ACHAR* newName)
{
    if (!hasLayerState(oldName))
        return Acad::eKeyNotFound;
    if (isEmptyName(newName))
        return Acad::eInvalidInput;
    if (hasLayerState(newName))
        return Acad::eDuplicateKey;
    AcDbObjectPointer<AcDbDictionary> states(layerStatesDictionaryId(), AcDb::kForWrite);
    if (states.openStatus() != Acad::eOk)
        return states.openStatus();
    return states->setName(oldName, newName) ? Acad::eOk : Acad::eInvalidInput;
}
