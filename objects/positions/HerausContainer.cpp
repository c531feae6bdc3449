#include "HerausContainer.h"

#include "QZTRPosHerausContainer.h"

#include "KobarDictionary.h"

#include "db/AcDbDictionary.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbObjectPointer.h"

namespace {

template <class Change> bool changeContainer(Change change)
{
    AcDbObjectPointer<QZTRPosHerausContainer> container(getHerausContainerId(), AcDb::kForWrite);
    if (container.openStatus() != Acad::eOk)
        return false;
    change(*container);
    return true;
}

} // namespace

AcDbObjectId getHerausContainerId()
{
    AcDbObjectPointer<AcDbDictionary> kobar(kobarDictionaryId(acdbHostApplicationServices()->workingDatabase(), true),
                                            AcDb::kForRead);
    if (kobar.openStatus() != Acad::eOk)
        return AcDbObjectId::kNull;
    AcDbObjectId id;
    if (kobar->getAt(kPosHerausContainerKey, id) == Acad::eOk)
        return id;
    if (kobar->upgradeOpen() != Acad::eOk)
        return AcDbObjectId::kNull;
    AcDbObjectPointer<QZTRPosHerausContainer> container;
    container.create();
    if (kobar->setAt(kPosHerausContainerKey, container.object(), id) != Acad::eOk)
        return AcDbObjectId::kNull;
    return id;
}

bool appendToHerausContainer(AcDbObjectId shapeId)
{
    return changeContainer([&](QZTRPosHerausContainer& container) { container.appendPosHeraus(shapeId); });
}

bool removeFromHerausContainer(AcDbObjectId shapeId)
{
    return changeContainer([&](QZTRPosHerausContainer& container) { container.removePosHeraus(shapeId); });
}

bool isInHerausContainer(AcDbObjectId shapeId)
{
    AcDbObjectPointer<QZTRPosHerausContainer> container(getHerausContainerId(), AcDb::kForRead);
    return container.openStatus() == Acad::eOk && container->hasPosHeraus(shapeId);
}
