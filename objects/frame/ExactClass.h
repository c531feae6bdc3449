#pragma once
// Tests by the exact name of an object's runtime class: some rules of the system hold for a host
// class itself and not for the classes derived from it.
#include "rx/AcRxClass.h"
#include "rx/AcRxObject.h"

#include <cwchar>

inline bool isExactClass(const AcRxObject* object, const wchar_t* className)
{
    return std::wcscmp(object->isA()->name(), className) == 0;
}
