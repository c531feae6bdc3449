#include "win/Printers.h"

#include "win/PlatformMessages.h"
#include "win/Utf8.h"

#include <fstream>
#include <mutex>

namespace {
std::mutex printerMutex;
std::filesystem::path printerFile;
} // namespace

void setPrinterListFile(const std::filesystem::path& file)
{
    std::lock_guard lock(printerMutex);
    printerFile = file;
}

std::vector<std::wstring> installedPrinters()
{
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
        if (std::filesystem::exists(file, error))
            platformMessage(L"The printer list " + fromUtf8(file.string()) + L" cannot be read.");
        return printers;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() != ';')
            printers.push_back(fromUtf8(line));
    }
    return printers;
}
