/*
 * Defines the runtime class members of the document manager's reactor base.
 */
#include "ap/AcApDocManagerReactor.h"

#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcApDocManagerReactor, AcRxObject, nullptr, nullptr)
