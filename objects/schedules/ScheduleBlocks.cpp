/*
 * Makes and fills the block records that hold a schedule's drawing. A record is created in the
 * working drawing, gets its entities either as copies from another record or from callers that
 * append the lines and texts made here, and can be erased again while it is anonymous. Failures
 * come back as a null id or false, without a message.
 */
#include "ScheduleBlocks.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbBlockTableRecordIterator.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbText.h"

#include <memory>

namespace {

constexpr Adesk::UInt16 kColourByLayer = 256;

// Drawn with the layer's colour.
template <class T> std::unique_ptr<T> byLayer(std::unique_ptr<T> entity, AcDbObjectId layerId)
{
    entity->setLayer(layerId, Adesk::kTrue, false);
    entity->setColorIndex(kColourByLayer);
    return entity;
}

} // namespace

AcDbObjectId createBlockRecord(const CString& name)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db == nullptr)
        return AcDbObjectId::kNull;
    AcDbObjectPointer<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk)
        return AcDbObjectId::kNull;
    // The record stays owned here until the table has taken it, so a failed add frees it on
    // return.
    auto record = std::make_unique<AcDbBlockTableRecord>();
    record->setName(name.GetString());
    record->setOrigin(AcGePoint3d::kOrigin);
    AcDbObjectId recordId;
    if (table->add(recordId, record.get()) != Acad::eOk)
        return AcDbObjectId::kNull;
    // After a successful add the database owns the record: it must be closed, not deleted, hence
    // the release.
    record.release()->close();
    return recordId;
}

void eraseAnonymousBlockRecord(AcDbObjectId recordId)
{
    AcDbObjectPointer<AcDbBlockTableRecord> record(recordId, AcDb::kForWrite);
    // A null or already erased id fails to open and ends here without effect.
    if (record.openStatus() == Acad::eOk && record->isAnonymous())
        record->erase();
}

bool copyBlockEntities(AcDbObjectId sourceId, AcDbObjectId targetId)
{
    // The ids are gathered first and the source closed at the end of the inner scope, so the
    // target is not opened for write, nor appended to, while an iterator still walks the source.
    AcDbObjectIdArray entityIds;
    {
        AcDbObjectPointer<AcDbBlockTableRecord> source(sourceId, AcDb::kForRead);
        if (source.openStatus() != Acad::eOk)
            return false;
        AcDbBlockTableRecordIterator* iterator = nullptr;
        if (source->newIterator(iterator) != Acad::eOk)
            return false;
        for (; !iterator->done(); iterator->step()) {
            AcDbObjectId entityId;
            if (iterator->getEntityId(entityId) == Acad::eOk)
                entityIds.append(entityId);
        }
        delete iterator;
    }
    AcDbObjectPointer<AcDbBlockTableRecord> target(targetId, AcDb::kForWrite);
    if (target.openStatus() != Acad::eOk)
        return false;
    for (const AcDbObjectId& entityId : entityIds) {
        // An entity that cannot be opened or cloned is passed over; false is returned for the two
        // records alone.
        AcDbEntityPointer entity(entityId, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk)
            continue;
        auto* copy = static_cast<AcDbEntity*>(entity->clone());
        if (copy == nullptr)
            continue;
        // Once appended, the copy belongs to the database and is only closed; a copy that was
        // refused is still ours to delete.
        if (target->appendAcDbEntity(copy) == Acad::eOk)
            copy->close();
        else
            delete copy;
    }
    return true;
}

std::unique_ptr<AcDbLine> makeLine(const AcGePoint3d& from, const AcGePoint3d& to, AcDbObjectId layerId)
{
    return byLayer(std::make_unique<AcDbLine>(from, to), layerId);
}

std::unique_ptr<AcDbText> makeText(const AcGePoint3d& point, const CString& text, AcDbObjectId layerId,
                                   AcDbObjectId styleId, double height, AcDb::TextHorzMode horizontal,
                                   AcDb::TextVertMode vertical, double rotation)
{
    auto entity = std::make_unique<AcDbText>();
    // Left, baseline text is placed by its position, other modes by the alignment point, so both
    // get the point. The adjustment comes last because it works out the position from the string,
    // style, height and modes set before it.
    entity->setPosition(point);
    entity->setTextString(text.GetString());
    entity->setTextStyle(styleId);
    entity->setHeight(height);
    entity->setRotation(rotation);
    entity->setHorizontalMode(horizontal);
    entity->setVerticalMode(vertical);
    entity->setAlignmentPoint(point);
    entity->adjustAlignment();
    return byLayer(std::move(entity), layerId);
}
