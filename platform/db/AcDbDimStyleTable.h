/*
 * Binds the generic symbol table and its iterator to dimension style records; behaviour comes from
 * the templates, and the iterator inherits their constructors.
 */
#pragma once
#include "db/AcDbDimStyleTableRecord.h"
#include "db/AcDbSymbolTable.h"
#include "db/AcDbSymbolTableIterator.h"

class AcDbDimStyleTableIterator : public AcDbSymbolTableIteratorOf<AcDbDimStyleTableRecord> {
public:
    using AcDbSymbolTableIteratorOf::AcDbSymbolTableIteratorOf;
};

class AcDbDimStyleTable : public AcDbSymbolTableOf<AcDbDimStyleTableRecord, AcDbDimStyleTableIterator> {
public:
    ACRX_DECLARE_MEMBERS(AcDbDimStyleTable);
};
