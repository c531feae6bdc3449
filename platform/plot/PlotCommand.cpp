// PLOT and -PLOT. Headless there is no plot dialog: PLOT asks on the command line as -PLOT does,
// as a CAD host's PLOT does in a script. The layout plots as its page set-up says: its device,
// medium, window, scale and rotation; a device that writes a file asks for the file's name, a
// printer names its files itself.
#include "plot/PlotCommand.h"

#include "ap/AcApDocManager.h"
#include "ap/AcApDocument.h"
#include "db/AcDbLayout.h"
#include "db/AcDbLayoutManager.h"
#include "db/AcDbObjectPointer.h"
#include "db/DrawingFileName.h"
#include "db/PlotDevices.h"
#include "ed/AcEdCommand.h"
#include "ed/CommandRunner.h"
#include "ed/SystemVariables.h"
#include "ed/Transcript.h"
#include "ed/acedInput.h"
#include "ed/builtin/CommandSupport.h"
#include "plot/DevicePlot.h"
#include "win/TextCase.h"
#include "win/UnwrittenFiles.h"
#include "win/WindowsPath.h"

#include <filesystem>

namespace {

constexpr const wchar_t* kModelLayout = L"Model";
constexpr const wchar_t* kPdfExtension = L".pdf";

void refuse(const std::wstring& why)
{
    Transcript::instance().line(L"Nothing was plotted: " + why);
    noteUnwrittenFile(why);
    CommandRunner::instance().noteFailed();
}

// The device the layout's page set-up names; empty when it names none.
std::wstring pageSetUpDevice(AcDbDatabase* database, const std::wstring& layout)
{
    AcDbObjectPointer<AcDbLayout> settings(acdbLayoutManager()->findLayoutNamed(layout.c_str(), database),
                                           AcDb::kForRead);
    const ACHAR* device = nullptr;
    if (settings.openStatus() != Acad::eOk || settings->getPlotCfgName(device) != Acad::eOk || device == nullptr ||
        compareNoCase(device, kNoPlotDevice) == 0)
        return {};
    return device;
}

// The drawing's folder (the current folder for a drawing never saved), then "drawing-layout.pdf".
std::wstring proposedPlotFile(const AcApDocument& document, const std::wstring& drawingName, const std::wstring& layout)
{
    std::filesystem::path folder = pathFromText(document.fileName()).parent_path();
    if (folder.empty())
        folder = std::filesystem::current_path();
    return toWindowsPath(folder / pathFromText(drawingName + L"-" + layout + kPdfExtension));
}

void plotCurrentLayout()
{
    const FileBeingWritten writing;
    AcApDocument* document = acDocManager->curDocument();
    const std::wstring layout = SystemVariables::instance().stringValue(L"CTAB");
    if (document == nullptr || compareNoCase(layout, kModelLayout) == 0)
        return refuse(L"the model has no page set-up to plot by; make a layout current.");
    const std::wstring device = pageSetUpDevice(document->database(), layout);
    if (device.empty())
        return refuse(L"the page set-up of layout " + layout + L" names no plot device.");
    const std::wstring drawingName = drawingNameOfPath(document->fileName());

    std::wstring path;
    if (deviceWritesGivenPath(device)) {
        const std::wstring proposed = proposedPlotFile(*document, drawingName, layout);
        const CommandAnswer file = askFileName(L"\nEnter file name <" + proposed + L">: ");
        if (file.status != RTNORM)
            return;
        path = file.text.empty() ? proposed : file.text;
    }
    const CommandAnswer proceed = askKeyword(L"\nProceed with plot [Yes/No] <Y>: ", L"Yes No");
    if (proceed.status == RTCAN || (proceed.status == RTKWORD && proceed.text == L"No")) {
        noteUserDeclined();
        return;
    }
    if (!plotLayoutThroughDevice(document->database(), drawingName, layout, device, path))
        return refuse(L"layout " + layout + L" could not be plotted with " + device + L".");
    Transcript::instance().line(path.empty() ? L"Layout " + layout + L" was sent to " + device + L"."
                                             : L"Layout " + layout + L" was plotted to " + path + L".");
}

} // namespace

void registerPlotCommands()
{
    for (const wchar_t* name : {L"PLOT", L"-PLOT"})
        CommandRunner::instance().addHostCommand(name, ACRX_CMD_MODAL, plotCurrentLayout);
}
