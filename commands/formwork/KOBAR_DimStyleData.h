#pragma once
// The values of one program dimension style: the host style's own variables and the settings of its
// "QZTR_Bemlin" record, which the host style has no place for. A record lives on the stack of the
// command that edits or applies a style.
#include "db/AcDbObjectId.h"

#include <cstdint>

class KOBAR_ArxService;

class KOBAR_DimStyleData {
public:
    // Stored in the host style.
    AcDbObjectId textStyleId;
    int32_t dimClrt = 31;
    int32_t dimClrd = 256;
    int32_t dimClre = 256;
    double dimTxt = 2.5;
    double dimExo = 1.0;
    double dimExe = 1.2;
    double dimDle = 1.2;
    // Stored in the style's record.
    AcDbObjectId layerId;
    // Unit of the dimension text: 1 millimetres, 10 (or 0) centimetres, 1000 metres.
    int32_t dimCunit = 0;
    int32_t dimUmod = 0;
    // 0 small arrow, 1 tick, 2 the host's closed arrow, 3 none.
    int32_t dimAtype = 0;
    int32_t dimClra = 256;
    int32_t dimSup = 1;
    int32_t dimRnd = 0;
    // The step of the shown value: 0 metres, 1 decimetres, 2 centimetres, 3 millimetres, 4 and 5
    // tenths and hundredths of a millimetre.
    int32_t dimDec = 3;
    int32_t dimZin = 2;
    int32_t dimZbm = 1;
    int32_t dimHmod = 0;
    double dimLeex = 6.0;
    double dimAsz = 0.6;

    // The installation's defaults from tbl_Appl_Dimstyle; unknown keys are passed over and the
    // record keeps its values when the table gives nothing.
    void loadDefaults(KOBAR_ArxService& service);
    // The host style's own values; false when the style does not open.
    bool readFromStyle(AcDbObjectId styleId);
    // The style's record; false when the style has none or one that is not valid.
    bool readStyleRecord(AcDbObjectId styleId);
    // The host variables of the style, arrows, decimals and rounding included; false when the
    // style does not open for write.
    bool writeToStyle(AcDbObjectId styleId) const;
    // Replaces the style's record (made with its extension dictionary when missing); false when
    // the style or its dictionary does not open.
    bool writeStyleRecord(AcDbObjectId styleId) const;
};
