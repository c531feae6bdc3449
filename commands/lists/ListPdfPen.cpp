/*
 * Places text and lines on a PDF page in millimetres and picks the code page for each text. Text
 * calls turn the string into bytes through placedBytes(), which may first switch the font between
 * its central European and western variants, so the bytes are measured and placed under the font
 * chosen for them. That font state is mutable and shared by the const methods. font() has to come
 * before normal text, and lines only gather in the library's path until a paint call draws them.
 */
#include "ListPdfPen.h"

#include "KOBAR_ArxService.h"

#include "pdf/PdfDocument.h"
#include "win/CodePages.h"

namespace {

// PDF units are points, 72 to the inch, so the 210 mm across an A4 page become about 595.3 units.
constexpr double kMillimetre = 72.0 / 25.4;
constexpr int kPictureResolution = 600;
constexpr const char* kFontName = "Arial";
// The diameter sign of code page 1252.
constexpr const char* kDiameterSign = "\xF8";

} // namespace

std::string toCodePage1250(const CString& text)
{
    return toCodePage(kCodePageCentralEurope, text.str());
}

void setListPageFormat(PdfDocument& document)
{
    document.setPaperFormat(PdfDocument::kPaperA4Portrait);
    document.setPictureResolution(kPictureResolution);
    document.scaleUnits(kMillimetre, kMillimetre);
}

void addListPage(PdfDocument& document)
{
    document.addPage();
    setListPageFormat(document);
}

CString ListPdfPen::word(const wchar_t* key) const
{
    return service_.getTranslation(key, true);
}

void ListPdfPen::font(double size, bool bold) const
{
    fontSize_ = size;
    bold_ = bold;
    selectFont(PdfDocument::kFontCodePageCentralEurope);
}

void ListPdfPen::selectFont(int codePage) const
{
    western_ = codePage == PdfDocument::kFontCodePageWestern;
    document_.selectFont(kFontName, bold_ ? PdfDocument::kStyleBold : PdfDocument::kStyleRegular, fontSize_, false,
                         codePage);
}

void ListPdfPen::signFont(double size) const
{
    // Size 0 tells placedBytes() that there is no size to reselect, and clearing western_ keeps
    // its comparison equal, so the next text does not replace the sign's font. Call font() to
    // return to normal text.
    fontSize_ = 0.0;
    western_ = false;
    document_.selectFont(kFontName, PdfDocument::kStyleRegular, size, false, PdfDocument::kFontCodePageWestern);
}

std::string ListPdfPen::placedBytes(const CString& text) const
{
    // After the sign's font the text stays in it, in code page 1250.
    const UINT codePage = fontSize_ > 0.0 ? codePageHolding(text.str()) : kCodePageCentralEurope;
    const bool western = codePage == kCodePageWestern;
    // The font is selected again only when the code page changes, and before any measuring, since
    // widths come from the selected font.
    if (western != western_)
        selectFont(western ? PdfDocument::kFontCodePageWestern : PdfDocument::kFontCodePageCentralEurope);
    return toCodePage(codePage, text.str());
}

double ListPdfPen::width(const CString& text) const
{
    return document_.measureText(placedBytes(text));
}

TextMetrics::TextBox ListPdfPen::shownBox(const CString& text) const
{
    return TextMetrics::shownBox(text.str(), document_.fontTextHeight(), 1.0, 0.0,
                                 bold_ ? TextMetrics::FontWeight::Bold : TextMetrics::FontWeight::Regular);
}

void ListPdfPen::text(double x, double y, const CString& text) const
{
    document_.placeText(x, y, placedBytes(text));
}

void ListPdfPen::rightAligned(double x, double y, const CString& text) const
{
    // Converted once and before measuring, because the conversion may switch the font that
    // measureText() then uses.
    const std::string bytes = placedBytes(text);
    document_.placeText(x - document_.measureText(bytes), y, bytes);
}

void ListPdfPen::centred(double x, double y, const CString& text) const
{
    const std::string bytes = placedBytes(text);
    document_.placeText(x - document_.measureText(bytes) / 2.0, y, bytes);
}

void ListPdfPen::diameterSign(double x, double y, double size) const
{
    signFont(size);
    document_.placeText(x, y, kDiameterSign);
}

double ListPdfPen::diameterSignWidth(double size) const
{
    signFont(size);
    return document_.measureText(kDiameterSign);
}

void ListPdfPen::strokeWidth(double width) const
{
    document_.setStrokeWidth(width);
}

void ListPdfPen::line(double x1, double y1, double x2, double y2) const
{
    // Nothing is painted here, so several lines can share one paint call, which the caller must
    // issue.
    document_.pathMoveTo(x1, y1);
    document_.pathLineTo(x2, y2);
}

void ListPdfPen::path(std::initializer_list<std::pair<double, double>> points, int mode) const
{
    bool first = true;
    for (const auto& [x, y] : points) {
        first ? document_.pathMoveTo(x, y) : document_.pathLineTo(x, y);
        first = false;
    }
    document_.paintPath(mode);
}

void ListPdfPen::closeOpenPath() const
{
    document_.paintPath(PdfDocument::kCloseAndStroke);
}
