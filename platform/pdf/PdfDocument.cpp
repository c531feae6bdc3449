/*
 * Records drawing calls as marks on pages in memory and turns them into a file only in
 * finishDocument, through writePdf and an atomic write. Drawing calls copy the current font, scale
 * and stroke state into a mark and hand it to addMark, which checks it and appends it to the
 * current page. The path being built is held apart in openPath_, so whatever draws, changes that
 * state or leaves the page calls flushPath first to keep the drawing order. A path must be
 * accepted by startDocumentFile before finishDocument, and a page must be current, or what is
 * drawn is dropped.
 */
#include "pdf/PdfDocument.h"

#include "pdf/PdfWriter.h"
#include "gi/TextMetrics.h"
#include "win/AtomicFile.h"
#include "win/CodePages.h"
#include "win/PictureFiles.h"
#include "win/UnwrittenFiles.h"
#include "win/WindowsPath.h"

#include <cmath>
#include <exception>
#include <new>
#include <sstream>
#include <unistd.h>

namespace {

// 210 by 297 mm in points: 210 / 25.4 * 72 = 595.276 and 297 / 25.4 * 72 = 841.89.
constexpr double kA4Width = 595.276;
constexpr double kA4Height = 841.89;

bool finite(std::initializer_list<double> values)
{
    for (double value : values)
        if (!std::isfinite(value))
            return false;
    return true;
}

TextMetrics::FontWeight weightOf(const PdfFont& font)
{
    return font.style == PdfFontStyle::Bold ? TextMetrics::FontWeight::Bold : TextMetrics::FontWeight::Regular;
}

} // namespace

PdfDocument::PdfDocument() = default;

PdfDocument::~PdfDocument()
{
    // A document started and never finished leaves its file unwritten, whatever ended it; while an
    // exception unwinds, saying so takes no memory.
    if (!unfinished_)
        return;
    if (std::uncaught_exceptions() > 0) {
        noteFileUnwrittenForMemory();
        return;
    }
    // Joining the text can itself run out of memory, and an exception leaving a destructor would
    // end the program.
    try {
        noteUnwrittenFile(path_ + L" was left unfinished");
    } catch (const std::bad_alloc&) {
        noteFileUnwrittenForMemory();
    }
}

std::unique_ptr<PdfDocument> newPdfDocument()
{
    return std::make_unique<PdfDocument>();
}

int PdfDocument::startDocumentFile(const std::wstring& path)
{
    const std::filesystem::path target = toLinuxPath(path);
    // A bare file name has no parent path, so the working directory is the folder checked.
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    std::error_code error;
    // The first reason that applies is the one noted. The error_code overloads keep a failing
    // directory query from throwing; it then counts as no directory.
    const wchar_t* refusal = target.filename().empty()                       ? L"it names no file"
                             : !std::filesystem::is_directory(folder, error) ? L"its folder does not exist"
                             : std::filesystem::is_directory(target, error)  ? L"a folder of that name is in the way"
                             : ::access(folder.c_str(), W_OK) != 0           ? L"its folder is read-only"
                                                                             : nullptr;
    if (refusal != nullptr) {
        noteUnwrittenFile(L"cannot write " + path + L": " + refusal);
        return 1;
    }
    path_ = path;
    unfinished_ = true;
    return 0;
}

void PdfDocument::setDocumentEntry(int entry, const std::string& text)
{
    if (entry == kEntryCreator)
        creator_ = text;
    else if (entry == kEntryTitle)
        title_ = text;
}

void PdfDocument::setViewerFlags(unsigned flags, unsigned /*moreFlags*/)
{
    viewerFlags_ = flags;
}

PdfPage* PdfDocument::currentPage()
{
    // Null while current_ is -1, between pages. The pointer lasts only until pages_ grows or is
    // reordered, so callers use it at once and do not keep it.
    return current_ >= 0 && current_ < pageCount() ? &pages_[static_cast<size_t>(current_)] : nullptr;
}

void PdfDocument::addPage()
{
    // Must come before the new page exists and is current, so that a path still open lands on the
    // page it was drawn on.
    finishPage();
    pages_.emplace_back();
    current_ = pageCount() - 1;
}

bool PdfDocument::reopenPage(int page)
{
    // Checked before finishPage, so a wrong number leaves the current page and its open path as
    // they were.
    if (page < 1 || page > pageCount())
        return false;
    finishPage();
    current_ = page - 1;
    return true;
}

void PdfDocument::finishPage()
{
    // Flushed while current_ still names the page; after the reset addMark would find no page and
    // drop the path.
    flushPath();
    current_ = -1;
    // A page starts with the default state, also when it is reopened.
    scale_ = {};
    strokeWidth_ = 1.0;
    lineEnds_ = PdfLineEnds::ButtAndMitre;
    dash_.clear();
    font_.reset();
}

bool PdfDocument::relocatePage(int from, int to)
{
    if (from < 1 || from > pageCount() || to < 1 || to > pageCount())
        return false;
    // current_ is an index, which would name another page after the move, so no page stays
    // current.
    finishPage();
    PdfPage moved = std::move(pages_[static_cast<size_t>(from - 1)]);
    pages_.erase(pages_.begin() + (from - 1));
    // The place counts in the finished order: moving page 1 to 3 in A B C leaves B C after the
    // erase, and inserting at index 2 gives B C A.
    pages_.insert(pages_.begin() + (to - 1), std::move(moved));
    return true;
}

bool PdfDocument::finishDocument()
{
    finishPage();
    // Empty when no file was accepted; a refusal was already noted by startDocumentFile.
    if (path_.empty())
        return false;
    std::string bytes;
    // Points into pictures_ without copying the picture bytes; a null entry stands for a file that
    // could not be read.
    std::map<std::wstring, const PictureFile*> pictures;
    for (const auto& [path, picture] : pictures_)
        pictures[path] = picture ? &*picture : nullptr;
    // If this throws for lack of memory, unfinished_ is still set and the destructor notes the
    // file as unwritten.
    const bool made =
        writePdf(pages_, {creator_, title_, (viewerFlags_ & kViewerShowsDocumentTitle) != 0}, pictures, bytes);
    // From here the write notes its own failure.
    unfinished_ = false;
    if (!made) {
        noteUnwrittenFile(L"the pages of " + path_ + L" could not be made into a PDF");
        return false;
    }
    std::wstring problem;
    return writeBytesAtomically(toLinuxPath(path_), bytes, problem) == Acad::eOk;
}

void PdfDocument::setPaperFormat(int format)
{
    if (PdfPage* page = currentPage(); page != nullptr && format == kPaperA4Portrait) {
        page->width = kA4Width;
        page->height = kA4Height;
    }
}

void PdfDocument::setPageSize(double width, double height)
{
    // A size that is not finite and above zero leaves the page's size as it was.
    if (PdfPage* page = currentPage(); page != nullptr && finite({width, height}) && width > 0.0 && height > 0.0) {
        page->width = width;
        page->height = height;
    }
}

void PdfDocument::setPageQuarterTurns(int quarterTurns)
{
    constexpr int kFullTurn = 4;
    constexpr int kDegreesPerQuarter = 90;
    // The remainder keeps the sign of its operand, hence the added full turn: -1 gives -1 + 4 = 3
    // and so 270 degrees, and 5 gives 1 and so 90.
    if (PdfPage* page = currentPage(); page != nullptr)
        page->rotation = ((quarterTurns % kFullTurn + kFullTurn) % kFullTurn) * kDegreesPerQuarter;
}

void PdfDocument::beginClip(const std::vector<std::pair<double, double>>& outline)
{
    PdfMark mark;
    mark.kind = PdfMark::Kind::BeginClip;
    mark.path.scale = scale_;
    mark.path.closed = true;
    for (const auto& [x, y] : outline) {
        if (!finite({x, y})) {
            mark.path.elements.clear();
            break;
        }
        mark.path.elements.push_back(
            {mark.path.elements.empty() ? PdfPathElement::Kind::MoveTo : PdfPathElement::Kind::LineTo, x, y});
    }
    // The mark is added even with its outline emptied, so that the matching endClip still has a
    // clip to end.
    if (mark.path.elements.size() < 3)
        mark.path.elements.clear();
    // A path begun before the clip is recorded ahead of it and so is not clipped.
    flushPath();
    addMark(std::move(mark));
}

void PdfDocument::endClip()
{
    // A path begun inside the clip has to be recorded before the clip ends.
    flushPath();
    PdfMark mark;
    mark.kind = PdfMark::Kind::EndClip;
    addMark(std::move(mark));
}

void PdfDocument::setPictureResolution(int /*dotsPerInch*/) {}

void PdfDocument::scaleUnits(double x, double y)
{
    // A path carries one scale for all its points, so the open one ends before the scale changes.
    // The new scale replaces the old one and is not multiplied with it.
    flushPath();
    if (finite({x, y}) && x > 0.0 && y > 0.0)
        scale_ = {x, y};
}

void PdfDocument::setStrokeWidth(double width)
{
    flushPath();
    if (std::isfinite(width) && width >= 0.0)
        strokeWidth_ = width;
}

void PdfDocument::setLineEnds(PdfLineEnds ends)
{
    flushPath();
    lineEnds_ = ends;
}

void PdfDocument::setDashPattern(const std::string& pattern, double /*phase*/)
{
    flushPath();
    dash_.clear();
    std::istringstream in(pattern);
    // Reading stops at the first word that is no number, and lengths not above zero are left out;
    // with none left the line is solid.
    for (double length = 0.0; in >> length;)
        if (std::isfinite(length) && length > 0.0)
            dash_.push_back(length);
}

void PdfDocument::pathMoveTo(double x, double y)
{
    // Width, dash, scale and ends are copied when the path begins. Coordinates are not checked
    // here: one bad number makes addMark drop the whole path.
    if (!openPath_)
        openPath_ = PdfPath{{}, strokeWidth_, dash_, false, false, true, scale_, lineEnds_};
    openPath_->elements.push_back({PdfPathElement::Kind::MoveTo, x, y});
    hasCurrentPoint_ = true;
    currentX_ = x;
    currentY_ = y;
}

void PdfDocument::pathLineTo(double x, double y)
{
    // Without a current point the line has no start, so its end becomes the start of a new path. A
    // current point implies that openPath_ is set, which the code below relies on.
    if (!hasCurrentPoint_) {
        pathMoveTo(x, y);
        return;
    }
    openPath_->elements.push_back({PdfPathElement::Kind::LineTo, x, y});
    currentX_ = x;
    currentY_ = y;
}

void PdfDocument::strokeArc(double x, double y, double radius, double startAngle, double endAngle)
{
    constexpr double kDegree = 3.14159265358979323846 / 180.0;
    const double startX = x + radius * std::cos(startAngle * kDegree);
    const double startY = y + radius * std::sin(startAngle * kDegree);
    // The tolerance absorbs the rounding of sine and cosine. An arc of radius 10 about (0, 0) from
    // 0 to 90 degrees joins a line that ended at (10, 0) and leaves the current point at (0, 10).
    if (!hasCurrentPoint_ || std::hypot(startX - currentX_, startY - currentY_) > 1e-9)
        pathMoveTo(startX, startY);
    PdfPathElement arc{PdfPathElement::Kind::Arc, x, y, radius, startAngle, endAngle};
    openPath_->elements.push_back(arc);
    currentX_ = x + radius * std::cos(endAngle * kDegree);
    currentY_ = y + radius * std::sin(endAngle * kDegree);
}

void PdfDocument::paintPath(int mode, int /*unused*/)
{
    // Only here is a built path marked closed; one flushed by another call is stroked open.
    if (openPath_)
        openPath_->closed = mode == kCloseAndStroke;
    flushPath();
}

void PdfDocument::flushPath()
{
    if (!openPath_)
        return;
    PdfMark mark;
    mark.kind = PdfMark::Kind::Path;
    mark.path = std::move(*openPath_);
    // Moving the path out leaves the optional set, so it is reset by hand, together with the
    // current point that belonged to it.
    openPath_.reset();
    hasCurrentPoint_ = false;
    addMark(std::move(mark));
}

void PdfDocument::paintRectangle(double x, double y, double width, double height, int mode)
{
    flushPath();
    // kFill fills only, kFillAndStroke does both, and any other mode strokes only.
    PdfPath rectangle{{{PdfPathElement::Kind::MoveTo, x, y},
                       {PdfPathElement::Kind::LineTo, x + width, y},
                       {PdfPathElement::Kind::LineTo, x + width, y + height},
                       {PdfPathElement::Kind::LineTo, x, y + height}},
                      strokeWidth_,
                      dash_,
                      true,
                      mode == kFill || mode == kFillAndStroke,
                      mode != kFill,
                      scale_,
                      lineEnds_};
    PdfMark mark;
    mark.kind = PdfMark::Kind::Path;
    mark.path = std::move(rectangle);
    addMark(std::move(mark));
}

// The one way onto a page, and so the place where unusable marks are stopped. Clip marks pass
// unchecked because begin and end must stay paired.
void PdfDocument::addMark(PdfMark mark)
{
    PdfPage* page = currentPage();
    if (page == nullptr)
        return;
    bool usable = true;
    if (mark.kind == PdfMark::Kind::Path) {
        // A lone move draws nothing, so a path needs at least two elements.
        usable = mark.path.elements.size() > 1 && finite({mark.path.strokeWidth});
        for (const PdfPathElement& element : mark.path.elements)
            usable = usable && finite({element.x, element.y, element.radius, element.startAngle, element.endAngle});
    } else if (mark.kind == PdfMark::Kind::Text) {
        usable = !mark.text.bytes.empty() &&
                 finite({mark.text.x, mark.text.y, mark.text.angle, mark.text.font.size, mark.text.shape.widthFactor,
                         mark.text.shape.slant, mark.text.shape.heightFactor});
    } else if (mark.kind == PdfMark::Kind::Picture) {
        usable = finite({mark.picture.x, mark.picture.y, mark.picture.width, mark.picture.height}) &&
                 mark.picture.width > 0.0 && mark.picture.height > 0.0;
    }
    if (usable)
        page->marks.push_back(std::move(mark));
}

void PdfDocument::selectFont(const std::string& name, unsigned style, double size, bool /*embed*/, int codePage)
{
    flushPath();
    // Any style word but kStyleBold gives the regular face, and any code page argument but
    // kFontCodePageWestern gives Central European.
    font_ = PdfFont{name, style == kStyleBold ? PdfFontStyle::Bold : PdfFontStyle::Regular, size,
                    codePage == kFontCodePageWestern ? ::kCodePageWestern : ::kCodePageCentralEurope};
}

double PdfDocument::measureText(const std::string& text) const
{
    if (!font_)
        return 0.0;
    // The bytes are decoded first, since the metrics work on characters. Widths are in ems: 2.5 em
    // at size 4 measures 10 units.
    return TextMetrics::advanceInEm(fromCodePage(font_->codePage, text), weightOf(*font_)) * font_->size;
}

double PdfDocument::fontTextHeight() const
{
    return font_ ? TextMetrics::capHeightInEm(weightOf(*font_)) * font_->size : 0.0;
}

void PdfDocument::placeText(double x, double y, const std::string& text)
{
    placeRotatedText(text, 0.0, x, y, 0.0, 0.0);
}

void PdfDocument::placeRotatedText(const std::string& text, double angle, double x, double y, double /*radius*/,
                                   double /*yOrigin*/)
{
    placeShapedText(text, angle, x, y, PdfTextShape());
}

void PdfDocument::placeShapedText(const std::string& text, double angle, double x, double y, const PdfTextShape& shape)
{
    flushPath();
    if (!font_)
        return;
    PdfMark mark;
    mark.kind = PdfMark::Kind::Text;
    // Font and scale are copied, so selecting another font later does not change texts already
    // placed.
    mark.text = PdfText{x, y, angle, text, *font_, scale_, shape};
    addMark(std::move(mark));
}

const PictureFile* PdfDocument::picture(const std::wstring& path) const
{
    auto found = pictures_.find(path);
    // A failed read is stored too, so the file is not tried again. Map entries stay where they are
    // as others are added, which keeps the returned pointers valid for the document's life.
    if (found == pictures_.end())
        found = pictures_.emplace(path, readPictureFile(toLinuxPath(path))).first;
    return found->second ? &*found->second : nullptr;
}

int PdfDocument::pictureSize(const std::wstring& path, int& width, int& height, int /*index*/) const
{
    const PictureFile* picture = this->picture(path);
    // On failure width and height are left untouched.
    if (picture == nullptr)
        return 1;
    width = picture->width;
    height = picture->height;
    return 0;
}

bool PdfDocument::placePicture(double x, double y, double width, double height, const std::wstring& path, int /*index*/)
{
    flushPath();
    const PictureFile* picture = this->picture(path);
    if (picture == nullptr)
        return false;
    // Converted before dividing to keep the fraction. A 400 by 200 pixel picture has aspect 2, so
    // width 0 with height 50 becomes 100 wide.
    const double aspect = static_cast<double>(picture->width) / picture->height;
    if (width == 0.0)
        width = height * aspect;
    else if (height == 0.0)
        height = width / aspect;
    PdfMark mark;
    mark.kind = PdfMark::Kind::Picture;
    mark.picture = PdfPicture{x, y, width, height, path, scale_};
    addMark(std::move(mark));
    return true;
}
