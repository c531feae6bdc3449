#pragma once
// The reference tables of the application database: bar diameters, steel grades, concrete classes,
// bond conditions, covers, spacings, scales, standard lengths, norms, welded meshes, remarks and
// colours. Every call reads the database anew through the application data's kept result.
#include "mfc/CString.h"
#include "rx/AcArray.h"

#include "SqliteDatabase.h"

class KOBAR_ApplData;

class KOBAR_ReferenceData {
public:
    explicit KOBAR_ReferenceData(KOBAR_ApplData& data) : data_(data) {}

    // Each list reader empties its lists first.
    void getDiameters(const CString& norm, AcArray<int>& diameters, AcArray<double>* values);
    void getSteels(AcArray<CString>& names, AcArray<int>* values);
    void getConcretes(AcArray<CString>& names, AcArray<double>* values);
    void getBondTypes(AcArray<CString>& names, AcArray<double>* factors);
    void getBondMulti(AcArray<double>& multipliers);
    void getCovers(AcArray<int>& covers);
    void getGrids(AcArray<int>& spacings);
    // Fall-backs when the table gives nothing: 1; 25, 50, 100; nothing.
    AcArray<int> getScales();
    AcArray<int> getScaleButtons();
    AcArray<int> getStandardLengths();

    AcArray<CString> getRemarks();
    void addRemark(const CString& remark);
    // Removes every remark of exactly that text.
    void delRemark(const CString& remark);

    // The mesh readers append to the lists they are given.
    void getMeshGroups(const CString& norm, AcArray<CString>& names, AcArray<int>& ids);
    void getMeshTypes(int groupId, AcArray<CString>& names, AcArray<double>& weights);
    void getMeshSizes(int groupId, const CString& typeName, AcArray<int>& widths, AcArray<int>& lengths);

    // The colour index of a colour number; 0 when there is none.
    int getColor(int number);
    // The norms the application knows; "OENORM" alone when the table gives nothing.
    AcArray<CString> getDrawingNorms();
    // The norm's hook multiple; 0 for an unknown norm.
    int getNormHookMulti(const CString& norm);
    // The norm's straight hook end as bar diameters for a hook angle; 0 when there is no row.
    int getHookLengthMultiple(const CString& norm, int angle);

    // The paper formats: names, widths and heights in tenths of a millimetre, in table order.
    bool getPaperSizes(AcArray<CString>& names, AcArray<int>& widths, AcArray<int>& heights);

private:
    // Calls read(rows, row) for every row of the query; false when it gave no rows.
    template <typename Read> bool forEachRow(const CString& sql, SqlValues values, Read read);
    template <typename Value, typename Convert>
    void readNamesAndValues(const CString& table, AcArray<CString>& names, AcArray<Value>* values, Convert convert);
    template <typename T> AcArray<T> readColumn(const CString& table, int column, T (*convert)(const CString&));

    KOBAR_ApplData& data_;
};
