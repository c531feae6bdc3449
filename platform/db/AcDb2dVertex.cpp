/*
 * Keeps the position, bulge and widths of one 2D polyline vertex behind read and write checks, and
 * files them. The static writeData and readData hold the field order, shared by the vertex's own
 * filing through writeValues and readValues and by callers that have the values alone.
 */
#include "db/AcDb2dVertex.h"

#include "db/AcDbDwgFiler.h"
#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDb2dVertex, AcDbVertex, ACRX_CONSTRUCTOR(AcDb2dVertex), L"VERTEX")

AcDb2dVertex::AcDb2dVertex() = default;
AcDb2dVertex::AcDb2dVertex(const Data& data) : data_(data) {}
AcDb2dVertex::~AcDb2dVertex() = default;

AcGePoint3d AcDb2dVertex::position() const
{
    assertReadEnabled();
    return data_.position;
}

double AcDb2dVertex::bulge() const
{
    assertReadEnabled();
    return data_.bulge;
}

double AcDb2dVertex::startWidth() const
{
    assertReadEnabled();
    return data_.startWidth;
}

double AcDb2dVertex::endWidth() const
{
    assertReadEnabled();
    return data_.endWidth;
}

const AcDb2dVertex::Data& AcDb2dVertex::data() const
{
    assertReadEnabled();
    return data_;
}

void AcDb2dVertex::setData(const Data& data)
{
    assertWriteEnabled();
    data_ = data;
}

// The order is position, bulge, start width, end width. readData has to take them in the same
// order, since no tag is written to tell the three doubles apart.
void AcDb2dVertex::writeData(AcDbDwgFiler* filer, const Data& data)
{
    filer->writePoint3d(data.position);
    filer->writeDouble(data.bulge);
    filer->writeDouble(data.startWidth);
    filer->writeDouble(data.endWidth);
}

void AcDb2dVertex::readData(AcDbDwgFiler* filer, Data& data)
{
    filer->readPoint3d(&data.position);
    filer->readDouble(&data.bulge);
    filer->readDouble(&data.startWidth);
    filer->readDouble(&data.endWidth);
}

void AcDb2dVertex::readValues(AcDbDwgFiler* filer)
{
    readData(filer, data_);
}

void AcDb2dVertex::writeValues(AcDbDwgFiler* filer) const
{
    writeData(filer, data_);
}
