/*
 * Finds or creates layers, text styles and linetypes in the working drawing from database rows. A
 * lookup by number first asks the drawing data object for a remembered id; failing that, it reads
 * the row, finds or creates the record by name and stores the id under the number. Creating a
 * layer also resolves its linetype, which may run a query of its own, so rows are copied out of
 * the shared kept result before use. Objects are opened for short stretches, because a later step
 * often needs the same object for writing.
 */
#include "KOBAR_SymbolRecords.h"

#include "DrawingDataLookup.h"
#include "KOBAR_ApplData.h"
#include "KOBAR_ArxService.h"
#include "NumberText.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayerTable.h"
#include "db/AcDbLinetypeTable.h"
#include "db/AcDbTextStyleTable.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr const wchar_t* kContinuous = L"Continuous";
constexpr const wchar_t* kStandardStyle = L"Standard";
// The host's linetype file, where a layer's missing linetype is loaded from.
constexpr const wchar_t* kLinetypeFile = L"acadiso.lin";

AcDbDatabase* workingDatabase()
{
    return acdbHostApplicationServices()->workingDatabase();
}

// A cell of the kept result, or the default when the row has no such column.
CString cellOr(const SqlTableResult& rows, int row, int column, const CString& fallback)
{
    return column < rows.columns ? rows.cell(row, column) : fallback;
}

// Copies the rows and clears the kept result at once, so that further queries can run while the
// caller works through its copy. Without a result the copy stays as constructed, which the callers
// recognise by its row count of 0.
SqlTableResult copyOfRows(KOBAR_ApplData& data, const CString& sql, SqlValues values)
{
    SqlTableResult rows;
    if (data.runQuery(sql, values)) {
        rows = data.keptResult();
        data.clearQuery();
    }
    return rows;
}

// Rows of the application tables are read with defaults, rows of the user's tables without. A
// default replaces a missing column only; an empty cell stays empty.
KOBAR_SymbolRecords::LayerRow layerRowAt(const SqlTableResult& rows, int row, bool withDefaults)
{
    KOBAR_SymbolRecords::LayerRow layer;
    layer.name = cellOr(rows, row, 1, withDefaults ? L"0" : L"");
    layer.color = textToInt(rows.cell(row, 2));
    layer.linetype = cellOr(rows, row, 3, withDefaults ? kContinuous : L"");
    layer.plotStyle = cellOr(rows, row, 4, withDefaults ? L"Color_7" : L"");
    layer.lineWeight = textToInt(rows.cell(row, 5));
    layer.plottable = textToInt(rows.cell(row, 6)) != 0;
    return layer;
}

KOBAR_SymbolRecords::StyleRow styleRowAt(const SqlTableResult& rows, int row, bool withDefaults)
{
    KOBAR_SymbolRecords::StyleRow style;
    style.name = cellOr(rows, row, 1, withDefaults ? kStandardStyle : L"");
    style.font = cellOr(rows, row, 2, withDefaults ? L"txt.shx" : L"");
    style.height = textToDouble(rows.cell(row, 3));
    style.widthFactor = textToDouble(rows.cell(row, 4));
    style.obliqueDegrees = textToInt(rows.cell(row, 5));
    return style;
}

void setLayerProperties(AcDbLayerTableRecord* layer, const KOBAR_SymbolRecords::LayerRow& row)
{
    AcCmColor color;
    color.setColorIndex(static_cast<Adesk::UInt16>(row.color));
    layer->setColor(color);
    layer->setIsPlottable(row.plottable);
    // The column must hold a value of the host's enumeration, which counts in hundredths of a
    // millimetre: 25 stands for 0.25 mm.
    layer->setLineWeight(static_cast<AcDb::LineWeight>(row.lineWeight));
    layer->setPlotStyleName(row.plotStyle);
}

void setStyleProperties(AcDbTextStyleTableRecord* style, const KOBAR_SymbolRecords::StyleRow& row)
{
    style->setFileName(row.font);
    style->setTextSize(row.height);
    // The tables keep the obliquing angle in degrees.
    style->setObliquingAngle(row.obliqueDegrees * std::numbers::pi / 180.0);
    style->setXScale(row.widthFactor);
}

} // namespace

// Searches and creates under the translated name, but reads the database under the name given. A
// null id means that there is no drawing, the table cannot be opened, no row describes the
// linetype or adding it failed; createLayer then falls back to the continuous linetype.
AcDbObjectId KOBAR_SymbolRecords::linetypeByName(const CString& name)
{
    AcDbDatabase* db = workingDatabase();
    if (db == nullptr)
        return AcDbObjectId::kNull;
    const CString translated = service_.getTableLangLtypeName(name);
    AcDbObjectPointer<AcDbLinetypeTable> table(db->linetypeTableId(), AcDb::kForWrite);
    AcDbObjectId id;
    // Serves two cases: when the table did not open, the id is still null; when the name was
    // found, it is the existing linetype, returned without changing it.
    if (table.openStatus() != Acad::eOk || table->getAt(translated, id) == Acad::eOk)
        return id;
    CString description;
    AcArray<double> dashes;
    // The continuous linetype needs no row: it is created without dashes and with a pattern length
    // of 0.
    if (name != kContinuous) {
        // A query of its own: the kept result may be in use by the caller.
        SqlTableResult rows = copyOfRows(data_, L"SELECT * FROM tbl_Appl_Linetypes WHERE typeName = ?", {name});
        if (rows.rows == 0)
            return AcDbObjectId::kNull;
        description = rows.cell(0, 1);
        dashes = splitReals(rows.cell(0, 2), L';');
    }
    AcDbObjectPointer<AcDbLinetypeTableRecord> record;
    record.create();
    record->setName(translated);
    record->setComments(translated + L" " + description);
    // The number of dashes has to be set before single lengths can be stored by index.
    record->setNumDashes(dashes.length());
    double pattern = 0.0;
    for (int i = 0; i < dashes.length(); ++i) {
        record->setDashLengthAt(i, dashes[i]);
        // Gaps are negative and dots are 0, so the length of one repeat is the sum of the absolute
        // values: 0.5;-0.25;0;-0.25 gives 1.0.
        pattern += std::fabs(dashes[i]);
    }
    record->setPatternLength(pattern);
    if (table->add(id, record.object()) != Acad::eOk)
        return AcDbObjectId::kNull;
    return id;
}

// Returns an existing layer of either name as it is, without applying the row to it; only a new
// layer gets the row's properties.
AcDbObjectId KOBAR_SymbolRecords::createLayer(const LayerRow& row)
{
    AcDbDatabase* db = workingDatabase();
    if (db == nullptr)
        return AcDbObjectId::kNull;
    const CString translated = service_.getTableLangLayerName(row.name);
    AcDbObjectId id;
    {
        // A layer of the translated name is the one asked for, made earlier or by the user.
        AcDbObjectPointer<AcDbLayerTable> table(db->layerTableId(), AcDb::kForRead);
        // The block around this search closes the table again. It must not stay open for reading,
        // since opening it for writing below would then fail.
        if (table.openStatus() != Acad::eOk || table->getAt(row.name, id) == Acad::eOk ||
            table->getAt(translated, id) == Acad::eOk)
            return id;
    }
    // Resolved before the layer table is opened for writing, so only one symbol table is open at a
    // time.
    AcDbObjectId linetype = linetypeByName(row.linetype);
    if (linetype.isNull())
        linetype = db->continuousLinetype();
    AcDbObjectPointer<AcDbLayerTable> table(db->layerTableId(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk)
        return AcDbObjectId::kNull;
    AcDbObjectPointer<AcDbLayerTableRecord> layer;
    layer.create();
    layer->setName(translated);
    setLayerProperties(layer.object(), row);
    layer->setLinetypeObjectId(linetype);
    if (table->add(id, layer.object()) != Acad::eOk)
        return AcDbObjectId::kNull;
    return id;
}

AcDbObjectId KOBAR_SymbolRecords::createTextStyle(const StyleRow& row)
{
    AcDbDatabase* db = workingDatabase();
    if (db == nullptr)
        return AcDbObjectId::kNull;
    // Opened for writing from the start, so the search and a possible add share one opening. A
    // style found under either name keeps its own font and sizes.
    AcDbObjectPointer<AcDbTextStyleTable> table(db->textStyleTableId(), AcDb::kForWrite);
    AcDbObjectId id;
    if (table.openStatus() != Acad::eOk || table->getAt(row.name, id) == Acad::eOk)
        return id;
    const CString translated = service_.getTableLangStyleName(row.name);
    if (table->getAt(translated, id) == Acad::eOk)
        return id;
    AcDbObjectPointer<AcDbTextStyleTableRecord> style;
    style.create();
    style->setName(translated);
    setStyleProperties(style.object(), row);
    if (table->add(id, style.object()) != Acad::eOk)
        return AcDbObjectId::kNull;
    return id;
}

// False leaves the caller's row untouched.
bool KOBAR_SymbolRecords::readLayerRow(int number, LayerRow& row)
{
    const SqlTableResult rows = copyOfRows(data_, L"SELECT * FROM tbl_Appl_Layers WHERE Id = ?", {number});
    if (rows.rows == 0)
        return false;
    row = layerRowAt(rows, 0, true);
    return true;
}

bool KOBAR_SymbolRecords::readStyleRow(int number, StyleRow& row)
{
    const SqlTableResult rows = copyOfRows(data_, L"SELECT * FROM tbl_Appl_Styles WHERE Id = ?", {number});
    if (rows.rows == 0)
        return false;
    row = styleRowAt(rows, 0, true);
    return true;
}

// Does nothing when the drawing data cannot be opened or made writable; the next lookup by that
// number then works from the database row again.
void KOBAR_SymbolRecords::storeNumber(int number, AcDbObjectId id, bool layer)
{
    AcDbObjectPointer<QZTRKobarDwgData> drawingData;
    if (openDrawingData(workingDatabase(), drawingData) != Acad::eOk)
        return;
    // An object already open for writing reports eWasOpenForWrite, which serves just as well. The
    // upgrade fails while someone else has the object open for reading, so callers must have
    // closed it before.
    const Acad::ErrorStatus upgraded = drawingData->upgradeOpen();
    if (upgraded != Acad::eOk && upgraded != Acad::eWasOpenForWrite)
        return;
    if (layer)
        drawingData->setLayerIdAt(id, number);
    else
        drawingData->setStyleIdAt(id, number);
}

AcDbObjectId KOBAR_SymbolRecords::layerByNumber(int number)
{
    // While loadUserLayers runs, numbers are not resolved, so a request made during that time
    // neither queries the database nor creates layers.
    if (data_.isLoadingUserTables())
        return AcDbObjectId::kNull;
    {
        // The block ends the opening for reading before storeNumber needs the same object for
        // writing.
        AcDbObjectPointer<QZTRKobarDwgData> drawingData;
        if (openDrawingData(workingDatabase(), drawingData) != Acad::eOk)
            return AcDbObjectId::kNull;
        const AcDbObjectId cached = drawingData->getLayerIdAt(number);
        if (!cached.isNull())
            return cached;
    }
    LayerRow row;
    if (!readLayerRow(number, row))
        return AcDbObjectId::kNull;
    const AcDbObjectId id = createLayer(row);
    if (!id.isNull())
        storeNumber(number, id, true);
    return id;
}

AcDbObjectId KOBAR_SymbolRecords::styleByNumber(int number)
{
    {
        AcDbObjectPointer<QZTRKobarDwgData> drawingData;
        if (openDrawingData(workingDatabase(), drawingData) != Acad::eOk)
            return AcDbObjectId::kNull;
        const AcDbObjectId cached = drawingData->getStyleIdAt(number);
        drawingData.close();
        // Opening the style shows whether the remembered id still leads to one. A null id or an
        // erased style fails here, and the style is made anew from its row.
        AcDbObjectPointer<AcDbTextStyleTableRecord> style(cached, AcDb::kForRead);
        if (style.openStatus() == Acad::eOk)
            return cached;
    }
    StyleRow row;
    if (!readStyleRow(number, row))
        return AcDbObjectId::kNull;
    const AcDbObjectId id = createTextStyle(row);
    if (!id.isNull() && row.name != kStandardStyle)
        storeNumber(number, id, false);
    return id;
}

// The number is stored in any case: with update false, without a row for the number, or when the
// layer cannot be opened, the layer keeps its properties.
void KOBAR_SymbolRecords::addLayerAt(int number, AcDbObjectId layerId, bool update)
{
    LayerRow row;
    if (update && readLayerRow(number, row)) {
        AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForWrite);
        if (layer.openStatus() == Acad::eOk) {
            layer->setName(row.name);
            setLayerProperties(layer.object(), row);
            layer.close();
            AcDbDatabase* db = workingDatabase();
            // Without a working drawing the id is null and the table does not open. The flag then
            // stays false, which keeps the null pointer from being used for loading.
            AcDbObjectPointer<AcDbLinetypeTable> linetypes(db != nullptr ? db->linetypeTableId() : AcDbObjectId::kNull,
                                                           AcDb::kForRead);
            const bool missing = linetypes.openStatus() == Acad::eOk && !linetypes->has(row.linetype);
            // Closed first, because loading a linetype writes into this same table.
            linetypes.close();
            if (missing)
                db->loadLineTypeFile(row.linetype, kLinetypeFile);
        }
    }
    storeNumber(number, layerId, true);
}

// Follows addLayerAt: the row is applied only when update is set and the row exists, but the
// number is stored regardless.
void KOBAR_SymbolRecords::addStyleAt(int number, AcDbObjectId styleId, bool update)
{
    StyleRow row;
    if (update && readStyleRow(number, row)) {
        AcDbObjectPointer<AcDbTextStyleTableRecord> style(styleId, AcDb::kForWrite);
        if (style.openStatus() == Acad::eOk) {
            style->setName(row.name);
            setStyleProperties(style.object(), row);
        }
    }
    storeNumber(number, styleId, false);
}

void KOBAR_SymbolRecords::loadUserLayers()
{
    // Set before the drawing data is loaded, so that layerByNumber answers null for requests which
    // that loading may cause. The flag must be reset on every way out, or layers by number would
    // stay unavailable.
    data_.setLoadingUserTables(true);
    if (!data_.isDrawingSetLoaded())
        service_.loadDwgData();
    const SqlTableResult rows = copyOfRows(data_, L"SELECT * FROM tbl_User_Layers ORDER BY Id", {});
    // User layers get no number; creating them is enough, and the ids are dropped. Names that
    // exist already are left alone, so a repeated call adds no duplicates.
    for (int row = 0; row < rows.rows; ++row)
        createLayer(layerRowAt(rows, row, false));
    data_.setLoadingUserTables(false);
}

void KOBAR_SymbolRecords::loadUserStyles()
{
    const SqlTableResult rows = copyOfRows(data_, L"SELECT * FROM tbl_User_Styles ORDER BY Id", {});
    for (int row = 0; row < rows.rows; ++row)
        createTextStyle(styleRowAt(rows, row, false));
}
