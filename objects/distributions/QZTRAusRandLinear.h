#pragma once
// The edge distribution along a straight edge from a start to an end point: the usable length
// between the side distances, the count, the spacing, the bar positions with their angles
// (parallel or fanned), grips, stretching, drawing and transformation.
#include "QZTRAusRand.h"
#include "StraightBarRow.h"

class QZTRAusRandLinear : public StraightBarRow<QZTRAusRand> {
public:
    ACRX_DECLARE_MEMBERS(QZTRAusRandLinear);

    QZTRAusRandLinear();
    ~QZTRAusRandLinear() override;

    // Where the first and the last bar's rays meet (the spider marker's centre); the origin for
    // parallel bars.
    AcGePoint3d getRayCenter() const;

    int getGrid(bool computed) const override;
    void transformKobar(const AcGeMatrix3d& matrix, int mode) override;
    void upDateOldVersion() override;
    AcGePoint3dArray getMarkPoints(AcGePoint3d& mid, AcGeVector3d& normal, bool project) const override;
    AcGePoint3dArray getSectionPoints() const override;
    // Both end angles 0: the bars are parallel and square to the edge.
    bool isNormal() const override;
    double getAusLength(AcGePoint3d& from, AcGePoint3d& to) const override;
    double getAusLength() const override;
    using QZTRAusMulti::getAusLength;
    int getMaxSideDis1() const override;
    int getMaxSideDis2() const override;
    int calcPieces(bool withMinGrid) const override;
    // Square to the edge, towards the bars.
    AcGeVector3d getDirection() const override;
    AcGeDoubleArray getSectionAngles() const override;

    void stretchPathEnd(const AcGeVector3d& offset, bool start) override;
    void stretchPathEndWithComb(const AcGeVector3d& offset, bool start, bool withLabel) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // 0 the start, 1 the end (each slides along the edge), 2 the single bar.
    Acad::ErrorStatus moveGripPoints(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus moveStretchPoints(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    // The old layout's bar direction as end angles.
    void checkDirection();
};
