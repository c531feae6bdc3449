/*
 * Holds one point of a 3D polyline and files it. The static writeData and readData define the
 * stored layout, and writeValues and readValues run the vertex's own data through the same pair,
 * so a value added to one must be added to the other in the same place.
 */
#include "db/AcDb3dPolylineVertex.h"

#include "db/AcDbDwgFiler.h"
#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDb3dPolylineVertex, AcDbVertex, ACRX_CONSTRUCTOR(AcDb3dPolylineVertex), L"VERTEX")

AcDb3dPolylineVertex::AcDb3dPolylineVertex() = default;
AcDb3dPolylineVertex::AcDb3dPolylineVertex(const Data& data) : data_(data) {}
AcDb3dPolylineVertex::~AcDb3dPolylineVertex() = default;

AcGePoint3d AcDb3dPolylineVertex::position() const
{
    assertReadEnabled();
    return data_.position;
}

// Hands out the member itself, so a later setData shows through the reference.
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

void AcDb3dPolylineVertex::readValues(AcDbDwgFiler* filer)
{
    readData(filer, data_);
}

void AcDb3dPolylineVertex::writeValues(AcDbDwgFiler* filer) const
{
    writeData(filer, data_);
}
