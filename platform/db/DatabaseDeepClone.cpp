#include "db/DatabaseDeepClone.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbIdMapping.h"
#include "db/AcDbObjectPointer.h"
#include "db/BlockEntities.h"
#include "db/CloneRound.h"
#include "db/DatabaseCore.h"
#include "db/HeaderVariables.h"
#include "db/ObjectCloner.h"
#include "db/WholeDrawingLayouts.h"
#include "rx/AcRxClass.h"
#include "rx/AcRxEventReactor.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr AcDbDatabase::RootObject kSymbolTables[] = {AcDbDatabase::kLayerTable,     AcDbDatabase::kLinetypeTable,
                                                      AcDbDatabase::kTextStyleTable, AcDbDatabase::kDimStyleTable,
                                                      AcDbDatabase::kRegAppTable,    AcDbDatabase::kBlockTable};

// Every record of the source's symbol tables into the target's tables, mapped by name; the
// layout blocks are the target's own (their entities are what gets cloned).
void mergeSymbolTables(AcDbDatabase* source, AcDbDatabase* target, AcDbIdMapping& idMap)
{
    for (AcDbDatabase::RootObject table : kSymbolTables) {
        AcDbObjectIdArray records;
        AcDbObjectPointer<AcDbSymbolTable> sourceTable(source->rootObjectId(table), AcDb::kForRead);
        if (sourceTable.openStatus() != Acad::eOk)
            continue;
        for (const AcDbObjectId& id : sourceTable->recordIds()) {
            AcDbObjectPointer<AcDbBlockTableRecord> block(id, AcDb::kForRead);
            if (!id.isErased() && (block.openStatus() != Acad::eOk || !block->isLayout()))
                records.append(id);
        }
        sourceTable.close();
        source->wblockCloneObjects(records, target->rootObjectId(table), idMap, AcDb::kDrcIgnore, true);
    }
}

bool isDictionary(AcDbObjectId id)
{
    const AcRxClass* objectClass = id.objectClass();
    return objectClass != nullptr && objectClass->isDerivedFrom(AcDbDictionary::desc());
}

// The entries of the source's dictionary under their keys in the target's. An entry whose key the
// target has already maps onto the target's entry; where both are dictionaries (the named object
// dictionary's layouts, page set-ups, groups), the source's entries go into the target's in turn.
void mergeDictionary(AcDbObjectId sourceId, AcDbObjectId targetId, AcDbIdMapping& idMap)
{
    std::vector<std::pair<std::wstring, AcDbObjectId>> entries;
    {
        AcDbObjectPointer<AcDbDictionary> source(sourceId, AcDb::kForRead);
        if (source.openStatus() != Acad::eOk)
            return;
        std::unique_ptr<AcDbDictionaryIterator> entry(source->newIterator());
        for (; !entry->done(); entry->next())
            entries.emplace_back(entry->name(), entry->objectId());
    }
    std::vector<std::pair<AcDbObjectId, AcDbObjectId>> nested;
    {
        AcDbObjectPointer<AcDbDictionary> destination(targetId, AcDb::kForWrite);
        if (destination.openStatus() != Acad::eOk)
            return;
        for (const auto& [key, id] : entries) {
            AcDbObjectId existing;
            if (destination->getAt(key.c_str(), existing) == Acad::eOk) {
                idMap.assign(AcDbIdPair(id, existing, false, false, true));
                if (isDictionary(id) && isDictionary(existing))
                    nested.emplace_back(id, existing);
                continue;
            }
            AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
            AcDbObject* clone = nullptr;
            if (object.openStatus() != Acad::eOk ||
                object->wblockClone(destination.object(), clone, idMap, false) != Acad::eOk || clone == nullptr)
                continue;
            AcDbObjectId cloneId;
            destination->setAt(key.c_str(), clone, cloneId);
            clone->close();
        }
    }
    for (const auto& [source, target] : nested)
        mergeDictionary(source, target, idMap);
}

// What a root object that the output has of its own (a symbol table, the model space) holds in
// its extension dictionary (the layer states, the draw order) goes into the output's under the
// same keys.
void mergeExtensionDictionary(AcDbObjectId sourceId, AcDbObjectId targetId, AcDbIdMapping& idMap)
{
    AcDbObjectId sourceExtension;
    if (AcDbObjectPointer<AcDbObject> source(sourceId, AcDb::kForRead); source.openStatus() == Acad::eOk)
        sourceExtension = source->extensionDictionary();
    if (sourceExtension.isNull() || sourceExtension.isErased())
        return;
    AcDbObjectId targetExtension;
    {
        AcDbObjectPointer<AcDbObject> target(targetId, AcDb::kForWrite);
        if (target.openStatus() != Acad::eOk ||
            (target->extensionDictionary().isNull() && target->createExtensionDictionary() != Acad::eOk))
            return;
        targetExtension = target->extensionDictionary();
    }
    idMap.assign(AcDbIdPair(sourceExtension, targetExtension, false, false, true));
    mergeDictionary(sourceExtension, targetExtension, idMap);
}

void mergeRootExtensionDictionaries(AcDbDatabase* source, AcDbDatabase* output, AcDbIdMapping& idMap)
{
    for (int root = 0; root < AcDbDatabase::kRootObjectCount; ++root) {
        const auto which = static_cast<AcDbDatabase::RootObject>(root);
        const AcDbObjectId target = output->rootObjectId(which);
        if (!target.isNull())
            mergeExtensionDictionary(source->rootObjectId(which), target, idMap);
    }
}

// The header variables of the source; those that name a record name its clone (or keep the
// output's own when it has none).
void copyHeader(const AcDbDatabase* source, AcDbDatabase* output, const AcDbIdMapping& idMap)
{
    HeaderVariables& header = output->core().header();
    for (int i = 0; i < HeaderVariables::kVariableCount; ++i) {
        const auto variable = static_cast<HeaderVariables::Variable>(i);
        HeaderVariables::Value value = source->core().header().get(variable);
        if (HeaderVariables::type(variable) == HeaderVariables::Type::kId) {
            AcDbIdPair pair(value.id, AcDbObjectId::kNull, false);
            if (!idMap.compute(pair) || pair.value().isNull())
                continue;
            value.id = pair.value();
        }
        header.set(variable, value);
    }
}

// The clone in the context between the drawings, then the context's own notice and the
// translation; the round is over (its reactors have heard its end) when this returns.
Acad::ErrorStatus cloneInContext(AcDb::DeepCloneType context, AcDbDatabase* source, AcDbDatabase* destination,
                                 AcDbIdMapping& idMap, const std::function<Acad::ErrorStatus()>& clone,
                                 const std::function<void()>& contextNotice)
{
    idMap.setDeepCloneContext(context);
    idMap.setOrigDb(source);
    idMap.setDestDb(destination);
    CloneRound round(destination, idMap);
    return round.finish(clone(), false, contextNotice);
}

} // namespace

Acad::ErrorStatus deepCloneModelSpace(AcDbDatabase* source, AcDbObjectId ownerId, AcDbIdMapping& idMap)
{
    AcDbDatabase* target = ownerId.database();
    if (source == nullptr || target == nullptr)
        return Acad::eNoDatabase;
    idMap.setOrigDb(source);
    idMap.setDestDb(target);
    CloneRound round(target, idMap);
    const AcDbObjectId modelSpace = source->rootObjectId(AcDbDatabase::kModelSpace);
    mergeSymbolTables(source, target, idMap);
    idMap.assign(AcDbIdPair(modelSpace, ownerId, false));
    return round.finish(
        ObjectCloner::cloneObjects(entitiesOfBlock(modelSpace), ownerId, idMap, ObjectCloner::Kind::kDeep));
}

AcDbDatabase* newWblockDrawing(const AcGePoint3d& basePoint)
{
    auto* output = new AcDbDatabase(true, true);
    output->setInsbase(basePoint);
    return output;
}

Acad::ErrorStatus finishWblock(AcDbDatabase* source, AcDbDatabase*& output, AcDbIdMapping& idMap,
                               const std::function<Acad::ErrorStatus()>& clone)
{
    const Acad::ErrorStatus status = cloneInContext(AcDb::kDcWblock, source, output, idMap, clone, [&] {
        acrxEvent->notify([&](AcRxEventReactor& r) { r.otherWblock(output, idMap, source); });
    });
    AcDbDatabase* written = output;
    if (status == Acad::eOk) {
        acrxEvent->notify([&](AcRxEventReactor& r) { r.endWblock(written); });
        return status;
    }
    acrxEvent->notify([&](AcRxEventReactor& r) { r.abortWblock(written); });
    delete output;
    output = nullptr;
    return status;
}

Acad::ErrorStatus finishInsert(AcDbDatabase* source, AcDbDatabase* target, AcDbIdMapping& idMap,
                               const std::function<Acad::ErrorStatus()>& clone)
{
    const Acad::ErrorStatus status = cloneInContext(AcDb::kDcInsert, source, target, idMap, clone, [&] {
        acrxEvent->notify([&](AcRxEventReactor& r) { r.otherInsert(target, idMap, source); });
    });
    if (status == Acad::eOk)
        acrxEvent->notify([&](AcRxEventReactor& r) { r.endInsert(target); });
    else
        acrxEvent->notify([&](AcRxEventReactor& r) { r.abortInsert(target); });
    return status;
}

Acad::ErrorStatus wblockBlock(AcDbDatabase* source, AcDbDatabase*& output, AcDbObjectId blockId, AcDbIdMapping& idMap)
{
    output = nullptr;
    if (blockId.database() != source)
        return Acad::eWrongDatabase;
    AcGePoint3d origin;
    {
        AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
        if (block.openStatus() != Acad::eOk)
            return block.openStatus();
        origin = block->origin();
    }
    output = newWblockDrawing(origin);
    acrxEvent->notify([&](AcRxEventReactor& r) { r.beginWblock(output, source, blockId); });
    return finishWblock(source, output, idMap, [&] {
        return source->wblockCloneObjects(entitiesOfBlock(blockId), output->rootObjectId(AcDbDatabase::kModelSpace),
                                          idMap, AcDb::kDrcIgnore);
    });
}

Acad::ErrorStatus wblockDrawing(AcDbDatabase* source, AcDbDatabase*& output, AcDbIdMapping& idMap)
{
    output = newWblockDrawing(source->insbase());
    acrxEvent->notify([&](AcRxEventReactor& r) { r.beginWblock(output, source); });
    return finishWblock(source, output, idMap, [&] {
        giveUpLayouts(output);
        mergeSymbolTables(source, output, idMap);
        mergeDictionary(source->namedObjectsDictionaryId(), output->namedObjectsDictionaryId(), idMap);
        const Acad::ErrorStatus status =
            source->wblockCloneObjects(entitiesOfBlock(source->rootObjectId(AcDbDatabase::kModelSpace)),
                                       output->rootObjectId(AcDbDatabase::kModelSpace), idMap, AcDb::kDrcIgnore, true);
        if (status != Acad::eOk)
            return status;
        mergeRootExtensionDictionaries(source, output, idMap);
        adoptClonedLayouts(source, output, idMap);
        copyHeader(source, output, idMap);
        return status;
    });
}
