#pragma once
// The coordinate system a bar is laid out in: a bar shape's, or a placed bar's that shows it
// elsewhere. Carrying a bar from one system into the other keeps its shape.
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

class AcDbPolyline;

struct BarSystem {
    AcGeMatrix3d matrix;
    // The z axis points down.
    bool mirrored = false;
};

BarSystem barSystemOf(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis);

// Gives `to` the vertices of `from` carried from one system into the other, as many as `from`
// has; an arc turns the other way when one of the systems is mirrored against the other.
void carryVertices(const AcDbPolyline& from, const BarSystem& fromSystem, AcDbPolyline& to, const BarSystem& toSystem);
