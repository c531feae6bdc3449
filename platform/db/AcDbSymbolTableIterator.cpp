#include "db/AcDbSymbolTableIterator.h"

AcDbSymbolTableIterator::AcDbSymbolTableIterator(std::vector<AcDbObjectId> recordIds, bool atBeginning,
                                                 bool skipDeleted)
    : cursor_(std::move(recordIds))
{
    cursor_.start(atBeginning, skipDeleted);
}

AcDbSymbolTableIterator::~AcDbSymbolTableIterator() = default;

void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted)
{
    cursor_.start(atBeginning, skipDeleted);
}

bool AcDbSymbolTableIterator::done() const
{
    return cursor_.done();
}

void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted)
{
    cursor_.step(forward, skipDeleted);
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& recordId) const
{
    recordId = cursor_.current();
    return recordId.isNull() ? Acad::eInvalidIndex : Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                                     bool openErasedRecord) const
{
    record = nullptr;
    AcDbObjectId recordId;
    Acad::ErrorStatus status = getRecordId(recordId);
    if (status != Acad::eOk)
        return status;
    return acdbOpenObject(record, recordId, mode, openErasedRecord);
}

Acad::ErrorStatus AcDbSymbolTableIterator::seek(AcDbObjectId recordId)
{
    return cursor_.seek(recordId) ? Acad::eOk : Acad::eKeyNotFound;
}

Acad::ErrorStatus AcDbSymbolTableIterator::seek(const AcDbSymbolTableRecord* record)
{
    return record != nullptr ? seek(record->objectId()) : Acad::eNullObjectPointer;
}
