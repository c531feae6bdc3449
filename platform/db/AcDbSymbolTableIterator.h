#pragma once
#include "db/AcDbSymbolTableRecord.h"
#include "db/ObjectIdCursor.h"
#include "rx/AcRxObject.h"

#include <vector>

// Walks the records of a symbol table in table order. It holds the ids the table had when the
// iterator was made, so the table may be closed while it is used.
class AcDbSymbolTableIterator : public AcRxObject {
public:
    AcDbSymbolTableIterator(std::vector<AcDbObjectId> recordIds, bool atBeginning, bool skipDeleted);
    ~AcDbSymbolTableIterator() override;

    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Acad::ErrorStatus getRecordId(AcDbObjectId& recordId) const;
    Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                bool openErasedRecord = false) const;
    // eKeyNotFound when the record is not one of the table's.
    Acad::ErrorStatus seek(AcDbObjectId recordId);
    Acad::ErrorStatus seek(const AcDbSymbolTableRecord* record);

private:
    ObjectIdCursor cursor_;
};

// The iterator of one kind of table, opening its records as that kind.
template <class Record> class AcDbSymbolTableIteratorOf : public AcDbSymbolTableIterator {
public:
    using AcDbSymbolTableIterator::AcDbSymbolTableIterator;
    using AcDbSymbolTableIterator::getRecord;

    Acad::ErrorStatus getRecord(Record*& record, AcDb::OpenMode mode, bool openErasedRecord = false) const
    {
        record = nullptr;
        AcDbObjectId recordId;
        Acad::ErrorStatus status = getRecordId(recordId);
        if (status != Acad::eOk)
            return status;
        return acdbOpenObject(record, recordId, mode, openErasedRecord);
    }
};
