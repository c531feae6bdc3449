/*
 * Stores named tables of text rows and two number-to-id lists in a database object that is saved
 * with the drawing. Tables are held in parallel arrays: one position selects a table's name, its
 * row names, values and types, so whatever adds or removes an entry has to do so in each of them.
 * Lookups go through tableIndex by name and then through the row names. dwgOutFields and
 * dwgInFields pass the fields in one fixed order, while a single value replaced by setTableData
 * takes a shorter path through the undo filer and back through applyPartialUndo.
 */
#include "QZTRKobarDwgData.h"

#include "DataModuleClasses.h"

#include "db/EntityFiling.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbLayerTableRecord.h"
#include "db/AcDbObjectPointer.h"
#include "rx/AcRxClass.h"

#include <utility>

ACRX_DXF_DEFINE_MEMBERS(QZTRKobarDwgData, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kDataProxyFlags,
                        QZTRKOBARDWGDATA, kDataDbAppText)

namespace {

// Paper limits always come from the application's defaults, never from a drawing.
const wchar_t* const kPaperLimits[] = {L"minPaperWidth", L"maxPaperWidth", L"minPaperHeight", L"maxPaperHeight"};

// Reads (number, id) pairs; pairs whose id does not name an object of this drawing are dropped.
void readIdList(AcDbDwgFiler* filer, AcArray<AcDbObjectId>& ids, AcArray<Adesk::Int32>& numbers)
{
    // Both lists are emptied first because the object may already hold entries when it is read.
    ids.removeAll();
    numbers.removeAll();
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    // The status is tested before each pair, so a count larger than the data ends the loop once a
    // read has failed.
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        Adesk::UInt32 number = 0;
        AcDbSoftPointerId id;
        filer->readUInt32(&number);
        filer->readSoftPointerId(&id);
        // Number and id are appended together or not at all, which keeps numbers[i] the key of
        // ids[i].
        if (id.isValid()) {
            numbers.append(static_cast<Adesk::Int32>(number));
            ids.append(id);
        }
    }
}

void writeIdList(AcDbDwgFiler* filer, const AcArray<AcDbObjectId>& ids, const AcArray<Adesk::Int32>& numbers)
{
    // The count comes from ids alone, so numbers must hold as many entries.
    filer->writeUInt32(static_cast<Adesk::UInt32>(ids.length()));
    for (int i = 0; i < ids.length(); ++i) {
        filer->writeUInt32(static_cast<Adesk::UInt32>(numbers[i]));
        filer->writeSoftPointerId(ids[i]);
    }
}

// Replaces the id kept under a number or appends a new pair. With numbers {3, 7}, setting 7
// overwrites ids[1], while setting 5 appends at position 2 in both arrays.
void setIdAt(AcArray<AcDbObjectId>& ids, AcArray<Adesk::Int32>& numbers, AcDbObjectId id, int number)
{
    const int index = numbers.find(number);
    if (index >= 0) {
        ids[index] = id;
    } else {
        ids.append(id);
        numbers.append(number);
    }
}

} // namespace

QZTRKobarDwgData::QZTRKobarDwgData() = default;

QZTRKobarDwgData::~QZTRKobarDwgData() = default;

// Answers the first table of that name, or -1. When addTableDef has appended the same name twice,
// lookups by name reach the earlier table.
int QZTRKobarDwgData::tableIndex(const CString& tableName) const
{
    return tableNames_.find(tableName);
}

bool QZTRKobarDwgData::addTableDef(CString tableName)
{
    assertWriteEnabled();
    tableNames_.append(tableName);
    // The empty inner arrays go in along with the name, so that addTableData can index them as
    // soon as tableIndex finds the table.
    dataNames_.append(AcArray<CString>());
    dataValues_.append(AcArray<CString>());
    dataTypes_.append(AcArray<Adesk::Int32>());
    return true;
}

bool QZTRKobarDwgData::addTableData(CString tableName, CString dataName, CString dataValue, int dataType)
{
    assertWriteEnabled();
    const int table = tableIndex(tableName);
    // The order of the tests matters: table may be -1, and the array is indexed only after that is
    // ruled out.
    if (table < 0 || dataNames_[table].contains(dataName))
        return false;
    dataNames_[table].append(dataName);
    dataValues_[table].append(dataValue);
    dataTypes_[table].append(dataType);
    return true;
}

void QZTRKobarDwgData::getTableData(CString tableName, int row, CString& dataName, CString& dataValue,
                                    int& dataType) const
{
    assertReadEnabled();
    // Outputs are cleared before the search, so a failed lookup does not leave the caller with
    // values from an earlier call.
    dataName.Empty();
    dataValue.Empty();
    dataType = 0;
    const int table = tableIndex(tableName);
    if (table < 0 || row < 0 || row >= dataNames_[table].length())
        return;
    dataName = dataNames_[table][row];
    dataValue = dataValues_[table][row];
    dataType = dataTypes_[table][row];
}

bool QZTRKobarDwgData::getTableData(CString tableName, CString dataName, CString& dataValue, int& dataType) const
{
    assertReadEnabled();
    dataValue.Empty();
    dataType = 0;
    const int table = tableIndex(tableName);
    // A missing table and a missing row both end as -1, which leaves one failure test below.
    const int row = table >= 0 ? dataNames_[table].find(dataName) : -1;
    if (row < 0)
        return false;
    dataValue = dataValues_[table][row];
    dataType = dataTypes_[table][row];
    return true;
}

void QZTRKobarDwgData::setTableData(CString tableName, CString dataName, CString dataValue)
{
    const int table = tableIndex(tableName);
    const int row = table >= 0 ? dataNames_[table].find(dataName) : -1;
    // An unchanged value returns before write access is asserted, so it leaves no undo record.
    if (row < 0 || dataValues_[table][row] == dataValue)
        return;
    // False turns off the automatic undo record of the whole object; the table name, row name and
    // old value are filed below instead. The old value must be filed before it is overwritten.
    assertWriteEnabled(false);
    if (AcDbDwgFiler* filer = undoFiler()) {
        // The class descriptor goes first because it selects the class whose applyPartialUndo
        // handles the record. The three strings must keep the order in which that method reads
        // them.
        filer->writeAddress(desc());
        filer->writeString(tableName);
        filer->writeString(dataName);
        filer->writeString(dataValues_[table][row]);
    }
    // Moved, not copied: once its record is filed, the change takes no memory.
    dataValues_[table][row] = std::move(dataValue);
}

Acad::ErrorStatus QZTRKobarDwgData::applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj)
{
    // Records filed by a base class are passed up, since their layout is not the three strings
    // read here.
    if (classObj != desc())
        return AcDbObject::applyPartialUndo(undoFiler, classObj);
    CString tableName, dataName, dataValue;
    undoFiler->readString(tableName);
    undoFiler->readString(dataName);
    undoFiler->readString(dataValue);
    if (undoFiler->filerStatus() != Acad::eOk)
        return undoFiler->filerStatus();
    // Going through setTableData files the value being replaced in turn, which makes redo
    // possible: after A was changed to B, undo restores A and files B.
    setTableData(tableName, dataName, dataValue);
    return Acad::eOk;
}

int QZTRKobarDwgData::getDataCount(CString tableName) const
{
    assertReadEnabled();
    const int table = tableIndex(tableName);
    return table >= 0 ? dataNames_[table].length() : 0;
}

int QZTRKobarDwgData::getTableCount() const
{
    assertReadEnabled();
    return tableNames_.length();
}

CString QZTRKobarDwgData::getTableName(int index) const
{
    assertReadEnabled();
    return index >= 0 && index < tableNames_.length() ? tableNames_[index] : CString();
}

void QZTRKobarDwgData::removeData(CString dataName)
{
    assertWriteEnabled();
    for (int table = 0; table < tableNames_.length(); ++table) {
        // The row is looked up anew in each table, since one name can stand at different
        // positions. All three row arrays lose the same position, or later values would belong to
        // the wrong names.
        const int row = dataNames_[table].find(dataName);
        if (row < 0)
            continue;
        dataNames_[table].removeAt(row);
        dataValues_[table].removeAt(row);
        dataTypes_[table].removeAt(row);
    }
}

void QZTRKobarDwgData::resetTables()
{
    assertWriteEnabled();
    tableNames_.removeAll();
    dataNames_.removeAll();
    dataValues_.removeAll();
    dataTypes_.removeAll();
}

AcDbObjectId QZTRKobarDwgData::getLayerIdAt(int number) const
{
    assertReadEnabled();
    const int index = layerIndices_.find(number);
    if (index < 0)
        return AcDbObjectId::kNull;
    // The layer is opened only to test the stored id. When that fails the answer is null, but the
    // entry stays in the list. The smart pointer closes the layer on return.
    AcDbObjectPointer<AcDbLayerTableRecord> layer(layerIds_[index], AcDb::kForRead);
    return layer.openStatus() == Acad::eOk ? layerIds_[index] : AcDbObjectId::kNull;
}

void QZTRKobarDwgData::setLayerIdAt(AcDbObjectId id, int number)
{
    assertWriteEnabled();
    setIdAt(layerIds_, layerIndices_, id, number);
}

AcDbObjectId QZTRKobarDwgData::getStyleIdAt(int number) const
{
    assertReadEnabled();
    const int index = styleIndices_.find(number);
    // Styles are tested by their id alone; the record is not opened as getLayerIdAt does for
    // layers.
    return index >= 0 && styleIds_[index].isValid() ? styleIds_[index] : AcDbObjectId::kNull;
}

void QZTRKobarDwgData::setStyleIdAt(AcDbObjectId id, int number)
{
    assertWriteEnabled();
    setIdAt(styleIds_, styleIndices_, id, number);
}

Acad::ErrorStatus QZTRKobarDwgData::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    // The version leads the class's own fields so that dwgInFields can tell which of them follow.
    filer->writeUInt16(kVersion);
    filer->writeUInt16(reserved_);
    filer->writeUInt32(static_cast<Adesk::UInt32>(tableNames_.length()));
    for (int table = 0; table < tableNames_.length(); ++table) {
        filer->writeString(tableNames_[table]);
        filer->writeUInt32(static_cast<Adesk::UInt32>(dataNames_[table].length()));
        for (int row = 0; row < dataNames_[table].length(); ++row) {
            filer->writeString(dataNames_[table][row]);
            filer->writeString(dataValues_[table][row]);
            filer->writeInt16(static_cast<Adesk::Int16>(dataTypes_[table][row]));
        }
    }
    writeIdList(filer, layerIds_, layerIndices_);
    writeIdList(filer, styleIds_, styleIndices_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRKobarDwgData::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kVersion, version); read != Acad::eOk)
        return read;
    reserved_ = 0;
    // Records below version 2 have no reserved value; reading one there would swallow part of the
    // table count.
    if (version >= 2)
        filer->readUInt16(&reserved_);

    tableNames_.removeAll();
    dataNames_.removeAll();
    dataValues_.removeAll();
    dataTypes_.removeAll();
    Adesk::UInt32 tableCount = 0;
    filer->readUInt32(&tableCount);
    for (Adesk::UInt32 table = 0; table < tableCount && filer->filerStatus() == Acad::eOk; ++table) {
        CString name;
        filer->readString(name);
        tableNames_.append(name);
        // append returns the new position, so the three references point at this table's own rows.
        // They are taken anew for each table because a later append to the outer arrays may move
        // their elements.
        AcArray<CString>& names = dataNames_[dataNames_.append(AcArray<CString>())];
        AcArray<CString>& values = dataValues_[dataValues_.append(AcArray<CString>())];
        AcArray<Adesk::Int32>& types = dataTypes_[dataTypes_.append(AcArray<Adesk::Int32>())];
        Adesk::UInt32 rowCount = 0;
        filer->readUInt32(&rowCount);
        for (Adesk::UInt32 row = 0; row < rowCount && filer->filerStatus() == Acad::eOk; ++row) {
            CString dataName, dataValue;
            Adesk::Int16 type = 0;
            filer->readString(dataName);
            filer->readString(dataValue);
            filer->readInt16(&type);
            names.append(dataName);
            values.append(dataValue);
            types.append(type);
        }
    }
    readIdList(filer, layerIds_, layerIndices_);
    readIdList(filer, styleIds_, styleIndices_);
    // The limits are dropped only after everything is read, because their rows still have to be
    // taken from the filer to reach the id lists behind them.
    for (const wchar_t* limit : kPaperLimits)
        removeData(limit);
    return filer->filerStatus();
}
