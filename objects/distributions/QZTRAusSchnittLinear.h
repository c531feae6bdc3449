#pragma once
// The section distribution along a straight segment: the cut bars lie as dots in a row from a
// start to an end point, all on one side of the segment, each movable by hand within its spacing.
#include "QZTRAusSchnitt.h"
#include "StraightBarRow.h"

class QZTRAusSchnittLinear : public StraightBarRow<QZTRAusSchnitt> {
public:
    ACRX_DECLARE_MEMBERS(QZTRAusSchnittLinear);

    QZTRAusSchnittLinear();
    ~QZTRAusSchnittLinear() override;

    void transformKobar(const AcGeMatrix3d& matrix, int mode) override;
    void upDateOldVersion() override;
    // The bar centres on the segment, before the dots' offset to their side.
    AcGePoint3dArray getMarkPoints(AcGePoint3d& mid, AcGeVector3d& direction, bool project) const override;
    // The dot centres.
    AcGePoint3dArray getSectionPoints() const override;
    double getAusLength(AcGePoint3d& from, AcGePoint3d& to) const override;
    double getAusLength() const override;
    using QZTRAusMulti::getAusLength;

    void stretchPathEnd(const AcGeVector3d& offset, bool start) override;
    void stretchPathEndWithComb(const AcGeVector3d& offset, bool start, bool withLabel) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    bool hasPath() const override;
    // 0 the start, 1 the end, then one grip per dot.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    using QZTRAusSchnitt::subGetGripPoints;
    Acad::ErrorStatus moveGripPoints(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
};
