#pragma once
// The printers the host knows: a text file of the host profile with one printer name a line
// (UTF-8; empty lines and lines starting with ';' are skipped). Each installed printer has a
// queue: a job stays in it from the moment it is handed over until the printer has written (or
// lost) it. Module code reads a queue as Windows gives it.
#include "win/WinTypes.h"

#include <filesystem>
#include <string>
#include <vector>

void setPrinterListFile(const std::filesystem::path& file);
// In file order; empty without a file or when the file cannot be read.
std::vector<std::wstring> installedPrinters();

// The spooler's side of a queue (names compared without case).
void queuePrintJob(const std::wstring& printer);
void finishPrintJob(const std::wstring& printer);

// What GetPrinterW reports at level 2, as far as module code reads it; the name points into the
// caller's buffer.
struct PRINTER_INFO_2W {
    LPWSTR pPrinterName = nullptr;
    DWORD cJobs = 0;
};

// FALSE (ERROR_INVALID_PRINTER_NAME) for a printer that is not installed.
BOOL OpenPrinterW(LPWSTR printerName, HANDLE* printer, void* defaults);
// Level 2 only. A buffer smaller than what is needed answers FALSE with
// ERROR_INSUFFICIENT_BUFFER and the size in needed.
BOOL GetPrinterW(HANDLE printer, DWORD level, LPBYTE buffer, DWORD bufferSize, LPDWORD needed);
BOOL ClosePrinter(HANDLE printer);
