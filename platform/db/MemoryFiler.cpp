/*
 * Files object ids as 64-bit values, optionally noting them when written and mapping them when
 * read.
 */
#include "db/MemoryFiler.h"

void MemoryFiler::writeId(const AcDbObjectId& id, ReferenceKind kind)
{
    writeUInt64(static_cast<Adesk::UInt64>(id.asOldId()));
    // An id written twice is noted twice.
    if (collect_ && !id.isNull())
        references_.emplace_back(id, kind);
}

AcDbObjectId MemoryFiler::readId(ReferenceKind kind)
{
    Adesk::UInt64 raw = 0;
    readUInt64(&raw);
    AcDbObjectId id;
    id.setFromOldId(static_cast<Adesk::IntPtr>(raw));
    return translation_ && !id.isNull() ? translation_(id, kind) : id;
}
