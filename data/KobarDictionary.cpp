#include "KobarDictionary.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbObjectPointer.h"

AcDbObjectId kobarDictionaryId(AcDbDatabase* db, bool create)
{
    if (db == nullptr)
        return AcDbObjectId::kNull;
    AcDbObjectPointer<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForRead);
    if (named.openStatus() != Acad::eOk)
        return AcDbObjectId::kNull;
    AcDbObjectId id;
    if (named->getAt(kKobarDictionaryKey, id) == Acad::eOk || !create)
        return id;
    if (named->upgradeOpen() != Acad::eOk)
        return AcDbObjectId::kNull;
    AcDbObjectPointer<AcDbDictionary> dictionary;
    dictionary.create();
    if (named->setAt(kKobarDictionaryKey, dictionary.object(), id) != Acad::eOk)
        return AcDbObjectId::kNull;
    return id;
}

AcDbObjectId kobarEntryId(AcDbDatabase* db, const ACHAR* key)
{
    AcDbObjectPointer<AcDbDictionary> dictionary(kobarDictionaryId(db), AcDb::kForRead);
    AcDbObjectId id;
    if (dictionary.openStatus() == Acad::eOk)
        dictionary->getAt(key, id);
    return id;
}
