#pragma once
// How the list exports write on a PDF page: Arial in millimetres, every text converted to code
// page 1250 on its way to the page, texts placed by the left end, the right end or the middle of
// their baseline, lines and open paths in a given width, and the drawing's words in its work
// language.
#include "gi/TextMetrics.h"
#include "mfc/CString.h"

#include <initializer_list>
#include <string>
#include <utility>

class KOBAR_ArxService;
class PdfDocument;

// Every text the exports hand to the PDF library, file names excepted: characters code page 1250
// lacks become "?".
std::string toCodePage1250(const CString& text);

// The three settings of every page of the lists, given when it is started and when it is reopened.
void setListPageFormat(PdfDocument& document);
// A new page with those settings.
void addListPage(PdfDocument& document);

class ListPdfPen {
public:
    ListPdfPen(PdfDocument& document, KOBAR_ArxService& service) : document_(document), service_(service) {}

    PdfDocument& document() const { return document_; }
    KOBAR_ArxService& service() const { return service_; }

    // The German key's translation into the drawing's work language.
    CString word(const wchar_t* key) const;

    // A text that code page 1250 cannot hold but 1252 can (kg/m²) is placed in the font's 1252
    // twin, so that no character of it turns into "?".
    void font(double size, bool bold = false) const;
    // The diameter sign's font: the byte 0xF8 of code page 1252.
    void signFont(double size) const;
    double width(const CString& text) const;
    // What a reader may show of the text in the font then selected, from the left end of its
    // baseline: its glyphs in any font of Arial's widths.
    TextMetrics::TextBox shownBox(const CString& text) const;
    void text(double x, double y, const CString& text) const;
    void rightAligned(double x, double y, const CString& text) const;
    void centred(double x, double y, const CString& text) const;
    // The diameter sign with its left end at x, in the size given; the font is then the sign's.
    void diameterSign(double x, double y, double size) const;
    double diameterSignWidth(double size) const;

    void strokeWidth(double width) const;
    void line(double x1, double y1, double x2, double y2) const;
    // An open path through the points, stroked (mode 1) or closed and stroked (mode 4).
    void path(std::initializer_list<std::pair<double, double>> points, int mode) const;
    // Paints whatever path is open (mode 4).
    void closeOpenPath() const;

private:
    // The text's bytes in the code page of the font then selected for it.
    std::string placedBytes(const CString& text) const;
    void selectFont(int codePage) const;

    PdfDocument& document_;
    KOBAR_ArxService& service_;
    // The font of the last font(); size 0 while none is.
    mutable double fontSize_ = 0.0;
    mutable bool bold_ = false;
    mutable bool western_ = false;
};
