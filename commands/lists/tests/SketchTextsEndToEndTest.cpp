// The bar sketches of every kind of shape, as the PDF bending schedule prints them and the drawing's
// bending schedule draws them: no text of a sketch touches a line or another text, in either free
// font of Arial's widths a reader may draw them with. The pages are read as pictures (each text in a
// colour of its own, drawn without smoothing) and the drawing as its SVG picture, by readers apart
// from the writers.
#include "ListSessionTest.h"

#include "PdfReaders.h"
#include "SvgTextTouches.h"

namespace {

// A closed polyline through the points, made a position with its label beside it.
std::wstring position(const std::wstring& drawn, const std::wstring& pick, const std::wstring& label)
{
    return drawn + L"_POSMAIN\npick " + pick + L"\ndialog 110\nok\n" + label + L"\n\n";
}

std::wstring polyline(std::initializer_list<const wchar_t*> points, bool closed = false)
{
    std::wstring script = L"PLINE\n";
    for (const wchar_t* point : points)
        script += std::wstring(point) + L"\n";
    return script + (closed ? L"Close\n" : L"\n");
}

// A special shape of the chooser's button, its size dialog answered with the steps, dragged to the
// point with its label below.
std::wstring special(const wchar_t* button, const wchar_t* dialog, const wchar_t* steps, const std::wstring& x)
{
    return std::wstring(L"_POSSPECIAL\ndialog 118\nclick ") + button + L"\nok\ndialog " + dialog + L"\n" + steps +
           L"ok\n" + x + L",12000\n" + x + L",11800\n\n";
}

std::string listed(const std::vector<std::string>& touches)
{
    std::string all;
    for (const std::string& touch : touches)
        all += touch + "\n";
    return all;
}

class SketchTextsEndToEndTest : public ListSessionTest {
protected:
    // A straight bar, a wide and a narrow stirrup with their hooks, a bar with an arc, a circle
    // bar, bars bent by angles off the multiples of 45 degrees (with their marks), a long bar with
    // a short leg, and each special shape.
    bool drawEveryKindOfShape()
    {
        const std::wstring shapes =
            position(L"LINE\n0,0\n1000,0\n\n", L"500,0", L"0,500\n1200,600") +
            position(polyline({L"0,2000", L"1000,2000", L"1000,2500", L"0,2500"}, true), L"500,2000",
                     L"2000,2000\n2500,1800") +
            position(polyline({L"0,3000", L"200,3000", L"200,3600", L"0,3600"}, true), L"100,3000",
                     L"2000,3000\n2500,2800") +
            position(polyline({L"0,4000", L"600,4000", L"Arc", L"600,4400", L"Line", L"0,4400"}), L"300,4000",
                     L"2000,4000\n2600,3800") +
            position(L"CIRCLE\n500,6500\n300\n", L"800,6500", L"2000,6500\n2600,6000") +
            position(polyline({L"0,8000", L"1000,8000", L"1250,8433"}), L"500,8000", L"2000,8000\n2600,7800") +
            position(polyline({L"0,9000", L"500,9000", L"700,9350", L"1200,9350", L"1350,9700"}), L"250,9000",
                     L"2000,9000\n2600,8800") +
            position(polyline({L"0,10000", L"3000,10000", L"3000,10150"}), L"1500,10000", L"0,10500\n1200,10600") +
            special(L"280", L"119", L"", L"300") + special(L"281", L"120", L"", L"1500") +
            special(L"282", L"121", L"", L"3000") + special(L"283", L"122", L"uncheck 320\n", L"4500") +
            special(L"283", L"122", L"check 320\n", L"6000");
        return run(shapes);
    }
};

TEST_F(SketchTextsEndToEndTest, NoSketchTextTouchesALineOrAnotherText)
{
    startLists();
    ASSERT_TRUE(run(L"SAVEAS\n" + drawingFile("Kinds") + L"\n")) << session->error();
    ASSERT_TRUE(drawEveryKindOfShape()) << session->error() << text();
    ASSERT_EQ(handles("QZTRPosHeraus").size(), 8u) << text();
    ASSERT_EQ(handles("QZTRDivHeraus").size(), 5u) << text();

    ASSERT_TRUE(run(L"_BENDINGEXPORT\ndialog 111\nok\n")) << session->error() << text();
    const std::filesystem::path pdf = folder.root() / "Kinds_Biegeliste.pdf";
    const int pages = pdf_readers::info(pdf).pages;
    ASSERT_GE(pages, 1) << text();
    ASSERT_TRUE(run(L"_BENDINGLIST\ndialog 110\nclick 240\nok\n9000,0\n")) << session->error() << text();
    const std::filesystem::path picture = folder.root() / "Kinds.svg";
    ASSERT_TRUE(run(L".svg " + picture.wstring() + L"\n")) << session->error();

    for (const reader_fonts::Font font : reader_fonts::kFonts) {
        SCOPED_TRACE(reader_fonts::name(font));
        // The sketch column, from the header row down to the last row.
        int texts = 0;
        for (int page = 1; page <= pages; ++page) {
            const pdf_readers::TextTouches found =
                pdf_readers::touchingTexts(pdf, page, {80.0, 20.0, 160.0, 250.0}, 0.15, font);
            EXPECT_TRUE(found.touches.empty()) << "page " << page << ":\n" << listed(found.touches);
            texts += found.texts;
        }
        // Segment texts, hooks, bend angles, the special shapes' parameters and letters.
        EXPECT_GE(texts, 60);

        const svg_touches::TextTouches found = svg_touches::touchingTexts(picture.string(), "Bemaßte Biegeform", font);
        EXPECT_TRUE(found.touches.empty()) << listed(found.touches);
        EXPECT_GE(found.texts, 60);
    }
}

} // namespace
