#pragma once
#include "db/AcDbSymbolTable.h"
#include "db/AcDbSymbolTableIterator.h"
#include "db/AcDbTextStyleTableRecord.h"

class AcDbTextStyleTableIterator : public AcDbSymbolTableIteratorOf<AcDbTextStyleTableRecord> {
public:
    using AcDbSymbolTableIteratorOf::AcDbSymbolTableIteratorOf;
};

class AcDbTextStyleTable : public AcDbSymbolTableOf<AcDbTextStyleTableRecord, AcDbTextStyleTableIterator> {
public:
    ACRX_DECLARE_MEMBERS(AcDbTextStyleTable);
};
