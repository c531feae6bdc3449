/*
 * Carries dimension style settings between three places: a defaults table, the variables of a
 * dimension style, and a record in that style's extension dictionary. The style holds what AutoCAD
 * itself draws with, while the record keeps the program's own codes, such as arrow type, unit and
 * precision, from which writeToStyle() derives style variables. Reading a style in full takes both
 * readFromStyle() and readStyleRecord(), and storing it takes both write methods. The fields are
 * the shared state, and a read that fails to open its style leaves them as they were.
 */
#include "KOBAR_DimStyleData.h"

#include "DimensionRecords.h"
#include "ResbufItems.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbDictionary.h"
#include "db/AcDbDimStyleTableRecord.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbXrecord.h"

#include <cmath>

namespace {

constexpr int kTextGroup = 1;
constexpr int kRealGroup = 40;
constexpr int kIntGroup = 90;
constexpr int kLayerGroup = 340;
constexpr const wchar_t* kRecordTag = L"QZTR_BEMLIN";
constexpr const wchar_t* kDefaultsQuery = L"SELECT * FROM tbl_Appl_Dimstyle";

constexpr int kUnitMillimetre = 1;
constexpr int kUnitMetre = 1000;
constexpr int kLinearUnitDecimal = 2;

// Ties a key of the defaults table to the field it fills. The member pointer lets one loop serve
// all fields of a type, so a further default needs only a new entry.
template <class T> struct DefaultKey {
    const wchar_t* key;
    T KOBAR_DimStyleData::*field;
};

constexpr DefaultKey<int32_t> kIntDefaults[] = {
    {L"dimClrt", &KOBAR_DimStyleData::dimClrt},   {L"dimClrd", &KOBAR_DimStyleData::dimClrd},
    {L"dimClre", &KOBAR_DimStyleData::dimClre},   {L"dimCunit", &KOBAR_DimStyleData::dimCunit},
    {L"dimUmod", &KOBAR_DimStyleData::dimUmod},   {L"dimAtype", &KOBAR_DimStyleData::dimAtype},
    {L"dimClra", &KOBAR_DimStyleData::dimClra},   {L"dimSup", &KOBAR_DimStyleData::dimSup},
    {L"dimRnd", &KOBAR_DimStyleData::dimRnd},     {L"dimDec", &KOBAR_DimStyleData::dimDec},
    {L"dimZin", &KOBAR_DimStyleData::dimZin},     {L"dimZbm", &KOBAR_DimStyleData::dimZbm},
    {L"dimHmod", &KOBAR_DimStyleData::dimHmod},
};

constexpr DefaultKey<double> kRealDefaults[] = {
    {L"dimTxt", &KOBAR_DimStyleData::dimTxt},   {L"dimExo", &KOBAR_DimStyleData::dimExo},
    {L"dimExe", &KOBAR_DimStyleData::dimExe},   {L"dimDle", &KOBAR_DimStyleData::dimDle},
    {L"dimLeex", &KOBAR_DimStyleData::dimLeex}, {L"dimAsz", &KOBAR_DimStyleData::dimAsz},
};

// The record's integer settings from item 9 on, in their order.
constexpr int32_t KOBAR_DimStyleData::*kTailItems[] = {
    &KOBAR_DimStyleData::dimSup, &KOBAR_DimStyleData::dimRnd, &KOBAR_DimStyleData::dimDec,
    &KOBAR_DimStyleData::dimZin, &KOBAR_DimStyleData::dimZbm, &KOBAR_DimStyleData::dimHmod,
};
// Items count from 1: the tag is 1, the layer 2 and dimAsz 8, so the tail runs from dimSup at 9 to
// dimHmod at 14.
constexpr int kFirstTailItem = 9;

// How an arrow type code appears in the style: whether the dimension line runs past the extension
// lines, the block name, and the factor on dimAsz.
struct Arrow {
    bool extendsLine;
    const wchar_t* block;
    double sizeFactor;
};

// With dimAsz 2.5 the arrow size becomes 10 for type 0, about 1.77 for type 1 and 2.5 for type 2.
// Any other code gives size 0.
Arrow arrowOf(int arrowType)
{
    switch (arrowType) {
    case 0:
        return {true, L"_small", 4.0};
    case 1:
        return {true, L"_oblique", std::sqrt(2.0) / 2.0};
    case 2:
        return {false, L"", 1.0};
    default:
        return {true, L"_none", 0.0};
    }
}

struct Decimals {
    int decimals;
    double rounding;
};

// Decimals and rounding of the text for each precision code, by the unit the text is shown in.
constexpr Decimals kMillimetreDecimals[] = {{0, 1000}, {0, 100}, {0, 10}, {0, 0}, {1, 0}, {2, 0}};
// Rounding is in the unit shown, and 0 means none. One code stands for the same real precision in
// all three tables: code 2 rounds to 10 mm, to a whole centimetre or to 0.01 m, so 1234 mm reads
// 1230, 123 or 1.23.
constexpr Decimals kCentimetreDecimals[] = {{0, 100}, {0, 10}, {0, 0}, {1, 0}, {2, 0}, {3, 0}};
constexpr Decimals kMetreDecimals[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
constexpr int kPrecisionCodes = 6;

// Any unit other than 1 or 1000 counts as centimetres. A code outside 0 to 5 gives null, and the
// caller then leaves the style's decimals and rounding alone.
const Decimals* decimalsOf(int unit, int precisionCode)
{
    if (precisionCode < 0 || precisionCode >= kPrecisionCodes)
        return nullptr;
    const Decimals* table = unit == kUnitMillimetre ? kMillimetreDecimals
                            : unit == kUnitMetre    ? kMetreDecimals
                                                    : kCentimetreDecimals;
    return &table[precisionCode];
}

AcCmColor indexColor(int index)
{
    AcCmColor color;
    color.setColorIndex(static_cast<Adesk::UInt16>(index));
    return color;
}

} // namespace

// Takes the key from the first column and the value from the second. Keys must match in upper and
// lower case, unknown ones are passed over, and fields without a row keep their value.
void KOBAR_DimStyleData::loadDefaults(KOBAR_ArxService& service)
{
    if (!service.openApplRecordset(kDefaultsQuery))
        return;
    int rows = 0;
    int columns = 0;
    service.getApplTableInfo(rows, columns);
    // The column count is tested inside the loop condition, so a table that is too narrow still
    // reaches the closing call below.
    for (int row = 0; columns >= 2 && row < rows; ++row) {
        const CString key = service.getApplStrValue(row, 0);
        for (const auto& entry : kIntDefaults)
            if (key == entry.key)
                this->*entry.field = service.getApplIntValue(row, 1);
        for (const auto& entry : kRealDefaults)
            if (key == entry.key)
                this->*entry.field = service.getApplDblValue(row, 1);
    }
    service.closeApplRecordSet();
}

// Leaves out the arrow size, because the style holds it already multiplied by the factor of the
// arrow type. The plain dimAsz comes from the record.
bool KOBAR_DimStyleData::readFromStyle(AcDbObjectId styleId)
{
    AcDbObjectPointer<AcDbDimStyleTableRecord> style(styleId, AcDb::kForRead);
    if (style.openStatus() != Acad::eOk)
        return false;
    textStyleId = style->dimtxsty();
    dimClrt = style->dimclrt().colorIndex();
    dimClrd = style->dimclrd().colorIndex();
    dimClre = style->dimclre().colorIndex();
    dimTxt = style->dimtxt();
    dimExo = style->dimexo();
    dimExe = style->dimexe();
    dimDle = style->dimdle();
    return true;
}

// Positions and group codes must mirror the list built in writeStyleRecord(). The current field
// values go along as defaults for the items, so fill the fields before calling this. A style
// without record items returns false with the fields unchanged.
bool KOBAR_DimStyleData::readStyleRecord(AcDbObjectId styleId)
{
    AcDbObjectPointer<AcDbDimStyleTableRecord> style(styleId, AcDb::kForRead);
    if (style.openStatus() != Acad::eOk)
        return false;
    const ResbufItems items = dimStyleRecordItems(style.object());
    if (items.size() == 0)
        return false;
    layerId = items.idAt(2, kLayerGroup);
    dimLeex = items.realAt(3, kRealGroup, dimLeex);
    dimCunit = items.intAt(4, kIntGroup, dimCunit);
    dimUmod = items.intAt(5, kIntGroup, dimUmod);
    dimAtype = items.intAt(6, kIntGroup, dimAtype);
    dimClra = items.intAt(7, kIntGroup, dimClra);
    dimAsz = items.realAt(8, kRealGroup, dimAsz);
    int item = kFirstTailItem;
    for (const auto field : kTailItems) {
        this->*field = static_cast<int16_t>(items.intAt(item, kIntGroup, this->*field));
        ++item;
    }
    return true;
}

// Changes only the style's variables. The layer, dimLeex and the codes themselves are not written
// here and need writeStyleRecord().
bool KOBAR_DimStyleData::writeToStyle(AcDbObjectId styleId) const
{
    AcDbObjectPointer<AcDbDimStyleTableRecord> style(styleId, AcDb::kForWrite);
    if (style.openStatus() != Acad::eOk)
        return false;
    // A record without a text style keeps the style's own.
    if (!textStyleId.isNull())
        style->setDimtxsty(textStyleId);
    style->setDimclrt(indexColor(dimClrt));
    style->setDimclrd(indexColor(dimClrd));
    style->setDimclre(indexColor(dimClre));
    style->setDimtxt(dimTxt);
    style->setDimexo(dimExo);
    style->setDimexe(dimExe);
    style->setDimtol(false);
    style->setDimlunit(kLinearUnitDecimal);
    // Program styles show no alternate units: the record's unit decides the text.
    style->setDimalt(false);

    // The type code decides three variables together. Type 2 sets the line extension to 0 whatever
    // dimDle says, and the field itself keeps its value.
    const Arrow arrow = arrowOf(dimAtype);
    style->setDimdle(arrow.extendsLine ? dimDle : 0.0);
    style->setDimblk(arrow.block);
    style->setDimasz(dimAsz * arrow.sizeFactor);

    if (const Decimals* decimals = decimalsOf(dimCunit, dimDec)) {
        style->setDimdec(decimals->decimals);
        style->setDimrnd(decimals->rounding);
    }
    return true;
}

bool KOBAR_DimStyleData::writeStyleRecord(AcDbObjectId styleId) const
{
    // The style is closed at the end of the inner block, before the dictionary is opened. It is
    // opened for reading and upgraded only when the extension dictionary has yet to be created.
    AcDbObjectId dictionaryId;
    {
        AcDbObjectPointer<AcDbDimStyleTableRecord> style(styleId, AcDb::kForRead);
        if (style.openStatus() != Acad::eOk)
            return false;
        if (style->extensionDictionary().isNull()
            && (style->upgradeOpen() != Acad::eOk || style->createExtensionDictionary() != Acad::eOk))
            return false;
        dictionaryId = style->extensionDictionary();
    }
    AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
    if (dictionary.openStatus() != Acad::eOk)
        return false;

    // acutBuildList() takes entity names rather than object ids, so the layer id is converted
    // first.
    ads_name layerName;
    acdbGetAdsName(layerName, layerId);
    // The order of these pairs is the record's format. Inserting or moving one shifts the items
    // that readStyleRecord() fetches by position. The final 0 ends the argument list.
    resbuf* chain = acutBuildList(kTextGroup, kRecordTag, kLayerGroup, layerName, kRealGroup, dimLeex, kIntGroup,
                                  dimCunit, kIntGroup, dimUmod, kIntGroup, dimAtype, kIntGroup, dimClra, kRealGroup,
                                  dimAsz, kIntGroup, dimSup, kIntGroup, dimRnd, kIntGroup, dimDec, kIntGroup, dimZin,
                                  kIntGroup, dimZbm, kIntGroup, dimHmod, 0);
    const ResbufItems items(chain, 1);

    AcDbObjectId recordId;
    // An existing record is refilled in place and keeps its object id.
    if (dictionary->getAt(kDimensionRecordKey, recordId) == Acad::eOk) {
        AcDbObjectPointer<AcDbXrecord> record(recordId, AcDb::kForWrite);
        return record.openStatus() == Acad::eOk && record->setFromRbChain(*items.chain()) == Acad::eOk;
    }
    auto* record = new AcDbXrecord();
    record->setFromRbChain(*items.chain());
    // Until setAt() succeeds the record belongs to this method, which must delete it on failure.
    // Afterwards the database owns it, and it may only be closed.
    if (dictionary->setAt(kDimensionRecordKey, record, recordId) != Acad::eOk) {
        delete record;
        return false;
    }
    record->close();
    return true;
}
