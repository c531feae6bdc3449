/*
 * Defines the runtime class of the linetype table, without a DXF name.
 */
#include "db/AcDbLinetypeTable.h"

#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbLinetypeTable, AcDbSymbolTable, ACRX_CONSTRUCTOR(AcDbLinetypeTable), nullptr)
