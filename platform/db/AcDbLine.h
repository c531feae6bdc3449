/*
 * Declares a line entity that fills in the curve interface for a straight segment. The public
 * curve methods overlap on purpose: they all rest on the two end points and a parameter measured
 * in drawing units from the start. The protected overrides supply drawing, transforming and
 * editing by grips. Copies made by splitting are new lines of the same class.
 */
#pragma once
#include "db/AcDbCurve.h"

// A straight line between two points in space; its parameter is the distance from the start.
class AcDbLine : public AcDbCurve {
public:
    ACRX_DECLARE_MEMBERS(AcDbLine);

    // Without arguments both points are default-constructed and the normal is the Z axis.
    AcDbLine();
    AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end);
    ~AcDbLine() override;

    AcGePoint3d startPoint() const;
    Acad::ErrorStatus setStartPoint(const AcGePoint3d& point);
    AcGePoint3d endPoint() const;
    Acad::ErrorStatus setEndPoint(const AcGePoint3d& point);
    AcGeVector3d normal() const;
    // Stores the vector at unit length; eInvalidInput for one of zero length.
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

    Acad::ErrorStatus getStartParam(double& param) const override;
    Acad::ErrorStatus getEndParam(double& param) const override;
    Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
    // eInvalidInput for a point that is not on the segment.
    Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
    Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
    Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
    Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const override;
    Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& secondDeriv) const override;
    using AcDbCurve::getFirstDeriv;
    using AcDbCurve::getSecondDeriv;
    // With `extend` the line is taken as infinite in both directions.
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                        Adesk::Boolean extend = false) const override;
    Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
    using AcDbCurve::getSplitCurves;
    // A line encloses nothing, so the area is 0 and the call succeeds.
    Acad::ErrorStatus getArea(double& area) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // Start, middle and end; the middle grip moves the whole line.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    // Start and end.
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
    // Index 0 is the start and 1 the end; other indices are ignored.
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    double length() const;

    AcGePoint3d start_;
    AcGePoint3d end_;
    // Kept at unit length by setNormal; it does not have to be perpendicular to the line.
    AcGeVector3d normal_ = AcGeVector3d::kZAxis;
};
