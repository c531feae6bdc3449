#pragma once
#include "db/AcDbDwgFiler.h"
#include "ge/AcGeMatrix3d.h"

// The three defining points of a linear dimension, in world coordinates: the origins of the two
// extension lines and a point of the dimension line (grips 0, 1 and 2).
struct LinearDimensionPoints {
    AcGePoint3d xLine1Point;
    AcGePoint3d xLine2Point;
    AcGePoint3d dimLinePoint;

    void transformBy(const AcGeMatrix3d& xform);
    void move(const AcDbIntArray& indices, const AcGeVector3d& offset);
    void dwgOutFields(AcDbDwgFiler* filer) const;
    void dwgInFields(AcDbDwgFiler* filer);
};
