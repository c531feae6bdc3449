// The header block and page number on the pages of the PDF lists: the project data, the company
// as text lines or as its logo fitted into the logo box, as any reader renders them.
#include "ListExportFixture.h"

#include "ListPdfPen.h"
#include "PdfPageFrame.h"

#include "pdf/PdfDocument.h"
#include "win/tests/TestPictures.h"

namespace {

// The frame prints each page number with the total, so the tests write a document in two passes,
// blank pages first and frames second. They then check it twice: the finished file through the PDF
// readers, and the recorded marks through the document kept here.
class PdfPageFrameTest : public ListExportTest {
protected:
    // Framed pages (three unless told) written to name.
    std::filesystem::path framed(const std::string& name, int pages = 3)
    {
        document = newPdfDocument();
        EXPECT_EQ(document->startDocumentFile(pathText(outputFile(name))), 0);
        for (int page = 1; page <= pages; ++page) {
            addListPage(*document);
            document->finishPage();
        }
        // The total goes into every frame, and a real list knows it only after its last page is
        // laid out; hence finished pages are reopened. Page numbers count from 1 here, while
        // pages() in logo() is indexed from 0.
        for (int page = 1; page <= pages; ++page) {
            document->reopenPage(page);
            setListPageFormat(*document);
            drawPageFrame(*service, *document, page, pages);
            document->finishPage();
        }
        EXPECT_TRUE(document->finishDocument());
        return outputFile(name);
    }

    // The first picture on page one of the document framed() wrote last, or null if that page has
    // none. It points into that document, so the next framed() call makes it stale.
    const PdfPicture* logo() const
    {
        for (const PdfMark& mark : document->pages()[0].marks)
            if (mark.kind == PdfMark::Kind::Picture)
                return &mark.picture;
        return nullptr;
    }

    std::unique_ptr<PdfDocument> document;
};

TEST_F(PdfPageFrameTest, TheHeaderBlockShowsTheProjectAndTheCompanyInItsOwnLetters)
{
    service->setData(L"drawingProject", L"Brücke Süd");
    service->setData(L"drawingNumber", L"P-17");
    service->setData(L"drawingDate", L"05.03.2024");
    service->setData(L"pictureShow", 0);
    // The ď is not in Windows code page 1252, so this name reads back intact only if its text is
    // written in a code page that has the letter.
    service->setData(L"companyName", L"Stavební firma Žďár");
    service->setData(L"companyData2", L"Zeile 1");
    const std::filesystem::path pdf = framed("frame.pdf");
    ASSERT_TRUE(pdf_readers::passesQpdfCheck(pdf));
    EXPECT_EQ(pdf_readers::info(pdf).pages, 3);
    const std::vector<pdf_readers::Word> words = pdf_readers::words(pdf, 2);
    for (const char* expected : {"Projekt:", "Brücke", "P-17", "05.03.2024", "Stavební", "Žďár", "2/3"})
        EXPECT_NE(find(words, expected), nullptr) << expected;
    // The company lines start at x = 115, the same left edge as the logo box; the page number is
    // aligned by its right edge at 204.
    EXPECT_NEAR(find(words, "Stavební")->left, 115.0, 0.1);
    EXPECT_NEAR(find(words, "2/3")->right, 204.0, 0.1);
    EXPECT_NEAR(find(words, "Projekt:")->left, 17.0, 0.1);
}

// A page number of more digits pushes its label to the left rather than run into it.
TEST_F(PdfPageFrameTest, TheLabelOfALongPageNumberStandsClearOfIt)
{
    const std::filesystem::path pdf = framed("twelve.pdf", 12);
    for (const int page : {1, 9, 12}) {
        SCOPED_TRACE(page);
        const std::vector<pdf_readers::Word> words = pdf_readers::words(pdf, page);
        const pdf_readers::Word* label = find(words, "Seite:");
        const pdf_readers::Word* number = find(words, std::to_string(page) + "/12");
        ASSERT_NE(label, nullptr);
        ASSERT_NE(number, nullptr);
        // Both numbers end at 204, so "12/12" reaches further left than "1/12"; the label must
        // still keep a gap of more than 1 mm.
        EXPECT_LT(label->right + 1.0, number->left);
        EXPECT_NEAR(number->right, 204.0, 0.1);
    }
}

TEST_F(PdfPageFrameTest, ALogoFillsItsBoxInOneDirectionAndIsCentredInTheOther)
{
    // The box is 84 x 21 mm with its corner at (115, 267.5). A picture of 8:1 is wider than the
    // box's 4:1, so it gets the full width and a height of 84 / 8 = 10.5, and y = 267.5 + (21 -
    // 10.5) / 2 = 272.75.
    EXPECT_NEAR(logoPlacement(800, 100).y, 272.75, 1e-9);
    EXPECT_EQ(logoPlacement(800, 100).width, 84.0);
    // At 2:1 the height decides: 21 high gives 42 wide, and x = 115 + (84 - 42) / 2 = 136.
    EXPECT_NEAR(logoPlacement(200, 100).x, 136.0, 1e-9);
    EXPECT_EQ(logoPlacement(200, 100).height, 21.0);
    // Exactly 4:1 fills the box.
    EXPECT_EQ(logoPlacement(400, 100).x, 115.0);
    EXPECT_EQ(logoPlacement(400, 100).y, 267.5);

    service->setData(L"pictureShow", 1);
    for (const char* name : {"logo.jpg", "logo.png", "logo.bmp", "logo.gif"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(test_pictures::write(outputFile(name), 800, 100));
        service->setData(L"picturePath", outputPath(name));
        const std::filesystem::path pdf = framed(std::string(name) + ".pdf");
        EXPECT_TRUE(pdf_readers::passesQpdfCheck(pdf));
        // Fetched anew for each format, because framed() has just replaced the document.
        const PdfPicture* placed = logo();
        ASSERT_NE(placed, nullptr);
        EXPECT_NEAR(placed->x, 115.0, 1e-9);
        EXPECT_NEAR(placed->y, 272.75, 1e-9);
        EXPECT_NEAR(placed->width, 84.0, 1e-9);
        EXPECT_NEAR(placed->height, 10.5, 1e-9);
        EXPECT_EQ(pdf_readers::renderedPages(pdf, folder.root() / (std::string(name) + "-pages")), 3);
    }
    // A picture that cannot be read leaves the company part empty, its text lines too.
    service->setData(L"picturePath", outputPath("missing.png"));
    service->setData(L"companyName", L"Firma");
    const std::vector<pdf_readers::Word> words = pdf_readers::words(framed("missing.pdf"), 1);
    EXPECT_EQ(logo(), nullptr);
    EXPECT_EQ(find(words, "Firma"), nullptr);
}

} // namespace
