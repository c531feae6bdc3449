// PLOTCONFIGLAYOUT: the page set-up of the current layout, so that it plots its sheet (or a window
// the user shows) 1:1 on the paper of the application's paper list that holds it.
#include "InitCommands.h"
#include "InitModuleState.h"
#include "InitTexts.h"
#include "KOBAR_LayoutConfigDlg.h"
#include "LayoutSheet.h"
#include "PlotRotation.h"
#include "PlotSetupHelpers.h"

#include "CommandNames.h"
#include "GeometryHelpers.h"
#include "NumberText.h"
#include "QZTRPaper.h"

#include "KOBAR_ArxService.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayout.h"
#include "db/AcDbLayoutManager.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPlotSettingsValidator.h"
#include "db/resbuf.h"
#include "ed/acedApplication.h"
#include "ed/acedCommand.h"
#include "ed/acedInput.h"

#include <optional>

namespace {

// Two opposite corners in world coordinates, taken from the sheet or from the user's picks.
struct PlotWindow {
    AcGePoint3d first;
    AcGePoint3d second;
};

// The sheet's extent when the user presses Enter at the first prompt and the layout has a sheet;
// else two corners the user shows. Nothing when the user ends a prompt.
std::optional<PlotWindow> askPlotWindow(KOBAR_ArxService& service, AcDbObjectId sheetId)
{
    // Only a layout with a sheet gets the prompt for which Enter has a meaning.
    const CommandPrompt firstPrompt =
        commandPrompt(service, kInitTextGroup, sheetId.isNull() ? kPlotWindowPrompt : kSheetPlotWindowPrompt);
    ads_point picked = {0.0, 0.0, 0.0};
    // Flag 0 leaves Enter allowed; it then arrives as RTNONE and not as a point.
    acedInitGet(0, firstPrompt.keywordList);
    const int answer = acedGetPoint(nullptr, firstPrompt.text, picked);
    if (answer == RTNONE && !sheetId.isNull()) {
        AcDbObjectPointer<QZTRPaper> sheet(sheetId, AcDb::kForRead);
        if (sheet.openStatus() != Acad::eOk)
            return std::nullopt;
        const AcGePoint3d base = sheet->basePoint();
        // A base point of (10, 20) and a paper of 420 x 297 give the second corner (430, 317).
        return PlotWindow{base, base + AcGeVector3d(sheet->paperWidth(), sheet->paperHeight(), 0.0)};
    }
    if (answer != RTNORM)
        return std::nullopt;
    const CommandPrompt cornerPrompt = commandPrompt(service, kInitTextGroup, kPlotCornerPrompt);
    ads_point corner = {0.0, 0.0, 0.0};
    acedInitGet(0, cornerPrompt.keywordList);
    // The first pick stays in user coordinates here, because the host expects the base point of
    // the corner prompt in them; both points are converted together below.
    if (acedGetCorner(picked, cornerPrompt.text, corner) != RTNORM)
        return std::nullopt;
    return PlotWindow{ucsToWcs(AcGePoint3d(picked[0], picked[1], picked[2])),
                      ucsToWcs(AcGePoint3d(corner[0], corner[1], corner[2]))};
}

CString sizeText(KOBAR_ArxService& service, const ListedPaper& paper)
{
    // For display only, so without decimals: a paper of 420 x 297 ends the text with "= 420 x 297
    // mm".
    return service.getTranslation(L"Länge", false) + L" x " + service.getTranslation(L"Höhe", false) + L" = " +
           doubleToString(paper.width, 0, 0) + L" x " + doubleToString(paper.height, 0, 0) + L" mm";
}

void zoomAll()
{
    // The final 0 ends the argument list. The list built belongs to this function and has to be
    // released after the command has run.
    resbuf* command = acutBuildList(RTSTR, L"._zoom", RTSTR, L"_a", 0);
    acedCmd(command);
    acutRelRb(command);
}

} // namespace

// Works in three stages: it checks the host and the drawing, then collects the window, the paper
// and the user's choices, and only then changes the layout. Each check returns before the layout
// is opened for writing, so a new check that can stop the command belongs in front of that.
void plotConfigLayoutCommand(KOBAR_ArxService& service)
{
    const AcArray<CString> configurations = service.getPc3Printers();
    if (configurations.isEmpty()) {
        showInitMessage(service, kNoPlotConfigurationMessage, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (isModelSpaceActive()) {
        showInitMessage(service, kModelSpaceMessage, MB_OK | MB_ICONINFORMATION);
        return;
    }
    AcDbPlotSettingsValidator* validator = acdbHostApplicationServices()->plotSettingsValidator();
    if (validator == nullptr) {
        showInitMessage(service, kNoPlotValidatorMessage, MB_OK | MB_ICONERROR);
        return;
    }
    AcDbLayoutManager* layouts = acdbHostApplicationServices()->layoutManager();
    if (layouts == nullptr) {
        showInitMessage(service, kNoLayoutManagerMessage, MB_OK | MB_ICONERROR);
        return;
    }
    // A null id is not tested here: the read below is then skipped, and opening for writing fails
    // later with its own message.
    const AcDbObjectId layoutId = currentLayoutId(*layouts);
    {
        // This read access ends with the block, so the layout is closed again before the user is
        // prompted and before it is opened for writing.
        AcDbObjectPointer<AcDbLayout> layout(layoutId, AcDb::kForRead);
        if (layout.openStatus() == Acad::eOk)
            validator->refreshLists(layout.object());
    }
    AcArray<CString> styleTables;
    validator->plotStyleSheetList(styleTables);
    // Missing style tables are only a warning; with Yes the command goes on with an empty list.
    if (styleTables.isEmpty() &&
        showInitMessage(service, kNoPlotStyleTableMessage, MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    AcArray<CString> devices;
    validator->plotDeviceList(devices);
    if (!showsApplicationDevice(configurations, devices)) {
        showInitMessage(service, kNoApplicationDeviceMessage, MB_OK | MB_ICONERROR);
        return;
    }

    const std::optional<PlotWindow> window = askPlotWindow(service, findCurrentLayoutSheet());
    if (!window)
        return;
    const AcGeVector3d extent = window->second - window->first;
    // The window's width and height choose the paper, while the window itself is kept unchanged
    // for the plot area.
    const ListedPaper paper = closestListedPaper(service, extent.x, extent.y);
    if (paper.name.IsEmpty()) {
        showInitMessage(service, kNoPaperListMessage, MB_OK | MB_ICONERROR);
        return;
    }

    AcDbObjectPointer<AcDbLayout> layout(layoutId, AcDb::kForWrite);
    if (layout.openStatus() != Acad::eOk) {
        showInitMessage(service, kLayoutNotWritableMessage, MB_OK | MB_ICONERROR);
        return;
    }
    const ACHAR* text = nullptr;
    // The name goes into a CString at once, because the same pointer receives the style table's
    // name two lines below.
    layout->getPlotCfgName(text);
    const CString layoutConfig = text;
    layout->getCurrentStyleSheet(text);

    INT_PTR result = IDCANCEL;
    // The dialog is declared outside the block of the resources, since its choices are still read
    // after that block has ended.
    KOBAR_LayoutConfigDlg dialog(service, CWnd::FromHandle(adsw_acadMainWnd()));
    dialog.paperName = paper.name;
    dialog.sizeText = sizeText(service, paper);
    dialog.plotConfig = layoutConfig;
    dialog.plotStyle = text;
    dialog.styleTables = styleTables;
    {
        InitDialogResources resources;
        result = dialog.DoModal();
    }
    if (result != IDOK)
        return;

    // Closes the layout before the message appears, so that it is not held open for writing while
    // the user reads.
    auto fail = [&](int message) {
        layout.close();
        showInitMessage(service, message, MB_OK | MB_ICONERROR);
    };
    // A device that differs only in case counts as the same and is not set again.
    if (layoutConfig.CompareNoCase(dialog.plotConfig) != 0 &&
        validator->setPlotCfgName(layout.object(), dialog.plotConfig) != Acad::eOk)
        return fail(kDeviceNotSetMessage);
    // The media on offer depend on the device, so the lists are refreshed after the device is set
    // and before the medium is looked up.
    validator->refreshLists(layout.object());
    if (validator->setCurrentStyleSheet(layout.object(), dialog.plotStyle) != Acad::eOk)
        return fail(kStyleTableNotSetMessage);
    const CString medium = mediumOfPaper(*validator, layout.object(), paper.name);
    if (medium.IsEmpty())
        return fail(kNoMediumMessage);

    validator->setCanonicalMediaName(layout.object(), medium);
    validator->setPlotPaperUnits(layout.object(), AcDbPlotSettings::kMillimeters);
    // With millimetres as paper units, 1:1 plots one drawing unit as one millimetre: a window 420
    // units wide takes 420 mm.
    validator->setCustomPrintScale(layout.object(), 1.0, 1.0);
    layout->setPlotPlotStyles(true);
    layout->setShowPlotStyles(true);
    validator->setPlotRotation(layout.object(), plotRotationFor(dialog.plotConfig, paper.turned));
    validator->setPlotOrigin(layout.object(), 0.0, 0.0);
    // The window has to be in place before the plot type is switched to it.
    validator->setPlotWindowArea(layout.object(), window->first.x, window->first.y, window->second.x,
                                 window->second.y);
    validator->setPlotType(layout.object(), AcDbPlotSettings::kWindow);
    // Closed first, so that the layout manager and the zoom meet the finished set-up and not an
    // object still open for writing.
    layout.close();
    layouts->updateCurrentPaper(false);
    zoomAll();
}
