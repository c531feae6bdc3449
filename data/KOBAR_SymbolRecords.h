#pragma once
// The application's layers, text styles and linetypes in the working drawing, made from the rows
// of the application database (tbl_Appl_Layers, tbl_Appl_Styles, tbl_Appl_Linetypes and the
// user's own tables) under their names in the drawing's table language. Layers and styles by
// number are remembered in the drawing data object, so a renamed layer keeps its number.
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

class KOBAR_ApplData;
class KOBAR_ArxService;

class KOBAR_SymbolRecords {
public:
    KOBAR_SymbolRecords(KOBAR_ApplData& data, KOBAR_ArxService& service) : data_(data), service_(service) {}

    AcDbObjectId layerByNumber(int number);
    // The standard style is never remembered: it is looked up again at every call.
    AcDbObjectId styleByNumber(int number);
    AcDbObjectId linetypeByName(const CString& name);
    // Records an existing layer or style under a number, first setting it from its row when asked.
    void addLayerAt(int number, AcDbObjectId layerId, bool update);
    void addStyleAt(int number, AcDbObjectId styleId, bool update);
    void loadUserLayers();
    void loadUserStyles();

    struct LayerRow {
        CString name;
        int color = 0;
        CString linetype;
        CString plotStyle;
        int lineWeight = 0;
        bool plottable = false;
    };
    struct StyleRow {
        CString name;
        CString font;
        double height = 0.0;
        double widthFactor = 0.0;
        int obliqueDegrees = 0;
    };

private:
    bool readLayerRow(int number, LayerRow& row);
    bool readStyleRow(int number, StyleRow& row);
    AcDbObjectId createLayer(const LayerRow& row);
    AcDbObjectId createTextStyle(const StyleRow& row);
    void storeNumber(int number, AcDbObjectId id, bool layer);

    KOBAR_ApplData& data_;
    KOBAR_ArxService& service_;
};
