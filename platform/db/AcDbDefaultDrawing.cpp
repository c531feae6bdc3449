/*
 * Builds the starting contents of an empty database in one pass. The symbol tables go in first,
 * each stored as a root object of the database, and later steps reach them through accessors such
 * as layerTableId(). Records follow in order of dependence: linetypes before the layer that uses
 * one, the text style before the dimension styles that point to it, layouts last. A helper that
 * fails yields a null id or returns early, and the build carries on without reporting it.
 */
#include "db/AcDbDefaultDrawing.h"

#include "db/AcDbBlockTable.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbDimStyleTable.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbLayoutManager.h"
#include "db/AcDbLinetypeTable.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbRegAppTable.h"
#include "db/AcDbTextStyleTable.h"
#include "db/LayoutBlocks.h"

namespace {

// What a metric drawing template holds.
constexpr const ACHAR* kLayerZero = L"0";
constexpr const ACHAR* kByBlock = L"ByBlock";
constexpr const ACHAR* kByLayer = L"ByLayer";
constexpr const ACHAR* kContinuous = L"Continuous";
constexpr const ACHAR* kContinuousComments = L"Solid line";
constexpr const ACHAR* kStandardStyle = L"Standard";
constexpr const ACHAR* kStandardFont = L"arial.ttf";
constexpr const ACHAR* kMetricDimStyle = L"ISO-25";
constexpr const ACHAR* kHostRegApp = L"ACAD";
constexpr const ACHAR* kFirstLayout = L"Layout1";
// Named-object dictionary entries a CAD host keeps; the layouts live in the first.
constexpr const ACHAR* kLayoutDictionary = L"ACAD_LAYOUT";
constexpr const ACHAR* kHostDictionaries[] = {L"ACAD_GROUP", L"ACAD_PLOTSETTINGS", L"ACAD_PLOTSTYLENAME"};
// Layer "0" plots with the plot style of its colour, white.
constexpr const ACHAR* kLayerZeroPlotStyle = L"Color_7";

// Creates one root object and registers its id under the given role. Until addAcDbObject succeeds
// the object belongs to this function, so a refusal deletes it; afterwards it belongs to the
// database and is closed, not deleted.
template <class Root> AcDbObjectId addRoot(AcDbDatabase* db, AcDbDatabase::RootObject root)
{
    AcDbObjectId id;
    auto* object = new Root();
    if (db->addAcDbObject(id, object) != Acad::eOk) {
        delete object;
        return AcDbObjectId::kNull;
    }
    object->close();
    db->setRootObjectId(root, id);
    return id;
}

// Adds the record under its name to the table; the record stays open for the caller's settings.
template <class Record> AcDbObjectId addRecord(AcDbObjectId tableId, Record* record, const ACHAR* name)
{
    // The table is open for write just for this call, so several records can be added to one table
    // in turn without the opens colliding.
    AcDbObjectPointer<AcDbSymbolTable> table(tableId, AcDb::kForWrite);
    AcDbObjectId id;
    // The name is set before the add because the table files the record under it. The checks run
    // left to right, so a table that did not open is never touched.
    if (table.openStatus() != Acad::eOk || record->setName(name) != Acad::eOk || table->add(id, record) != Acad::eOk)
        return AcDbObjectId::kNull;
    return id;
}

// For records whose default settings will do. The smart pointer lets go of the record on return,
// which leaves an added record closed.
template <class Record> AcDbObjectId addClosedRecord(AcDbObjectId tableId, const ACHAR* name)
{
    AcDbObjectPointer<Record> record;
    record.create();
    return addRecord(tableId, record.object(), name);
}

void addDictionaries(AcDbDatabase* db)
{
    // The database may already have its named-object dictionary; a second one would take over the
    // root and hide whatever the first holds.
    if (db->namedObjectsDictionaryId().isNull())
        addRoot<AcDbDictionary>(db, AcDbDatabase::kNamedObjectsDictionary);
    AcDbObjectPointer<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForWrite);
    if (named.openStatus() != Acad::eOk)
        return;
    AcDbObjectId layoutsId;
    AcDbObjectPointer<AcDbDictionary> layouts;
    layouts.create();
    // setAt appends the new dictionary to the database and hands back its id, which is also kept
    // as a root so that layouts can be found without a lookup by key.
    if (named->setAt(kLayoutDictionary, layouts.object(), layoutsId) == Acad::eOk)
        db->setRootObjectId(AcDbDatabase::kLayoutDictionary, layoutsId);
    // These start out empty and are reachable by key alone; their ids are not kept.
    for (const ACHAR* key : kHostDictionaries) {
        AcDbObjectId id;
        AcDbObjectPointer<AcDbDictionary> dictionary;
        dictionary.create();
        named->setAt(key, dictionary.object(), id);
    }
}

void addLinetypes(AcDbDatabase* db)
{
    const AcDbObjectId tableId = db->linetypeTableId();
    db->setRootObjectId(AcDbDatabase::kByBlockLinetype, addClosedRecord<AcDbLinetypeTableRecord>(tableId, kByBlock));
    db->setRootObjectId(AcDbDatabase::kByLayerLinetype, addClosedRecord<AcDbLinetypeTableRecord>(tableId, kByLayer));
    AcDbObjectPointer<AcDbLinetypeTableRecord> continuous;
    continuous.create();
    continuous->setComments(kContinuousComments);
    db->setRootObjectId(AcDbDatabase::kContinuousLinetype, addRecord(tableId, continuous.object(), kContinuous));
    // New entities take their linetype from the layer, so the ByLayer record must be registered by
    // now.
    db->setCeltype(db->byLayerLinetype());
}

void addLayerZero(AcDbDatabase* db)
{
    AcDbObjectPointer<AcDbLayerTableRecord> layer;
    layer.create();
    // Reads the root that addLinetypes set; run earlier, the layer would get a null linetype.
    layer->setLinetypeObjectId(db->continuousLinetype());
    layer->setPlotStyleName(kLayerZeroPlotStyle);
    db->setRootObjectId(AcDbDatabase::kLayerZero, addRecord(db->layerTableId(), layer.object(), kLayerZero));
    db->setClayer(db->layerZero());
}

void addStyles(AcDbDatabase* db)
{
    AcDbObjectPointer<AcDbTextStyleTableRecord> textStyle;
    textStyle.create();
    textStyle->setFileName(kStandardFont);
    const AcDbObjectId textStyleId = addRecord(db->textStyleTableId(), textStyle.object(), kStandardStyle);
    db->setTextstyle(textStyleId);

    // The default constructor gives the metric values, so the imperial style is built by hand with
    // its own defaults and then handed to a smart pointer.
    auto* standardRecord = new AcDbDimStyleTableRecord(DimStyleDefaults::kImperialStandard);
    AcDbObjectPointer<AcDbDimStyleTableRecord> standard;
    standard.acquire(standardRecord);
    standard->setDimtxsty(textStyleId);
    addRecord(db->dimStyleTableId(), standard.object(), kStandardStyle);

    AcDbObjectPointer<AcDbDimStyleTableRecord> metric;
    metric.create();
    metric->setDimtxsty(textStyleId);
    // The metric style becomes the current one; the imperial style is merely available.
    db->setDimstyle(addRecord(db->dimStyleTableId(), metric.object(), kMetricDimStyle));
}

void addLayouts(AcDbDatabase* db)
{
    AcDbObjectId layoutId;
    AcDbObjectId blockId;
    if (LayoutBlocks::addLayout(db, AcDbLayoutManager::kModelLayoutName, ACDB_MODEL_SPACE, 0, layoutId, blockId) ==
        Acad::eOk)
        db->setRootObjectId(AcDbDatabase::kModelSpace, blockId);
    // The ids are output arguments used twice: the model-space block has to be registered above,
    // before this call overwrites them with those of the paper-space layout.
    acdbLayoutManager()->createLayout(kFirstLayout, layoutId, blockId, db);
    // Set after both layouts are made, so the drawing starts in model space.
    db->setTilemode(true);
}

} // namespace

void acdbBuildDefaultDrawing(AcDbDatabase* db)
{
    addRoot<AcDbBlockTable>(db, AcDbDatabase::kBlockTable);
    addRoot<AcDbLayerTable>(db, AcDbDatabase::kLayerTable);
    addRoot<AcDbTextStyleTable>(db, AcDbDatabase::kTextStyleTable);
    addRoot<AcDbLinetypeTable>(db, AcDbDatabase::kLinetypeTable);
    addRoot<AcDbRegAppTable>(db, AcDbDatabase::kRegAppTable);
    addRoot<AcDbDimStyleTable>(db, AcDbDatabase::kDimStyleTable);
    addDictionaries(db);
    addLinetypes(db);
    addLayerZero(db);
    addStyles(db);
    addClosedRecord<AcDbRegAppTableRecord>(db->regAppTableId(), kHostRegApp);
    addLayouts(db);
}
