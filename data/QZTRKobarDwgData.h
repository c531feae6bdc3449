#pragma once
// The drawing's own settings: named tables of (name, value text, type) rows, and the layer and
// text style records the application's layer and style numbers stand for in this drawing. Kept as
// "QZTR_DrawingData" in the dictionary "QZTR_KOBAR" of the named-object dictionary.
#include "db/AcDbObject.h"
#include "mfc/CString.h"

class QZTRKobarDwgData : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(QZTRKobarDwgData);

    static constexpr Adesk::UInt16 kVersion = 3;

    QZTRKobarDwgData();
    ~QZTRKobarDwgData() override;

    // Appends an empty table, whether or not one of that name exists.
    bool addTableDef(CString tableName);
    // False when the table is missing or already holds a row of that name.
    bool addTableData(CString tableName, CString dataName, CString dataValue, int dataType);
    // Row `row` (0 .. getDataCount - 1) of the table; "", "" and 0 when there is none.
    void getTableData(CString tableName, int row, CString& dataName, CString& dataValue, int& dataType) const;
    bool getTableData(CString tableName, CString dataName, CString& dataValue, int& dataType) const;
    // Replaces the value of an existing row; the type stays. Undo takes back that value alone.
    void setTableData(CString tableName, CString dataName, CString dataValue);
    int getDataCount(CString tableName) const;
    int getTableCount() const;
    // The name of the table at that place; empty outside the list.
    CString getTableName(int index) const;
    // Removes the first row of that name from every table.
    void removeData(CString dataName);
    // Removes every table; the layer and style lists stay.
    void resetTables();

    // Null when the number has no entry or its id no longer opens as a layer.
    AcDbObjectId getLayerIdAt(int number) const;
    void setLayerIdAt(AcDbObjectId id, int number);
    // Null when the number has no entry or its id is not valid.
    AcDbObjectId getStyleIdAt(int number) const;
    void setStyleIdAt(AcDbObjectId id, int number);

    // A value replaced is filed as its row and the value before.
    Acad::ErrorStatus applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    int tableIndex(const CString& tableName) const;

    AcArray<CString> tableNames_;
    AcArray<AcArray<CString>> dataNames_;
    AcArray<AcArray<CString>> dataValues_;
    AcArray<AcArray<Adesk::Int32>> dataTypes_;
    AcArray<AcDbObjectId> layerIds_;
    AcArray<Adesk::Int32> layerIndices_;
    AcArray<AcDbObjectId> styleIds_;
    AcArray<Adesk::Int32> styleIndices_;
    Adesk::UInt16 reserved_ = 0;
};
