#pragma once
// Whether an object of the drawing is erased, opened as such.
#include "db/AcDbObject.h"

#include <gtest/gtest.h>

inline bool isErased(AcDbObjectId id)
{
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead, true), Acad::eOk);
    if (object == nullptr)
        return false;
    const bool erased = object->isErased();
    object->close();
    return erased;
}
