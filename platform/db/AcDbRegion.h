#pragma once
#include "db/AcDbEntity.h"
#include "db/AcDbPolyline.h"
#include "ge/AcGePoint2d.h"

// A flat area bounded by one closed loop of straight and circular edges.
class AcDbRegion : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbRegion);

    AcDbRegion();
    ~AcDbRegion() override;

    // A region (new, in no database, owned by the caller) for each closed curve of the list:
    // closed polylines (or open ones that end where they start) and circles; other curves are
    // passed over. eInvalidInput when none makes a region.
    static Acad::ErrorStatus createFromCurves(const AcDbVoidPtrArray& curveSegments, AcDbVoidPtrArray& regions);

    Acad::ErrorStatus getArea(double& area) const;

    // Measured in the coordinate system of the origin and the two axes, which must lie in the
    // region's plane at right angles (eInvalidInput otherwise): the area, the centroid, the second
    // moments about the axes (x: of y squared, y: of x squared) and the product of inertia, the
    // principal moments and axes through the centroid, the radii of gyration and the box.
    Acad::ErrorStatus getAreaProp(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis,
                                  double& perimeter, double& area, AcGePoint2d& centroid, double momInertia[2],
                                  double& prodInertia, double prinMoments[2], AcGeVector2d prinAxes[2],
                                  double radiiGyration[2], AcGePoint2d& extentsLow, AcGePoint2d& extentsHigh) const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // Into the lines and arcs of its boundary.
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
    // The boundary as a closed polyline that never goes into a database.
    AcDbPolyline boundary_;
};
