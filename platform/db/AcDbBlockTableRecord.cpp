/*
 * Keeps the ids of a block's entities in the order they were appended and adds new entities
 * through the database, recording each append for undo. Filing, iterating and erasing work from
 * that list, while drawing walks the block by its own id. A layout id ties the block to a layout
 * and, with the model space name, decides whether it may be erased. Names starting with an
 * asterisk follow the rules for anonymous blocks, other names those of ordinary symbols.
 */
#include "db/AcDbBlockTableRecord.h"

#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbEntity.h"
#include "db/AcDbLayout.h"
#include "db/AcDbObjectPointer.h"
#include "db/BlockEntities.h"
#include "db/BlockNames.h"
#include "db/FiledFields.h"
#include "db/OwnedIdsUndo.h"
#include "db/RoomToGrow.h"
#include "db/SymbolName.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbBlockTableRecord, AcDbSymbolTableRecord, ACRX_CONSTRUCTOR(AcDbBlockTableRecord),
                            L"BLOCK_RECORD")

namespace {
constexpr Adesk::Int16 kBlockVersion = 1;
}

AcDbBlockTableRecord::AcDbBlockTableRecord() = default;
AcDbBlockTableRecord::~AcDbBlockTableRecord() = default;

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity)
{
    AcDbObjectId entityId;
    return appendAcDbEntity(entityId, entity);
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& entityId, AcDbEntity* entity)
{
    // Cleared first, so a call refused by the checks below does not leave an older id with the
    // caller.
    entityId = AcDbObjectId::kNull;
    if (entity == nullptr)
        return Acad::eNullEntityPointer;
    if (!entity->objectId().isNull())
        return Acad::eAlreadyInDb;
    AcDbDatabase* db = database();
    if (db == nullptr)
        return Acad::eNoDatabase;
    // False turns off the automatic undo record of the whole object; the append files its own
    // small record below.
    assertWriteEnabled(false);
    // Defaults are given only to an entity without a layer, so one the caller has already set up
    // keeps its properties.
    if (entity->layerId().isNull())
        entity->setDatabaseDefaults(db);
    // The owner is set before the database announces the entity, so that its reactors can ask
    // which block it went to.
    entity->setOwnerId(objectId());
    Acad::ErrorStatus status = db->addAcDbObject(entityId, entity);
    if (status != Acad::eOk) {
        // The owner is taken back, so a refused entity does not go on naming this block.
        entity->setOwnerId(AcDbObjectId::kNull);
        return status;
    }
    // Room is made before the undo record is filed, so that the push_back after it need not
    // allocate and the record and the list stay in step.
    makeRoom(entities_);
    OwnedIdsUndo::fileAppend(this, desc(), entityId);
    entities_.push_back(entityId);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj)
{
    // Records filed under this class's descriptor concern the entity list; those of other classes
    // belong to the base class.
    if (classObj != desc())
        return AcDbSymbolTableRecord::applyPartialUndo(undoFiler, classObj);
    return OwnedIdsUndo::apply(this, desc(), undoFiler, entities_);
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning,
                                                    bool skipDeleted) const
{
    assertReadEnabled();
    iterator = new AcDbBlockTableRecordIterator(entities_, atBeginning, skipDeleted);
    return Acad::eOk;
}

// Refers to the live list: an append can move its storage, so iterators over it do not survive
// one.
const std::vector<AcDbObjectId>& AcDbBlockTableRecord::entityIds() const
{
    assertReadEnabled();
    return entities_;
}

AcGePoint3d AcDbBlockTableRecord::origin() const
{
    assertReadEnabled();
    return origin_;
}

Acad::ErrorStatus AcDbBlockTableRecord::setOrigin(const AcGePoint3d& origin)
{
    assertWriteEnabled();
    origin_ = origin;
    return Acad::eOk;
}

bool AcDbBlockTableRecord::isLayout() const
{
    assertReadEnabled();
    return !layoutId_.isNull();
}

AcDbObjectId AcDbBlockTableRecord::getLayoutId() const
{
    assertReadEnabled();
    return layoutId_;
}

Acad::ErrorStatus AcDbBlockTableRecord::setLayoutId(AcDbObjectId layoutId)
{
    if (!layoutId.isNull()) {
        // The class is asked of the id, so the layout need not be opened. A null id skips the
        // check and detaches the block from its layout.
        const AcRxClass* layoutClass = layoutId.objectClass();
        if (layoutClass == nullptr || !layoutClass->isDerivedFrom(AcDbLayout::desc()))
            return Acad::eWrongObjectType;
    }
    assertWriteEnabled();
    layoutId_ = layoutId;
    return Acad::eOk;
}

bool AcDbBlockTableRecord::isAnonymous() const
{
    assertReadEnabled();
    return isAnonymousBlockName(recordName());
}

bool AcDbBlockTableRecord::isValidName(std::wstring_view name) const
{
    // The test for an empty name must come first, because front() on an empty view is undefined.
    // An empty name is judged by isValidSymbolName.
    if (!name.empty() && name.front() == L'*')
        return isAnonymousBlockName(name);
    return isValidSymbolName(name);
}

bool AcDbBlockTableRecord::mapsOntoSameName() const
{
    return !isAnonymousBlockName(recordName());
}

bool AcDbBlockTableRecord::isNameFixed() const
{
    return isLayoutBlockName(recordName());
}

Acad::ErrorStatus AcDbBlockTableRecord::subErase(Adesk::Boolean erasing)
{
    if (!erasing)
        return AcDbSymbolTableRecord::subErase(erasing);
    // Model space is refused outright; another layout's block can go only once that layout is
    // erased.
    if (isModelSpaceName(recordName()) || (!layoutId_.isNull() && !layoutId_.isErased()))
        return Acad::eNotApplicable;
    Acad::ErrorStatus status = AcDbSymbolTableRecord::subErase(erasing);
    // A walk through the undo history erases each entity by its own record.
    if (status != Acad::eOk || isUndoing())
        return status;
    // Only the entities it owns, whatever its list names.
    for (const AcDbObjectId& entityId : entities_) {
        AcDbObjectPointer<AcDbEntity> entity(entityId, AcDb::kForWrite);
        if (entity.openStatus() == Acad::eOk && entity->ownerId() == objectId())
            entity->erase();
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbSymbolTableRecord::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::Int16 version = 0;
    if ((status = readFiledVersion(filer, kBlockVersion, version)) != Acad::eOk)
        return status;
    filer->readPoint3d(&origin_);
    AcDbSoftPointerId layoutId;
    filer->readSoftPointerId(&layoutId);
    layoutId_ = layoutId;
    if ((status = readOwnedIds(filer, entities_)) != Acad::eOk)
        return status;
    // The database's paper space is the block named so: undo of a layout switch hands the name
    // back, and the database follows it.
    const bool restored = filer->filerType() == AcDb::kUndoFiler || filer->filerType() == AcDb::kFileFiler;
    // The base class has read the name by now, so recordName() is the restored one. Other filers,
    // such as those used for copying, leave the database's paper space alone.
    if (restored && database() != nullptr && !objectId().isNull() && isSameSymbolName(recordName(), ACDB_PAPER_SPACE))
        database()->setRootObjectId(AcDbDatabase::kPaperSpace, objectId());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbSymbolTableRecord::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    // Version, origin, layout and entities go out in the order dwgInFields reads them.
    filer->writeInt16(kBlockVersion);
    filer->writePoint3d(origin_);
    filer->writeSoftPointerId(layoutId_);
    writeOwnedIds(filer, entities_);
    return filer->filerStatus();
}

Adesk::Boolean AcDbBlockTableRecord::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    // Entities are drawn in block coordinates and without the filter an insert applies, so an
    // attribute definition shows its tag here.
    forEachBlockEntity(objectId(), AcDb::kForRead, [&](AcDbEntity* entity) { worldDraw->geometry().draw(entity); });
    return Adesk::kTrue;
}
