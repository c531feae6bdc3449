#include "db/AcDbTextStyleTable.h"

#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbTextStyleTable, AcDbSymbolTable, ACRX_CONSTRUCTOR(AcDbTextStyleTable), nullptr)
