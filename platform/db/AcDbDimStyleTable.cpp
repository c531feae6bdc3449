/*
 * Registers the dimension style table with a constructor and without a DXF name.
 */
#include "db/AcDbDimStyleTable.h"

#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbDimStyleTable, AcDbSymbolTable, ACRX_CONSTRUCTOR(AcDbDimStyleTable), nullptr)
