// BATCHPLOTLAYOUT: the layouts the user chooses, each plotted into a file of its own named after
// the drawing (or the prefix typed) and the layout, in the drawing's folder or its plot subfolder.
// The PDF-XChange printers take their file names from their profile (version 5) or write into a
// folder of their own, from where the file is moved (version 6).
#include "BatchPlotFiles.h"
#include "InitCommands.h"
#include "InitModuleState.h"
#include "InitTexts.h"
#include "KOBAR_LayoutPlotDlg.h"
#include "LayoutSheet.h"
#include "PlotRotation.h"
#include "PlotSetupHelpers.h"
#include "PrinterQueue.h"
#include "XchgProfile.h"

#include "CommandTexts.h"

#include "KOBAR_ArxService.h"

#include "ap/AcApDocManager.h"
#include "ap/AcApDocument.h"
#include "com/HostAutomation.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbLayout.h"
#include "db/AcDbLayoutManager.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPlotSettingsValidator.h"
#include "db/DrawingFileName.h"
#include "db/resbuf.h"
#include "ed/acedApplication.h"
#include "ed/acedCommand.h"
#include "ed/acutPrint.h"
#include "mfc/MessageBox.h"
#include "win/FileApi.h"
#include "win/HostIdle.h"
#include "win/UnwrittenFiles.h"
#include "win/WindowsPath.h"

#include <cmath>
#include <optional>

namespace {

constexpr const wchar_t* kXchg5Config = L"kobar_xchg_pdf.pc3";
constexpr const wchar_t* kXchg6Config = L"kobar_xch6_pdf.pc3";
constexpr const wchar_t* kHostPdfConfig = L"kobar_brics_pdf.pc3";
constexpr const wchar_t* kPlotterConfig = L"kobar_acad_plt.pc3";
constexpr const wchar_t* kXchg5Printer = L"PDF-XChange Printer 2012";
constexpr const wchar_t* kXchg6Printer = L"PDF-XChange Standard V6";
constexpr const wchar_t* kPrinterOutputFolder = L"C:\\Kobar_Temp";
constexpr const wchar_t* kTemporaryFileName = L"Temp.pdf";
constexpr const wchar_t* kPdfExtension = L".pdf";
// A sheet whose paper differs by more than this from the paper set is named in a warning.
constexpr double kPaperToleranceMm = 1.0;
// The bounded waits: the host switches layouts within its command; a printer that still holds
// the job after half a minute is taken not to write it. A wait that runs out skips the layout.
constexpr DWORD kPollMilliseconds = 100;
constexpr int kLayoutSwitchChecks = 50;
constexpr int kPrinterJobChecks = 300;
constexpr int kMoveAttempts = 50;

enum class PrinterWay { kNone, kXchg5, kXchg6 };

bool isOneOf(const CString& config, std::initializer_list<const wchar_t*> names)
{
    for (const wchar_t* name : names)
        if (config.CompareNoCase(name) == 0)
            return true;
    return false;
}

bool fileExists(const CString& path)
{
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Polls until the test holds, sleeping between checks; false when the checks run out.
template <typename Test> bool waitUntil(int checks, Test test)
{
    for (int check = 0; check < checks; ++check) {
        if (test())
            return true;
        Sleep(kPollMilliseconds);
    }
    return test();
}

double roundedToTenth(double value)
{
    return std::round(value * 10.0) / 10.0;
}

void runCommand(resbuf* command)
{
    acedCmd(command);
    acutRelRb(command);
}

// A PDF printer writes each job's file before the job leaves its queue: the file is complete once
// the queue is empty, and will not come when the queue is empty without it.
bool awaitPrinterFile(const wchar_t* printer, const CString& file)
{
    return waitUntil(kPrinterJobChecks, [&] { return queuedPrintJobs(printer) == 0; }) && fileExists(file);
}

bool makeLayoutCurrent(AcDbLayoutManager& layouts, const CString& layout)
{
    runCommand(acutBuildList(RTSTR, L"._layout", RTSTR, L"_s", RTSTR, static_cast<LPCTSTR>(layout), 0));
    runCommand(acutBuildList(RTSTR, L"._zoom", RTSTR, L"_e", 0));
    return waitUntil(kLayoutSwitchChecks, [&] {
        std::wstring active;
        return layouts.getActiveLayoutName(active, false) == Acad::eOk && layout.CompareNoCase(active.c_str()) == 0;
    });
}

// The automation objects of one run, released on every way out.
class AutomationSession {
public:
    AutomationSession()
    {
        CoInitialize(nullptr);
        IDispatch* application = acedGetIDispatch(true);
        if (application == nullptr)
            return;
        IHostApplication* host = nullptr;
        if (SUCCEEDED(application->QueryInterface(IID_IHostApplication, reinterpret_cast<void**>(&host))) &&
            host != nullptr) {
            if (FAILED(host->get_ActiveDocument(&document_)))
                document_ = nullptr;
            host->Release();
        }
        application->Release();
    }
    ~AutomationSession()
    {
        if (document_ != nullptr)
            document_->Release();
        CoUninitialize();
    }
    AutomationSession(const AutomationSession&) = delete;
    AutomationSession& operator=(const AutomationSession&) = delete;

    IHostDocument* document() const { return document_; }

private:
    IHostDocument* document_ = nullptr;
};

class BatchPlot {
public:
    BatchPlot(KOBAR_ArxService& service, AcDbPlotSettingsValidator& validator, AcDbLayoutManager& layouts,
              IHostDocument* document, const KOBAR_LayoutPlotDlg& choice)
        : service_(service), validator_(validator), layouts_(layouts), document_(document), config_(choice.plotConfig),
          folder_(choice.drawingFolder), drawingName_(choice.drawingName),
          lead_(choice.prefix.IsEmpty() ? CString() : choice.prefix + L"_")
    {
        way_ = config_.CompareNoCase(kXchg5Config) == 0   ? PrinterWay::kXchg5
               : config_.CompareNoCase(kXchg6Config) == 0 ? PrinterWay::kXchg6
                                                          : PrinterWay::kNone;
    }

    void run(const AcArray<CString>& chosen)
    {
        if (way_ == PrinterWay::kXchg5 && !saveXchgProfile(backup_) && backup_.keyExisted)
            printCommandText(service_, kInitTextGroup, kProfileNotSavedText);
        bool completed = true;
        for (const CString& layout : chosen)
            if (!plotLayout(layout)) {
                completed = false;
                break;
            }
        if (completed && way_ != PrinterWay::kNone)
            deleteFolderFile(folder_, lead_ + kTemporaryFileName);
        if (way_ == PrinterWay::kXchg5 && !restoreXchgProfile(backup_))
            printCommandText(service_, kInitTextGroup, kProfileNotRestoredText);
    }

private:
    // False ends the batch.
    bool plotLayout(const CString& layout)
    {
        const FileBeingWritten writing;
        if (!isPlainFileNamePart(layout, false) || !makeLayoutCurrent(layouts_, layout)) {
            showFileRefusal(service_, kInitTextGroup, kLayoutNotPlottedMessage, MB_OK | MB_ICONERROR);
            return true;
        }
        CString file = lead_ + layout;
        // Without its name the printer would write the file of the layout before.
        if (way_ == PrinterWay::kXchg5 && !setXchgProfile(folder_, file)) {
            printCommandText(service_, kInitTextGroup, kProfileNotSetText);
            showFileRefusal(service_, kInitTextGroup, kLayoutNotPlottedMessage, MB_OK | MB_ICONERROR);
            return true;
        }
        const CString printerFile = CString(kPrinterOutputFolder) + L"\\" + drawingName_ + L" " + layout + kPdfExtension;

        {
            AcDbObjectPointer<AcDbLayout> settings(layouts_.findLayoutNamed(layout), AcDb::kForWrite);
            if (settings.openStatus() != Acad::eOk)
                return false;
            if (config_.CompareNoCase(kHostPdfConfig) == 0)
                file += kPdfExtension;
            const std::optional<int> failure = setPaper(settings.object(), layout);
            if (failure) {
                settings.close();
                showFileRefusal(service_, kInitTextGroup, *failure, MB_OK | MB_ICONERROR);
                return false;
            }
        }

        const CString finalFile = folder_ + L"\\" + lead_ + layout + kPdfExtension;
        // The version 5 printer names its file after its profile. A file of an earlier run must not
        // pass for the one this run waits for.
        const CString printedFile =
            way_ == PrinterWay::kXchg5 ? folder_ + L"\\" + xchgProfileFileName(file) + kPdfExtension : finalFile;
        if (way_ == PrinterWay::kXchg6)
            DeleteFileW(printerFile);
        if (way_ != PrinterWay::kNone) {
            file = lead_ + kTemporaryFileName;
            DeleteFileW(printedFile);
        }
        bool plotted = plotLayoutToFile(document_, config_, layout, folder_, file);
        if (plotted && way_ != PrinterWay::kNone &&
            !(way_ == PrinterWay::kXchg5 ? awaitPrinterFile(kXchg5Printer, printedFile)
                                         : movePrinterFile(printerFile, finalFile))) {
            acutPrintf(L"%ls", static_cast<LPCTSTR>(withArgument(
                                   service_.getCommandText(kInitTextGroup, kPrinterFileMissingText), layout)));
            plotted = false;
        }
        if (!plotted)
            showFileRefusal(service_, kInitTextGroup, kLayoutNotPlottedMessage, MB_OK | MB_ICONERROR);
        return true;
    }

    // The paper of the paper list for the layout's sheet, and the rotation that plots it upright;
    // the message that ends the batch when it cannot be set.
    std::optional<int> setPaper(AcDbLayout* layout, const CString& layoutName)
    {
        double width = 0.0;
        double height = 0.0;
        layout->getPlotPaperSize(width, height);
        width = roundedToTenth(width);
        height = roundedToTenth(height);
        const AcDbPlotSettings::PlotRotation rotation = layout->plotRotation();
        const bool exchanged =
            config_.CompareNoCase(kPlotterConfig) == 0
                ? rotation != AcDbPlotSettings::k180degrees
                : isOneOf(config_, {L"kobar_acad_pdf.pc3", kXchg5Config, kXchg6Config, kHostPdfConfig}) &&
                      rotation == AcDbPlotSettings::k270degrees;
        if (exchanged)
            std::swap(width, height);
        const ListedPaper paper = closestListedPaper(service_, width, height);
        if (paper.name.IsEmpty())
            return kNoPaperListMessage;

        const ACHAR* device = nullptr;
        if ((layout->getPlotCfgName(device) != Acad::eOk || config_.CompareNoCase(device) != 0) &&
            validator_.setPlotCfgName(layout, config_) != Acad::eOk)
            return kDeviceNotSetMessage;
        validator_.refreshLists(layout);
        const CString medium = mediumOfPaper(validator_, layout, paper.name);
        if (medium.IsEmpty())
            return kNoMediumMessage;
        validator_.setCanonicalMediaName(layout, medium);
        double setWidth = 0.0;
        double setHeight = 0.0;
        layout->getPlotPaperSize(setWidth, setHeight);
        const AcDbPlotSettings::PlotRotation setRotation = plotRotationFor(config_, paper.turned);
        validator_.setPlotRotation(layout, setRotation);
        // A quarter turn feeds the sheet across the medium.
        if (setRotation == AcDbPlotSettings::k270degrees)
            std::swap(setWidth, setHeight);
        if (std::fabs(setWidth - width) > kPaperToleranceMm || std::fabs(setHeight - height) > kPaperToleranceMm)
            MessageBoxW(nullptr, L"Bei Layout: " + layoutName + L"\ntrat ein Fehler bei der Zuweisung der Blattgröße auf.",
                        service_.getMessageTitle(), MB_OK | MB_ICONWARNING);
        return std::nullopt;
    }

    // The version 6 printer writes into its own folder once its spooler gets to the job.
    bool movePrinterFile(const CString& printerFile, const CString& finalFile)
    {
        return awaitPrinterFile(kXchg6Printer, printerFile) &&
               waitUntil(kMoveAttempts, [&] { return MoveFileW(printerFile, finalFile) != FALSE; });
    }

    KOBAR_ArxService& service_;
    AcDbPlotSettingsValidator& validator_;
    AcDbLayoutManager& layouts_;
    IHostDocument* document_;
    CString config_;
    CString folder_;
    CString drawingName_;
    CString lead_;
    PrinterWay way_ = PrinterWay::kNone;
    PrinterProfileBackup backup_;
};

// The drawing's folder and name, in the host's Windows spelling.
void splitDrawingPath(CString& folder, CString& name)
{
    AcApDocument* document = acDocManager->curDocument();
    const std::wstring path = document != nullptr ? toWindowsPath(pathFromText(document->fileName())) : std::wstring();
    const size_t separator = path.find_last_of(L'\\');
    folder = separator == std::wstring::npos ? CString() : CString(path.substr(0, separator));
    name = CString(drawingNameOfPath(path));
}

} // namespace

void batchPlotLayoutCommand(KOBAR_ArxService& service)
{
    const AcArray<CString> configurations = service.getPc3Printers();
    if (configurations.isEmpty()) {
        showFileRefusal(service, kInitTextGroup, kNoPlotConfigurationMessage, MB_OK | MB_ICONINFORMATION);
        return;
    }
    AcDbPlotSettingsValidator* validator = acdbHostApplicationServices()->plotSettingsValidator();
    if (validator == nullptr) {
        showFileRefusal(service, kInitTextGroup, kNoPlotValidatorMessage, MB_OK | MB_ICONERROR);
        return;
    }
    {
        AcDbObjectPointer<AcDbLayout> layout(currentLayoutId(*acdbLayoutManager()), AcDb::kForRead);
        if (layout.openStatus() == Acad::eOk)
            validator->refreshLists(layout.object());
    }
    AcArray<CString> styleTables;
    validator->plotStyleSheetList(styleTables);
    AcArray<CString> devices;
    validator->plotDeviceList(devices);
    if (!showsApplicationDevice(configurations, devices)) {
        showFileRefusal(service, kInitTextGroup, kNoApplicationDeviceMessage, MB_OK | MB_ICONERROR);
        return;
    }

    KOBAR_LayoutPlotDlg dialog(service, CWnd::FromHandle(adsw_acadMainWnd()));
    splitDrawingPath(dialog.drawingFolder, dialog.drawingName);
    const CString storedPrefix = service.getStrData(L"plotPräfixName");
    dialog.prefix = storedPrefix.IsEmpty() ? dialog.drawingName : storedPrefix;
    dialog.plotDevices = devices;
    dialog.styleTables = styleTables;
    INT_PTR result = IDCANCEL;
    {
        InitDialogResources resources;
        result = dialog.DoModal();
    }
    if (result != IDOK)
        return;
    // No box tells the user, who chose none; a script stops there, and says why.
    if (dialog.chosenLayouts.isEmpty()) {
        noteFileRefusal(service, kInitTextGroup, kNoLayoutChosenMessage);
        return;
    }

    CString drawingFolder;
    CString drawingName;
    splitDrawingPath(drawingFolder, drawingName);
    if (service.getIntData(L"plotInSubfolder") == 1 && !createPlotSubfolder(drawingFolder, drawingName)) {
        showFileRefusal(service, kInitTextGroup, kNoSubfolderMessage, MB_OK | MB_ICONERROR);
        return;
    }
    AutomationSession automation;
    if (automation.document() == nullptr) {
        showFileRefusal(service, kInitTextGroup, kNoAutomationMessage, MB_OK | MB_ICONERROR);
        return;
    }
    AcDbLayoutManager* layouts = acdbHostApplicationServices()->layoutManager();
    if (layouts == nullptr) {
        showFileRefusal(service, kInitTextGroup, kNoLayoutManagerMessage, MB_OK | MB_ICONERROR);
        return;
    }
    BatchPlot(service, *validator, *layouts, automation.document(), dialog).run(dialog.chosenLayouts);
}
