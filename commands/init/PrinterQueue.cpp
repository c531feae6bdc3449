/*
 * Asks the Windows spooler for the number of jobs in one printer's queue.
 */
#include "PrinterQueue.h"

#include "win/Printers.h"

#include <string>
#include <vector>

unsigned long queuedPrintJobs(const CString& printer)
{
    std::wstring name(static_cast<LPCTSTR>(printer));
    HANDLE handle = nullptr;
    if (!OpenPrinterW(name.data(), &handle, nullptr))
        return 0;
    DWORD needed = 0;
    // The first call has no buffer and only reports the bytes needed; the second one fills it.
    GetPrinterW(handle, 2, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    unsigned long jobs = 0;
    if (needed >= sizeof(PRINTER_INFO_2W) && GetPrinterW(handle, 2, buffer.data(), needed, &needed))
        jobs = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data())->cJobs;
    ClosePrinter(handle);
    return jobs;
}
