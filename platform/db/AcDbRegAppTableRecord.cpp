/*
 * Ties the record class to its runtime description under the DXF name APPID, with defaulted
 * construction and destruction.
 */
#include "db/AcDbRegAppTableRecord.h"

#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbRegAppTableRecord, AcDbSymbolTableRecord, ACRX_CONSTRUCTOR(AcDbRegAppTableRecord),
                            L"APPID")

AcDbRegAppTableRecord::AcDbRegAppTableRecord() = default;
AcDbRegAppTableRecord::~AcDbRegAppTableRecord() = default;
