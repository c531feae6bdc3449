#pragma once
#include "db/AcDbCurve.h"
#include "db/DrawingMemory.h"
#include "ge/AcGePoint2d.h"

#include <vector>

class AcGeCircArc2d;
class AcGeCircArc3d;
class AcGeLineSeg2d;
class AcGeLineSeg3d;
class BulgeSegment;

// The lightweight polyline: 2D vertices in the plane of its normal at its elevation, each with the
// bulge and the start and end widths of the segment that leaves it. Segment i runs from vertex i
// to vertex i + 1 (the last one of a closed polyline back to vertex 0); parameter i + t lies on
// segment i, t going evenly along it. The host's bulge is tan(included angle / 4), negative for a
// clockwise arc. Classes derived from it file their own data after the polyline's.
class AcDbPolyline : public AcDbCurve {
public:
    ACRX_DECLARE_MEMBERS(AcDbPolyline);

    enum SegType { kLine, kArc, kCoincident, kPoint, kEmpty };

    AcDbPolyline();
    explicit AcDbPolyline(unsigned int reservedVertices);
    ~AcDbPolyline() override;

    unsigned int numVerts() const;
    // A width below 0 takes the polyline's constant width. An index past the end appends.
    Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge = 0.0,
                                  double startWidth = -1.0, double endWidth = -1.0);
    Acad::ErrorStatus removeVertexAt(unsigned int index);
    // Keeps the first numVerts vertices when reuse is set, none otherwise.
    Acad::ErrorStatus reset(Adesk::Boolean reuse, unsigned int numVerts);

    // Out-of-range indices answer eInvalidIndex.
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& point) const;
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& point) const;
    Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& point);
    Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
    Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
    Acad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
    Acad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);

    // The segment leaving vertex index: kPoint for a lone vertex or the last vertex of an open
    // polyline, kEmpty without vertices.
    SegType segType(unsigned int index) const;
    // eNotApplicable when the segment is not of that kind. The 2D forms are in the polyline's
    // plane; a clockwise 2D arc says so, a clockwise 3D arc turns about the reversed normal.
    Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg2d& line) const;
    Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg3d& line) const;
    Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const;
    Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const;
    // Whether the point lies on segment index; param is then the polyline's parameter there.
    Adesk::Boolean onSegAt(unsigned int index, const AcGePoint2d& point, double& param) const;

    void setClosed(Adesk::Boolean closed);
    double elevation() const;
    void setElevation(double elevation);
    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    // eNotApplicable (and the width 0) when the segments' widths differ.
    Acad::ErrorStatus getConstantWidth(double& width) const;
    Acad::ErrorStatus setConstantWidth(double width);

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
    Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
    using AcDbCurve::getSplitCurves;
    Acad::ErrorStatus getArea(double& area) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // Into lines and arcs; the widths are lost.
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    // The path's box, widened by half the greatest width.
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
    struct Vertex {
        AcGePoint2d point;
        double bulge = 0.0;
        double startWidth = 0.0;
        double endWidth = 0.0;
    };

    unsigned int numSegments() const;
    BulgeSegment segmentAt(unsigned int index) const;
    // The segment of a parameter and the t on it; false for a parameter off the polyline.
    bool locateParam(double param, unsigned int& index, double& t) const;
    AcGeMatrix3d planeToWorld() const;
    // The common case, worked without matrices: the normal is +Z.
    bool liesInWorldXY() const;
    AcGePoint3d toWorld(const AcGePoint2d& point) const;
    AcGePoint2d toPlane(const AcGePoint3d& point) const;
    AcGeVector3d toWorld(const AcGeVector2d& vector) const;
    // A new polyline along this one between two parameters; `to` may run past the end of a closed
    // polyline into its start.
    AcDbPolyline* piece(double from, double to) const;
    Acad::ErrorStatus moveVertices(const AcDbIntArray& indices, const AcGeVector3d& offset);

    std::vector<Vertex, DrawingAllocator<Vertex>> vertices_;
    bool closed_ = false;
    double elevation_ = 0.0;
    AcGeVector3d normal_ = AcGeVector3d::kZAxis;
    // Given to vertices added with a width below 0.
    double constantWidth_ = 0.0;
};
