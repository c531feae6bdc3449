#include "LinkReactors.h"

#include "QZTRPosHeraus.h"
#include "QZTRPosHerausReact.h"

#include "db/AcDbDictionary.h"
#include "db/AcDbObjectPointer.h"
#include "rx/AcRxClass.h"

bool addNewLinkReactor(AcDbObject* shape, const AcRxClass* reactorClass)
{
    if (shape->extensionDictionary().isNull() && shape->createExtensionDictionary() != Acad::eOk)
        return false;
    AcDbObjectPointer<AcDbDictionary> dictionary(shape->extensionDictionary(), AcDb::kForRead);
    if (dictionary.openStatus() != Acad::eOk || dictionary->has(reactorClass->name()) ||
        dictionary->upgradeOpen() != Acad::eOk)
        return false;
    AcDbObjectPointer<AcDbObject> reactor;
    AcDbObject* created = AcDbObject::cast(reactorClass->create());
    if (reactor.acquire(created) != Acad::eOk)
        return false;
    AcDbObjectId reactorId;
    if (dictionary->setAt(reactorClass->name(), reactor.object(), reactorId) != Acad::eOk)
        return false;
    reactor.close();
    dictionary.close();
    shape->addPersistentReactor(reactorId);
    return true;
}

AcDbObjectId getLinkReactorId(const AcDbObject* shape, const AcRxClass* reactorClass)
{
    for (void* reactor : *shape->reactors()) {
        if (!acdbIsPersistentReactor(reactor))
            continue;
        const AcDbObjectId id = acdbPersistentReactorObjectId(reactor);
        if (!id.isErased() && id.objectClass() == reactorClass)
            return id;
    }
    return AcDbObjectId::kNull;
}

AcDbObjectId getLinkReactorId(AcDbObjectId shapeId, const AcRxClass* reactorClass)
{
    AcDbObjectPointer<AcDbObject> shape(shapeId, AcDb::kForRead);
    return shape.openStatus() == Acad::eOk ? getLinkReactorId(shape.object(), reactorClass) : AcDbObjectId::kNull;
}

bool restoreLinkReactor(AcDbObject* shape, const AcRxClass* reactorClass)
{
    if (!getLinkReactorId(shape, reactorClass).isNull())
        return false;
    AcDbObjectId keptId;
    {
        AcDbObjectPointer<AcDbDictionary> dictionary(shape->extensionDictionary(), AcDb::kForRead);
        if (dictionary.openStatus() == Acad::eOk)
            dictionary->getAt(reactorClass->name(), keptId);
    }
    if (keptId.isNull() || keptId.objectClass() != reactorClass)
        return addNewLinkReactor(shape, reactorClass);
    shape->addPersistentReactor(keptId);
    return true;
}

bool addNewPosHerausReact(AcDbObject* object)
{
    return QZTRPosHeraus::cast(object) != nullptr && addNewLinkReactor(object, QZTRPosHerausReact::desc());
}

AcDbObjectId getPosHerausReactId(const AcDbObject* object)
{
    return getLinkReactorId(object, QZTRPosHerausReact::desc());
}
