#pragma once
// The base of the edge distributions: bars of one position side by side along an edge (straight or
// arc), at the cover from the edge, between two side distances, parallel or fanned by a start and
// an end angle. Each bar takes its length from a segment length label, or a fixed one; only some
// bars may be drawn (a number at each end, and one singled out).
#include "LengthwiseBarRow.h"

class QZTRAusRand : public LengthwiseBarRow {
public:
    ACRX_DECLARE_MEMBERS(QZTRAusRand);

    QZTRAusRand();
    ~QZTRAusRand() override;

    // Distance of the bar row from the edge: the cover (mm).
    Adesk::Int16 mainDis() const;
    Acad::ErrorStatus setMainDis(Adesk::Int16 distance);
    // 0: the bars lie to the left of the edge's direction, anything else to the right.
    Adesk::UInt8 side() const;
    Acad::ErrorStatus setSide(Adesk::UInt8 side);
    // Of the first and the last bar (radians): against the edge's normal for a straight edge, the
    // arc's own angles for an arc edge.
    double startAngle() const;
    Acad::ErrorStatus setStartAngle(double angle);
    double endAngle() const;
    Acad::ErrorStatus setEndAngle(double angle);

    Acad::ErrorStatus dwgInOldVersion(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
    void upDateOther() override;
    double getMinLength() const override;
    bool calculateLinePoints(AcGePoint3dArray& starts, AcGePoint3dArray& ends) const override;

    // --- The edge protocol
    virtual AcGeVector3d getDirection() const;
    virtual int getBorderType() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // The definition points of marker and label, the drawn bars and the marks at the ends of the
    // edge.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    // The path's ends, then the single bar when one is shown.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    using LengthwiseBarRow::subGetGripPoints;
    // The single bar's grip: the bar nearest to where it was dragged becomes the single bar.
    void moveSingleBarGrip(const AcGeVector3d& offset);
    // Not filed: the old layout's bar direction, which the path kinds turn into their angles.
    AcGeVector3d legacyDirection_;

private:
    Adesk::Int16 mainDis_ = 0;
    Adesk::UInt8 side_ = 0;
    double startAngle_ = 0.0;
    double endAngle_ = 0.0;
};
