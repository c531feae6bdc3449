#pragma once
// Changing an object that a notice handed over open for read.
#include "db/AcDbObject.h"

// Runs the change with the object open for write. An object still open for write inside its own
// notice (status 83) is as good as an upgraded one and stays so; one that cannot be written is
// left unchanged. False then.
template <class Change> bool changeForWrite(AcDbObject* object, Change change)
{
    const Acad::ErrorStatus status = object->upgradeOpen();
    if (status != Acad::eOk && status != Acad::eWasOpenForWrite)
        return false;
    change();
    if (status == Acad::eOk)
        object->downgradeOpen();
    return true;
}
