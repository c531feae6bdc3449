// LAYOUTPAPER: the sheet of the current layout, placed by dragging when the layout has none, then
// edited in the sheet dialog. The whole command is one step of the undo history, which Cancel
// takes back.
#include "InitCommands.h"
#include "InitModuleState.h"
#include "InitTexts.h"
#include "KOBAR_LayoutPaperDlg.h"
#include "KOBAR_PaperJig.h"
#include "LayoutSheet.h"
#include "SheetSettings.h"

#include "CommandNames.h"
#include "CommandUndo.h"
#include "GeometryHelpers.h"
#include "ModelSpace.h"
#include "QZTRPaper.h"

#include "KOBAR_ArxService.h"

#include "ed/acedApplication.h"
#include "ed/acedInput.h"

#include <memory>

namespace {

// The layers and the text style of a sheet's parts, by the application's numbers.
constexpr int kCuttingLayer = 44;
constexpr int kBorderLayer = 45;
constexpr int kMarkerLayer = 46;
constexpr int kDimensionLayer = 47;
constexpr int kDimensionStyle = 20;

// A new sheet with its lower left corner where the user shows it, dragged to its size; null when
// the user ends a step.
AcDbObjectId placeNewSheet(KOBAR_ArxService& service)
{
    const CommandPrompt cornerPrompt = commandPrompt(service, kInitTextGroup, kSheetCornerPrompt);
    ads_point corner = {0.0, 0.0, 0.0};
    acedInitGet(0, cornerPrompt.keywordList);
    if (acedGetPoint(nullptr, cornerPrompt.text, corner) != RTNORM)
        return AcDbObjectId::kNull;
    auto sheet = std::make_unique<QZTRPaper>();
    sheet->setBasePoint(ucsToWcs(AcGePoint3d(corner[0], corner[1], corner[2])));
    sheet->setLayerCutting(service.getLayerId(kCuttingLayer));
    sheet->setLayerBorder(service.getLayerId(kBorderLayer));
    sheet->setLayerMarker(service.getLayerId(kMarkerLayer));
    sheet->setLayerDimension(service.getLayerId(kDimensionLayer));
    sheet->setStyleDimension(service.getStyleId(kDimensionStyle));
    applySheetDefaults(service, *sheet);
    KOBAR_PaperJig jig(service, *sheet);
    AcDbObjectId sheetId;
    if (!jig.doIt(service.getCommandText(kInitTextGroup, kSheetSizePrompt)) ||
        !appendToPaperSpace(sheetId, sheet.get(), true)) {
        // The service made the sheet's layers in the drawing when the sheet asked for them.
        undoLastCommand();
        return AcDbObjectId::kNull;
    }
    sheet.release();
    flushGraphics();
    return sheetId;
}

} // namespace

void layoutPaperCommand(KOBAR_ArxService& service)
{
    if (isModelSpaceActive()) {
        showInitMessage(service, kModelSpaceMessage, MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The sheet can be defined all the same; it cannot be plotted yet.
    if (service.getPc3Printers().isEmpty())
        showInitMessage(service, kNoPlotConfigurationMessage, MB_OK | MB_ICONINFORMATION);
    AcDbObjectId sheetId = findCurrentLayoutSheet();
    if (sheetId.isNull()) {
        sheetId = placeNewSheet(service);
        if (sheetId.isNull())
            return;
    }
    INT_PTR result = IDCANCEL;
    {
        InitDialogResources resources;
        KOBAR_LayoutPaperDlg dialog(service, sheetId, CWnd::FromHandle(adsw_acadMainWnd()));
        result = dialog.DoModal();
    }
    if (result != IDOK)
        undoLastCommand();
}
