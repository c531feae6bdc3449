#pragma once
// Drawings for the tests of drawing spaces and the system's dimensions: a drawing space, a layer,
// and a dimension style of the system (one whose extension dictionary holds the system's record).
#include "DimensionRecords.h"
#include "DrawingEntries.h"
#include "QZTRDrawSpace.h"
#include "ResbufItems.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbDimStyleTable.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbXrecord.h"
#include "db/resbuf.h"

// A drawing space over a rectangle (a 1000 × 1000 square unless told otherwise).
inline QZTRDrawSpace* newDrawSpace(int scale, int unit, const AcGePoint2d& low = {0, 0},
                                   const AcGePoint2d& high = {1000, 1000})
{
    auto* space = new QZTRDrawSpace();
    const AcGePoint2d corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    for (unsigned int i = 0; i < 4; ++i)
        space->addVertexAt(i, corners[i]);
    space->setClosed(Adesk::kTrue);
    space->setScale(static_cast<Adesk::UInt16>(scale));
    space->setUnit(static_cast<Adesk::UInt16>(unit));
    return space;
}

// Puts the record under the system's key into the object's extension dictionary; the caller's
// chain is released.
inline void putDimensionRecord(AcDbObjectId ownerId, resbuf* items)
{
    AcDbObjectPointer<AcDbObject> owner(ownerId, AcDb::kForWrite);
    if (owner->extensionDictionary().isNull())
        owner->createExtensionDictionary();
    AcDbObjectPointer<AcDbDictionary> dictionary(owner->extensionDictionary(), AcDb::kForWrite);
    AcDbObjectPointer<AcDbXrecord> record;
    AcDbObjectId recordId;
    if (dictionary->getAt(kDimensionRecordKey, recordId) == Acad::eOk)
        record.open(recordId, AcDb::kForWrite);
    else {
        record.create();
        dictionary->setAt(kDimensionRecordKey, record.object(), recordId);
    }
    record->setFromRbChain(*items);
    acutRelRb(items);
}

// The items of the object's record (the first is item 1); none without a record.
inline ResbufItems dimensionRecordOf(AcDbObjectId ownerId)
{
    AcDbObjectPointer<AcDbObject> owner(ownerId, AcDb::kForRead);
    AcDbObjectPointer<AcDbDictionary> dictionary(owner->extensionDictionary(), AcDb::kForRead);
    AcDbObjectId recordId;
    resbuf* chain = nullptr;
    if (dictionary.openStatus() == Acad::eOk && dictionary->getAt(kDimensionRecordKey, recordId) == Acad::eOk) {
        AcDbObjectPointer<AcDbXrecord> record(recordId, AcDb::kForRead);
        record->rbChain(&chain);
    }
    return ResbufItems(chain, 1);
}

// The settings of a system dimension style's record.
struct SystemStyle {
    double extLineLength = 5.0;
    int dimensionUnit = 1;
    int arrowColor = 1;
    int precision = 3;
    int keepExtLines = 0;
};

// The style's record as the system's dimension-style command writes it.
inline resbuf* systemStyleRecord(AcDbObjectId layer, const SystemStyle& style)
{
    ads_name layerName;
    acdbGetAdsName(layerName, layer);
    return acutBuildList(1, L"QZTR_BEMLIN", 340, layerName, 40, style.extLineLength, 90, style.dimensionUnit, 90, 0, 90,
                         0, 90, style.arrowColor, 40, 0.0, 90, 0, 90, 0, 90, style.precision, 90, 0, 90, 0, 90,
                         style.keepExtLines, 0);
}

inline AcDbObjectId addSystemDimensionStyle(AcDbDatabase& db, const wchar_t* name, AcDbObjectId layer,
                                            const SystemStyle& style = {})
{
    AcDbObjectId id;
    {
        AcDbObjectPointer<AcDbDimStyleTable> table(db.dimStyleTableId(), AcDb::kForWrite);
        auto* record = new AcDbDimStyleTableRecord();
        record->setName(name);
        table->add(id, record);
        record->close();
    }
    putDimensionRecord(id, systemStyleRecord(layer, style));
    return id;
}
