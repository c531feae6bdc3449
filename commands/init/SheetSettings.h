#pragma once
// The values of a sheet that the sheet dialog shows and the user may store as defaults or copy to
// the other sheets of the drawing.
#include "db/AcDbObjectId.h"
#include "mfc/CString.h"

#include <optional>

class KOBAR_ArxService;
class QZTRPaper;

struct SheetSettings {
    CString paperName;
    double paperWidth = 0.0;
    double paperHeight = 0.0;
    double leftBorder = 0.0;
    double rightBorder = 0.0;
    double topBorder = 0.0;
    double bottomBorder = 0.0;
    double bindingSize = 0.0;
    int bindingType = 0;
    int showBinding = 0;
    int showBorder = 0;
    int showMarker = 0;
    int showCross = 0;
    int showCutting = 0;
    int systemPaper = 0;
    int foldNorm = 0;
};

// Nothing when the sheet cannot be opened.
std::optional<SheetSettings> readSheetSettings(AcDbObjectId sheetId);

// A new sheet's margins, binding, marks and fold norm: the drawing's defaults.
void applySheetDefaults(KOBAR_ArxService& service, QZTRPaper& sheet);

// The sheet's values become the defaults of the drawing's new sheets; the drawing's settings are
// stored.
void saveSheetDefaultsForDrawing(KOBAR_ArxService& service, const SheetSettings& sheet);
// The sheet's values, in whole millimetres, become the defaults of new drawings in the application
// database; false when a value could not be stored (the others are stored all the same).
bool saveSheetDefaultsForNewDrawings(KOBAR_ArxService& service, const SheetSettings& sheet);
// Every other sheet of the drawing, in every layout, takes the sheet's margins, binding, marks and
// fold norm; its name, size, paper mode, corner and layers stay. False when a sheet could not be
// opened for write (the others are written all the same).
bool copySheetSettings(AcDbObjectId sheetId);
