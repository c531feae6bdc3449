/*
 * Files a record's version number ahead of its fields, and on reading answers a version above the
 * known one with eMakeMeProxy.
 */
#include "db/EntityFiling.h"

Acad::ErrorStatus writeRecordVersion(AcDbDwgFiler* filer, Adesk::UInt16 version)
{
    filer->writeUInt16(version);
    return filer->filerStatus();
}

Acad::ErrorStatus readRecordVersion(AcDbDwgFiler* filer, Adesk::UInt16 knownVersion, Adesk::UInt16& version)
{
    version = 0;
    filer->readUInt16(&version);
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    return version > knownVersion ? Acad::eMakeMeProxy : Acad::eOk;
}
