#include "db/AcDbLayerTable.h"

#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbLayerTable, AcDbSymbolTable, ACRX_CONSTRUCTOR(AcDbLayerTable), nullptr)
