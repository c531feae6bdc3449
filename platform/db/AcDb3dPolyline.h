#pragma once
#include "db/AcDb3dPolylineVertex.h"
#include "db/AcDbCurve.h"
#include "db/OwnedVertices.h"

class AcDbObjectIterator;

// The 3D polyline: straight segments through points in space, segment i from vertex i to i + 1
// (the last of a closed one back to vertex 0), parameter i + t on segment i. Its vertices are
// objects of their own (AcDb3dPolylineVertex) that it owns. Only the simple kind is made here.
class AcDb3dPolyline : public AcDbCurve {
public:
    ACRX_DECLARE_MEMBERS(AcDb3dPolyline);

    AcDb3dPolyline();
    AcDb3dPolyline(const AcGePoint3dArray& points, Adesk::Boolean closed = false);
    ~AcDb3dPolyline() override;

    // The vertex objects, in order; the caller deletes the iterator. Empty until the polyline is
    // in a database and has been closed.
    AcDbObjectIterator* vertexIterator() const;
    AcGePoint3dArray points() const;

    void setClosed(Adesk::Boolean closed);

    Adesk::Boolean isClosed() const override;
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
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                        Adesk::Boolean extend = false) const override;
    // The point that, seen along the direction, lies nearest to the given point.
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction,
                                        AcGePoint3d& pointOnCurve, Adesk::Boolean extend = false) const;
    // Pieces of the same kind.
    Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
    using AcDbCurve::getSplitCurves;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // Into lines.
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    // The vertices go with the polyline.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    // A new or changed polyline in a database makes its vertex objects.
    Acad::ErrorStatus subClose() override;

private:
    void setPoints(const AcGePoint3dArray& points);
    Acad::ErrorStatus moveVertices(const AcDbIntArray& indices, const AcGeVector3d& offset);
    // The nearest point, in space or seen along the direction.
    Acad::ErrorStatus closestPoint(const AcGePoint3d& givenPoint, const AcGeVector3d* direction,
                                   AcGePoint3d& pointOnCurve, bool extend) const;

    OwnedVertices<AcDb3dPolylineVertex> vertices_;
    bool closed_ = false;
};
