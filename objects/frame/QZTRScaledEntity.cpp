#include "QZTRScaledEntity.h"

#include "DrawingScale.h"
#include "ObjectsModuleClasses.h"

#include "db/EntityFiling.h"
#include "db/AcDbDwgFiler.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRScaledEntity, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRSCALEDENTITY, kObjectsDbAppText)

namespace {
constexpr Adesk::UInt16 kScaledEntityVersion = 1;
}

QZTRScaledEntity::QZTRScaledEntity()
    : entAxisX_(AcGeVector3d::kXAxis), entAxisY_(AcGeVector3d::kYAxis), entScale_(1), entUnit_(1)
{
}

QZTRScaledEntity::~QZTRScaledEntity() = default;

AcDbObjectId QZTRScaledEntity::drawArea() const
{
    assertReadEnabled();
    return drawArea_;
}

Acad::ErrorStatus QZTRScaledEntity::setDrawArea(AcDbObjectId drawSpaceId)
{
    assertWriteEnabled();
    drawArea_ = drawSpaceId;
    return Acad::eOk;
}

AcGeVector3d QZTRScaledEntity::entAxisX() const
{
    assertReadEnabled();
    return entAxisX_;
}

Acad::ErrorStatus QZTRScaledEntity::setEntAxisX(const AcGeVector3d& axis)
{
    assertWriteEnabled();
    entAxisX_ = axis.normal();
    return Acad::eOk;
}

AcGeVector3d QZTRScaledEntity::entAxisY() const
{
    assertReadEnabled();
    return entAxisY_;
}

Acad::ErrorStatus QZTRScaledEntity::setEntAxisY(const AcGeVector3d& axis)
{
    assertWriteEnabled();
    entAxisY_ = axis.normal();
    return Acad::eOk;
}

AcGeVector3d QZTRScaledEntity::getEntAxisZ() const
{
    assertReadEnabled();
    return entAxisX_.crossProduct(entAxisY_);
}

Adesk::UInt16 QZTRScaledEntity::entScale() const
{
    assertReadEnabled();
    return entScale_;
}

Acad::ErrorStatus QZTRScaledEntity::setEntScale(Adesk::UInt16 scale)
{
    assertWriteEnabled();
    entScale_ = scale;
    return Acad::eOk;
}

Adesk::UInt16 QZTRScaledEntity::entUnit() const
{
    assertReadEnabled();
    return entUnit_;
}

Acad::ErrorStatus QZTRScaledEntity::setEntUnit(Adesk::UInt16 unit)
{
    assertWriteEnabled();
    entUnit_ = unit;
    return Acad::eOk;
}

AcGePoint3d QZTRScaledEntity::getEntOrigin() const
{
    return AcGePoint3d::kOrigin;
}

AcGeMatrix3d QZTRScaledEntity::getEntEcs(const AcGePoint3d& origin) const
{
    assertReadEnabled();
    AcGeMatrix3d ecs;
    ecs.setCoordSystem(origin, entAxisX_, entAxisY_, entAxisX_.crossProduct(entAxisY_));
    return ecs;
}

double QZTRScaledEntity::getEntPbf() const
{
    assertReadEnabled();
    return paperToDrawing(entScale_, entUnit_);
}

Acad::ErrorStatus QZTRScaledEntity::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kScaledEntityVersion);
    filer->writeItem(drawArea_);
    filer->writeItem(entScale_);
    filer->writeItem(entUnit_);
    filer->writeItem(entAxisX_);
    filer->writeItem(entAxisY_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRScaledEntity::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kScaledEntityVersion, version); read != Acad::eOk)
        return read;
    filer->readItem(&drawArea_);
    filer->readItem(&entScale_);
    filer->readItem(&entUnit_);
    // Derived entities divide by them.
    entScale_ = static_cast<Adesk::UInt16>(validDrawingScale(entScale_));
    entUnit_ = static_cast<Adesk::UInt16>(validDrawingUnit(entUnit_));
    filer->readItem(&entAxisX_);
    filer->readItem(&entAxisY_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRScaledEntity::subDeepClone(AcDbObject*, AcDbObject*& clone, AcDbIdMapping&, Adesk::Boolean) const
{
    clone = nullptr;
    return Acad::eOk;
}

Acad::ErrorStatus QZTRScaledEntity::subWblockClone(AcRxObject*, AcDbObject*& clone, AcDbIdMapping&,
                                                   Adesk::Boolean) const
{
    clone = nullptr;
    return Acad::eOk;
}
