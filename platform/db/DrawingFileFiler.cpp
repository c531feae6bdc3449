#include "db/DrawingFileFiler.h"

#include "db/AcDbStub.h"
#include "db/DatabaseCore.h"

// An id of another database has no handle here: it is written as the null id.
void DrawingFileFiler::writeId(const AcDbObjectId& id, ReferenceKind)
{
    writeUInt64(id.database() == database() ? id.handle().value() : 0);
}

AcDbObjectId DrawingFileFiler::readId(ReferenceKind)
{
    Adesk::UInt64 handle = 0;
    readUInt64(&handle);
    if (handle == 0 || database() == nullptr)
        return AcDbObjectId::kNull;
    return AcDbObjectId(database()->core().stubOf(AcDbHandle(handle), true));
}
