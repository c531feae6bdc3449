#pragma once
// The sizes of a special shape as its size dialog shows them (centimetres; the helix's turns and
// the angle loop's loop flag as they are), run through the dialog of the shape's type.
#include "SpecialShapeGeometry.h"

#include "db/AcDbObjectId.h"

#include <cstdint>

class KOBAR_ArxService;
class KOBAR_SteelBars;
class QZTRDivHeraus;

struct SpecialSizes {
    int number = 0;
    int diameter = 0;
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    int e = 0;
};

// A size typed in centimetres as a shape keeps it, in millimetres; nothing below 0.
std::uint32_t sizeMillimetres(int centimetres);

// The starting sizes of a new shape of the type.
SpecialSizes newSpecialSizes(KOBAR_ArxService& service, int type);
SpecialSizes specialSizesOf(const QZTRDivHeraus& shape);
void applySpecialSizes(QZTRDivHeraus& shape, const SpecialSizes& sizes);
// The size dialog of the type, for a new shape (null id) or the edited one; true on OK, with the
// sizes the user chose. An edited shape takes every change at once.
bool runSizeDialog(KOBAR_ArxService& service, KOBAR_SteelBars& barMarks, int type, AcDbObjectId shapeId,
                   SpecialSizes& sizes);
