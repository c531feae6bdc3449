// Workbooks written by the platform's spreadsheet library, read back by openpyxl.
#include "XlsxReader.h"

#include "xlsx/XlsxBook.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iterator>

namespace {

// Gives each test a folder of its own. Process id and test name are both in its name, so test
// programs running side by side do not remove each other's files.
class XlsxBookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("kobar_xlsx_" + std::to_string(::getpid()) + "_" + test->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    static std::string contentOf(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder_;
};

TEST_F(XlsxBookTest, CellsFontsFormatsAndSizesReadBackAsWritten)
{
    XlsxBook book;
    XlsxSheet* sheet = book.addSheet(L"Tabelle1");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(book.addSheet(L"Tabelle1"), nullptr) << "two sheets of one name";
    XlsxFont* title = book.addFont();
    title->name = L"Arial";
    title->bold = true;
    title->size = 12;
    // bold is left at its default, which the reader must report as regular.
    XlsxFont* plain = book.addFont();
    plain->name = L"Arial";
    plain->size = 10;
    XlsxFormat* titleFormat = book.addFormat();
    titleFormat->font = title;
    titleFormat->numberFormat = kXlsxTextNumberFormat;
    titleFormat->alignH = XlsxAlignH::kLeft;
    titleFormat->alignV = XlsxAlignV::kCentre;
    XlsxFormat* number = book.addFormat();
    number->font = plain;
    number->numberFormat = L"0.000";
    number->alignH = XlsxAlignH::kCentre;
    number->alignV = XlsxAlignV::kCentre;

    sheet->setColumnWidth(0, 0, 15);
    // Both ends belong to the range: columns 1 to 3 are B, C and D, and the check of D below would
    // fail if the last one were left out.
    sheet->setColumnWidth(1, 3, 20);
    sheet->setRowHeight(0, 25);
    EXPECT_TRUE(sheet->writeText(0, 0, L"Höhe ä€", titleFormat));
    // Places count from 0 here and from 1 in the file, so row 2, column 1 is read back as B3, and
    // the height of row 0 as that of row 1.
    EXPECT_TRUE(sheet->writeNumber(2, 1, 1234.56789, number));
    EXPECT_TRUE(sheet->writeNumber(2, 2, -0.5, number));
    EXPECT_FALSE(sheet->writeNumber(-1, 0, 1.0, number));

    std::wstring problem;
    const std::filesystem::path file = folder_ / "Liste.xlsx";
    ASSERT_EQ(book.save(file, problem), Acad::eOk) << std::string(problem.begin(), problem.end());
    const xlsx_reader::Workbook read = xlsx_reader::readWorkbook(file);
    ASSERT_TRUE(read.read) << read.error;
    EXPECT_EQ(read.sheets, std::vector<std::string>{"Tabelle1"});
    EXPECT_EQ(read.columnWidths.at("A"), 15);
    EXPECT_EQ(read.columnWidths.at("D"), 20);
    EXPECT_EQ(read.rowHeights.at(1), 25);
    const xlsx_reader::Cell& a1 = read.cells.at("A1");
    EXPECT_EQ(a1.kind, "s");
    EXPECT_EQ(a1.value, "Höhe ä€");
    EXPECT_EQ(a1.font, "Arial bold 12");
    EXPECT_EQ(a1.numberFormat, "@");
    EXPECT_EQ(a1.alignH, "left");
    EXPECT_EQ(a1.alignV, "center");
    const xlsx_reader::Cell& b3 = read.cells.at("B3");
    EXPECT_EQ(b3.kind, "n");
    // The reader gives values as text, so the comparison is exact and shows that the format 0.000
    // changes only the display, not the stored digits.
    EXPECT_EQ(b3.value, "1234.56789");
    EXPECT_EQ(b3.font, "Arial regular 10");
    EXPECT_EQ(b3.numberFormat, "0.000");
    EXPECT_EQ(b3.alignH, "center");
    EXPECT_EQ(read.cells.at("C3").value, "-0.5");
}

TEST_F(XlsxBookTest, AFailedSaveLeavesTheFileItReplacesAsItWas)
{
    const std::filesystem::path file = folder_ / "Liste.xlsx";
    std::ofstream(file) << "the list of yesterday";
    XlsxBook book;
    // A sheet name the spreadsheet programs refuse.
    XlsxSheet* sheet = book.addSheet(L"Tabelle[1]");
    // The book takes the name without complaint; the refusal comes from save, when the library
    // checks it.
    ASSERT_NE(sheet, nullptr);
    sheet->writeText(0, 0, L"x", nullptr);
    std::wstring problem;
    EXPECT_NE(book.save(file, problem), Acad::eOk);
    EXPECT_FALSE(problem.empty());
    // Comparing the content, not just the existence of the file, would also reveal a target that
    // was emptied or partly overwritten.
    EXPECT_EQ(contentOf(file), "the list of yesterday");

    std::wstring noFolder;
    // This book has a valid sheet name, so the workbook itself can be written and the failure
    // comes from the target's folder. Saving must not create that folder either.
    XlsxBook good;
    good.addSheet(L"Tabelle1");
    EXPECT_NE(good.save(folder_ / "missing" / "Liste.xlsx", noFolder), Acad::eOk);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
}

} // namespace
