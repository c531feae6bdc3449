#include "LeaderAnnotation.h"

#include "LeaderPoints.h"
#include "ModuleHelpers.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbIdMapping.h"

Acad::ErrorStatus LeaderAnnotation::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                 Adesk::Boolean isPrimary) const
{
    AcDb::DeepCloneType context = idMap.deepCloneContext();
    adjustDeepCloneContext(context);
    if (context != AcDb::kDcCopy && context != AcDb::kDcExplode && context != AcDb::kDcInsert)
        return Acad::eOk;
    return AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus LeaderAnnotation::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    return subGetStretchPoints(gripPoints);
}

Acad::ErrorStatus LeaderAnnotation::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    if (!indices.isEmpty())
        movePoint(indices[0], offset);
    return Acad::eOk;
}

Acad::ErrorStatus LeaderAnnotation::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    for (const int index : indices)
        movePoint(index, offset);
    return Acad::eOk;
}

void HeadAndLeadersMark::addLinePoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    addLeaderPoint(linePoints_, point);
}

void HeadAndLeadersMark::removeLinePoint(int index)
{
    assertWriteEnabled();
    removeLeaderPointAt(linePoints_, index);
}

void HeadAndLeadersMark::removeLinePoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    removeLeaderPoint(linePoints_, point);
}

void HeadAndLeadersMark::removeClosestLine(const AcGePoint3d& point)
{
    assertWriteEnabled();
    removeClosestLeader(linePoints_, head_, point);
}

Acad::ErrorStatus HeadAndLeadersMark::subTransformBy(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    head_.transformBy(xform);
    for (AcGePoint3d& point : linePoints_)
        point.transformBy(xform);
    return Acad::eOk;
}

Acad::ErrorStatus HeadAndLeadersMark::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    assertReadEnabled();
    stretchPoints.append(head_);
    stretchPoints.append(linePoints_);
    return Acad::eOk;
}

void HeadAndLeadersMark::movePoint(int index, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    moveMarkerPoint(head_, linePoints_, index, offset);
}

void HeadAndLeadersMark::writeLinePoints(AcDbDwgFiler* filer) const
{
    filer->writeItem(static_cast<Adesk::UInt16>(linePoints_.length()));
    for (const AcGePoint3d& point : linePoints_)
        filer->writeItem(point);
}

void HeadAndLeadersMark::readLinePoints(AcDbDwgFiler* filer)
{
    Adesk::UInt16 count = 0;
    filer->readItem(&count);
    linePoints_.setLogicalLength(0);
    for (Adesk::UInt16 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcGePoint3d point;
        filer->readItem(&point);
        linePoints_.append(point);
    }
}
