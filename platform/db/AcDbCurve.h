#pragma once
#include "db/AcDbEntity.h"

#include <vector>

// A curve entity: a path with a parameter from getStartParam to getEndParam. Each kind of curve
// answers its parameterisation (point, parameter and distance along, derivatives, nearest point,
// splitting); the combinations (end points, distance at a point, point at a distance, derivatives at
// a point, splitting at points) are worked out here from those answers. A kind of curve that does
// not answer a question says eNotApplicable.
class AcDbCurve : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbCurve);

    AcDbCurve();
    ~AcDbCurve() override;

    virtual Adesk::Boolean isClosed() const;

    virtual Acad::ErrorStatus getStartParam(double& param) const;
    virtual Acad::ErrorStatus getEndParam(double& param) const;
    virtual Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const;
    virtual Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const;

    // eInvalidInput for a parameter, distance or point off the curve.
    virtual Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const;
    virtual Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const;
    virtual Acad::ErrorStatus getDistAtParam(double param, double& dist) const;
    virtual Acad::ErrorStatus getParamAtDist(double dist, double& param) const;
    virtual Acad::ErrorStatus getDistAtPoint(const AcGePoint3d& point, double& dist) const;
    virtual Acad::ErrorStatus getPointAtDist(double dist, AcGePoint3d& point) const;

    // Derivatives by the parameter.
    virtual Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const;
    virtual Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const;
    virtual Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& secondDeriv) const;
    virtual Acad::ErrorStatus getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secondDeriv) const;

    // With extend, open ends count as continued (a line both ways, an arc round its circle).
    virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                Adesk::Boolean extend = false) const;

    // New curves (owned by the caller, in no database) between the given parameters or points,
    // in increasing order; values outside the curve are ignored.
    virtual Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const;
    virtual Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const;

    // The area enclosed by the curve (closed by its chord when it is open), in its plane.
    virtual Acad::ErrorStatus getArea(double& area) const;

protected:
    // The outline of the curve (see EntityEdges) answers snaps, intersections and extents.
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                       Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane& projPlane,
                                       AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                       Adesk::GsMarker otherGsMarker) const override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

    struct ParamRange {
        double from;
        double to;
    };
    // The pieces getSplitCurves makes of the given cuts: the stretches between consecutive cuts,
    // of non-zero length. An open curve's first piece starts at its start and its last ends at its
    // end; a closed curve's last piece runs on from its last cut through its end to its first cut,
    // `to` then lying beyond the end parameter by the part after the start.
    Acad::ErrorStatus splitRanges(const AcGeDoubleArray& params, std::vector<ParamRange>& ranges) const;
};
