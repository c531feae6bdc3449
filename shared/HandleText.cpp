/*
 * Converts object ids to handle text and back; the way back looks in the working database.
 */
#include "HandleText.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHandle.h"
#include "db/AcDbHostApplicationServices.h"

CString idToHandleString(AcDbObjectId id)
{
    return CString(id.handle().text());
}

AcDbObjectId handleStringToId(const CString& handle)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbHandle value;
    AcDbObjectId id;
    // The false argument keeps the lookup from creating an id for an unknown handle.
    if (db == nullptr || !AcDbHandle::fromText(handle, value) || value.isNull() ||
        db->getAcDbObjectId(id, false, value) != Acad::eOk)
        return AcDbObjectId::kNull;
    return id;
}
