#include "gi/AcGiDrawable.h"

#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcGiDrawable, AcRxObject, nullptr, nullptr)
