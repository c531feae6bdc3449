/*
 * Reads the printer names afresh from the list file on each request and counts the queued jobs per
 * name in memory. OpenPrinterW turns a listed name into a heap object that serves as the handle,
 * GetPrinterW combines that name with the current job count, and ClosePrinter frees it. One mutex
 * guards the file path and the counts.
 */
#include "win/Printers.h"

#include "win/PlatformMessages.h"
#include "win/TextCase.h"
#include "win/Utf8.h"
#include "win/WinError.h"

#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <new>

namespace {

std::mutex printerMutex;
std::filesystem::path printerFile;

struct NoCase {
    bool operator()(const std::wstring& a, const std::wstring& b) const { return compareNoCase(a, b) < 0; }
};
// The case-blind order makes differently cased spellings of a printer share one count.
std::map<std::wstring, DWORD, NoCase> queuedJobs;

// What an open printer handle points at.
struct OpenedPrinter {
    std::wstring name;
};

} // namespace

void setPrinterListFile(const std::filesystem::path& file)
{
    std::lock_guard lock(printerMutex);
    printerFile = file;
}

std::vector<std::wstring> installedPrinters()
{
    // The path is copied so that the file is read without the lock.
    std::filesystem::path file;
    {
        std::lock_guard lock(printerMutex);
        file = printerFile;
    }
    std::vector<std::wstring> printers;
    if (file.empty())
        return printers;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::error_code error;
        // A missing list just means no printers; one that exists but does not open is reported.
        if (std::filesystem::exists(file, error))
            platformMessage(L"The printer list " + fromUtf8(file.string()) + L" cannot be read.");
        return printers;
    }
    std::string line;
    while (std::getline(in, line)) {
        // Files with Windows line ends leave a '\r' behind after getline.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() != ';')
            printers.push_back(fromUtf8(line));
    }
    return printers;
}

void queuePrintJob(const std::wstring& printer)
{
    std::lock_guard lock(printerMutex);
    ++queuedJobs[printer];
}

void finishPrintJob(const std::wstring& printer)
{
    std::lock_guard lock(printerMutex);
    auto queue = queuedJobs.find(printer);
    // The count is unsigned, so a surplus finish must not take it below zero.
    if (queue != queuedJobs.end() && queue->second > 0)
        --queue->second;
}

BOOL OpenPrinterW(LPWSTR printerName, HANDLE* printer, void* /*defaults*/)
{
    if (printer == nullptr || printerName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *printer = nullptr;
    // installedPrinters takes printerMutex itself, so it must not be held here. The handle keeps
    // the list's spelling of the name.
    for (const std::wstring& installed : installedPrinters())
        if (compareNoCase(installed, printerName) == 0) {
            *printer = new OpenedPrinter{installed};
            return TRUE;
        }
    SetLastError(ERROR_INVALID_PRINTER_NAME);
    return FALSE;
}

BOOL GetPrinterW(HANDLE printer, DWORD level, LPBYTE buffer, DWORD bufferSize, LPDWORD needed)
{
    const auto* opened = static_cast<const OpenedPrinter*>(printer);
    if (opened == nullptr || needed == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (level != 2) {
        SetLastError(ERROR_INVALID_LEVEL);
        return FALSE;
    }
    // Structure and name share one buffer, the name right behind the structure. "PDF" takes 4
    // characters with its terminator, 16 bytes with Linux's 4-byte wchar_t.
    const size_t nameBytes = (opened->name.size() + 1) * sizeof(wchar_t);
    *needed = static_cast<DWORD>(sizeof(PRINTER_INFO_2W) + nameBytes);
    if (buffer == nullptr || bufferSize < *needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    auto* info = new (buffer) PRINTER_INFO_2W;
    info->pPrinterName = reinterpret_cast<LPWSTR>(buffer + sizeof(PRINTER_INFO_2W));
    std::memcpy(info->pPrinterName, opened->name.c_str(), nameBytes);
    std::lock_guard lock(printerMutex);
    const auto queue = queuedJobs.find(opened->name);
    info->cJobs = queue != queuedJobs.end() ? queue->second : 0;
    return TRUE;
}

BOOL ClosePrinter(HANDLE printer)
{
    if (printer == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    delete static_cast<OpenedPrinter*>(printer);
    return TRUE;
}
