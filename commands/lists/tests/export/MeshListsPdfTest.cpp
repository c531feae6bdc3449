// The PDF mesh lists as the steel yard reads them: the quantity list of the positions with the sums
// of each type, the stock sheets to order, the cutting list that says which sheet or remnant every
// single mesh is cut from, and the rest meshes left over; read back by qpdf and poppler.
#include "ListExportFixture.h"

#include "ListModuleState.h"
#include "MeshListsPdf.h"

#include "MatteContainer.h"
#include "QZTRMatte.h"
#include "QZTRMatteContainer.h"
#include "QZTRMatteListe.h"
#include "QZTRMatteMark.h"

#include <algorithm>

namespace {

class MeshListsPdfTest : public ListExportTest {
protected:
    static void SetUpTestSuite()
    {
        ListExportTest::SetUpTestSuite();
        QZTRMatte::rxInit();
        QZTRMatteContainer::rxInit();
        QZTRMatteListe::rxInit();
        QZTRMatteMark::rxInit();
        acrxBuildClassHierarchy();
    }

    // A sheet of pieces x length x width mm, cut from a stock sheet of the maximum sizes, listed in
    // the container as the mesh commands list it.
    static void addMesh(const wchar_t* type, double length, double width, int pieces, int maxLength = 6000,
                        int maxWidth = 2300, double weight = 3.02)
    {
        auto* mesh = new QZTRMatte();
        mesh->setNorm(L"EN");
        mesh->setGroup(L"Q");
        mesh->setType(type);
        mesh->setMaxLength(static_cast<Adesk::UInt32>(maxLength));
        mesh->setMaxWidth(static_cast<Adesk::UInt32>(maxWidth));
        mesh->setLength(length);
        mesh->setWidth(width);
        mesh->setPieces(static_cast<Adesk::UInt32>(pieces));
        mesh->setWeight(weight);
        appendMatteToContainer(appendToModel(mesh), true);
    }

    std::filesystem::path exportLists(const std::string& name = "plan.pdf")
    {
        EXPECT_TRUE(writeMeshListsPdf(*service, outputPath(name)));
        return outputFile(name);
    }

    // The texts on the baseline at y run together: cells compare whatever room the layout gave them.
    static std::string joinedLine(const std::vector<pdf_readers::Word>& words, double baseline)
    {
        std::string joined;
        for (const std::string& text : pdf_readers::line(words, baseline))
            joined += text;
        return joined;
    }

    static bool hasTitle(const std::filesystem::path& pdf, int page, const std::string& title)
    {
        return collapsed(pdf_readers::text(pdf, page)).find(title) != std::string::npos;
    }

    // The lowest text of the page stands above the body frame's foot at 6 mm, footer aside.
    static double lowestBodyText(const std::vector<pdf_readers::Word>& words)
    {
        double lowest = 300.0;
        for (const pdf_readers::Word& word : words)
            if (word.top > 6.0)
                lowest = std::min(lowest, word.bottom);
        return lowest;
    }

    // Letter-spaced titles read back as words.
    static constexpr const char* kQuantityTitle = "MENGENLISTE - MATTEN";
    static constexpr const char* kStockTitle = "BESTELLLISTE - LAGERMATTEN";
    static constexpr const char* kCuttingTitle = "SCHNITTLISTE - MATTEN";
    static constexpr const char* kRestTitle = "MENGENLISTE - RESTMATTEN";
};

TEST_F(MeshListsPdfTest, TwoFullSheetsAndAShortenedOneGiveTheFourListsInOrder)
{
    // Position 1: 2 x 6.00 x 2.30 m of Q188A; position 2: 1 x 3.00 x 2.30 m cut from a stock sheet.
    addMesh(L"188A", 6000, 2300, 2);
    addMesh(L"188A", 3000, 2300, 1);
    const std::filesystem::path pdf = exportLists();
    std::string report;
    ASSERT_TRUE(pdf_readers::passesQpdfCheck(pdf, &report)) << report;
    const pdf_readers::Info info = pdf_readers::info(pdf);
    ASSERT_EQ(info.pages, 4);
    EXPECT_EQ(info.title, "Mattenliste Kobar");
    EXPECT_EQ(lastExportPath(), outputPath("plan.pdf"));
    EXPECT_EQ(pdf_readers::renderedPages(pdf, folder.root() / "render"), 4);
    EXPECT_TRUE(hasTitle(pdf, 1, kQuantityTitle));
    EXPECT_TRUE(hasTitle(pdf, 2, kStockTitle));
    EXPECT_TRUE(hasTitle(pdf, 3, kCuttingTitle));
    EXPECT_TRUE(hasTitle(pdf, 4, kRestTitle));

    // 6.00 x 2.30 x 3.02 = 41.68 kg a sheet; the sum and the total add the printed rows.
    const std::vector<pdf_readers::Word> quantities = pdf_readers::words(pdf, 1);
    EXPECT_EQ(pdf_readers::line(quantities, 230), (std::vector<std::string>{"1", "2", "Q188A", "600", "230", "41.68",
                                                                           "83.35"}));
    EXPECT_EQ(pdf_readers::line(quantities, 223), (std::vector<std::string>{"2", "1", "Q188A", "300", "230", "20.84",
                                                                           "20.84"}));
    EXPECT_EQ(joinedLine(quantities, 223 - 10.5), "SummeQ188A(3.02kg/m²)104.19");
    EXPECT_EQ(joinedLine(quantities, 223 - 14 - 8.5), "Gesamtgewicht[kg]104.19");

    // Three stock sheets: the two full ones and the one the short sheet is cut from.
    const std::vector<pdf_readers::Word> stock = pdf_readers::words(pdf, 2);
    EXPECT_EQ(pdf_readers::line(stock, 230),
              (std::vector<std::string>{"3", "Q188A", "600", "230", "3.02", "125.03"}));
    EXPECT_EQ(joinedLine(stock, 230 - 4 - 8.5), "Gesamtgewicht[kg]125.03");

    // M1 and M2 need no cut; M3, after the empty row that closes position 1, leaves its L-Rest free.
    const std::vector<pdf_readers::Word> cutting = pdf_readers::words(pdf, 3);
    EXPECT_EQ(joinedLine(cutting, 197.5), "M1Q188A600/230Lager(600)/(230)1--");
    EXPECT_EQ(joinedLine(cutting, 193.5), "M2Q188A600/230Lager(600)/(230)1--");
    EXPECT_EQ(joinedLine(cutting, 189.5), "");
    EXPECT_EQ(joinedLine(cutting, 185.5), "M3Q188A600/230Lager300/(230)2300/230-");

    const std::vector<pdf_readers::Word> rests = pdf_readers::words(pdf, 4);
    EXPECT_EQ(pdf_readers::line(rests, 230), (std::vector<std::string>{"1", "Q188A", "300", "230", "20.84", "20.84"}));
    EXPECT_EQ(joinedLine(rests, 230 - 14 - 8.5), "Gesamtgewicht[kg]20.84");
    // Every page carries the frame with its number.
    for (int page = 1; page <= 4; ++page)
        EXPECT_NE(collapsed(pdf_readers::text(pdf, page)).find("Seite: " + std::to_string(page) + "/4"), std::string::npos)
            << page;
}

TEST_F(MeshListsPdfTest, ARemnantServesTheNextSheetAndNothingIsLeftOver)
{
    // Two pieces of 3.00 x 2.30 m: the second is cut from the first one's L-Rest.
    addMesh(L"188A", 3000, 2300, 2);
    const std::filesystem::path pdf = exportLists();
    ASSERT_EQ(pdf_readers::info(pdf).pages, 3) << "without a rest mesh there is no rest-mesh list";
    const std::vector<pdf_readers::Word> cutting = pdf_readers::words(pdf, 3);
    EXPECT_EQ(joinedLine(cutting, 197.5), "M1Q188A600/230Lager300/(230)1300/230>2-");
    EXPECT_EQ(joinedLine(cutting, 193.5), "M2Q188A300/230M1/L(300)/(230)1--");
    EXPECT_EQ(pdf_readers::line(pdf_readers::words(pdf, 2), 230),
              (std::vector<std::string>{"1", "Q188A", "600", "230", "3.02", "41.68"}));
}

TEST_F(MeshListsPdfTest, TheQuantityListStandsAloneWhenChosenOrWhenNoSheetIsCut)
{
    addMesh(L"188A", 6000, 2300, 2);
    EXPECT_EQ(pdf_readers::info(exportLists("full.pdf")).pages, 1);

    addMesh(L"188A", 3000, 2300, 1);
    service->setData(L"exportMeshes", 1);
    const std::filesystem::path chosen = exportLists("chosen.pdf");
    EXPECT_EQ(pdf_readers::info(chosen).pages, 1);
    EXPECT_TRUE(hasTitle(chosen, 1, kQuantityTitle));
}

TEST_F(MeshListsPdfTest, ATypeChangeOnThePagesLastRowPutsTheSumRowUnderTheNextHeader)
{
    // 32 positions of Q188A fill the first page down to the baseline 13; Q257A follows.
    for (int i = 0; i < 32; ++i)
        addMesh(L"188A", 5900 - 100 * i, 2300, 1);
    addMesh(L"257A", 3000, 2300, 1, 6000, 2300, 4.12);
    const std::filesystem::path pdf = exportLists();
    const std::vector<pdf_readers::Word> first = pdf_readers::words(pdf, 1);
    EXPECT_EQ(pdf_readers::line(first, 13).front(), "32");
    EXPECT_GE(lowestBodyText(first), 6.0);
    const std::vector<pdf_readers::Word> second = pdf_readers::words(pdf, 2);
    EXPECT_EQ(joinedLine(second, 241 - 10.5).rfind("SummeQ188A(3.02kg/m²)", 0), 0u);
    EXPECT_EQ(pdf_readers::line(second, 241 - 14 - 7).front(), "33");
}

TEST_F(MeshListsPdfTest, AStockOrderListOfFortySizesShowsEveryRowOnTwoPages)
{
    // Forty stock sizes, each sheet cut 1 m shorter.
    for (int i = 0; i < 40; ++i)
        addMesh(L"188A", 4000 + 50 * i, 2300, 1, 5000 + 50 * i);
    const std::filesystem::path pdf = exportLists();
    std::string report;
    ASSERT_TRUE(pdf_readers::passesQpdfCheck(pdf, &report)) << report;
    // Quantities on two pages, then the stock order list.
    ASSERT_TRUE(hasTitle(pdf, 3, kStockTitle));
    ASSERT_TRUE(hasTitle(pdf, 4, kStockTitle)) << "the header repeats";
    int rows = 0;
    for (int page : {3, 4}) {
        const std::vector<pdf_readers::Word> words = pdf_readers::words(pdf, page);
        EXPECT_GE(lowestBodyText(words), 6.0) << page;
        rows += count(words, "Q188A");
    }
    EXPECT_EQ(rows, 40);
    // Longest first.
    EXPECT_EQ(pdf_readers::line(pdf_readers::words(pdf, 3), 230)[2], "695");
    EXPECT_TRUE(hasTitle(pdf, 5, kCuttingTitle));
}

TEST_F(MeshListsPdfTest, AnUnsavedDrawingOrAFolderThatIsNoneWritesNothing)
{
    addMesh(L"188A", 3000, 2300, 1);
    EXPECT_FALSE(exportMeshListsPdf(*service)) << "the drawing has no folder of its own";
    EXPECT_FALSE(writeMeshListsPdf(*service, outputPath("missing/plan.pdf")));
    EXPECT_FALSE(std::filesystem::exists(outputFile("missing")));
}

} // namespace
