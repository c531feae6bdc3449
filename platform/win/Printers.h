#pragma once
// The printers the host knows: a text file of the host profile with one printer name a line
// (UTF-8; empty lines and lines starting with ';' are skipped).
#include <filesystem>
#include <string>
#include <vector>

void setPrinterListFile(const std::filesystem::path& file);
// In file order; empty without a file or when the file cannot be read.
std::vector<std::wstring> installedPrinters();
