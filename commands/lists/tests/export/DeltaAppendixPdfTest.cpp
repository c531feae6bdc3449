// The appendix of variable lengths as the bending shop reads it: each bar's first, last, step and
// mean length, the bundle groups with their lengths, two columns of tables a page, and no table
// that leaves the page.
#include "ListExportFixture.h"

#include "DeltaAppendixPdf.h"

#include "pdf/PdfDocument.h"
#include "win/CodePages.h"

namespace {

class DeltaAppendixPdfTest : public ListExportTest {
protected:
    // The appendix of the shapes written to name.
    std::filesystem::path appendix(const AcDbObjectIdArray& shapes, const std::string& name = "appendix.pdf")
    {
        document = newPdfDocument();
        EXPECT_EQ(document->startDocumentFile(pathText(outputFile(name))), 0);
        pages = drawDeltaAppendix(*service, *document, 0, shapes);
        EXPECT_TRUE(document->finishDocument());
        return outputFile(name);
    }

    // A straight bar of 1 to 1.5 m over 11 pieces, its bar variable.
    static AcDbObjectId steppedBar(int number)
    {
        const AcDbObjectId shape = appendCountedShape(number, 12, straight(1500), 11);
        makeVariable(shape, 1500, 1000.0, 1500.0);
        return shape;
    }

    // A staircase of legs of 1.0, 1.1, 1.2 ... m, each variable by -0.2 to +0.3 m, the first cut in
    // bundles of the step (mm) over the pieces.
    static AcDbObjectId bundledBar(int number, int pieces, int step, int legs = 2)
    {
        std::vector<BarVertex> bar{{0, 0}};
        double x = 0.0;
        double y = 0.0;
        for (int i = 0; i < legs; ++i) {
            (i % 2 == 0 ? x : y) += 1000.0 + 100.0 * i;
            bar.push_back({x, y});
        }
        const AcDbObjectId shape = appendCountedShape(number, 10, bar, pieces);
        AcDbObjectId first;
        for (int i = 0; i < legs; ++i) {
            const int length = 1000 + 100 * i;
            const AcDbObjectId label = makeVariable(shape, length, length - 200.0, length + 300.0);
            first = i == 0 ? label : first;
        }
        AcDbObjectPointer<QZTRPosLaenge> label(first, AcDb::kForWrite);
        label->setIsBundle(1);
        label->setBundle(static_cast<Adesk::UInt16>(step));
        return shape;
    }

    // Every point drawn and every text start lies on the page, inside the frame's width and above
    // its bottom margin.
    void expectOnThePage() const
    {
        for (const PdfPage& page : document->pages())
            for (const PdfMark& mark : page.marks) {
                if (mark.kind == PdfMark::Kind::Text) {
                    EXPECT_GE(mark.text.x, 15.0 - 1e-9);
                    EXPECT_GE(mark.text.y, 6.0 - 1e-9);
                    continue;
                }
                for (const PdfPathElement& element : mark.path.elements) {
                    EXPECT_GE(element.x, 15.0 - 1e-9);
                    EXPECT_LE(element.x, 204.0 + 1e-9);
                    EXPECT_GE(element.y, 6.0 - 1e-9);
                    EXPECT_LE(element.y, 266.0 + 1e-9);
                }
            }
    }

    // The left edges of the table frames of a page, top to bottom (the title band excepted).
    std::vector<std::pair<double, double>> frames(int page) const
    {
        std::vector<std::pair<double, double>> found;
        for (const PdfMark& mark : document->pages()[static_cast<size_t>(page)].marks)
            if (mark.kind == PdfMark::Kind::Path && mark.path.closed && mark.path.strokeWidth == 0.5 &&
                mark.path.elements.front().y < 256.0)
                found.push_back({mark.path.elements.front().x, mark.path.elements.front().y});
        return found;
    }

    std::unique_ptr<PdfDocument> document;
    int pages = 0;
};

TEST_F(DeltaAppendixPdfTest, ASteppedTableReadsFirstLastStepAndMean)
{
    const std::filesystem::path pdf = appendix({steppedBar(1)});
    ASSERT_TRUE(pdf_readers::passesQpdfCheck(pdf));
    EXPECT_EQ(pages, 1);
    const std::string text = collapsed(pdf_readers::text(pdf, 1));
    EXPECT_NE(pdf_readers::uncompressed(pdf).find(toCodePage(kCodePageCentralEurope, L"A N H A N G  -  D E L T A L Ä N G E N")),
              std::string::npos);
    EXPECT_NE(text.find("je 1 Stk. von 1.00 bis 1.50m; dl ges.= 50mm"), std::string::npos) << text;
    EXPECT_NE(text.find("lg. 100 150 50 125"), std::string::npos) << text;
    EXPECT_NE(text.find("Summe 100 150 50 125"), std::string::npos) << text;
    // The first table opens the page in its left column, 38 mm high.
    const PdfPath* frame = nullptr;
    for (const PdfMark& mark : document->pages()[0].marks)
        if (mark.kind == PdfMark::Kind::Path && mark.path.closed && mark.path.elements.front().y < 256.0)
            frame = frame == nullptr ? &mark.path : frame;
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->elements[0].x, 15.0);
    EXPECT_EQ(frame->elements[0].y, 251.0);
    EXPECT_EQ(frame->elements[2].y, 251.0 - 38.0);
}

TEST_F(DeltaAppendixPdfTest, TablesFillTheLeftColumnThenTheRightThenANewPage)
{
    AcDbObjectIdArray shapes;
    for (int number = 1; number <= 11; ++number)
        shapes.append(steppedBar(number));
    appendix(shapes);
    EXPECT_EQ(pages, 2);
    const std::vector<std::pair<double, double>> first = frames(0);
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first[4].first, 15.0);
    EXPECT_EQ(first[5], std::make_pair(112.0, 251.0));
    EXPECT_EQ(frames(1), (std::vector<std::pair<double, double>>{{15.0, 251.0}}));
    expectOnThePage();
}

TEST_F(DeltaAppendixPdfTest, AWideBundleTableStartsInTheLeftColumnAndStaysOnThePage)
{
    // Four variable legs: 16 + 12 + 4 x 12 + 12 + 16 = 104 mm, wider than a column.
    AcDbObjectIdArray shapes;
    for (int number = 1; number <= 6; ++number)
        shapes.append(steppedBar(number));
    shapes.append(bundledBar(7, 6, 100, 4));
    shapes.append(steppedBar(8));
    appendix(shapes);
    expectOnThePage();
    // The sixth table opened the right column; the wide one went to a new page's left column.
    EXPECT_EQ(pages, 2);
    const std::vector<std::pair<double, double>> second = frames(1);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0], std::make_pair(15.0, 251.0));
    EXPECT_EQ(second[1].first, 15.0) << "the next table below the wide one, not beside it";
}

TEST_F(DeltaAppendixPdfTest, ATableTallerThanAColumnGoesOnUnderItsTitleAndHeader)
{
    // Bundles of 10 mm over 60 pieces: some fifty group rows, taller than a column.
    const AcDbObjectId shape = bundledBar(1, 60, 10);
    {
        AcDbObjectPointer<QZTRPosHeraus> open(shape, AcDb::kForRead);
        ASSERT_TRUE(open->hasBundle());
        ASSERT_GT(8 + 10 + 6 * open->getBundleArray().length(), 250);
    }
    const std::filesystem::path pdf = appendix({shape});
    expectOnThePage();
    EXPECT_EQ(frames(0).size(), 2u) << "both columns";
    const std::string text = pdf_readers::text(pdf, 1);
    size_t titles = 0;
    for (size_t at = 0; (at = text.find("Pos.1", at)) != std::string::npos; ++at)
        ++titles;
    EXPECT_EQ(titles, 2u);
}

// Position 100 of 250 pieces: its title ("Pos.100", "1*250Stk.", "ø10 lg.= ... m i.M.") would run some
// 5 mm past the 72 mm of a bundle table with one variable leg; it is set smaller and ends inside.
TEST_F(DeltaAppendixPdfTest, ALongTitleEndsInsideItsTable)
{
    const std::filesystem::path pdf = appendix({bundledBar(100, 250, 100, 1), bundledBar(2, 6, 100, 1)});
    ASSERT_TRUE(pdf_readers::passesQpdfCheck(pdf));
    const std::vector<std::pair<double, double>> tables = frames(0);
    ASSERT_EQ(tables.size(), 2u);
    for (const auto& [left, top] : tables) {
        const double baseline = top - 6.0;
        double right = left;
        std::string title;
        for (const pdf_readers::Word& word : pdf_readers::words(pdf, 1))
            if (word.left >= left && word.left < left + 72.0 && word.bottom < baseline &&
                word.bottom > baseline - 1.5 && word.top > baseline) {
                right = std::max(right, word.right);
                title += word.text + " ";
            }
        EXPECT_NE(title.find("i.M."), std::string::npos) << title;
        EXPECT_LT(right, left + 72.0 - 1.0) << title;
    }
    // The short title keeps its sizes.
    bool headingOfFive = false;
    for (const PdfMark& mark : document->pages()[0].marks)
        headingOfFive = headingOfFive || (mark.kind == PdfMark::Kind::Text && mark.text.font.size == 5.0 &&
                                          fromCodePage(mark.text.font.codePage, mark.text.bytes) == L"Pos.2");
    EXPECT_TRUE(headingOfFive);
}

TEST_F(DeltaAppendixPdfTest, ABundleTableKeepsEveryValueUnderItsOwnHeader)
{
    const AcDbObjectId shape = bundledBar(1, 6, 100, 3);
    int groups = 0;
    AcDbObjectIdArray variable;
    {
        AcDbObjectPointer<QZTRPosHeraus> open(shape, AcDb::kForRead);
        groups = open->getBundleArray().length();
        int rest = 0;
        variable = open->getDetaLengthIds(rest);
    }
    ASSERT_EQ(variable.length(), 3);
    ASSERT_GT(groups, 1);
    // One variable leg cannot be read while the appendix is written.
    AcDbObjectPointer<QZTRPosLaenge> held(variable[1], AcDb::kForWrite);
    appendix({shape});
    held.close();
    std::vector<double> headers;
    std::vector<double> rightEnds;
    for (const PdfMark& mark : document->pages()[0].marks) {
        if (mark.kind != PdfMark::Kind::Text || mark.text.font.size != 3.5)
            continue;
        const std::wstring text = fromCodePage(mark.text.font.codePage, mark.text.bytes);
        const double width = textWidth(mark.text);
        if (text.find(L" lg.") != std::wstring::npos)
            headers.push_back(mark.text.x + width / 2.0);
        else
            rightEnds.push_back(mark.text.x + width);
    }
    // Every header of a variable leg has a value in each group row, 2 mm inside its column's right
    // edge (its middle + 6 mm).
    ASSERT_FALSE(headers.empty());
    for (double middle : headers) {
        const auto under = std::count_if(rightEnds.begin(), rightEnds.end(),
                                         [&](double right) { return std::abs(right - (middle + 4.0)) < 1e-6; });
        EXPECT_EQ(under, groups) << middle;
    }
}

} // namespace
