/*
 * Replays recorded pages through libharu and returns the finished PDF as bytes. writePdf makes the
 * document, then gives each page a PageWriter that draws its marks in order, while fonts and
 * images are cached across pages. Coordinates stay in the caller's units until here, where each
 * mark's own scale turns them into points. Drawing calls go unchecked one by one: libharu reports
 * errors to recordError, and writePdf looks at the first one at the end. A shortage of memory
 * leaves as std::bad_alloc, other failures as false.
 */
#include "pdf/PdfWriter.h"

#include <hpdf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <tuple>
#include <type_traits>

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;
constexpr double kFullTurn = 360.0;
// Degrees below which an arc's start and end count as one point.
constexpr double kAngleTolerance = 1e-9;
// libharu writes no number beyond this.
constexpr double kLargestReal = 32767.0;
// Dash lengths are whole numbers for libharu: a dashed path is drawn in tenths of a point.
constexpr double kDashSteps = 10.0;

// Handed to libharu as the error handler's data, so it has to outlive the document.
struct HaruErrors {
    HPDF_STATUS first = HPDF_OK;
};

void recordError(HPDF_STATUS error, HPDF_STATUS /*detail*/, void* data)
{
    auto* errors = static_cast<HaruErrors*>(data);
    // Later errors may only follow from the first, so the first is kept.
    if (errors->first == HPDF_OK)
        errors->first = error;
}

// Clamps before narrowing, so 40000 becomes 32767. A NaN would pass through the clamp, so marks
// must hold finite numbers, as PdfDocument::addMark sees to.
HPDF_REAL real(double value)
{
    return static_cast<HPDF_REAL>(std::clamp(value, -kLargestReal, kLargestReal));
}

// Draws the marks of one page. It mirrors part of that page's graphics state in lineEnds_ and
// endsBeforeClips_, so each page needs a writer of its own. The caches and pictures are references
// that must outlive it.
class PageWriter {
public:
    PageWriter(HPDF_Doc pdf, HPDF_Page page, std::map<std::tuple<bool, unsigned>, HPDF_Font>& fonts,
               std::map<std::wstring, HPDF_Image>& images, const std::map<std::wstring, const PictureFile*>& pictures)
        : pdf_(pdf), page_(page), fonts_(fonts), images_(images), pictures_(pictures)
    {
    }

    void draw(const PdfMark& mark)
    {
        switch (mark.kind) {
        case PdfMark::Kind::Path:
            drawPath(mark.path);
            break;
        case PdfMark::Kind::Text:
            drawText(mark.text);
            break;
        case PdfMark::Kind::Picture:
            drawPicture(mark.picture);
            break;
        case PdfMark::Kind::BeginClip:
            beginClip(mark.path);
            break;
        case PdfMark::Kind::EndClip:
            // An end without an open clip is ignored, since there is no saved state to restore.
            if (!endsBeforeClips_.empty())
                restoreBeforeClip();
            break;
        }
    }

    // Clips a page leaves open end with it.
    void closeClips()
    {
        while (!endsBeforeClips_.empty())
            restoreBeforeClip();
    }

private:
    void beginClip(const PdfPath& outline)
    {
        // Saved even for an empty outline, so that the matching end restores this state and not
        // that of an outer clip.
        HPDF_Page_GSave(page_);
        endsBeforeClips_.push_back(lineEnds_);
        if (outline.elements.empty())
            return;
        for (const PdfPathElement& element : outline.elements) {
            const HPDF_REAL x = real(element.x * outline.scale.x);
            const HPDF_REAL y = real(element.y * outline.scale.y);
            element.kind == PdfPathElement::Kind::MoveTo ? HPDF_Page_MoveTo(page_, x, y) : HPDF_Page_LineTo(page_, x, y);
        }
        HPDF_Page_ClosePath(page_);
        // Clipping only marks the path; it takes effect with the operator that ends the path, here
        // one that paints nothing.
        HPDF_Page_Clip(page_);
        HPDF_Page_EndPath(page_);
    }

    // The state saved when the last clip began comes back, and with it the line ends then in force.
    void restoreBeforeClip()
    {
        HPDF_Page_GRestore(page_);
        // The restore also brings back the old cap and join in the page. Without this line, round
        // ends set inside the clip would still count as in force, and the next round path would be
        // drawn with butt ends.
        lineEnds_ = endsBeforeClips_.back();
        endsBeforeClips_.pop_back();
    }

    // Written only where a path's ends differ from those in force, so that a page that never sets
    // them reads as before.
    void useLineEnds(PdfLineEnds ends)
    {
        if (ends == lineEnds_)
            return;
        const bool round = ends == PdfLineEnds::Round;
        HPDF_Page_SetLineCap(page_, round ? HPDF_ROUND_END : HPDF_BUTT_END);
        HPDF_Page_SetLineJoin(page_, round ? HPDF_ROUND_JOIN : HPDF_MITER_JOIN);
        lineEnds_ = ends;
    }

    // A point of the path in the points (or tenths of a point) it is drawn in.
    struct Mapping {
        // Holds the factors from user units to drawing units, one for each axis.
        double x;
        double y;
    };

    void drawPath(const PdfPath& path)
    {
        const bool dashed = !path.dash.empty();
        const double steps = dashed ? kDashSteps : 1.0;
        // At 2.8346 points to the millimetre, a dashed path gets 28.346 tenths of a point to the
        // millimetre, and a solid one 2.8346 points.
        const Mapping map{path.scale.x * steps, path.scale.y * steps};
        // Set before the state is saved for a dashed path; set after it, the restore below would
        // undo the ends while lineEnds_ still claimed them.
        useLineEnds(path.ends);
        if (dashed) {
            HPDF_Page_GSave(page_);
            // Shrinks the drawing tenfold, to undo the tenths that the coordinates, line width and
            // dashes are given in.
            HPDF_Page_Concat(page_, 1.0f / kDashSteps, 0, 0, 1.0f / kDashSteps, 0, 0);
            // With 28.346 tenths to the unit, dashes of 0.2 and 0.5 become 5.67 and 14.17, rounded
            // to 6 and 14. Very short lengths are raised to 1, so that none rounds to nothing.
            std::vector<HPDF_UINT16> pattern;
            for (double length : path.dash)
                pattern.push_back(static_cast<HPDF_UINT16>(
                    std::clamp(std::lround(length * map.x), 1L, 65535L)));
            // libharu takes at most eight lengths.
            HPDF_Page_SetDash(page_, pattern.data(), static_cast<HPDF_UINT>(std::min<size_t>(pattern.size(), 8)), 0);
        }
        // A stroke has one width, so with unequal scales the horizontal one decides, as it does
        // for the dashes.
        HPDF_Page_SetLineWidth(page_, real(path.strokeWidth * map.x));
        for (const PdfPathElement& element : path.elements) {
            switch (element.kind) {
            case PdfPathElement::Kind::MoveTo:
                HPDF_Page_MoveTo(page_, real(element.x * map.x), real(element.y * map.y));
                break;
            case PdfPathElement::Kind::LineTo:
                HPDF_Page_LineTo(page_, real(element.x * map.x), real(element.y * map.y));
                break;
            case PdfPathElement::Kind::Arc:
                // The element holds the arc's centre, not its start; PdfDocument::strokeArc has
                // already brought the path to the start point.
                drawArc(element, map);
                break;
            }
        }
        // Filling alone needs no closing variant, because a PDF fill closes open subpaths by
        // itself.
        if (path.filled && path.stroked)
            path.closed ? HPDF_Page_ClosePathFillStroke(page_) : HPDF_Page_FillStroke(page_);
        else if (path.filled)
            HPDF_Page_Fill(page_);
        else
            path.closed ? HPDF_Page_ClosePathStroke(page_) : HPDF_Page_Stroke(page_);
        // Takes back the tenfold shrinking, the dash and the line width together, so the next path
        // starts from plain points.
        if (dashed)
            HPDF_Page_GRestore(page_);
    }

    // Counter-clockwise from start to end in cubic pieces of at most a quarter turn; the path's
    // current point is the arc's start. Angles a whole turn apart draw the whole circle.
    void drawArc(const PdfPathElement& arc, const Mapping& map)
    {
        // From 350 to 10 degrees the difference is -340, and adding a full turn gives a sweep of
        // 20.
        double sweep = std::fmod(arc.endAngle - arc.startAngle, kFullTurn);
        if (sweep < 0.0)
            sweep += kFullTurn;
        // From 0 to 360 the remainder is 0, which would draw nothing, so a difference of a full
        // turn or more is set to one whole circle. Equal angles keep sweep 0 and draw nothing.
        if (std::fabs(arc.endAngle - arc.startAngle) >= kFullTurn - kAngleTolerance)
            sweep = kFullTurn;
        // The small subtraction keeps a quarter turn with rounding noise in one piece; 100 degrees
        // takes two pieces of 50. At least one piece avoids dividing by zero for an empty sweep.
        const int pieces = std::max(1, static_cast<int>(std::ceil(sweep / 90.0 - 1e-9)));
        const double step = sweep / pieces * kDegree;
        // The distance of the control points along the tangents that makes a cubic follow the
        // circle. For a quarter turn with radius 10 it is 5.523: from (10, 0) the controls are
        // (10, 5.523) and (5.523, 10), and the end is (0, 10).
        const double handle = 4.0 / 3.0 * std::tan(step / 4.0) * arc.radius;
        double angle = arc.startAngle * kDegree;
        for (int i = 0; i < pieces && sweep > 0.0; ++i, angle += step) {
            const double next = angle + step;
            const double x0 = arc.x + arc.radius * std::cos(angle);
            const double y0 = arc.y + arc.radius * std::sin(angle);
            const double x3 = arc.x + arc.radius * std::cos(next);
            const double y3 = arc.y + arc.radius * std::sin(next);
            // The scale is applied after the circle is worked out, so unequal scales give a proper
            // ellipse.
            HPDF_Page_CurveTo(page_, real((x0 - handle * std::sin(angle)) * map.x),
                              real((y0 + handle * std::cos(angle)) * map.y),
                              real((x3 + handle * std::sin(next)) * map.x),
                              real((y3 - handle * std::cos(next)) * map.y), real(x3 * map.x), real(y3 * map.y));
        }
    }

    HPDF_Font font(const PdfFont& wanted)
    {
        const bool bold = wanted.style == PdfFontStyle::Bold;
        // The key is weight and code page only; the font's name plays no part. A missing entry is
        // created as null, so a font that could not be had is asked for again at the next text.
        HPDF_Font& font = fonts_[{bold, wanted.codePage}];
        if (font == nullptr)
            font = HPDF_GetFont(pdf_, bold ? "Helvetica-Bold" : "Helvetica",
                                wanted.codePage == 1252 ? "WinAnsiEncoding" : "CP1250");
        return font;
    }

    void drawText(const PdfText& text)
    {
        HPDF_Font chosen = font(text.font);
        // Left before the text object is opened, so none stays open on the page.
        if (chosen == nullptr)
            return;
        const double c = std::cos(text.angle * kDegree);
        const double s = std::sin(text.angle * kDegree);
        // The shaped letters' unit vectors along the baseline and up, turned by the angle.
        const PdfTextShape& shape = text.shape;
        HPDF_Page_BeginText(page_);
        HPDF_Page_SetFontAndSize(page_, chosen, real(text.font.size * text.scale.y));
        // The first pair is the direction of the baseline, the second that of the letters' height.
        // Unshaped text turned by 90 degrees gives (0, 1) and (-1, 0): it runs up the page with
        // its letters' tops to the left. The size is already in the font, so only the position is
        // scaled here.
        HPDF_Page_SetTextMatrix(page_, real(shape.widthFactor * c), real(shape.widthFactor * s),
                                real(shape.slant * c - shape.heightFactor * s),
                                real(shape.slant * s + shape.heightFactor * c), real(text.x * text.scale.x),
                                real(text.y * text.scale.y));
        HPDF_Page_ShowText(page_, text.bytes.c_str());
        HPDF_Page_EndText(page_);
    }

    HPDF_Image image(const std::wstring& path)
    {
        auto cached = images_.find(path);
        if (cached != images_.end())
            return cached->second;
        HPDF_Image loaded = nullptr;
        auto picture = pictures_.find(path);
        if (picture != pictures_.end() && picture->second != nullptr)
            loaded = load(*picture->second);
        // A null result is kept too, so a picture that fails is tried once. Pages showing the same
        // path share one image in the file.
        images_[path] = loaded;
        return loaded;
    }

    // JPEG and PNG go in as they are; what libharu cannot take (BMP, GIF, and JPEG or PNG of a
    // kind it does not know) goes in as decoded pixels.
    HPDF_Image load(const PictureFile& picture)
    {
        const auto* bytes = reinterpret_cast<const HPDF_BYTE*>(picture.bytes.data());
        const auto size = static_cast<HPDF_UINT>(picture.bytes.size());
        HPDF_Image loaded = nullptr;
        if (picture.format == PictureFormat::Jpeg)
            loaded = HPDF_LoadJpegImageFromMem(pdf_, bytes, size);
        else if (picture.format == PictureFormat::Png)
            loaded = HPDF_LoadPngImageFromMem(pdf_, bytes, size);
        if (loaded != nullptr)
            return loaded;
        HPDF_ResetError(pdf_);
        const std::vector<std::uint8_t> pixels = decodeToRgb(picture);
        if (pixels.empty())
            return nullptr;
        // Three colour bytes a pixel at 8 bits each: a 2 by 2 picture takes 12 bytes.
        loaded = HPDF_LoadRawImageFromMem(pdf_, pixels.data(), static_cast<HPDF_UINT>(picture.width),
                                          static_cast<HPDF_UINT>(picture.height), HPDF_CS_DEVICE_RGB, 8);
        if (loaded == nullptr)
            HPDF_ResetError(pdf_);
        return loaded;
    }

    void drawPicture(const PdfPicture& picture)
    {
        // Without an image the picture is skipped and the marks after it are still drawn.
        if (HPDF_Image loaded = image(picture.path))
            HPDF_Page_DrawImage(page_, loaded, real(picture.x * picture.scale.x), real(picture.y * picture.scale.y),
                                real(picture.width * picture.scale.x), real(picture.height * picture.scale.y));
    }

    HPDF_Doc pdf_;
    HPDF_Page page_;
    // A page begins with a PDF's own ends; each open clip keeps those it began with.
    PdfLineEnds lineEnds_ = PdfLineEnds::ButtAndMitre;
    // One entry for each clip still open, pushed and popped together with the page's saved
    // graphics state.
    std::vector<PdfLineEnds> endsBeforeClips_;
    std::map<std::tuple<bool, unsigned>, HPDF_Font>& fonts_;
    std::map<std::wstring, HPDF_Image>& images_;
    const std::map<std::wstring, const PictureFile*>& pictures_;
};

void showDocumentTitle(HPDF_Doc pdf)
{
    HPDF_Dict preferences = HPDF_Dict_New(pdf->mmgr);
    // The flag is set only once the dictionary hangs in the catalog.
    if (preferences != nullptr && HPDF_Dict_Add(pdf->catalog, "ViewerPreferences", preferences) == HPDF_OK)
        HPDF_Dict_AddBoolean(preferences, "DisplayDocTitle", HPDF_TRUE);
}

} // namespace

// On false the contents of bytes are not to be used: they may have been resized or partly filled.
bool writePdf(const std::vector<PdfPage>& pages, const PdfDocumentInfo& info,
              const std::map<std::wstring, const PictureFile*>& pictures, std::string& bytes)
{
    // Declared before the document's holder, so it is destroyed after it and the handler's data
    // stays valid while the document is freed.
    HaruErrors errors;
    HPDF_Doc pdf = HPDF_New(recordError, &errors);
    if (pdf == nullptr)
        throw std::bad_alloc();
    // Freed on every way out, a shortage's too.
    const std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, void (*)(HPDF_Doc)> held(pdf, [](HPDF_Doc doc) {
        HPDF_Free(doc);
    });
    HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
    if (!info.creator.empty())
        HPDF_SetInfoAttr(pdf, HPDF_INFO_CREATOR, info.creator.c_str());
    if (!info.title.empty())
        HPDF_SetInfoAttr(pdf, HPDF_INFO_TITLE, info.title.c_str());
    if (info.showTitle)
        showDocumentTitle(pdf);

    // Shared by all pages. The handles belong to the document and are released with it, so the
    // maps free nothing.
    std::map<std::tuple<bool, unsigned>, HPDF_Font> fonts;
    std::map<std::wstring, HPDF_Image> images;
    for (const PdfPage& recorded : pages) {
        HPDF_Page page = HPDF_AddPage(pdf);
        if (page == nullptr)
            break;
        HPDF_Page_SetWidth(page, real(recorded.width));
        HPDF_Page_SetHeight(page, real(recorded.height));
        if (recorded.rotation != 0)
            HPDF_Page_SetRotate(page, static_cast<HPDF_UINT16>(recorded.rotation));
        PageWriter writer(pdf, page, fonts, images, pictures);
        for (const PdfMark& mark : recorded.marks)
            writer.draw(mark);
        writer.closeClips();
    }

    // Nothing is saved once an error was recorded while drawing.
    bool written = errors.first == HPDF_OK && HPDF_SaveToStream(pdf) == HPDF_OK;
    if (written) {
        const HPDF_UINT32 total = HPDF_GetStreamSize(pdf);
        bytes.resize(total);
        // Passed in as the room available and returned as the number of bytes read; a read that
        // falls short counts as a failure.
        HPDF_UINT32 size = total;
        written = total > 0 && HPDF_ReadFromStream(pdf, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size) == HPDF_OK &&
                  size == total;
    }
    // libharu short of memory is a shortage, never a document it refused.
    if (errors.first == HPDF_FAILD_TO_ALLOC_MEM)
        throw std::bad_alloc();
    // Asked again because saving and reading can record errors of their own.
    return written && errors.first == HPDF_OK;
}
