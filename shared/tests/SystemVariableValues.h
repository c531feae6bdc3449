#pragma once
// The host's system variables as the tests read them.
#include "db/resbuf.h"
#include "ed/acedSysVar.h"
#include "ge/AcGePoint3d.h"

inline AcGePoint3d pointVariable(const wchar_t* name)
{
    resbuf value{};
    acedGetVar(name, &value);
    return AcGePoint3d(value.resval.rpoint[0], value.resval.rpoint[1], value.resval.rpoint[2]);
}

inline double realVariable(const wchar_t* name)
{
    resbuf value{};
    acedGetVar(name, &value);
    return value.resval.rreal;
}
