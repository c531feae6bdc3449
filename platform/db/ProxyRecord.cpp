/*
 * Carries a proxy's unread bytes through a filer unchanged, with a length in front except in a
 * drawing file, where the record's end gives it.
 */
#include "db/ProxyRecord.h"

#include "db/AcDbDwgFiler.h"
#include "db/BinaryFiler.h"

Acad::ErrorStatus ProxyRecord::readData(AcDbDwgFiler* filer)
{
    auto* binary = dynamic_cast<BinaryFiler*>(filer);
    Adesk::UInt32 length = 0;
    if (filer->filerType() == AcDb::kFileFiler && binary != nullptr)
        length = static_cast<Adesk::UInt32>(binary->remaining());
    else
        filer->readUInt32(&length);
    // Tested before the assign, so a damaged length neither allocates nor reads past the record;
    // data keeps its former content then.
    if (binary != nullptr && length > binary->remaining()) {
        filer->setFilerStatus(Acad::eEndOfFile);
        return filer->filerStatus();
    }
    data.assign(length, 0);
    filer->readBytes(data.data(), data.size());
    return filer->filerStatus();
}

Acad::ErrorStatus ProxyRecord::writeData(AcDbDwgFiler* filer) const
{
    if (filer->filerType() != AcDb::kFileFiler)
        filer->writeUInt32(static_cast<Adesk::UInt32>(data.size()));
    filer->writeBytes(data.data(), data.size());
    return filer->filerStatus();
}
