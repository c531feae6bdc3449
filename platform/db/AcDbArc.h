#pragma once
#include "db/AcDbCurve.h"

class AcGeCircArc3d;

// A circular arc in the plane of its normal, counter-clockwise from the start angle to the end
// angle; angles are measured from the X axis of the entity coordinate system of the normal, and
// the parameter is the angle (the end parameter a full turn above the start when it lies below).
class AcDbArc : public AcDbCurve {
public:
    ACRX_DECLARE_MEMBERS(AcDbArc);

    AcDbArc();
    AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle);
    AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle, double endAngle);
    ~AcDbArc() override;

    AcGePoint3d center() const;
    Acad::ErrorStatus setCenter(const AcGePoint3d& center);
    double radius() const;
    Acad::ErrorStatus setRadius(double radius);
    double startAngle() const;
    Acad::ErrorStatus setStartAngle(double angle);
    double endAngle() const;
    Acad::ErrorStatus setEndAngle(double angle);
    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    Acad::ErrorStatus getStartParam(double& param) const override;
    Acad::ErrorStatus getEndParam(double& param) const override;
    Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
    Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
    Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
    Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
    Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const override;
    Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& secondDeriv) const override;
    using AcDbCurve::getFirstDeriv;
    using AcDbCurve::getSecondDeriv;
    // Extended, the arc runs on round its circle.
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                        Adesk::Boolean extend = false) const override;
    Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
    using AcDbCurve::getSplitCurves;
    // The area between the arc and its chord.
    Acad::ErrorStatus getArea(double& area) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    // A transform that does not keep shapes (scales directions differently) answers eNotApplicable.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // Start, middle, end and centre. Moving an end or the middle bends the arc through the moved
    // point and the other two of start, middle and end; the centre grip moves the whole arc.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    // Start and end, moved as the end grips move; both together move the arc.
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    AcGeCircArc3d path() const;
    // Start, middle and end after the given ones moved; false when they no longer make an arc.
    bool setThroughPoints(const AcGePoint3d& start, const AcGePoint3d& middle, const AcGePoint3d& end);
    Acad::ErrorStatus moveDefiningPoints(bool moveStart, bool moveMiddle, bool moveEnd, const AcGeVector3d& offset);

    AcGePoint3d center_;
    double radius_ = 0.0;
    double startAngle_ = 0.0;
    double endAngle_ = 0.0;
    AcGeVector3d normal_ = AcGeVector3d::kZAxis;
};
