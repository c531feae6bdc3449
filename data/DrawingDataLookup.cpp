#include "DrawingDataLookup.h"

#include "KobarDictionary.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbLayerTableRecord.h"

namespace {

// Takes the object out of layer "0"'s extension dictionary, where older drawings keep it; it
// comes open for write and without owner. Left in place when it cannot be opened or taken out.
void takeLegacyObject(AcDbDatabase* db, AcDbObjectPointer<QZTRKobarDwgData>& legacy)
{
    AcDbObjectPointer<AcDbLayerTableRecord> layerZero(db->layerZero(), AcDb::kForRead);
    if (layerZero.openStatus() != Acad::eOk)
        return;
    const AcDbObjectId extensionId = layerZero->extensionDictionary();
    layerZero.close();
    AcDbObjectPointer<AcDbDictionary> extension(extensionId, AcDb::kForRead);
    AcDbObjectId legacyId;
    if (extension.openStatus() != Acad::eOk || extension->getAt(kDrawingDataKey, legacyId) != Acad::eOk)
        return;
    if (legacy.open(legacyId, AcDb::kForWrite) != Acad::eOk)
        return;
    if (extension->upgradeOpen() != Acad::eOk) {
        legacy.close();
        return;
    }
    extension->remove(kDrawingDataKey);
}

} // namespace

Acad::ErrorStatus openDrawingData(AcDbDatabase* db, AcDbObjectPointer<QZTRKobarDwgData>& data)
{
    if (db == nullptr)
        return Acad::eNoDatabase;
    AcDbObjectPointer<QZTRKobarDwgData> legacy;
    takeLegacyObject(db, legacy);

    AcDbObjectPointer<AcDbDictionary> dictionary(kobarDictionaryId(db, true), AcDb::kForRead);
    if (dictionary.openStatus() != Acad::eOk)
        return dictionary.openStatus();
    AcDbObjectId entryId;
    if (dictionary->getAt(kDrawingDataKey, entryId) == Acad::eOk) {
        // The entry in "QZTR_KOBAR" is the one in use; an older copy must not linger unowned.
        if (legacy.object() != nullptr)
            legacy->erase();
    } else {
        if (dictionary->upgradeOpen() != Acad::eOk)
            return Acad::eWasOpenForRead;
        if (legacy.object() == nullptr)
            legacy.create();
        const Acad::ErrorStatus status = dictionary->setAt(kDrawingDataKey, legacy.object(), entryId);
        if (status != Acad::eOk)
            return status;
    }
    legacy.close();
    dictionary.close();
    return data.open(entryId, AcDb::kForRead);
}
