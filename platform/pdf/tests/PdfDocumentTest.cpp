/*
 * Draws small documents through PdfDocument and checks what comes out, mostly by letting the
 * command-line readers of pdf_readers open the finished file. A typical test calls start, which
 * names the file and opens an A4 page in millimetres, draws on it, calls finishDocument and only
 * then reads the file back. Where a reader could not tell the difference, a test looks at the
 * marks recorded in pages() instead, which are there before anything is written. The files live in
 * the fixture's temporary folder. The expected numbers are worked out from font metrics, angles
 * and aspect ratios, not copied from an earlier output.
 */
#include "pdf/PdfDocument.h"

#include "PdfReaders.h"
#include "win/CodePages.h"
#include "win/Utf8.h"
#include "win/WindowsPath.h"
#include "win/tests/TempFolder.h"
#include "win/tests/TestPictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kMillimetre = 72.0 / 25.4;

// GoogleTest builds a new fixture object for each test, so no test sees the folder member of
// another and file names need to be distinct only within one test.
class PdfDocumentTest : public ::testing::Test {
protected:
    // Only forms the path and creates nothing, so a test can also name a file in a folder that
    // does not exist.
    std::filesystem::path file(const std::string& name) const { return folder.path() / name; }

    // A document writing to name, its first page A4 in millimetres.
    std::unique_ptr<PdfDocument> start(const std::string& name)
    {
        std::unique_ptr<PdfDocument> document = newPdfDocument();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns one. After a failure here the test therefore runs on.
        EXPECT_EQ(document->startDocumentFile(pathText(file(name))), 0);
        newPage(*document);
        return document;
    }

    // The scale belongs to the page and not to the document, so it is set again after each
    // addPage; without it the coordinates that follow would count as points.
    static void newPage(PdfDocument& document)
    {
        document.addPage();
        document.setPaperFormat(PdfDocument::kPaperA4Portrait);
        document.scaleUnits(kMillimetre, kMillimetre);
    }

    // Selects the font anew at each call, so a test that measures or places text in another font
    // has to select that font after its last write. The size is in page units, here millimetres, y
    // is the baseline, and the text's bytes are read in the Central European code page.
    static void write(PdfDocument& document, double x, double y, const std::string& text, double size = 4.0)
    {
        document.selectFont("Arial", PdfDocument::kStyleRegular, size, false, PdfDocument::kFontCodePageCentralEurope);
        document.placeText(x, y, text);
    }

    // The first word with exactly this text, or null. The pointer leads into the vector passed in:
    // a result that is kept needs a named vector, while a temporary one serves only within the
    // same expression.
    static const pdf_readers::Word* find(const std::vector<pdf_readers::Word>& words, const std::string& text)
    {
        for (const pdf_readers::Word& word : words)
            if (word.text == text)
                return &word;
        return nullptr;
    }

    // The raw bytes, read in binary mode so that nothing is translated. A file that does not open
    // gives an empty string, which fails the searches for something present but not those for
    // something absent.
    static std::string content(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    TempFolder folder;
};

TEST_F(PdfDocumentTest, APageReadsBackWithItsTextsWhereTheyWerePlaced)
{
    std::unique_ptr<PdfDocument> document = start("page.pdf");
    document->setDocumentEntry(PdfDocument::kEntryCreator, "Kobar");
    document->setDocumentEntry(PdfDocument::kEntryTitle, "Biegeliste");
    document->setViewerFlags(PdfDocument::kViewerShowsDocumentTitle, 0);
    document->setStrokeWidth(0.5);
    document->pathMoveTo(15, 256);
    document->pathLineTo(204, 256);
    document->pathLineTo(204, 266);
    document->pathLineTo(15, 266);
    document->paintPath(PdfDocument::kCloseAndStroke);
    // Half a turn, from -58 to 122 degrees, so the start angle is a negative one.
    document->strokeArc(100, 100, 10, -58, 122);
    document->paintPath(PdfDocument::kStroke);
    write(*document, 22.5, 247, "Pos.");
    write(*document, 120, 30, "rechts");
    document->finishPage();
    ASSERT_TRUE(document->finishDocument());

    std::string report;
    EXPECT_TRUE(pdf_readers::passesQpdfCheck(file("page.pdf"), &report)) << report;
    const pdf_readers::Info info = pdf_readers::info(file("page.pdf"));
    EXPECT_EQ(info.pages, 1);
    // pdfinfo adds the paper's name in brackets when the size matches a known format.
    EXPECT_NE(info.pageSize.find("(A4)"), std::string::npos) << info.pageSize;
    EXPECT_EQ(info.title, "Biegeliste");
    EXPECT_EQ(info.creator, "Kobar");
    const std::vector<pdf_readers::Word> words = pdf_readers::words(file("page.pdf"), 1);
    const pdf_readers::Word* position = find(words, "Pos.");
    ASSERT_NE(position, nullptr);
    EXPECT_NEAR(position->left, 22.5, 0.1);
    // The word's box reaches from below the baseline to above the capitals.
    EXPECT_LT(position->bottom, 247.0);
    // Capitals of Arial are 1409 / 2048 of the size high, at size 4 about 2.75 mm, so a limit of
    // 2.5 leaves some room.
    EXPECT_GT(position->top, 247.0 + 2.5);
    // P, o, s and . of Arial 4: 4 x (1366 + 1139 + 1024 + 569) / 2048 mm.
    EXPECT_NEAR(position->right - position->left, 8.0, 0.1);
    ASSERT_NE(find(words, "rechts"), nullptr);
    EXPECT_EQ(pdf_readers::renderedPages(file("page.pdf"), folder.path() / "render"), 1);
    // The viewer is asked to show the title.
    EXPECT_NE(content(file("page.pdf")).find("/DisplayDocTitle true"), std::string::npos);
}

TEST_F(PdfDocumentTest, APageTellsAReaderHowManyQuarterTurnsToShowItWith)
{
    // Turns count modulo four, also below zero: -1 is the same as 3 and gives 270 degrees, 6
    // leaves 2 and gives 180.
    for (const auto& [quarterTurns, degrees] : {std::pair{0, 0}, {1, 90}, {3, 270}, {-1, 270}, {6, 180}}) {
        SCOPED_TRACE(quarterTurns);
        // Named by the degrees, so the runs for 3 and -1 share turned270.pdf and the later
        // document replaces the earlier one.
        const std::string name = "turned" + std::to_string(degrees) + ".pdf";
        std::unique_ptr<PdfDocument> document = start(name);
        document->setPageQuarterTurns(quarterTurns);
        write(*document, 20, 250, "oben");
        document->finishPage();
        ASSERT_TRUE(document->finishDocument());
        std::string report;
        EXPECT_TRUE(pdf_readers::passesQpdfCheck(file(name), &report)) << report;
        const pdf_readers::Info info = pdf_readers::info(file(name));
        EXPECT_EQ(info.pageRotation, degrees);
        // The medium keeps its size.
        EXPECT_NE(info.pageSize.find("595.276 x 841.89"), std::string::npos) << info.pageSize;
        EXPECT_NE(pdf_readers::text(file(name), 1).find("oben"), std::string::npos);
    }
}

TEST_F(PdfDocumentTest, AShapedTextIsStretchedAlongItsBaselineAndKeepsItsHeight)
{
    std::unique_ptr<PdfDocument> document = start("shaped.pdf");
    write(*document, 20, 250, "Pos.");
    // The first value of the shape, 0.5, is the stretch along the baseline that the widths below
    // are checked against.
    document->placeShapedText("Pos.", 0.0, 20, 200, {0.5, 0.0, 1.0});
    document->finishPage();
    ASSERT_TRUE(document->finishDocument());
    std::string report;
    EXPECT_TRUE(pdf_readers::passesQpdfCheck(file("shaped.pdf"), &report)) << report;
    const std::vector<pdf_readers::Word> words = pdf_readers::words(file("shaped.pdf"), 1);
    ASSERT_EQ(words.size(), 2u);
    // Both words read "Pos.", so find could not tell them apart. Their height on the page does:
    // the plain one stands on the baseline at 250, above the limit of 240, the shaped one at 200.
    for (const pdf_readers::Word& word : words) {
        SCOPED_TRACE(word.bottom);
        // P, o, s and . of Arial 4 are 8 mm wide; at half the width 4.
        EXPECT_NEAR(word.right - word.left, word.bottom > 240.0 ? 8.0 : 4.0, 0.1);
        EXPECT_GT(word.top - word.bottom, 2.5);
    }
}

TEST_F(PdfDocumentTest, FinishedPagesAreReopenedAndMoved)
{
    std::unique_ptr<PdfDocument> document = start("pages.pdf");
    write(*document, 20, 200, "eins");
    for (const char* text : {"zwei", "drei"}) {
        document->finishPage();
        newPage(*document);
        write(*document, 20, 200, text);
    }
    document->finishPage();
    EXPECT_EQ(document->pageCount(), 3);
    // Pages count from 1, so this is the page with "eins". It is left open on purpose: the new
    // page that follows must go to the end as the fourth, not behind the reopened one.
    ASSERT_TRUE(document->reopenPage(1));
    newPage(*document);
    EXPECT_EQ(document->pageCount(), 4);
    // A reopened page starts in the default state again.
    ASSERT_TRUE(document->reopenPage(1));
    // Only the scale is set, as addPage would start another page. Without it x = 180 would mean
    // points, and "Seite" would be found near 63.5 mm.
    document->scaleUnits(kMillimetre, kMillimetre);
    write(*document, 180, 3, "Seite");
    document->finishPage();
    // With four pages, 5 lies just past the end and 0 just before the beginning.
    EXPECT_FALSE(document->reopenPage(5));
    EXPECT_FALSE(document->reopenPage(0));
    // Takes "drei" from third place to first and shifts the others back: eins, zwei, drei, empty
    // becomes drei, eins, zwei, empty. The refused move after it must leave this order alone.
    ASSERT_TRUE(document->relocatePage(3, 1));
    EXPECT_FALSE(document->relocatePage(1, 5));
    ASSERT_TRUE(document->finishDocument());

    EXPECT_TRUE(pdf_readers::passesQpdfCheck(file("pages.pdf")));
    EXPECT_EQ(pdf_readers::info(file("pages.pdf")).pages, 4);
    const std::string expected[] = {"drei", "eins", "zwei"};
    for (int page = 1; page <= 3; ++page)
        EXPECT_NE(find(pdf_readers::words(file("pages.pdf"), page), expected[page - 1]), nullptr) << page;
    // The reopened page kept what it had and took what was added, in its own state.
    const std::vector<pdf_readers::Word> second = pdf_readers::words(file("pages.pdf"), 2);
    // "eins", the page that was reopened, is now the second one, so the added text is looked for
    // there.
    ASSERT_NE(find(second, "Seite"), nullptr);
    EXPECT_NEAR(find(second, "Seite")->left, 180.0, 0.1);
    EXPECT_TRUE(pdf_readers::words(file("pages.pdf"), 4).empty());
}

TEST_F(PdfDocumentTest, TheSamePagesGiveTheSameBytes)
{
    // The file is read while the document object still exists, so finishDocument alone must have
    // written all of it. The page is left open as well, which makes finishDocument responsible for
    // taking it in.
    auto make = [&](const std::string& name) {
        std::unique_ptr<PdfDocument> document = start(name);
        document->setDocumentEntry(PdfDocument::kEntryTitle, "Biegeliste");
        write(*document, 20, 20, "gleich");
        document->setDashPattern("0.2 0.5", 0);
        document->pathMoveTo(10, 10);
        document->pathLineTo(100, 10);
        document->paintPath(PdfDocument::kStroke);
        EXPECT_TRUE(document->finishDocument());
        return content(file(name));
    };
    const std::string first = make("first.pdf");
    EXPECT_EQ(first, make("second.pdf"));
    // Two files made within the same second could agree in spite of a time stamp, so the equality
    // above does not prove that there is none; the entries that would vary are searched for by
    // name.
    EXPECT_EQ(first.find("CreationDate"), std::string::npos);
    EXPECT_EQ(first.find("/ID"), std::string::npos);
}

TEST_F(PdfDocumentTest, TextsCrossInTheCodePageOfTheirFont)
{
    std::unique_ptr<PdfDocument> document = start("letters.pdf");
    write(*document, 20, 200, toCodePage(kCodePageCentralEurope, L"Žluťoučký kůň, Łódź"));
    // The byte 0xF8 is "ř" in code page 1250 and "ø" in 1252. Finding "ø" shows that the text was
    // read in the code page of the font selected last, not in the one write used before.
    document->selectFont("Arial", PdfDocument::kStyleRegular, 4, false, PdfDocument::kFontCodePageWestern);
    document->placeText(20, 150, "\xF8");
    ASSERT_TRUE(document->finishDocument());
    const std::string text = pdf_readers::text(file("letters.pdf"), 1);
    EXPECT_NE(text.find(toUtf8(L"Žluťoučký kůň, Łódź")), std::string::npos) << text;
    EXPECT_NE(text.find(toUtf8(L"ø")), std::string::npos) << text;
}

TEST_F(PdfDocumentTest, TextsMeasureInTheirFontAndSize)
{
    // No file is started and no page added: measuring needs only a font, and before one is
    // selected both measures are zero instead of failing.
    std::unique_ptr<PdfDocument> document = newPdfDocument();
    EXPECT_EQ(document->measureText("Pos."), 0.0);
    EXPECT_EQ(document->fontTextHeight(), 0.0);
    document->selectFont("Arial", PdfDocument::kStyleRegular, 4, false, PdfDocument::kFontCodePageCentralEurope);
    // P, o, s and . of Arial: 1366 + 1139 + 1024 + 569 of 2048 per em.
    EXPECT_NEAR(document->measureText("Pos."), 4.0 * 4098.0 / 2048.0, 1e-9);
    // The height is that of the capitals, 1409 of 2048 units per em, which makes about 2.75 at
    // size 4; it is not the line height.
    EXPECT_NEAR(document->fontTextHeight(), 4.0 * 1409.0 / 2048.0, 1e-9);
    const double regular = document->measureText("B I E G E L I S T E");
    document->selectFont("Arial", PdfDocument::kStyleBold, 4, false, PdfDocument::kFontCodePageCentralEurope);
    EXPECT_GT(document->measureText("B I E G E L I S T E"), regular);
    // "č" (byte 0xE8 of code page 1250) is as wide as "c".
    EXPECT_DOUBLE_EQ(document->measureText("\xE8"), document->measureText("c"));
}

TEST_F(PdfDocumentTest, PicturesOfEachFormatArePlacedAtTheirAspectRatio)
{
    for (const char* name : {"logo.jpg", "logo.png", "logo.bmp", "logo.gif"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(test_pictures::write(file(name), 800, 100));
        std::unique_ptr<PdfDocument> document = start(std::string(name) + ".pdf");
        int width = 0;
        int height = 0;
        ASSERT_EQ(document->pictureSize(pathText(file(name)), width, height), 0);
        EXPECT_EQ(width, 800);
        EXPECT_EQ(height, 100);
        // A side given as 0 follows from the other one and the picture's ratio of 8 to 1: 84 wide
        // gives 84 / 8 = 10.5 high, and in the next call 21 high gives 21 x 8 = 168 wide.
        ASSERT_TRUE(document->placePicture(115, 272.75, 84, 0, pathText(file(name))));
        ASSERT_TRUE(document->placePicture(20, 20, 0, 21, pathText(file(name))));
        // The page is still open here; pages() already holds it with the marks made so far.
        const std::vector<PdfMark>& marks = document->pages()[0].marks;
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_NEAR(marks[0].picture.height, 10.5, 1e-9);
        EXPECT_NEAR(marks[1].picture.width, 168.0, 1e-9);
        ASSERT_TRUE(document->finishDocument());
        const std::filesystem::path pdf = file(std::string(name) + ".pdf");
        EXPECT_TRUE(pdf_readers::passesQpdfCheck(pdf));
        const pdf_readers::ToolRun images = pdf_readers::run("pdfimages -list " + pdf_readers::quoted(pdf));
        // One picture, placed twice.
        EXPECT_NE(images.output.find("   800   100 "), std::string::npos) << images.output;
        // renderedPages counts every .png in the folder it is given. The test folder itself holds
        // logo.png, so the rendering needs a folder of its own.
        EXPECT_EQ(pdf_readers::renderedPages(pdf, folder.path() / (std::string(name) + "-pages")), 1);
    }
    std::unique_ptr<PdfDocument> document = start("none.pdf");
    int width = 0;
    int height = 0;
    EXPECT_NE(document->pictureSize(pathText(file("missing.png")), width, height), 0);
    EXPECT_FALSE(document->placePicture(0, 0, 10, 0, pathText(file("missing.png"))));
}

// A circle is an arc from one angle a whole turn round to the same point.
TEST_F(PdfDocumentTest, ArcsAWholeTurnLongAreDrawnWhole)
{
    // Start and end of a full circle fall on the same point, so an arc reduced to its end points
    // would vanish. The second circle does not begin at 0, and the third arc ends at a smaller
    // angle than it starts: from 300 through 360 to 60 it covers 120 degrees.
    std::unique_ptr<PdfDocument> document = start("circles.pdf");
    document->strokeArc(50, 50, 10, 0, 360);
    document->paintPath(PdfDocument::kStroke);
    document->strokeArc(100, 50, 10, 90, 450);
    document->paintPath(PdfDocument::kStroke);
    document->strokeArc(150, 50, 10, 300, 60);
    document->paintPath(PdfDocument::kStroke);
    document->finishPage();
    ASSERT_TRUE(document->finishDocument());
    EXPECT_EQ(pdf_readers::curvedSubpaths(file("circles.pdf")), 3);
    const std::string drawn = pdf_readers::uncompressed(file("circles.pdf"));
    int pieces = 0;
    // In a content stream "c" is the operator that appends one Bézier piece, and it ends its line
    // here. Each piece spans at most a quarter turn, so 360 degrees take four and 120 degrees take
    // two.
    for (size_t at = drawn.find(" c\n"); at != std::string::npos; at = drawn.find(" c\n", at + 1))
        ++pieces;
    // Two whole turns of four quarters each and the arc of a third of a turn across 0 degrees.
    EXPECT_EQ(pieces, 4 + 4 + 2);
}

TEST_F(PdfDocumentTest, NothingThatIsNotFiniteReachesThePage)
{
    std::unique_ptr<PdfDocument> document = start("finite.pdf");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    document->pathMoveTo(0, 0);
    // One bad point drops the whole path, including the finite point it began with; half a path
    // would otherwise be drawn to a wrong place.
    document->pathLineTo(nan, 10);
    document->paintPath(PdfDocument::kStroke);
    write(*document, std::numeric_limits<double>::infinity(), 10, "weg");
    document->strokeArc(10, 10, nan, 0, 90);
    document->paintPath(PdfDocument::kStroke);
    // A sound path after the three refused drawings shows that none of them leaves the document
    // stuck. It is the one mark counted below.
    document->pathMoveTo(0, 0);
    document->pathLineTo(10, 10);
    document->paintPath(PdfDocument::kStroke);
    EXPECT_EQ(document->pages()[0].marks.size(), 1u);
    ASSERT_TRUE(document->finishDocument());
    EXPECT_TRUE(pdf_readers::passesQpdfCheck(file("finite.pdf")));
}

TEST_F(PdfDocumentTest, AnOpenPathIsStrokedWithTheStateItWasBegunIn)
{
    std::unique_ptr<PdfDocument> document = start("state.pdf");
    document->setStrokeWidth(0.5);
    document->pathMoveTo(15, 16);
    document->pathLineTo(15, 6);
    // Changing the width while a path is open must not reach back to it. The two lines become
    // separate marks, 0.5 and 0.2 wide, and the text comes third, after both.
    document->setStrokeWidth(0.2);
    document->pathMoveTo(182, 16);
    document->pathLineTo(182, 6);
    write(*document, 170, 9, "Text");
    // Closing applies to no path begun earlier: the first line stays open, as checked below, and
    // no fourth mark appears.
    document->paintPath(PdfDocument::kCloseAndStroke);
    const std::vector<PdfMark>& marks = document->pages()[0].marks;
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].path.strokeWidth, 0.5);
    EXPECT_FALSE(marks[0].path.closed);
    EXPECT_EQ(marks[1].path.strokeWidth, 0.2);
    EXPECT_EQ(marks[2].kind, PdfMark::Kind::Text);
}

// The cap and join styles (J, j) a page's content sets, in order, as qpdf opens it.
std::vector<std::string> lineEndOperators(const std::filesystem::path& path, int page)
{
    const std::string all = pdf_readers::uncompressed(path);
    // qpdf writes this comment ahead of each page's content. The line break at its end keeps page
    // 1 from matching page 10.
    const size_t contents = all.find("%% Contents for page " + std::to_string(page) + "\n");
    if (contents == std::string::npos)
        return {"no page " + std::to_string(page)};
    // The 7 skips "stream\n" itself, so that the text cut out begins with the first operator's
    // operands.
    const size_t begin = all.find("stream\n", contents) + 7;
    std::istringstream content(all.substr(begin, all.find("endstream", begin) - begin));
    std::vector<std::string> set;
    // PDF puts operands before their operator, so the token before a J or j is its value: "1 J" is
    // read as "1", kept here, and then "J".
    std::string operand;
    for (std::string token; content >> token; operand = token)
        if (token == "J" || token == "j")
            set.push_back(operand + " " + token);
    return set;
}

// Round ends hold for the strokes that follow, also after a clip that ended restored the state it
// began in; a new page starts with butt ends and mitres again.
TEST_F(PdfDocumentTest, LineEndsHoldForTheStrokesThatFollowUntilThePageEnds)
{
    std::unique_ptr<PdfDocument> document = start("ends.pdf");
    // A stroke with a corner in the middle, so that both the caps and the join matter.
    auto stroke = [&](double y) {
        document->pathMoveTo(20, y);
        document->pathLineTo(60, y + 10);
        document->pathLineTo(100, y);
        document->paintPath(PdfDocument::kStroke);
    };
    // The clip begins before the round ends are set, so the state restored at its end still has
    // butt ends. The styles must then be written a second time, although the caller did not set
    // them again.
    document->beginClip({{10, 10}, {200, 10}, {200, 280}, {10, 280}});
    document->setLineEnds(PdfLineEnds::Round);
    stroke(200);
    document->endClip();
    stroke(150);
    document->setLineEnds(PdfLineEnds::ButtAndMitre);
    stroke(100);
    // Nothing is stroked with this setting before the page changes. It must neither show up in the
    // first page's content nor carry over to the second.
    document->setLineEnds(PdfLineEnds::Round);
    newPage(*document);
    stroke(100);
    ASSERT_TRUE(document->finishDocument());
    // One pair for each stroke of the page: round inside the clip, round again after it, then butt
    // and mitre. The second page uses the defaults a PDF page starts with and so sets nothing.
    EXPECT_EQ(lineEndOperators(file("ends.pdf"), 1), (std::vector<std::string>{"1 J", "1 j", "1 J", "1 j", "0 J", "0 j"}));
    EXPECT_EQ(lineEndOperators(file("ends.pdf"), 2), std::vector<std::string>{});
}

TEST_F(PdfDocumentTest, AFileIsWrittenOnlyWhereItCanBeAndUnderItsOwnName)
{
    std::unique_ptr<PdfDocument> document = newPdfDocument();
    // The folder is not created on the way; a path into a missing one is refused at the start, not
    // first when the document is finished.
    EXPECT_NE(document->startDocumentFile(pathText(file("missing/plan.pdf"))), 0);
    std::filesystem::create_directory(file("taken.pdf"));
    EXPECT_NE(document->startDocumentFile(pathText(file("taken.pdf"))), 0);
    // Neither start succeeded, so there is no file to finish. The same object must still accept a
    // usable name afterwards.
    EXPECT_FALSE(document->finishDocument());

    // A name outside every code page is written as it is.
    std::filesystem::create_directory(folder.path() / toUtf8(L"Straße"));
    const std::wstring name = pathText(folder.path()) + L"/Straße/Plan_ä.pdf";
    ASSERT_EQ(document->startDocumentFile(name), 0);
    newPage(*document);
    ASSERT_TRUE(document->finishDocument());
    EXPECT_TRUE(pdf_readers::passesQpdfCheck(pathFromText(name)));
}

} // namespace
