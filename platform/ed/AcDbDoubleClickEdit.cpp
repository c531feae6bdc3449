/*
 * Supplies the runtime class members of the abstract double-click editing protocol.
 */
#include "ed/AcDbDoubleClickEdit.h"

#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbDoubleClickEdit, AcRxObject, nullptr, nullptr)
