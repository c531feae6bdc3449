// The sketch of a schedule row as the PDF page records it: the outline in its box, turned and
// scaled, its segment texts beside it, the angle of a bend that is no multiple of 45 degrees, and
// the special shapes' templates with their parameters.
#include "ListExportFixture.h"

#include "BarShapeSketch.h"

#include "GeometryHelpers.h"

#include "pdf/PdfDocument.h"
#include "win/CodePages.h"

#include <cmath>

namespace {

constexpr double kCellX = 80.0;
constexpr double kCellY = 100.0;

class BarShapeSketchTest : public ListExportTest {
protected:
    // The marks the sketch of the shape leaves on a fresh page.
    std::vector<PdfMark> sketch(AcDbObjectId shapeId)
    {
        document = newPdfDocument();
        document->addPage();
        drawBarShapeSketch(*service, kCellX, kCellY, shapeId, *document, deltaIds);
        document->finishPage();
        return document->pages()[0].marks;
    }

    static std::vector<std::wstring> texts(const std::vector<PdfMark>& marks)
    {
        std::vector<std::wstring> found;
        for (const PdfMark& mark : marks)
            if (mark.kind == PdfMark::Kind::Text)
                found.push_back(fromCodePage(mark.text.font.codePage, mark.text.bytes));
        return found;
    }

    static const PdfText* text(const std::vector<PdfMark>& marks, const std::wstring& wanted)
    {
        for (const PdfMark& mark : marks)
            if (mark.kind == PdfMark::Kind::Text && fromCodePage(mark.text.font.codePage, mark.text.bytes) == wanted)
                return &mark.text;
        return nullptr;
    }

    // The straight pieces of every path, as (x1, y1, x2, y2).
    static std::vector<std::array<double, 4>> lines(const std::vector<PdfMark>& marks)
    {
        std::vector<std::array<double, 4>> found;
        for (const PdfMark& mark : marks) {
            if (mark.kind != PdfMark::Kind::Path)
                continue;
            const PdfPathElement* previous = nullptr;
            for (const PdfPathElement& element : mark.path.elements) {
                if (element.kind == PdfPathElement::Kind::LineTo && previous != nullptr &&
                    previous->kind != PdfPathElement::Kind::Arc)
                    found.push_back({previous->x, previous->y, element.x, element.y});
                previous = &element;
            }
        }
        return found;
    }

    static AcDbObjectId appendSpecial(int type, Adesk::UInt32 a, Adesk::UInt32 b, Adesk::UInt32 c, Adesk::UInt32 d = 0)
    {
        auto* special = new QZTRDivHeraus();
        special->setNumber(1);
        special->setDiameter(10);
        special->setType(static_cast<Adesk::UInt8>(type));
        special->setItem_a(a);
        special->setItem_b(b);
        special->setItem_c(c);
        special->setItem_d(d);
        return appendToModel(special);
    }

    std::unique_ptr<PdfDocument> document;
    AcDbObjectIdArray deltaIds;
};

TEST_F(BarShapeSketchTest, AStraightBarIsALineAcrossTheBoxWithItsTextBesideTheMiddle)
{
    const std::vector<PdfMark> marks = sketch(appendShape(1, 12, straight(2500)));
    double left = 1e9;
    double right = -1e9;
    for (const auto& [x1, y1, x2, y2] : lines(marks)) {
        EXPECT_NEAR(y1, kCellY + 7.5, 1e-9);
        EXPECT_NEAR(y2, kCellY + 7.5, 1e-9);
        left = std::min({left, x1, x2});
        right = std::max({right, x1, x2});
    }
    EXPECT_NEAR(left, kCellX + 4, 1e-9);
    EXPECT_NEAR(right, kCellX + 76, 1e-9);
    ASSERT_EQ(texts(marks).size(), 1u);
    const PdfText& label = *text(marks, texts(marks).front());
    EXPECT_NEAR(label.font.size, 2.4, 1e-12);
    EXPECT_EQ(label.angle, 0.0);
    // Centred on the middle, 1.5 mm above or below the line.
    const double width = textWidth(label);
    EXPECT_NEAR(label.x + width / 2.0, kCellX + 40, 1e-6);
    const double middle = label.y + 2.4 * 1409.0 / 2048.0 / 2.0;
    EXPECT_NEAR(std::abs(middle - (kCellY + 7.5)), 1.5, 1e-6);
}

TEST_F(BarShapeSketchTest, TheLongestStraightLegLiesAlongTheBox)
{
    // The 2 m leg is upright in the drawing and lies horizontal in the sketch; the 1 m leg then
    // takes the box's full height of 9 mm, so the long one is 18 mm.
    const std::vector<PdfMark> marks = sketch(appendShape(1, 12, {{0, 0}, {1000, 0}, {1000, 2000}}));
    double longest = 0.0;
    bool horizontal = false;
    double bottom = 1e9;
    double top = -1e9;
    for (const auto& [x1, y1, x2, y2] : lines(marks)) {
        const double length = std::hypot(x2 - x1, y2 - y1);
        if (length > longest) {
            longest = length;
            horizontal = std::abs(y2 - y1) < 1e-9;
        }
        bottom = std::min({bottom, y1, y2});
        top = std::max({top, y1, y2});
    }
    EXPECT_NEAR(longest, 18.0, 1e-6);
    EXPECT_TRUE(horizontal);
    EXPECT_NEAR(bottom, kCellY + 3, 1e-6);
    EXPECT_NEAR(top, kCellY + 12, 1e-6);
}

TEST_F(BarShapeSketchTest, OnlyABendOffTheMultiplesOf45DegreesGetsItsAngle)
{
    const double c = std::cos(kKobarPi / 3.0);
    const double s = std::sin(kKobarPi / 3.0);
    std::vector<std::wstring> written = texts(sketch(appendShape(1, 12, {{0, 0}, {1000, 0}, {1000 + 500 * c, 500 * s}})));
    EXPECT_NE(std::find(written.begin(), written.end(), L"60.0°"), written.end());
    written = texts(sketch(appendShape(2, 12, {{0, 0}, {1000, 0}, {1000, 500}})));
    for (const std::wstring& t : written)
        EXPECT_EQ(t.find(L"°"), std::wstring::npos) << t;
}

TEST_F(BarShapeSketchTest, AnOutlineWithoutExtentLeavesTheCellEmpty)
{
    EXPECT_TRUE(sketch(appendShape(1, 12, {{500, 500}, {500, 500}})).empty());
    EXPECT_TRUE(sketch(AcDbObjectId::kNull).empty());
}

TEST_F(BarShapeSketchTest, AShapeWithVariableLengthsIsKeptForTheAppendixOncePerSketch)
{
    const AcDbObjectId shape = appendShape(1, 12, {{0, 0}, {2000, 0}, {2000, 600}});
    makeVariable(shape, 2000, 1500.0, 2500.0);
    sketch(shape);
    sketch(appendShape(2, 12, straight(1000)));
    sketch(shape);
    ASSERT_EQ(deltaIds.length(), 2);
    EXPECT_EQ(deltaIds[0], shape);
}

TEST_F(BarShapeSketchTest, AHelixListsItsTurnsWindingsAndHeight)
{
    const std::vector<std::wstring> written = texts(sketch(appendSpecial(0, 400, 100, 6)));
    for (const wchar_t* expected : {L"Wendel", L"Anzahl Gänge G = 6", L"Anzahl Windungen = 8", L"Höhe H = 60 cm",
                                    L"Ganghöhe G = 10 cm", L" aussen D = 40 cm", L"\xF8"})
        EXPECT_NE(std::find(written.begin(), written.end(), expected), written.end()) << expected;
}

TEST_F(BarShapeSketchTest, TheSlantedChairsWidthIsTheSpanOfItsSlopes)
{
    // Slopes 30 degrees off the vertical over a height of 200 mm: the feet lie 2 x 200 x tan 30 =
    // 231 mm apart, which is also the slope's length 200 / cos 30.
    const std::vector<std::wstring> written = texts(sketch(appendSpecial(2, 200, 500, 300)));
    const double span = 2.0 * 200.0 * std::tan(kKobarPi / 6.0) / 10.0;
    const std::wstring expected = std::to_wstring(std::lround(span)) + L" cm";
    EXPECT_NE(std::find(written.begin(), written.end(), L"Breite B = " + expected), written.end());
    EXPECT_NE(std::find(written.begin(), written.end(), L"Schräge S = " + expected), written.end());
    EXPECT_NE(std::find(written.begin(), written.end(), L"Länge Lo = 50 cm"), written.end());
}

TEST_F(BarShapeSketchTest, ARoundedAngleLoopDrawsItsArcAndItsOuterDiameter)
{
    const std::vector<PdfMark> marks = sketch(appendSpecial(3, 300, 200, 400, 1));
    bool arc = false;
    for (const PdfMark& mark : marks)
        for (const PdfPathElement& element : mark.path.elements)
            arc = arc || (mark.kind == PdfMark::Kind::Path && element.kind == PdfPathElement::Kind::Arc);
    EXPECT_TRUE(arc);
    const std::vector<std::wstring> written = texts(marks);
    // The straight length less half the bend: 400 - 100 mm; the bend's length pi x 200 / 2 mm.
    for (const wchar_t* expected : {L"Winkelbügel", L"Länge L = 30 cm", L"Bogen Bg = 31 cm", L" aussen D = 20 cm"})
        EXPECT_NE(std::find(written.begin(), written.end(), expected), written.end()) << expected;
    // A bend wider than the leg gives a negative length, never a wrapped one.
    const std::vector<std::wstring> narrow = texts(sketch(appendSpecial(3, 300, 200, 50, 1)));
    EXPECT_NE(std::find(narrow.begin(), narrow.end(), L"Länge L = -5 cm"), narrow.end());
}

} // namespace
