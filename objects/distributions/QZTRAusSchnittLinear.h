#pragma once
// The section distribution along a straight segment: the cut bars lie as dots in a row from a
// start to an end point, all on one side of the segment, each movable by hand within its spacing.
#include "QZTRAusSchnitt.h"

class QZTRAusSchnittLinear : public QZTRAusSchnitt {
public:
    ACRX_DECLARE_MEMBERS(QZTRAusSchnittLinear);

    QZTRAusSchnittLinear();
    ~QZTRAusSchnittLinear() override;

    AcGePoint3d startPoint() const;
    Acad::ErrorStatus setStartPoint(const AcGePoint3d& point);
    AcGePoint3d endPoint() const;
    Acad::ErrorStatus setEndPoint(const AcGePoint3d& point);

    void transformKobar(const AcGeMatrix3d& matrix, int mode) override;
    void upDateOldVersion() override;
    // The bar centres on the segment, before the dots' offset to their side.
    AcGePoint3dArray getMarkPoints(AcGePoint3d& mid, AcGeVector3d& direction, bool project) const override;
    // The dot centres.
    AcGePoint3dArray getSectionPoints() const override;
    AcGePoint3d getStartPoint() const override;
    AcGePoint3d getEndPoint() const override;
    AcGePoint3d getMidPoint() const override;
    // From the segment towards the dots.
    AcGeVector3d getNormal() const override;
    double getAusLength(AcGePoint3d& from, AcGePoint3d& to) const override;
    double getAusLength() const override;
    using QZTRAusMulti::getAusLength;

    // Moves the start (true) or the end; refused onto the other end. A segment turned round flips
    // the side, so that the dots stay where they lay.
    virtual void stretchEndPoints(const AcGeMatrix3d& matrix, bool start);
    void stretchPathEnd(const AcGeVector3d& offset, bool start) override;
    void stretchPathEndWithComb(const AcGeVector3d& offset, bool start, bool withLabel) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    bool hasPath() const override;
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    using QZTRAusSchnitt::subGetOsnapPoints;
    // 0 the start, 1 the end, then one grip per dot.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    using QZTRAusSchnitt::subGetGripPoints;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    using QZTRAusSchnitt::subMoveGripPointsAt;
    // 0 the start, 1 the end, then the marker's and a comb's label's base points.
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    AcGeVector3d direction() const;
    // The dots' side of the segment.
    AcGeVector3d sideways() const;

    AcGePoint3d endPoint_;
    AcGePoint3d startPoint_;
};
