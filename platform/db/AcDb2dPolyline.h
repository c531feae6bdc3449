#pragma once
#include "db/AcDb2dVertex.h"
#include "db/AcDbCurve.h"
#include "db/OwnedVertices.h"

#include <functional>
#include <memory>

class AcDbObjectIterator;
class AcDbPolyline;

// The 2D polyline of the old form: the same path as a lightweight polyline (vertices in the plane
// of its normal at its elevation, each with the bulge and widths of the segment that leaves it,
// parameter i + t on segment i), its vertices objects of their own (AcDb2dVertex) that it owns.
// Only the simple kind is made here (no fitted or spline curves). Its geometry is worked out by a
// lightweight polyline of the same vertices, so that both kinds measure, draw and split alike.
class AcDb2dPolyline : public AcDbCurve {
public:
    ACRX_DECLARE_MEMBERS(AcDb2dPolyline);

    AcDb2dPolyline();
    ~AcDb2dPolyline() override;

    // The same path as the lightweight polyline, and back (widths, plane and properties too).
    static AcDb2dPolyline* fromLightweight(const AcDbPolyline& lightweight);
    std::unique_ptr<AcDbPolyline> toLightweight() const;

    // The vertex objects, in order; the caller deletes the iterator. Empty until the polyline is
    // in a database and has been closed.
    AcDbObjectIterator* vertexIterator() const;
    int numVerts() const;

    void setClosed(Adesk::Boolean closed);
    double elevation() const;
    AcGeVector3d normal() const;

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
    // Pieces of the same kind.
    Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
    using AcDbCurve::getSplitCurves;
    Acad::ErrorStatus getArea(double& area) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // Into lines and arcs, as the lightweight polyline.
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    // The vertices go with the polyline.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    // A new or changed polyline in a database makes its vertex objects.
    Acad::ErrorStatus subClose() override;

private:
    // Takes over the path of the lightweight polyline (its vertices, plane and closing).
    void takePath(const AcDbPolyline& path);
    // The change made on the path, taken over when it succeeds.
    Acad::ErrorStatus changePath(const std::function<Acad::ErrorStatus(AcDbPolyline&)>& change);

    OwnedVertices<AcDb2dVertex> vertices_;
    bool closed_ = false;
    double elevation_ = 0.0;
    AcGeVector3d normal_ = AcGeVector3d::kZAxis;
};
