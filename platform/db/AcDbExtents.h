#pragma once
#include "ge/AcGePoint3d.h"
#include "rx/Acad.h"

class AcGeMatrix3d;

// An axis-aligned box. A new box is empty (minimum above maximum) until a point is added.
class AcDbExtents {
public:
    AcDbExtents();
    AcDbExtents(const AcGePoint3d& min, const AcGePoint3d& max);

    const AcGePoint3d& minPoint() const { return min_; }
    const AcGePoint3d& maxPoint() const { return max_; }
    // Answers eInvalidExtents (and changes nothing) when min lies above max on an axis.
    Acad::ErrorStatus set(const AcGePoint3d& min, const AcGePoint3d& max);
    bool isEmpty() const;

    void addPoint(const AcGePoint3d& point);
    void addExt(const AcDbExtents& other);
    // Grows the box so that it also holds its corner moved by the vector.
    void expandBy(const AcGeVector3d& vector);
    // The box of the transformed corners.
    void transformBy(const AcGeMatrix3d& matrix);

private:
    AcGePoint3d min_;
    AcGePoint3d max_;
};
