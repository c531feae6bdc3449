#pragma once
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbSymbolTable.h"
#include "db/AcDbSymbolTableIterator.h"

class AcDbLayerTableIterator : public AcDbSymbolTableIteratorOf<AcDbLayerTableRecord> {
public:
    using AcDbSymbolTableIteratorOf::AcDbSymbolTableIteratorOf;
};

class AcDbLayerTable : public AcDbSymbolTableOf<AcDbLayerTableRecord, AcDbLayerTableIterator> {
public:
    ACRX_DECLARE_MEMBERS(AcDbLayerTable);
};
