/*
 * Defines the runtime class members of AcRxService, with AcRxObject as parent.
 */
#include "rx/AcRxService.h"

#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcRxService, AcRxObject, nullptr, nullptr)
