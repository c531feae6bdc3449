#include "QZTRPosHerausContainer.h"

#include "ObjectsModuleClasses.h"
#include "SoftIdLists.h"

#include "db/AcDbDwgFiler.h"
#include "db/EntityFiling.h"
#include "db/OwnedIdsUndo.h"
#include "db/RoomToGrow.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRPosHerausContainer, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kObjectsProxyFlags, QZTRPOSHERAUSCONTAINER, kObjectsDbAppText)

namespace {
constexpr Adesk::UInt16 kContainerVersion = 1;
}

QZTRPosHerausContainer::QZTRPosHerausContainer() = default;
QZTRPosHerausContainer::~QZTRPosHerausContainer() = default;

Acad::ErrorStatus QZTRPosHerausContainer::appendPosHeraus(AcDbSoftPointerId shapeId)
{
    // Every new shape comes here: undo files the shape, not the whole list.
    assertWriteEnabled(false);
    if (shapes_.contains(shapeId))
        return Acad::eOk;
    // Room first: once its record is filed, the append takes no memory.
    makeRoom(shapes_);
    OwnedIdsUndo::fileAppend(this, desc(), shapeId);
    shapes_.append(shapeId);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRPosHerausContainer::applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj)
{
    if (classObj != desc())
        return AcDbObject::applyPartialUndo(undoFiler, classObj);
    return OwnedIdsUndo::apply(this, desc(), undoFiler, shapes_);
}

Acad::ErrorStatus QZTRPosHerausContainer::removePosHeraus(AcDbSoftPointerId shapeId)
{
    // Erasing a shape takes it out: undo files the shape and its place, not the whole list.
    const int index = shapes_.find(shapeId);
    if (index < 0)
        return Acad::eOk;
    assertWriteEnabled(false);
    OwnedIdsUndo::fileRemoval(this, desc(), shapeId, index);
    shapes_.removeAt(index);
    return Acad::eOk;
}

bool QZTRPosHerausContainer::hasPosHeraus(AcDbSoftPointerId shapeId) const
{
    assertReadEnabled();
    return shapes_.contains(shapeId);
}

AcDbObjectIdArray QZTRPosHerausContainer::getPosHerausArray() const
{
    assertReadEnabled();
    AcDbObjectIdArray valid;
    for (int i = 0; i < shapes_.length(); ++i)
        if (shapes_[i].isValid())
            valid.append(shapes_[i]);
    return valid;
}

Acad::ErrorStatus QZTRPosHerausContainer::resetPosHeraus()
{
    assertWriteEnabled();
    shapes_.setLogicalLength(0);
    return Acad::eOk;
}

Adesk::UInt32 QZTRPosHerausContainer::countPosHeraus() const
{
    assertReadEnabled();
    return static_cast<Adesk::UInt32>(shapes_.length());
}

Acad::ErrorStatus QZTRPosHerausContainer::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kContainerVersion);
    writeSoftIds(filer, shapes_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRPosHerausContainer::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kContainerVersion, version); read != Acad::eOk)
        return read;
    readCountedSoftIds(filer, shapes_);
    return filer->filerStatus();
}
