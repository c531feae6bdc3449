/*
 * Holds a 2D polyline as vertex values, a plane and a closed flag, and leaves the curve geometry
 * to a temporary lightweight polyline built from them. A query builds that copy, asks it and drops
 * it; an edit goes through changePath, which alters the copy and takes its path back on success.
 * Filing puts the vertices first, then the closed flag, elevation and normal. Vertex objects are
 * left to the close, and are erased and unerased with the polyline.
 */
#include "db/AcDb2dPolyline.h"

#include "db/AcDbObjectIterator.h"
#include "db/AcDbPolyline.h"
#include "db/EntityFiling.h"
#include "db/PathDistance.h"
#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDb2dPolyline, AcDbCurve, ACRX_CONSTRUCTOR(AcDb2dPolyline), L"POLYLINE")

namespace {
constexpr Adesk::UInt16 kPolylineVersion = 1;
} // namespace

AcDb2dPolyline::AcDb2dPolyline() = default;
AcDb2dPolyline::~AcDb2dPolyline() = default;

// The result belongs to the caller. It has values but no vertex objects, since those are made when
// a polyline in a database closes.
AcDb2dPolyline* AcDb2dPolyline::fromLightweight(const AcDbPolyline& lightweight)
{
    auto* polyline = new AcDb2dPolyline();
    polyline->setPropertiesFrom(&lightweight);
    polyline->takePath(lightweight);
    return polyline;
}

// Builds a new copy on each call, so a loop of queries pays for the whole vertex list each time. A
// change to the copy reaches this polyline through takePath.
std::unique_ptr<AcDbPolyline> AcDb2dPolyline::toLightweight() const
{
    assertReadEnabled();
    auto path = std::make_unique<AcDbPolyline>();
    path->setPropertiesFrom(this);
    path->setNormal(normal_);
    path->setElevation(elevation_);
    unsigned int index = 0;
    // A vertex gives x and y alone; its height is carried by the elevation set above, so a z that
    // differed from it would be lost here.
    for (const AcDb2dVertex::Data& vertex : vertices_.values())
        path->addVertexAt(index++, AcGePoint2d(vertex.position.x, vertex.position.y), vertex.bulge, vertex.startWidth,
                          vertex.endWidth);
    path->setClosed(closed_);
    return path;
}

void AcDb2dPolyline::takePath(const AcDbPolyline& path)
{
    assertWriteEnabled();
    closed_ = path.isClosed();
    // The elevation has to be taken before the loop, which writes it into the z of the vertices: a
    // path at elevation 5 with a point (2, 3) gives the position (2, 3, 5).
    elevation_ = path.elevation();
    normal_ = path.normal();
    std::vector<AcDb2dVertex::Data> values(path.numVerts());
    for (unsigned int i = 0; i < path.numVerts(); ++i) {
        AcGePoint2d point;
        path.getPointAt(i, point);
        AcDb2dVertex::Data& vertex = values[i];
        vertex.position.set(point.x, point.y, elevation_);
        path.getBulgeAt(i, vertex.bulge);
        path.getWidthsAt(i, vertex.startWidth, vertex.endWidth);
    }
    vertices_.assign(std::move(values));
}

AcDbObjectIterator* AcDb2dPolyline::vertexIterator() const
{
    assertReadEnabled();
    return new AcDbObjectIterator(vertices_.ids());
}

int AcDb2dPolyline::numVerts() const
{
    assertReadEnabled();
    return static_cast<int>(vertices_.count());
}

void AcDb2dPolyline::setClosed(Adesk::Boolean closed)
{
    assertWriteEnabled();
    closed_ = closed;
}

double AcDb2dPolyline::elevation() const
{
    assertReadEnabled();
    return elevation_;
}

AcGeVector3d AcDb2dPolyline::normal() const
{
    assertReadEnabled();
    return normal_;
}

Adesk::Boolean AcDb2dPolyline::isClosed() const
{
    assertReadEnabled();
    return closed_;
}

Acad::ErrorStatus AcDb2dPolyline::getStartParam(double& param) const
{
    assertReadEnabled();
    return pathStartParam(vertices_.count(), param) ? Acad::eOk : Acad::eNotApplicable;
}

// A closed path has one segment more, from the last vertex back to the first: four vertices end at
// parameter 3 when open and at 4 when closed.
Acad::ErrorStatus AcDb2dPolyline::getEndParam(double& param) const
{
    assertReadEnabled();
    return pathEndParam(vertices_.count(), closed_, param) ? Acad::eOk : Acad::eNotApplicable;
}

// This and the queries below that go through toLightweight need no read check of their own,
// because it makes one before it touches the values.
Acad::ErrorStatus AcDb2dPolyline::getPointAtParam(double param, AcGePoint3d& point) const
{
    return toLightweight()->getPointAtParam(param, point);
}

Acad::ErrorStatus AcDb2dPolyline::getParamAtPoint(const AcGePoint3d& point, double& param) const
{
    return toLightweight()->getParamAtPoint(point, param);
}

Acad::ErrorStatus AcDb2dPolyline::getDistAtParam(double param, double& dist) const
{
    return toLightweight()->getDistAtParam(param, dist);
}

Acad::ErrorStatus AcDb2dPolyline::getParamAtDist(double dist, double& param) const
{
    return toLightweight()->getParamAtDist(dist, param);
}

Acad::ErrorStatus AcDb2dPolyline::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const
{
    return toLightweight()->getFirstDeriv(param, firstDeriv);
}

Acad::ErrorStatus AcDb2dPolyline::getSecondDeriv(double param, AcGeVector3d& secondDeriv) const
{
    return toLightweight()->getSecondDeriv(param, secondDeriv);
}

Acad::ErrorStatus AcDb2dPolyline::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                    Adesk::Boolean extend) const
{
    return toLightweight()->getClosestPointTo(givenPoint, pointOnCurve, extend);
}

Acad::ErrorStatus AcDb2dPolyline::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const
{
    AcDbVoidPtrArray pieces;
    const Acad::ErrorStatus status = toLightweight()->getSplitCurves(params, pieces);
    // The pieces arrive as owned raw pointers, so the loop runs after a failure too: it frees
    // them, while the caller's array receives new polylines on success alone.
    for (void* piece : pieces) {
        const std::unique_ptr<AcDbPolyline> path(static_cast<AcDbPolyline*>(piece));
        if (status == Acad::eOk)
            curveSegments.append(fromLightweight(*path));
    }
    return status;
}

Acad::ErrorStatus AcDb2dPolyline::getArea(double& area) const
{
    return toLightweight()->getArea(area);
}

Acad::ErrorStatus AcDb2dPolyline::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (status == Acad::eOk)
        status = readRecordVersion(filer, kPolylineVersion, version);
    if (status != Acad::eOk)
        return status;
    // The order mirrors dwgOutFields. The single reads are not checked; the filer's status at the
    // end tells the caller of a failure, by which time some fields may already have changed.
    vertices_.readFrom(filer);
    Adesk::Boolean closed = false;
    filer->readBool(&closed);
    closed_ = closed;
    filer->readDouble(&elevation_);
    filer->readVector3d(&normal_);
    // A zero normal defines no plane, so the world Z axis takes its place.
    if (normal_.isZeroLength())
        normal_ = AcGeVector3d::kZAxis;
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb2dPolyline::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer);
    if (status == Acad::eOk)
        status = writeRecordVersion(filer, kPolylineVersion);
    if (status != Acad::eOk)
        return status;
    vertices_.writeTo(filer);
    filer->writeBool(closed_);
    filer->writeDouble(elevation_);
    filer->writeVector3d(normal_);
    return filer->filerStatus();
}

Adesk::Boolean AcDb2dPolyline::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    return toLightweight()->worldDraw(worldDraw);
}

// The change works on the copy, so one that fails halfway leaves this polyline as it was. The
// write check comes in takePath, after the change has run.
Acad::ErrorStatus AcDb2dPolyline::changePath(const std::function<Acad::ErrorStatus(AcDbPolyline&)>& change)
{
    const std::unique_ptr<AcDbPolyline> path = toLightweight();
    const Acad::ErrorStatus status = change(*path);
    if (status == Acad::eOk)
        takePath(*path);
    return status;
}

Acad::ErrorStatus AcDb2dPolyline::subTransformBy(const AcGeMatrix3d& xform)
{
    return changePath([&](AcDbPolyline& path) { return path.transformBy(xform); });
}

Acad::ErrorStatus AcDb2dPolyline::subExplode(AcDbVoidPtrArray& entitySet) const
{
    return toLightweight()->explode(entitySet);
}

Acad::ErrorStatus AcDb2dPolyline::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                                   AcDbIntArray& geomIds) const
{
    return toLightweight()->getGripPoints(gripPoints, osnapModes, geomIds);
}

Acad::ErrorStatus AcDb2dPolyline::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    return changePath([&](AcDbPolyline& path) { return path.moveGripPointsAt(indices, offset); });
}

Acad::ErrorStatus AcDb2dPolyline::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    return toLightweight()->getStretchPoints(stretchPoints);
}

Acad::ErrorStatus AcDb2dPolyline::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    return changePath([&](AcDbPolyline& path) { return path.moveStretchPointsAt(indices, offset); });
}

Acad::ErrorStatus AcDb2dPolyline::subGetGeomExtents(AcDbExtents& extents) const
{
    return toLightweight()->getGeomExtents(extents);
}

Acad::ErrorStatus AcDb2dPolyline::subErase(Adesk::Boolean erasing)
{
    // The base class goes first, so that a refused erase leaves the vertices alone. With erasing
    // false the same path brings them back.
    const Acad::ErrorStatus status = AcDbCurve::subErase(erasing);
    // A walk through the undo history erases and unerases each vertex by its own record.
    if (status == Acad::eOk && !isUndoing())
        vertices_.eraseObjects(erasing);
    return status;
}

Acad::ErrorStatus AcDb2dPolyline::subClose()
{
    // Runs ahead of the base class's close, so the vertex objects are dealt with before this
    // polyline has finished closing.
    vertices_.materializeAtClose(*this);
    return AcDbCurve::subClose();
}
