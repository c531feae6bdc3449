#include "db/AcDbVertex.h"

#include "db/EntityFiling.h"
#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbVertex, AcDbEntity, nullptr, nullptr)

namespace {
constexpr Adesk::UInt16 kVertexVersion = 1;
}

AcDbVertex::AcDbVertex() = default;
AcDbVertex::~AcDbVertex() = default;

Acad::ErrorStatus AcDbVertex::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (status == Acad::eOk)
        status = readRecordVersion(filer, kVertexVersion, version);
    if (status != Acad::eOk)
        return status;
    readValues(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbVertex::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status == Acad::eOk)
        status = writeRecordVersion(filer, kVertexVersion);
    if (status != Acad::eOk)
        return status;
    writeValues(filer);
    return filer->filerStatus();
}
