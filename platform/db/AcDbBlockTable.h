#pragma once
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbSymbolTable.h"
#include "db/AcDbSymbolTableIterator.h"
#include "db/BlockNames.h"

class AcDbBlockTableIterator : public AcDbSymbolTableIteratorOf<AcDbBlockTableRecord> {
public:
    using AcDbSymbolTableIteratorOf::AcDbSymbolTableIteratorOf;
};

// The blocks of a drawing. A block added under an anonymous name ("*U", "*D", "*S", ...) gets
// the next free number of that prefix; the layout block names are reserved for layouts.
class AcDbBlockTable : public AcDbSymbolTableOf<AcDbBlockTableRecord, AcDbBlockTableIterator> {
public:
    ACRX_DECLARE_MEMBERS(AcDbBlockTable);

protected:
    Acad::ErrorStatus prepareNewName(const AcDbSymbolTableRecord* record, std::wstring& name) const override;
};
