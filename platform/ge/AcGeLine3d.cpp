/*
 * Redefines or transforms an unbounded line through its base's protected helpers; two points
 * become the first point and their difference.
 */
#include "ge/AcGeLine3d.h"

AcGeLine3d& AcGeLine3d::set(const AcGePoint3d& point, const AcGeVector3d& vector) {
    setOriginAndVector(point, vector);
    return *this;
}

AcGeLine3d& AcGeLine3d::set(const AcGePoint3d& p1, const AcGePoint3d& p2) {
    return set(p1, p2 - p1);
}

AcGeLine3d& AcGeLine3d::transformBy(const AcGeMatrix3d& m) {
    transformDefinitionBy(m);
    return *this;
}
