#include "ed/acedSysVar.h"

#include "ed/SystemVariables.h"

int acedGetVar(const ACHAR* name, resbuf* result)
{
    return name ? SystemVariables::instance().getVar(name, result) : RTERROR;
}

int acedSetVar(const ACHAR* name, const resbuf* value)
{
    return name ? SystemVariables::instance().setVar(name, value) : RTERROR;
}
