/*
 * Supplies the runtime class members of the input reactor, whose callbacks do nothing by default.
 */
#include "ed/AcEdInputContextReactor.h"

#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcEdInputContextReactor, AcRxObject, nullptr, nullptr)
