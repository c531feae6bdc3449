#pragma once
// Tables drawn in the drawing (lists and schedules) keep reading left to right, whatever MIRROR or
// ROTATE does to them.
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint3dArray.h"
#include "ge/AcGeVector3d.h"

// Takes a table, given by its upper-left corner, its row direction and its four corners before the
// transform (upper left, upper right, lower left, lower right), through the transform. A mirror
// that leaves the rows running backwards starts the table at its old upper-right corner and turns
// the rows round; any other mirror starts it at its old lower-left corner. ROTATE that leaves the
// rows running backwards starts it at its old lower-right corner and turns them round.
void transformReadableTable(AcGePoint3d& basePoint, AcGeVector3d& baseVector, const AcGePoint3dArray& corners,
                            const AcGeMatrix3d& xform);
