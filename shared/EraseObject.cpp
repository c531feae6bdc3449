#include "EraseObject.h"

#include "db/AcDbObjectPointer.h"

bool eraseObject(AcDbObjectId id, bool forceOpenOnLockedLayer)
{
    AcDbObjectPointer<AcDbObject> object(id, AcDb::kForWrite, false, forceOpenOnLockedLayer);
    return object.openStatus() == Acad::eOk && object->erase() == Acad::eOk;
}
