#pragma once
// The sketch in a row of the PDF bending schedule: a bar shape's outline in its 80 x 15 mm cell,
// turned so that its longest straight leg lies horizontal and scaled to fit 72 x 9 mm (not to
// scale), with each segment's text and the angle of each bend that is no multiple of 45 degrees;
// or a special shape's template: its title, its parameters and a small labelled schematic.
#include "db/AcDbObjectId.h"

class KOBAR_ArxService;
class PdfDocument;

// (x, y) is the cell's lower left corner in page millimetres. A bar shape with variable lengths is
// appended to deltaPositionIds, for the appendix. Nothing is drawn for an id that opens as neither
// shape, nor for an outline without extent. The sketch leaves fonts, widths and dashes changed.
void drawBarShapeSketch(KOBAR_ArxService& service, double x, double y, AcDbObjectId shapeId, PdfDocument& document,
                        AcDbObjectIdArray& deltaPositionIds);
