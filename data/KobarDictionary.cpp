/*
 * Finds the application's dictionary in a drawing and entries in it by key. A missing drawing,
 * dictionary or entry comes out as a null id, and looking up an entry does not create the
 * dictionary.
 */
#include "KobarDictionary.h"

#include "SubDictionary.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbObjectPointer.h"

AcDbObjectId kobarDictionaryId(AcDbDatabase* db, bool create)
{
    if (db == nullptr)
        return AcDbObjectId::kNull;
    return subDictionaryId(db->namedObjectsDictionaryId(), kKobarDictionaryKey, create);
}

AcDbObjectId kobarEntryId(AcDbDatabase* db, const ACHAR* key)
{
    AcDbObjectPointer<AcDbDictionary> dictionary(kobarDictionaryId(db), AcDb::kForRead);
    AcDbObjectId id;
    if (dictionary.openStatus() == Acad::eOk)
        dictionary->getAt(key, id);
    return id;
}
