// The PDF bending schedule as the site and the bending shop read it: each row's pieces, lengths and
// weight, the totals per diameter and per group that add up the printed rows, the weight carried
// from page to page, the drawing's steel and concrete data, and a file any PDF reader opens.
#include "ListExportFixture.h"

#include "BendingSchedulePdf.h"
#include "ListModuleState.h"

#include <cmath>
#include <cstdio>

namespace {

class BendingSchedulePdfTest : public ListExportTest {
protected:
    // Writes the schedule of the bar list (null: of every position) into name.
    std::filesystem::path exportSchedule(AcDbObjectId list = AcDbObjectId::kNull, const std::string& name = "plan.pdf")
    {
        EXPECT_TRUE(writeBendingSchedulePdf(*service, list, outputPath(name)));
        return outputFile(name);
    }

    // The cells of schedule row r (from 0) of the page: the texts of its sketch (x 80 to 160) left out.
    static std::vector<std::string> row(const std::vector<pdf_readers::Word>& words, int r)
    {
        std::vector<pdf_readers::Word> cells;
        for (const pdf_readers::Word& word : words)
            if (word.right < 80.0 || word.left > 160.0)
                cells.push_back(word);
        return pdf_readers::line(cells, 232.0 - 15 * r);
    }
};

TEST_F(BendingSchedulePdfTest, ARowReadsItsPiecesLengthsAndWeightAndTheTablesAddThemUp)
{
    // 10 pieces x multiplier 2 of a straight 2.50 m bar of 12 mm, 0.888 kg/m.
    appendCountedShape(1, 12, straight(2500), 10, 2);
    const std::filesystem::path pdf = exportSchedule();
    std::string report;
    ASSERT_TRUE(pdf_readers::passesQpdfCheck(pdf, &report)) << report;
    const pdf_readers::Info info = pdf_readers::info(pdf);
    EXPECT_EQ(info.pages, 1);
    EXPECT_NE(info.pageSize.find("(A4)"), std::string::npos);
    EXPECT_EQ(info.title, "Biegeliste");
    EXPECT_EQ(lastExportPath(), outputPath("plan.pdf"));

    const std::vector<pdf_readers::Word> words = pdf_readers::words(pdf, 1);
    EXPECT_NE(pdf_readers::uncompressed(pdf).find("(B I E G E L I S T E  -  S T A B S T A H L)"), std::string::npos);
    // Row 1 on the baseline 232: number, pieces x multiplier, diameter, length, metres, weight.
    EXPECT_EQ(row(words, 0), (std::vector<std::string>{"1", "20", "12", "2.50", "50.00", "44.40"}));
    const pdf_readers::Word* weight = find(words, "44.40");
    ASSERT_NE(weight, nullptr);
    EXPECT_NEAR(weight->right, 201.0, 0.1);
    // The diameter table 5 mm under the total box, the group table under it.
    EXPECT_EQ(pdf_readers::line(words, 241 - 15 - 10 - 5 - 8 - 6 + 1.5),
              (std::vector<std::string>{"12", "50.00", "0.888", "44.40"}));
    EXPECT_EQ(count(words, "44.40"), 4) << "row, total box, diameter and group 2";
    const double groups = 241 - 15 - 10 - 5 - 8 - 6 - 5;
    EXPECT_EQ(pdf_readers::line(words, groups - 18.5),
              (std::vector<std::string>{"12", "-", "16", "44.40", "36", "-", "40", "0.00"}));
    EXPECT_NE(collapsed(pdf_readers::text(pdf, 1)).find("Gesamtgewicht: 44.40 kg"), std::string::npos);
    EXPECT_EQ(pdf_readers::renderedPages(pdf, folder.root() / "render"), 1);
}

TEST_F(BendingSchedulePdfTest, FifteenRowsFillAPageAndTheSixteenthCarriesTheWeightOver)
{
    for (int number = 1; number <= 16; ++number)
        appendCountedShape(number, 10, straight(1000.0 + 10 * number), 3);
    // Range 1 to 15: one schedule page with the total box at its bottom.
    const std::filesystem::path fifteen = exportSchedule(appendBarList(1, 15), "fifteen.pdf");
    const std::vector<pdf_readers::Word> first = pdf_readers::words(fifteen, 1);
    EXPECT_EQ(count(first, "Übertrag"), 0);
    EXPECT_NEAR(find(first, "Gesamtgewicht:")->bottom, 16 - 7.5 - 1.2, 0.6);

    const std::filesystem::path sixteen = exportSchedule(appendBarList(1, 16), "sixteen.pdf");
    const std::vector<pdf_readers::Word> page1 = pdf_readers::words(sixteen, 1);
    const std::vector<pdf_readers::Word> page2 = pdf_readers::words(sixteen, 2);
    // The carry-over box closes page 1 and the title band of page 2 opens with the same weight.
    const std::vector<std::string> carried = pdf_readers::line(page1, 9);
    ASSERT_EQ(carried.size(), 2u);
    EXPECT_EQ(carried[0], "Übertrag");
    EXPECT_EQ(pdf_readers::line(page2, 259), carried);
    double sum = 0.0;
    for (int r = 0; r < 15; ++r)
        sum += std::stod(row(page1, r).back());
    EXPECT_NEAR(std::stod(carried[1]), sum, 1e-9);
    EXPECT_EQ(row(page2, 0).front(), "16");
    EXPECT_EQ(count(page2, "B"), 0) << "no title on a later page";
    // Every page shows its number of the whole.
    const int pages = pdf_readers::info(sixteen).pages;
    EXPECT_EQ(pdf_readers::line(page2, 2.5), (std::vector<std::string>{"Seite:", "2/" + std::to_string(pages)}));
}

TEST_F(BendingSchedulePdfTest, EachDiameterTotalIsTheSumOfItsPrintedRows)
{
    // Lengths whose products round: 3 x 1.23 m, 7 x 1.37 m and 1 x 2.71 m of 8 mm, 2 x 3.33 m of 16 mm.
    appendCountedShape(1, 8, straight(1230), 3);
    appendCountedShape(2, 8, straight(1370), 7);
    appendCountedShape(3, 8, straight(2710), 1);
    appendCountedShape(4, 16, straight(3330), 2);
    const std::vector<pdf_readers::Word> words = pdf_readers::words(exportSchedule(), 1);
    double metres8 = 0.0;
    double weight = 0.0;
    for (int r = 0; r < 4; ++r) {
        const std::vector<std::string> cells = row(words, r);
        ASSERT_EQ(cells.size(), 6u) << r;
        if (cells[2] == "8")
            metres8 += std::stod(cells[4]);
        weight += std::stod(cells[5]);
    }
    // The diameter table lists 16 before 8.
    const double t = 241 - 4 * 15 - 10 - 5;
    EXPECT_EQ(pdf_readers::line(words, t - 8 - 6 + 1.5).front(), "16");
    const std::vector<std::string> eight = pdf_readers::line(words, t - 8 - 12 + 1.5);
    ASSERT_EQ(eight.size(), 4u);
    EXPECT_EQ(eight[0], "8");
    EXPECT_NEAR(std::stod(eight[1]), metres8, 1e-9);
    char total[64];
    std::snprintf(total, sizeof total, "Gesamtgewicht: %.2f kg", weight);
    EXPECT_NE(collapsed(pdf_readers::text(exportSchedule(), 1)).find(total), std::string::npos) << total;
}

TEST_F(BendingSchedulePdfTest, TheDataBlockPrintsTheDrawingsMaterialsAndProductions)
{
    appendCountedShape(1, 12, straight(2500), 10, 2);
    service->setData(L"listSteelText", L"Stahl: <>");
    service->setData(L"dwgSteel", L"B500B");
    service->setData(L"symbolSteel", L"BSt");
    service->setData(L"numberProduction", 3);
    service->setData(L"exportConcreteData", 1);
    std::string text = collapsed(pdf_readers::text(exportSchedule(), 1));
    EXPECT_NE(text.find("Stahlgruppe :"), std::string::npos) << text;
    EXPECT_NE(text.find("Stahl: BSt B500B"), std::string::npos) << text;
    EXPECT_NE(text.find("Betonsorte :"), std::string::npos);
    EXPECT_NE(text.find("Anzahl Ausführungen: 3"), std::string::npos);
    EXPECT_NE(text.find("Gesamtgewicht (3 * 44.40) = 133.20 kg"), std::string::npos) << text;

    service->setData(L"exportConcreteData", 0);
    service->setData(L"numberProduction", 1);
    text = collapsed(pdf_readers::text(exportSchedule(), 1));
    EXPECT_NE(text.find("Stahl: BSt B500B"), std::string::npos);
    EXPECT_EQ(text.find("Betonsorte"), std::string::npos);
    EXPECT_EQ(text.find("Betondeckung"), std::string::npos);
    EXPECT_EQ(text.find("Gesamtgewicht ("), std::string::npos);
}

TEST_F(BendingSchedulePdfTest, AnEmptyRangeStillGivesAScheduleWithItsTotals)
{
    appendCountedShape(1, 12, straight(2500), 10);
    const std::filesystem::path pdf = exportSchedule(appendBarList(50, 60));
    EXPECT_TRUE(pdf_readers::passesQpdfCheck(pdf));
    const std::vector<pdf_readers::Word> words = pdf_readers::words(pdf, 1);
    EXPECT_NE(collapsed(pdf_readers::text(pdf, 1)).find("Gesamtgewicht: 0.00 kg"), std::string::npos);
    EXPECT_EQ(count(words, "2.50"), 0);
}

TEST_F(BendingSchedulePdfTest, TheSameDrawingGivesTheSameBytes)
{
    appendCountedShape(1, 12, straight(2500), 10, 2);
    appendCountedShape(2, 8, {{0, 0}, {1000, 0}, {1000, 500}}, 4);
    EXPECT_EQ(content(exportSchedule({}, "first.pdf")), content(exportSchedule({}, "second.pdf")));
}

TEST_F(BendingSchedulePdfTest, AFileThatCannotBeStartedReportsFailureAndKeepsTheEarlierOne)
{
    appendCountedShape(1, 12, straight(2500), 10);
    EXPECT_FALSE(writeBendingSchedulePdf(*service, AcDbObjectId::kNull, outputPath("missing/plan.pdf")));
    std::filesystem::create_directory(outputFile("taken.pdf"));
    EXPECT_FALSE(writeBendingSchedulePdf(*service, AcDbObjectId::kNull, outputPath("taken.pdf")));
    EXPECT_TRUE(std::filesystem::is_directory(outputFile("taken.pdf")));
}

} // namespace
