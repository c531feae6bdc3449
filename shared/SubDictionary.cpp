#include "SubDictionary.h"

#include "db/AcDbDictionary.h"
#include "db/AcDbObjectPointer.h"

AcDbObjectId subDictionaryId(AcDbObjectId parentId, const ACHAR* key, bool create)
{
    AcDbObjectPointer<AcDbDictionary> parent(parentId, AcDb::kForRead);
    if (parent.openStatus() != Acad::eOk)
        return AcDbObjectId::kNull;
    AcDbObjectId id;
    if (parent->getAt(key, id) == Acad::eOk || !create)
        return id;
    if (parent->upgradeOpen() != Acad::eOk)
        return AcDbObjectId::kNull;
    AcDbObjectPointer<AcDbDictionary> dictionary;
    dictionary.create();
    if (parent->setAt(key, dictionary.object(), id) != Acad::eOk)
        return AcDbObjectId::kNull;
    return id;
}
