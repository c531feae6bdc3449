#pragma once
// The PDF library that the list exports draw with, over libharu. A document collects its pages as
// lists of what was drawn on them (PdfPage.h), so that a page can be reopened and added to after
// it was finished, and pages can be moved; finishDocument writes them all at once. The file then
// replaces the one of that name only when it was written completely, and the same pages always
// give the same bytes (no date, no random file id).
//
// Units are points until scaleUnits: after scaleUnits(72 / 25.4, 72 / 25.4) one unit is 1 mm,
// origin bottom-left, y upwards. Texts are bytes in the code page of the selected font (1250, or
// 1252 for code page argument 2). The fonts are the standard Helvetica and Helvetica-Bold of every
// PDF reader, never embedded; "Arial" and any other name map to them, and texts measure with the
// metrics of Arial's twin (gi/TextMetrics.h), so that widths agree with those in the drawing.
//
// Paths: pathMoveTo, pathLineTo and strokeArc build the current path, paintPath paints it. A path
// still open when something else is drawn (a text, a picture), the line width, ends or dash
// change or the page ends is stroked first, with the width, ends and dash it was begun with. Numbers that are not
// finite are never written: such a path, text or picture is left out.
#include "pdf/PdfPage.h"
#include "win/PictureFiles.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class PdfDocument {
public:
    // Viewer flag: the viewer's title bar shows the document title rather than the file name.
    static constexpr unsigned kViewerShowsDocumentTitle = 32;
    // Document entries.
    static constexpr int kEntryCreator = 1;
    static constexpr int kEntryTitle = 5;
    static constexpr int kPaperA4Portrait = 1;
    // paintPath modes.
    static constexpr int kStroke = 1;
    static constexpr int kCloseAndStroke = 4;
    // paintRectangle modes.
    static constexpr int kFill = 0;
    static constexpr int kFillAndStroke = 2;
    // selectFont style words and code page arguments.
    static constexpr unsigned kStyleRegular = 0;
    static constexpr unsigned kStyleBold = 0x2BC00000;
    static constexpr int kFontCodePageCentralEurope = 0;
    static constexpr int kFontCodePageWestern = 2;

    PdfDocument();
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // 0 when the file can be written there (a Windows or Linux path, not converted to any code
    // page); 1 when its folder does not exist or the name is taken by a folder. Nothing is written
    // before finishDocument. A refused file, and one started and never finished, is noted as one the
    // running command did not write (win/UnwrittenFiles.h).
    int startDocumentFile(const std::wstring& path);
    void setDocumentEntry(int entry, const std::string& text);
    void setViewerFlags(unsigned flags, unsigned moreFlags);

    // A new last page, current.
    void addPage();
    // Page number (from 1) current again; false when there is no such page.
    bool reopenPage(int page);
    void finishPage();
    // Moves page from to place to (both from 1); false when either is no page.
    bool relocatePage(int from, int to);
    // Writes the file; false (the file of that name unchanged) when it cannot be written.
    bool finishDocument();
    int pageCount() const { return static_cast<int>(pages_.size()); }

    // The current page's size; kPaperA4Portrait is the only format the lists use.
    void setPaperFormat(int format);
    // The current page's size in points, for pages of any paper.
    void setPageSize(double width, double height);
    // The quarter turns clockwise a reader shows the current page with (its /Rotate); the page's
    // size and contents stay as drawn.
    void setPageQuarterTurns(int quarterTurns);
    // Of downsampled pictures: pictures are placed as they are, so it changes nothing.
    void setPictureResolution(int dotsPerInch);
    void scaleUnits(double x, double y);

    void setStrokeWidth(double width);
    // The ends and corners of the strokes that follow; a page starts with butt ends and mitres.
    void setLineEnds(PdfLineEnds ends);
    // "0.2 0.5": dash and gap lengths in units; "" solid.
    void setDashPattern(const std::string& pattern, double phase);
    void pathMoveTo(double x, double y);
    void pathLineTo(double x, double y);
    // Counter-clockwise from the start to the end angle (degrees) about (x, y); it begins a subpath
    // of its own unless the path's current point is its start. The current point is its end.
    void strokeArc(double x, double y, double radius, double startAngle, double endAngle);
    // kStroke or kCloseAndStroke; nothing without a path.
    void paintPath(int mode, int unused = 0);
    // kStroke, kFill or kFillAndStroke.
    void paintRectangle(double x, double y, double width, double height, int mode);

    // What is drawn until endClip shows only inside the closed outline (in units); clips nest.
    // An outline of fewer than three points or with a number that is not finite clips away nothing.
    void beginClip(const std::vector<std::pair<double, double>>& outline);
    void endClip();

    // Style kStyleRegular or kStyleBold, size in units, code page kFontCodePageCentralEurope
    // (1250) or kFontCodePageWestern (1252); fonts are never embedded.
    void selectFont(const std::string& name, unsigned style, double size, bool embed, int codePage);
    // In units; 0 without a font.
    double measureText(const std::string& text) const;
    // The height of the current font's capitals, in units; 0 without a font.
    double fontTextHeight() const;
    // The left end of the baseline at (x, y).
    void placeText(double x, double y, const std::string& text);
    // Turned by angle degrees about its start (x, y); the radius and y origin of text on a circle
    // are not used: the lists always pass 0.
    void placeRotatedText(const std::string& text, double angle, double x, double y, double radius, double yOrigin);
    // Turned by angle degrees about its start (x, y), its letters shaped as a drawing's text
    // style shapes them (width factor, oblique angle, mirroring).
    void placeShapedText(const std::string& text, double angle, double x, double y, const PdfTextShape& shape);

    // The pixel size of a JPEG, PNG, BMP or GIF file; 0 when it was read.
    int pictureSize(const std::wstring& path, int& width, int& height, int index = 1) const;
    // A size of 0 follows from the other and the picture's aspect ratio; false when the picture
    // cannot be read.
    bool placePicture(double x, double y, double width, double height, const std::wstring& path, int index = 1);

    // What the pages hold, for the tests.
    const std::vector<PdfPage>& pages() const { return pages_; }
    const std::wstring& path() const { return path_; }

private:
    PdfPage* currentPage();
    // Each file is read once per document.
    const PictureFile* picture(const std::wstring& path) const;
    void flushPath();
    void addMark(PdfMark mark);

    std::vector<PdfPage> pages_;
    int current_ = -1;
    std::wstring path_;
    // Started and not yet finished.
    bool unfinished_ = false;
    std::string creator_;
    std::string title_;
    unsigned viewerFlags_ = 0;

    // Graphics state of the current page.
    PdfUnitScale scale_;
    double strokeWidth_ = 1.0;
    PdfLineEnds lineEnds_ = PdfLineEnds::ButtAndMitre;
    std::vector<double> dash_;
    std::optional<PdfFont> font_;
    std::optional<PdfPath> openPath_;
    mutable std::map<std::wstring, std::optional<PictureFile>> pictures_;
    bool hasCurrentPoint_ = false;
    double currentX_ = 0.0;
    double currentY_ = 0.0;
};

// A new document; null when the library cannot give one.
std::unique_ptr<PdfDocument> newPdfDocument();
