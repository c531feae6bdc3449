/*
 * Ties the generic symbol table and its iterator to linetype records, so that lookups and
 * iteration work with that record type.
 */
#pragma once
#include "db/AcDbLinetypeTableRecord.h"
#include "db/AcDbSymbolTable.h"
#include "db/AcDbSymbolTableIterator.h"

class AcDbLinetypeTableIterator : public AcDbSymbolTableIteratorOf<AcDbLinetypeTableRecord> {
public:
    using AcDbSymbolTableIteratorOf::AcDbSymbolTableIteratorOf;
};

class AcDbLinetypeTable : public AcDbSymbolTableOf<AcDbLinetypeTableRecord, AcDbLinetypeTableIterator> {
public:
    ACRX_DECLARE_MEMBERS(AcDbLinetypeTable);
};
