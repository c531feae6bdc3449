#pragma once
// The hatching of an embankment between an upper and a lower edge: lines from the upper edge
// towards the lower one, long and short in turn, at a regular spacing. An edge is a curve (line,
// arc, polyline) or a point, given as a circle whose centre counts; between two curves the lines
// stand square to a third curve, the normal line. The slope-lines command fills the fields, lets
// the object compute and show its lines, turns them into lines of the drawing and erases it: the
// computed lines are never filed.
#include "db/AcDbEntity.h"
#include "ge/AcGePoint3dArray.h"

class QZTRSlopeLines : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(QZTRSlopeLines);

    QZTRSlopeLines();
    ~QZTRSlopeLines() override;

    // Lengthens the normal line (a straight two-vertex polyline) to the feet of the edges' end
    // points; it is never shortened.
    void extendNormalLine();
    // Recomputes the lines (and pieces, actualDist, spanLength); false when no line results.
    bool calculateSlopeLines();
    // The lines' ends on both edges when both are curves, at stations along the normal line.
    void getLinePoints(AcGePoint3dArray& upperPoints, AcGePoint3dArray& lowerPoints);
    // The lines' ends on the upper (lower) edge when the other edge is a point.
    AcGePoint3dArray getUpperLinePoints();
    AcGePoint3dArray getLowerLinePoints();
    // How many lines the last span holds one paper millimetre apart, at least 2.
    int getMaxPieces() const;
    // Sets the spacing at which the given number of lines fills the last span.
    void setPieces(int count);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

    // Edge types: 1 a curve, 0 a point (the circle's centre). Spacings are paper millimetres,
    // spanLength drawing units, the percentages those of the distance between the edges (lengths,
    // trim at a point edge) or of the spacing (gaps before the first and after the last line).
    AcDbSoftPointerId upperEdge;
    Adesk::UInt16 upperType = 1;
    AcDbSoftPointerId lowerEdge;
    Adesk::UInt16 lowerType = 1;
    AcDbSoftPointerId normalLine;
    Adesk::UInt16 normalType = 1;
    double normDist = 1.0;
    double actualDist = 1.0;
    double spanLength = 1.0;
    Adesk::UInt16 longPercent = 100;
    Adesk::UInt16 shortPercent = 50;
    Adesk::UInt16 startPercent = 50;
    Adesk::UInt16 endPercent = 50;
    Adesk::UInt16 trimPercent = 5;
    Adesk::UInt16 pieces = 2;
    // Non-zero: the first line is short.
    Adesk::UInt16 startShort = 0;
    Adesk::UInt16 unit = 1;
    Adesk::UInt16 scale = 1;
    AcGePoint3dArray lineStarts;
    AcGePoint3dArray lineEnds;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;

private:
    // The stations of a span of that length: their count and spacing (pieces and actualDist set);
    // false when the span or the spacing is not positive.
    bool spread(double length, int& count, double& spacing);
    AcGePoint3dArray pointsAlong(AcDbObjectId edgeId);
    double paperFactor() const;
};
