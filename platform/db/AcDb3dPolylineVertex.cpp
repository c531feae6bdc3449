#include "db/AcDb3dPolylineVertex.h"

#include "db/EntityFiling.h"
#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDb3dPolylineVertex, AcDbVertex, ACRX_CONSTRUCTOR(AcDb3dPolylineVertex), L"VERTEX")

namespace {
constexpr Adesk::UInt16 kVertexVersion = 1;
}

AcDb3dPolylineVertex::AcDb3dPolylineVertex() = default;
AcDb3dPolylineVertex::AcDb3dPolylineVertex(const Data& data) : data_(data) {}
AcDb3dPolylineVertex::~AcDb3dPolylineVertex() = default;

AcGePoint3d AcDb3dPolylineVertex::position() const
{
    assertReadEnabled();
    return data_.position;
}

const AcDb3dPolylineVertex::Data& AcDb3dPolylineVertex::data() const
{
    assertReadEnabled();
    return data_;
}

void AcDb3dPolylineVertex::setData(const Data& data)
{
    assertWriteEnabled();
    data_ = data;
}

void AcDb3dPolylineVertex::writeData(AcDbDwgFiler* filer, const Data& data) { filer->writePoint3d(data.position); }

void AcDb3dPolylineVertex::readData(AcDbDwgFiler* filer, Data& data) { filer->readPoint3d(&data.position); }

Acad::ErrorStatus AcDb3dPolylineVertex::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbVertex::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (status == Acad::eOk)
        status = readRecordVersion(filer, kVertexVersion, version);
    if (status != Acad::eOk)
        return status;
    readData(filer, data_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolylineVertex::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbVertex::dwgOutFields(filer);
    if (status == Acad::eOk)
        status = writeRecordVersion(filer, kVertexVersion);
    if (status != Acad::eOk)
        return status;
    writeData(filer, data_);
    return filer->filerStatus();
}
