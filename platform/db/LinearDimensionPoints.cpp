/*
 * Transforms, moves and files the three points of a linear dimension; reading must keep the order
 * of writing, or the points would change places.
 */
#include "db/LinearDimensionPoints.h"

void LinearDimensionPoints::transformBy(const AcGeMatrix3d& xform)
{
    xLine1Point.transformBy(xform);
    xLine2Point.transformBy(xform);
    dimLinePoint.transformBy(xform);
}

// An index listed twice moves its point once, and indices outside 0 to 2 have no effect.
void LinearDimensionPoints::move(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    AcGePoint3d* points[] = {&xLine1Point, &xLine2Point, &dimLinePoint};
    for (int index = 0; index < 3; ++index)
        if (indices.contains(index))
            *points[index] += offset;
}

void LinearDimensionPoints::dwgOutFields(AcDbDwgFiler* filer) const
{
    filer->writePoint3d(xLine1Point);
    filer->writePoint3d(xLine2Point);
    filer->writePoint3d(dimLinePoint);
}

void LinearDimensionPoints::dwgInFields(AcDbDwgFiler* filer)
{
    filer->readPoint3d(&xLine1Point);
    filer->readPoint3d(&xLine2Point);
    filer->readPoint3d(&dimLinePoint);
}
