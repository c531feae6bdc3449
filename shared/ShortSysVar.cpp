#include "ShortSysVar.h"

#include "db/resbuf.h"
#include "ed/acedSysVar.h"

int shortSysVar(const ACHAR* name, int fallback)
{
    resbuf value{};
    if (acedGetVar(name, &value) != RTNORM || value.restype != RTSHORT)
        return fallback;
    return value.resval.rint;
}

bool setIntVar(int value, const ACHAR* name)
{
    resbuf rb{};
    rb.restype = RTSHORT;
    rb.resval.rint = static_cast<short>(value);
    return acedSetVar(name, &rb) == RTNORM;
}

bool setRealVar(double value, const ACHAR* name)
{
    resbuf rb{};
    rb.restype = RTREAL;
    rb.resval.rreal = value;
    return acedSetVar(name, &rb) == RTNORM;
}
