#include "LinkReactors.h"

#include "db/AcDbDictionary.h"
#include "db/AcDbObjectPointer.h"
#include "mfc/CString.h"
#include "rx/AcRxClass.h"

#include <memory>

bool attachLinkReactor(AcDbObject* shape, const wchar_t* key, AcDbObject* reactor)
{
    std::unique_ptr<AcDbObject> owned(reactor);
    if (shape == nullptr || reactor == nullptr)
        return false;
    if (shape->extensionDictionary().isNull() && shape->createExtensionDictionary() != Acad::eOk)
        return false;
    AcDbObjectPointer<AcDbDictionary> dictionary(shape->extensionDictionary(), AcDb::kForRead);
    if (dictionary.openStatus() != Acad::eOk || dictionary->has(key))
        return false;
    if (dictionary->upgradeOpen() != Acad::eOk)
        return false;
    AcDbObjectId reactorId;
    if (dictionary->setAt(key, owned.get(), reactorId) != Acad::eOk)
        return false;
    owned.release()->close();
    shape->addPersistentReactor(reactorId);
    return true;
}

AcDbObjectId findLinkReactorId(const AcDbObject* object, const wchar_t* className)
{
    if (object == nullptr)
        return AcDbObjectId::kNull;
    for (void* reactor : *object->reactors()) {
        if (!acdbIsPersistentReactor(reactor))
            continue;
        const AcDbObjectId id = acdbPersistentReactorObjectId(reactor);
        AcDbObjectPointer<AcDbObject> linked(id, AcDb::kForRead);
        if (linked.openStatus() == Acad::eOk && CString(linked->isA()->name()) == className)
            return id;
    }
    return AcDbObjectId::kNull;
}
