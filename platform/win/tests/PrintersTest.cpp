/*
 * Checks that printer names come from the configured text file in file order, with comment and
 * blank lines skipped and both line endings accepted.
 */
#include "TempFolder.h"
#include "win/Printers.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(Printers, ListedFromTheProfileFileInItsOrder)
{
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "printers.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read.
    std::ofstream(file, std::ios::binary) << "; printers of this profile\r\nPDF-XChange Printer 2012\r\n\r\nPlotter Büro\n";
    setPrinterListFile(file);
    EXPECT_EQ((std::vector<std::wstring>{L"PDF-XChange Printer 2012", L"Plotter Büro"}), installedPrinters());
    setPrinterListFile(folder.path() / "missing.txt");
    EXPECT_TRUE(installedPrinters().empty());
    setPrinterListFile({});
    EXPECT_TRUE(installedPrinters().empty());
}

} // namespace
