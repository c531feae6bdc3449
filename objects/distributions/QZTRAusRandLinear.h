#pragma once
// The edge distribution along a straight edge from a start to an end point: the usable length
// between the side distances, the count, the spacing, the bar positions with their angles
// (parallel or fanned), grips, stretching, drawing and transformation.
#include "QZTRAusRand.h"

class QZTRAusRandLinear : public QZTRAusRand {
public:
    ACRX_DECLARE_MEMBERS(QZTRAusRandLinear);

    QZTRAusRandLinear();
    ~QZTRAusRandLinear() override;

    AcGePoint3d startPoint() const;
    Acad::ErrorStatus setStartPoint(const AcGePoint3d& point);
    AcGePoint3d endPoint() const;
    Acad::ErrorStatus setEndPoint(const AcGePoint3d& point);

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
    AcGePoint3d getStartPoint() const override;
    AcGePoint3d getEndPoint() const override;
    AcGePoint3d getMidPoint() const override;
    // Square to the edge, towards the bars.
    AcGeVector3d getNormal() const override;
    double getAusLength(AcGePoint3d& from, AcGePoint3d& to) const override;
    double getAusLength() const override;
    using QZTRAusMulti::getAusLength;
    int getMaxSideDis1() const override;
    int getMaxSideDis2() const override;
    int calcPieces(bool withMinGrid) const override;
    AcGeVector3d getDirection() const override;
    AcGeDoubleArray getSectionAngles() const override;

    // Moves the start (true) or the end; refused onto the other end. A direction turned round
    // toggles the side, so that the bars stay where they lay.
    virtual void stretchEndPoints(const AcGeMatrix3d& matrix, bool start);
    void stretchPathEnd(const AcGeVector3d& offset, bool start) override;
    void stretchPathEndWithComb(const AcGeVector3d& offset, bool start, bool withLabel) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    using QZTRAusRand::subGetOsnapPoints;
    // 0 the start, 1 the end, 2 the single bar when one is shown.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    using QZTRAusRand::subGetGripPoints;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    using QZTRAusRand::subMoveGripPointsAt;
    // 0 the start, 1 the end, then the marker's (and a comb's label's) base point.
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    AcGeVector3d edgeDirection() const;
    // The old layout's bar direction as end angles.
    void checkDirection();
    // Turning about the end that stays, by how the moved end turned the edge.

    AcGePoint3d startPoint_;
    AcGePoint3d endPoint_;
};
