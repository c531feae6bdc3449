/*
 * Defines the runtime class data of the editor reactor base.
 */
#include "ed/AcEditorReactor.h"

#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcEditorReactor, AcRxObject, nullptr, nullptr)
