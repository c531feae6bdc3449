#pragma once
#include "db/AcDbRegAppTableRecord.h"
#include "db/AcDbSymbolTable.h"
#include "db/AcDbSymbolTableIterator.h"

class AcDbRegAppTableIterator : public AcDbSymbolTableIteratorOf<AcDbRegAppTableRecord> {
public:
    using AcDbSymbolTableIteratorOf::AcDbSymbolTableIteratorOf;
};

class AcDbRegAppTable : public AcDbSymbolTableOf<AcDbRegAppTableRecord, AcDbRegAppTableIterator> {
public:
    ACRX_DECLARE_MEMBERS(AcDbRegAppTable);
};

// Registers the application in the working database unless it is there: RTNORM when it is
// registered afterwards, RTERROR for an invalid name or no working database.
int acdbRegApp(const ACHAR* appName);
