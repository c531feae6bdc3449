#include "ed/commands/AcDbMatchProperties.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbMatchProperties, AcRxObject, nullptr, nullptr)
