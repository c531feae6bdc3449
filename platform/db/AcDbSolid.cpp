/*
 * Keeps a filled shape of three or four corners as four points and a normal, and draws, edits and
 * files it from those fields. A triangle is held as four points whose last two coincide, so
 * filing, transforming, grips and extents run over the whole array without asking which shape it
 * is. Here only outline() tells the two apart and puts the corners in boundary order, and
 * subWorldDraw fills what it returns.
 */
#include "db/AcDbSolid.h"

#include "db/AcDbExtents.h"
#include "db/EntityEdges.h"
#include "db/EntityFiling.h"
#include "db/EntityPlane.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbSolid, AcDbEntity, ACRX_CONSTRUCTOR(AcDbSolid), L"SOLID")

namespace {
constexpr Adesk::UInt16 kSolidVersion = 1;
} // namespace

AcDbSolid::AcDbSolid() = default;

AcDbSolid::AcDbSolid(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2, const AcGePoint3d& pt3)
    : points_{pt0, pt1, pt2, pt3}
{
}

AcDbSolid::AcDbSolid(const AcGePoint3d& pt0, const AcGePoint3d& pt1, const AcGePoint3d& pt2)
    : AcDbSolid(pt0, pt1, pt2, pt2)
{
}

AcDbSolid::~AcDbSolid() = default;

Acad::ErrorStatus AcDbSolid::getPointAt(Adesk::UInt16 index, AcGePoint3d& point) const
{
    assertReadEnabled();
    if (index >= kCorners)
        return Acad::eInvalidIndex;
    point = points_[index];
    return Acad::eOk;
}

// The index is checked before write access is asserted, so a refused call leaves the entity as it
// was.
Acad::ErrorStatus AcDbSolid::setPointAt(Adesk::UInt16 index, const AcGePoint3d& point)
{
    if (index >= kCorners)
        return Acad::eInvalidIndex;
    assertWriteEnabled();
    points_[index] = point;
    return Acad::eOk;
}

AcGeVector3d AcDbSolid::normal() const
{
    assertReadEnabled();
    return normal_;
}

// The normal is kept at unit length: (0, 0, 5) is stored as (0, 0, 1). A zero vector has no
// direction and is refused before anything changes.
Acad::ErrorStatus AcDbSolid::setNormal(const AcGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    normal_ = normal.normal();
    return Acad::eOk;
}

AcGePoint3dArray AcDbSolid::outline() const
{
    assertReadEnabled();
    // Taken as 0, 1, 2, 3 the boundary would cross itself. Corners (0,0), (2,0), (0,1), (2,1) come
    // out as (0,0), (2,0), (2,1), (0,1), a plain rectangle. Corner 2 is added only where it
    // differs from corner 3, so a triangle yields three points.
    AcGePoint3dArray corners{points_[0], points_[1], points_[3]};
    if (!points_[2].isEqualTo(points_[3]))
        corners.append(points_[2]);
    return corners;
}

Acad::ErrorStatus AcDbSolid::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (status == Acad::eOk)
        status = readRecordVersion(filer, kSolidVersion, version);
    if (status != Acad::eOk)
        return status;
    // The four points and then the normal, in the order dwgOutFields writes them; the two must
    // change together. The reads are not checked one by one, and a failure shows in the filer
    // status returned at the end.
    for (AcGePoint3d& point : points_)
        filer->readPoint3d(&point);
    filer->readVector3d(&normal_);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSolid::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status == Acad::eOk)
        status = writeRecordVersion(filer, kSolidVersion);
    if (status != Acad::eOk)
        return status;
    for (const AcGePoint3d& point : points_)
        filer->writePoint3d(point);
    filer->writeVector3d(normal_);
    return filer->filerStatus();
}

Adesk::Boolean AcDbSolid::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    const AcGePoint3dArray corners = outline();
    AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
    // The traits outlast this call, so the fill type found here is put back once the polygon is
    // drawn.
    const AcGiFillType fillType = traits.fillType();
    traits.setFillType(kAcGiFillAlways);
    worldDraw->geometry().polygon(static_cast<Adesk::UInt32>(corners.length()), corners.asArrayPtr());
    traits.setFillType(fillType);
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbSolid::subTransformBy(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    for (AcGePoint3d& point : points_)
        point.transformBy(xform);
    // The normal follows the transform while that leaves it a direction.
    const AcGeVector3d turned = transformedDirection(xform, normal_);
    if (!turned.isZeroLength())
        normal_ = turned;
    return Acad::eOk;
}

// Four grips are given even for a triangle, so that a grip's index is its corner's index, as
// subMoveGripPointsAt takes it. Grips 2 and 3 of a triangle coincide, and moving just one of them
// turns it into a four-cornered shape.
Acad::ErrorStatus AcDbSolid::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    assertReadEnabled();
    for (const AcGePoint3d& point : points_)
        gripPoints.append(point);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    for (int index : indices)
        if (index >= 0 && index < kCorners)
            points_[index] += offset;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d& pickPoint,
                                               const AcGePoint3d& lastPoint, const AcGeMatrix3d&,
                                               AcGePoint3dArray& snapPoints, AcDbIntArray&) const
{
    assertReadEnabled();
    edgeOsnapPoints(entityEdges(this), osnapMode, pickPoint, lastPoint, snapPoints);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType,
                                              AcGePoint3dArray& points, Adesk::GsMarker, Adesk::GsMarker) const
{
    assertReadEnabled();
    if (other == nullptr)
        return Acad::eNullEntityPointer;
    intersectEntities(this, other, intType, points);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::subGetGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    for (const AcGePoint3d& point : points_)
        extents.addPoint(point);
    return Acad::eOk;
}
