#include "plot/DevicePlot.h"

#include "db/PlotDevices.h"
#include "plot/LayoutPlot.h"
#include "win/HostIdle.h"
#include "win/Printers.h"
#include "win/ScopedRegistryKey.h"
#include "win/TextCase.h"
#include "win/UnwrittenFiles.h"
#include "win/WindowsPath.h"

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::atomic<bool> printersWriteNothing = false;
std::atomic<unsigned> spoolJobs = 0;

bool isInstalledPrinter(const std::wstring& printer)
{
    for (const std::wstring& installed : installedPrinters())
        if (compareNoCase(installed, printer) == 0)
            return true;
    return false;
}

// The file the PDF-XChange 5 printer writes after its profile; empty when the profile does not
// say where.
std::wstring xchg5Target(const std::wstring& profile)
{
    ScopedRegistryKey save;
    if (profile.empty() || !save.open(HKEY_CURRENT_USER, std::wstring(kXchg5ProfilesKey) + L"\\" + profile + L"\\Save"))
        return {};
    const std::optional<std::wstring> folder = save.text(L"Path");
    const std::optional<std::wstring> file = save.text(L"File");
    if (!folder || !file || folder->empty() || file->empty())
        return {};
    return *folder + L"\\" + *file + L".pdf";
}

// The printer's job: the picture is taken now, the file written when the spooler gets to it; the
// job stays in the printer's queue until then. A printer writes into a folder that exists; one
// that cannot write loses the job, as a driver does, without telling the host.
bool spool(AcDbDatabase* database, const std::wstring& printer, const std::wstring& layoutName,
           const std::wstring& target, bool makesFolder)
{
    if (target.empty())
        return false;
    // The picture is rendered into a spool file at once, so that later changes to the drawing do
    // not reach the job.
    const std::filesystem::path spoolFile = std::filesystem::temp_directory_path() /
                                            ("cadhost-spool-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(++spoolJobs) + ".pdf");
    if (plotLayoutToPdf(database, layoutName.c_str(), pathText(spoolFile)) != Acad::eOk)
        return false;
    const bool writes = !printersWriteNothing;
    queuePrintJob(printer);
    postHostIdleWork([spoolFile, printer, target, makesFolder, writes] {
        std::error_code error;
        const std::filesystem::path output = toLinuxPath(target);
        if (writes && makesFolder)
            std::filesystem::create_directories(output.parent_path(), error);
        if (writes)
            std::filesystem::copy_file(spoolFile, output, std::filesystem::copy_options::overwrite_existing, error);
        std::filesystem::remove(spoolFile, error);
        finishPrintJob(printer);
    });
    return true;
}

bool plotThroughDriver(AcDbDatabase* database, const std::wstring& drawingName, const std::wstring& layoutName,
                       const std::wstring& device, const std::wstring& path)
{
    const PlotDriver driver = plotDeviceDriver(device);
    if (compareNoCase(driver.device, kHostPdfDriver) == 0)
        return plotLayoutToPdf(database, layoutName.c_str(), path) == Acad::eOk;
    if (!isInstalledPrinter(driver.device))
        return false;
    if (compareNoCase(driver.device, kXchg5Printer) == 0)
        return spool(database, driver.device, layoutName, xchg5Target(driver.profile), false);
    if (compareNoCase(driver.device, kXchg6Printer) == 0)
        return spool(database, driver.device, layoutName,
                     std::wstring(kXchg6OutputFolder) + L"\\" + drawingName + L" " + layoutName + L".pdf", true);
    return false;
}

} // namespace

bool plotLayoutThroughDevice(AcDbDatabase* database, const std::wstring& drawingName, const std::wstring& layoutName,
                             const std::wstring& device, const std::wstring& path)
{
    const FileBeingWritten writing;
    if (plotThroughDriver(database, drawingName, layoutName, device, path))
        return true;
    noteUnwrittenFile(L"layout " + layoutName + L" could not be plotted with " + device);
    return false;
}

bool deviceWritesGivenPath(const std::wstring& device)
{
    return compareNoCase(plotDeviceDriver(device).device, kHostPdfDriver) == 0;
}

void setPrintersWriteNothing(bool writeNothing)
{
    printersWriteNothing = writeNothing;
}
