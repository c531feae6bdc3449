/*
 * Draws the sketch of one bar shape or special shape into an 80 by 15 cell of a PDF page.
 * drawBarShapeSketch sets up a pen and a canvas for the cell and hands the canvas to
 * drawShapeSketch, which calls back with what to draw. A bar shape goes through OutlineSketch,
 * outline first, because that step fixes the origin its texts and bend marks are placed from. A
 * special shape goes to one of four templates, which print its parameters beside a fixed schematic
 * through SpecialSketch. Font, line width and dash pattern are state of the shared document, so
 * the order of calls matters.
 */
#include "BarShapeSketch.h"

#include "ListPdfPen.h"

#include "PolylineSegments.h"
#include "QZTRDivHeraus.h"
#include "QZTRPosHeraus.h"
#include "ShapeSketch.h"
#include "SketchTextLayout.h"

#include "GeometryHelpers.h"
#include "KOBAR_ArxService.h"
#include "NumberText.h"
#include "RealComparisons.h"

#include "ge/AcGeCircArc2d.h"
#include "pdf/PdfDocument.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The box the outline is centred in leaves equal margins in the cell: 4 + 72 + 4 = 80 across and 3
// + 9 + 3 = 15 up. A change to the box or the cell has to keep these sums.
constexpr double kBoxWidth = 72.0;
constexpr double kBoxHeight = 9.0;
constexpr double kBoxLeft = 4.0;
constexpr double kBoxBottom = 3.0;
constexpr double kOutlineWidth = 0.25;
constexpr double kSegmentTextSize = 2.4;
constexpr double kSegmentTextGap = 1.5;
constexpr BarSketchStyle kSketchStyle{kBoxWidth, kBoxHeight, kSegmentTextGap, false};
constexpr double kBendMarkWidth = 0.15;
constexpr double kBendTextSize = 2.0;
// The row's cell.
constexpr double kCellWidth = 80.0;
constexpr double kCellHeight = 15.0;
// Radians times this give degrees; dividing degrees by it gives radians.
constexpr double kDegrees = 180.0 / 3.14159265358979323846;

// The direction of v from 0 up to 360 degrees, counter-clockwise from the x axis. atan2 gives -180
// to 180, so (0, -1) comes out as -90 and is returned as 270.
double degrees(const AcGeVector2d& v)
{
    double angle = std::atan2(v.y, v.x) * kDegrees;
    return angle < 0.0 ? angle + 360.0 : angle;
}

// v turned 90 degrees counter-clockwise, its length kept: (1, 0) becomes (0, 1). For a text's
// direction this is the way its letters stand up.
AcGeVector2d quarterTurn(const AcGeVector2d& v)
{
    return AcGeVector2d(-v.y, v.x);
}

AcGePoint2d vertex(const AcDbPolyline& outline, int index)
{
    return convertTo2d(vertexAt(outline, index));
}

// Draws one outline with its texts and bend marks. Points come in the outline's own coordinates,
// and the offset moves them onto the page as they are drawn. Pen and outline are held by
// reference, so both must outlive the sketch.
class OutlineSketch {
public:
    OutlineSketch(const ListPdfPen& pen, const AcDbPolyline& outline, double ox, double oy)
        : pen_(pen), outline_(outline), offset_(ox, oy)
    {
    }

    // Builds the whole outline as one path and strokes it once at the end. The outline needs at
    // least one vertex, as vertex 0 is read before the loop; n vertices give n - 1 segments.
    void drawOutline() const
    {
        PdfDocument& document = pen_.document();
        const int n = static_cast<int>(outline_.numVerts());
        pen_.strokeWidth(kOutlineWidth);
        moveTo(vertex(outline_, 0));
        bool afterArc = false;
        for (int j = 0; j + 1 < n; ++j) {
            AcGeCircArc2d arc;
            // A segment whose arc can't be read falls through to the code below and is drawn as a
            // straight line.
            if (bulgeAt(outline_, j) != 0.0 && outline_.getArcSegAt(static_cast<unsigned int>(j), arc) == Acad::eOk) {
                // Always counter-clockwise: a clockwise arc is drawn from its end.
                const bool forward = bulgeAt(outline_, j) > 0.0;
                const AcGePoint2d from = vertex(outline_, forward ? j : j + 1);
                const AcGePoint2d to = vertex(outline_, forward ? j + 1 : j);
                moveTo(from);
                // Only the centre gets the page offset. The angles are taken from differences of
                // points in outline coordinates, which a shift does not change.
                const AcGePoint2d centre = arc.center() + offset_;
                document.strokeArc(centre.x, centre.y, arc.radius(), degrees(from - arc.center()),
                                   degrees(to - arc.center()));
                afterArc = true;
                continue;
            }
            // After a clockwise arc the path stands at the arc's start vertex, not at its end,
            // because the arc was drawn backwards. Without this move the next line would start
            // from the wrong vertex.
            if (afterArc)
                moveTo(vertex(outline_, j));
            lineTo(vertex(outline_, j + 1));
            afterArc = false;
        }
        document.paintPath(PdfDocument::kStroke);
    }

    // The font must already be the segment texts' font, since placeCentred measures with whatever
    // font is current; the canvas sets it just before the call.
    void drawSegmentTexts(const std::vector<SketchText>& texts) const
    {
        for (const SketchText& text : texts)
            placeCentred(text);
        pen_.document().paintPath(PdfDocument::kStroke);
    }

    // texts runs parallel to marks: texts[i] belongs to marks[i], so there must be at least as
    // many texts as marks.
    void drawBendMarks(const std::vector<BendMark>& marks, const std::vector<SketchText>& texts) const
    {
        PdfDocument& document = pen_.document();
        for (size_t i = 0; i < marks.size(); ++i) {
            const BendMark& mark = marks[i];
            pen_.strokeWidth(kBendMarkWidth);
            // The mark's line leaves the vertex itself free: it runs from one to three times the
            // along vector away from it.
            moveTo(mark.vertex + mark.along);
            lineTo(mark.vertex + mark.along * 3.0);
            document.paintPath(PdfDocument::kStroke);
            // The path is moved to the point where the arc begins, at the arc's radius in the
            // incoming direction. The arc then turns counter-clockwise around the vertex to the
            // outgoing direction.
            moveTo(mark.vertex + mark.incoming * kBendArcRadius);
            const AcGePoint2d centre = mark.vertex + offset_;
            document.strokeArc(centre.x, centre.y, kBendArcRadius, degrees(mark.incoming), degrees(mark.outgoing));
            document.paintPath(PdfDocument::kStroke);
            pen_.font(kBendTextSize);
            placeCentred(texts[i]);
            document.paintPath(PdfDocument::kCloseAndStroke);
        }
    }

private:
    void moveTo(const AcGePoint2d& p) const { pen_.document().pathMoveTo(p.x + offset_.x, p.y + offset_.y); }
    void lineTo(const AcGePoint2d& p) const { pen_.document().pathLineTo(p.x + offset_.x, p.y + offset_.y); }

    // The capitals centred on the text's point.
    void placeCentred(const SketchText& text) const
    {
        PdfDocument& document = pen_.document();
        const std::string bytes = toCodePage1250(text.text);
        // Goes back from the centre by half the width along the text and half the height across
        // it. For a level text 6 wide and 2 high centred on (10, 5) the start is (7, 4), before
        // the page offset. Width and placing use the same bytes, so the measured text is the one
        // shown.
        const AcGePoint2d start = text.centre - text.direction * (document.measureText(bytes) / 2.0) -
                                  quarterTurn(text.direction) * (document.fontTextHeight() / 2.0) + offset_;
        document.placeRotatedText(bytes, degrees(text.direction), start.x, start.y, 0.0, 0.0);
    }

    const ListPdfPen& pen_;
    const AcDbPolyline& outline_;
    AcGeVector2d offset_;
};

// --- Special shapes: title and parameter lines on the left, a schematic on the right.

constexpr double kTitleSize = 3.0;
constexpr double kParameterSize = 2.4;
constexpr double kSchematicWidth = 0.25;
constexpr double kTickWidth = 0.18;

using Points = std::initializer_list<std::pair<double, double>>;

// Its letters keep clear of its lines as a bar shape's texts do.
class SpecialSketch {
public:
    // The layout works in cell coordinates, from (0, 0) to (80, 15), while the page position is
    // added only when something goes to the document. Lines, arcs and letters must therefore reach
    // letters_ without x_ and y_.
    SpecialSketch(const ListPdfPen& pen, double x, double y)
        : pen_(pen), x_(x), y_(y), letters_({0.0, 0.0}, {kCellWidth, kCellHeight}, kSketchTextClearance)
    {
    }

    // The work-language word.
    CString word(const wchar_t* key) const { return pen_.word(key); }
    // A parameter's letter: its dashed key translated, the dashes removed.
    CString letter(const wchar_t* key) const { return sketchLetter(pen_.word(key)); }

    // Leaves the parameter size as the current font. The templates call this first, because their
    // later texts and letter measurements rely on that size.
    void title(double dx, double dy, const CString& text) const
    {
        pen_.font(kTitleSize);
        pen_.text(x_ + dx, y_ + dy, text);
        pen_.document().paintPath(PdfDocument::kCloseAndStroke);
        pen_.font(kParameterSize);
    }
    void text(double dx, double dy, const CString& text) const { pen_.text(x_ + dx, y_ + dy, text); }
    // "word L = value cm".
    void parameter(double dx, double dy, const CString& word, const wchar_t* letterKey, const CString& value) const
    {
        text(dx, dy, word + L" " + letter(letterKey) + L" = " + value + L" cm");
    }
    // The diameter sign, then " outside D = value cm" directly after it.
    void outerDiameter(double dx, double dy, const CString& value) const
    {
        pen_.diameterSign(x_ + dx, y_ + dy, kParameterSize);
        // The sign is measured before the font is set again, since a width depends on the current
        // font. The text then starts exactly where the sign ends.
        const double sign = pen_.document().measureText("\xF8");
        pen_.font(kParameterSize);
        text(dx + sign, dy, L" " + word(L"aussen") + L" " + letter(L"-D-") + L" = " + value + L" cm");
    }

    void solid(Points points) const { stroke(points); }
    // stroke paints its path before it returns, so the pattern applies to these lines alone.
    // Dashed lines are entered in the layout like solid ones, and letters keep clear of them too.
    void dashed(Points points) const
    {
        pen_.document().setDashPattern("0.2 0.5", 0);
        stroke(points);
        pen_.document().setDashPattern("", 0);
    }
    // Sets the width for the ticks that follow. tick only adds to the path, and nothing shows
    // until endTicks paints them together.
    void startTicks() const { pen_.strokeWidth(kTickWidth); }
    void endTicks() const { pen_.document().paintPath(PdfDocument::kStroke); }
    void tick(double x1, double y1, double x2, double y2) const
    {
        pen_.document().pathMoveTo(x_ + x1, y_ + y1);
        pen_.document().pathLineTo(x_ + x2, y_ + y2);
        letters_.addLine({x1, y1}, {x2, y2});
    }
    void arc(double cx, double cy, double radius, double start, double end) const
    {
        pen_.document().strokeArc(x_ + cx, y_ + cy, radius, start, end);
        pen_.document().paintPath(PdfDocument::kStroke);
        // The document takes the angles in degrees, the layout in radians.
        letters_.addArc({cx, cy}, radius, start / kDegrees, end / kDegrees);
    }

    // Measured in the current font, so it is valid only after title has set the parameter size.
    double letterWidth(const wchar_t* key) const { return pen_.width(letter(key)); }
    double letterHeight() const { return pen_.document().fontTextHeight(); }
    // The letter starting at (dx, dy), turned by angle degrees, or as near there as it is clear of
    // the lines and the letters placed before it.
    void placeLetter(const wchar_t* key, double dx, double dy, double angle = 0.0) const
    {
        const AcGeVector2d along(std::cos(angle / kDegrees), std::sin(angle / kDegrees));
        const AcGeVector2d up(-along.y, along.x);
        const CString text = letter(key);
        const SketchTextSize size{pen_.width(text), letterHeight(), pen_.shownBox(text)};
        // The layout gets the wished start, the way from there to the letter's centre, and the
        // direction and size. At 90 degrees along is (0, 1) and up is (-1, 0), so the centre lies
        // half the width higher and half the height to the left. What comes back may be shifted,
        // and it is still in cell coordinates.
        const AcGePoint2d start = letters_.placeLetter(
            AcGePoint2d(dx, dy), along * (size.width / 2.0) + up * (size.height / 2.0), along, size);
        pen_.document().placeRotatedText(toCodePage1250(text), angle, x_ + start.x, y_ + start.y, 0.0, 0.0);
    }
    void endLetters() const { pen_.document().paintPath(PdfDocument::kCloseAndStroke); }

private:
    // A group of subpaths: each inner list starts a subpath of its own.
    void stroke(Points points) const
    {
        pen_.strokeWidth(kSchematicWidth);
        const std::pair<double, double>* previous = nullptr;
        // The first point only moves the path; each later one draws a line from its predecessor
        // and enters that line in the layout. The pointer to the previous point stays valid
        // because the list's array lives until the call is over.
        for (const auto& point : points) {
            const auto& [px, py] = point;
            if (previous == nullptr) {
                pen_.document().pathMoveTo(x_ + px, y_ + py);
            } else {
                pen_.document().pathLineTo(x_ + px, y_ + py);
                letters_.addLine({previous->first, previous->second}, {px, py});
            }
            previous = &point;
        }
        pen_.document().paintPath(PdfDocument::kStroke);
    }

    const ListPdfPen& pen_;
    double x_;
    double y_;
    // Mutable because the drawing methods are const and still record each line and letter here.
    // Lines have to be drawn before the letters that should avoid them, and an earlier letter
    // takes its place ahead of a later one.
    mutable SketchTextLayout letters_;
};

double atanDegrees(double slope)
{
    return std::atan(slope) * kDegrees;
}

// Prints item_a as outside diameter, item_b as pitch and item_c as number of pitches; the number
// of windings is two more. The casts drop decimals, so an item_c of 7.5 prints 7 and 9.
void helixTemplate(const SpecialSketch& s, const QZTRDivHeraus& shape)
{
    s.title(4, 11.5, s.word(L"Wendel"));
    s.outerDiameter(4, 8.8, wholeCentimetres(shape.item_a()));
    s.parameter(4, 6.1, s.word(L"Ganghöhe"), L"-G-", wholeCentimetres(shape.item_b()));
    s.text(4, 3.4,
           s.word(L"Anzahl") + L" " + s.word(L"Gänge") + L" " + s.letter(L"-G-") + L" = " +
               intToString(static_cast<int>(shape.item_c())));
    s.text(4, 0.7,
           s.word(L"Anzahl") + L" " + s.word(L"Windungen") + L" = " +
               intToString(static_cast<int>(shape.item_c() + 2)));
    s.parameter(31, 8.8, s.word(L"Höhe"), L"-H-", helixHeight(shape));
    if (helixShowsJoints(shape)) {
        CString metre = s.word(L"Lfm");
        metre.MakeLower();
        s.text(31, 6.1, s.word(L"Basis") + L" " + metre + L" = " + helixBaseLength(shape) + L" m");
        s.text(31, 3.4, s.word(L"Stosslänge") + L" = " + wholeCentimetres(shape.item_e()) + L" cm");
    }
    // A zigzag from x 58 to 73 and y 4 to 11 with its peaks 5 apart, closed off by an upright line
    // at each end.
    s.solid({{58, 11}, {58, 4}, {60.5, 11}, {63, 4}, {65.5, 11}, {68, 4}, {70.5, 11}, {73, 4}, {73, 11}});
    const double h = s.letterHeight();
    // t, u and v are the middle lines of the letters H, G and D, so the ticks point at the middle
    // of their letter. H starts at 3 - h, which puts its middle at 3 - h / 2; with h = 2 the ticks
    // lie at 2, and those of G at 13.
    const double t = 3 - h / 2.0;
    const double u = 12 + h / 2.0;
    const double v = 74 + s.letterWidth(L"-D-") / 2.0;
    s.startTicks();
    s.tick(58, t, 59, t);
    s.tick(73, t, 72, t);
    // The ticks for G stand at two neighbouring peaks, 60.5 and 65.5, and so span one pitch. The
    // letter sits between them at 63.
    s.tick(60.5, u, 61.5, u);
    s.tick(65.5, u, 64.5, u);
    s.tick(v, 4, v, 5);
    s.tick(v, 11, v, 10);
    s.endTicks();
    s.placeLetter(L"-H-", 65.5 - s.letterWidth(L"-H-") / 2.0, 3 - h);
    s.placeLetter(L"-G-", 63 - s.letterWidth(L"-G-") / 2.0, 12);
    s.placeLetter(L"-D-", 74, 7.5 - h / 2.0);
    s.endLetters();
}

// The schematic has fixed proportions; the shape's own measures appear only in the parameter
// lines. Both feet carry L, both uprights H and the sloping top B.
void chairTemplate(const SpecialSketch& s, const QZTRDivHeraus& shape)
{
    s.title(4, 10.5, s.word(L"Unterstellung"));
    s.parameter(4, 7.8, s.word(L"Höhe"), L"-H-", wholeCentimetres(shape.item_a()));
    s.parameter(4, 5.1, s.word(L"Breite"), L"-B-", wholeCentimetres(shape.item_b()));
    s.parameter(4, 2.4, s.word(L"Länge"), L"-L-", wholeCentimetres(shape.item_c()));
    s.solid({{59, 4}, {63, 6}, {63, 13}, {69, 11}, {69, 4}, {73, 6}});
    s.dashed({{63, 6}, {69, 4}});
    const double h = s.letterHeight();
    const double l = s.letterWidth(L"-L-") / 2.0;
    const double hh = s.letterWidth(L"-H-") / 2.0;
    // Each letter is aimed at the middle of its line, 0.7 above or below it, and turned to its
    // slope. The foot from (59, 4) to (63, 6) has its middle at (61, 5) and a slope of 2 / 4 =
    // 0.5. If a point of the schematic moves, its letter's place and angle must move too.
    s.placeLetter(L"-L-", 61 - l, 5 - h - 0.7, atanDegrees(0.5));
    s.placeLetter(L"-L-", 71 - l, 5 - h - 0.7, atanDegrees(0.5));
    s.placeLetter(L"-H-", 63 - hh, 10.2, 90);
    s.placeLetter(L"-H-", 69 - hh, 8.2, 90);
    s.placeLetter(L"-B-", 66 - s.letterWidth(L"-B-") / 2.0, 12.7, atanDegrees(-1.0 / 3.0));
    s.endLetters();
}

// A Z-shaped chair: both slopes rise 30 degrees off the vertical, so the feet lie 2 H tan 30 apart,
// which is the slope's length H / cos 30: its width and its slope print the same value.
void slantedChairTemplate(const SpecialSketch& s, const QZTRDivHeraus& shape)
{
    const CString slope = chairSlope(shape);
    s.title(4, 10.5, s.word(L"Unterstellung"));
    s.parameter(4, 7.8, s.word(L"Höhe"), L"-H-", wholeCentimetres(shape.item_a()));
    s.parameter(4, 5.1, s.word(L"Breite"), L"-B-", slope);
    s.parameter(4, 2.4, s.word(L"Schräge"), L"-S-", slope);
    s.parameter(31, 7.8, s.word(L"Länge"), L"-Lo-", wholeCentimetres(shape.item_b()));
    s.parameter(31, 5.1, s.word(L"Länge"), L"-Lu-", wholeCentimetres(shape.item_c()));
    // The solid run is one open line from foot to foot, over the slope, the upper bar and the
    // other slope. The dashed lines add the depth, the width between the feet and the height at x
    // 66.
    s.solid({{63, 6}, {58, 4}, {61, 9}, {71, 13}, {74, 8}, {69, 6}});
    s.dashed({{63, 6}, {68, 8}, {71, 13}});
    s.dashed({{68, 8}, {74, 8}});
    s.dashed({{61, 9}, {64, 4}, {58, 4}});
    s.dashed({{64, 4}, {69, 6}});
    s.dashed({{63, 6}, {69, 6}});
    s.dashed({{66, 6}, {66, 11}});
    const double h = s.letterHeight();
    const double lu = s.letterWidth(L"-Lu-") / 2.0;
    const double sw = s.letterWidth(L"-S-") / 2.0;
    s.placeLetter(L"-Lu-", 60.5 - lu, 5 - h - 0.7, atanDegrees(0.4));
    s.placeLetter(L"-Lu-", 71.5 - lu, 7 - h - 0.7, atanDegrees(0.4));
    s.placeLetter(L"-Lo-", 66 - s.letterWidth(L"-Lo-") / 2.0, 11.7, atanDegrees(0.4));
    // The slope from (58, 4) to (61, 9) rises 5 over 3 and has its middle at (59.5, 6.5); the
    // letter starts 0.7 above that. The other slope mirrors the angle.
    s.placeLetter(L"-S-", 59.5 - sw, 7.2, atanDegrees(5.0 / 3.0));
    s.placeLetter(L"-S-", 72.5 - sw, 11.2, atanDegrees(-5.0 / 3.0));
    s.placeLetter(L"-B-", 66 - s.letterWidth(L"-B-") / 2.0, 6 - h - 0.7);
    s.placeLetter(L"-H-", 66 - s.letterWidth(L"-H-") / 2.0, 8.5 - h - 0.7, 90);
    s.endLetters();
}

// Two variants share the H and L lines. In the rounded one item_b is printed as an outside
// diameter and the end is an arc; otherwise item_b is the width B and the end is a straight edge.
void angleLoopTemplate(const SpecialSketch& s, const QZTRDivHeraus& shape)
{
    const bool rounded = angleLoopIsRounded(shape);
    s.title(4, 10.5, s.word(L"Winkelbügel"));
    s.parameter(4, 7.8, s.word(L"Höhe"), L"-H-", wholeCentimetres(shape.item_a()));
    s.parameter(4, 5.1, s.word(L"Länge"), L"-L-", angleLoopLength(shape));
    if (rounded) {
        s.parameter(31, 7.8, s.word(L"Bogen"), L"-Bg-", angleLoopArc(shape));
        s.outerDiameter(31, 5.1, wholeCentimetres(shape.item_b()));
        s.solid({{61, 4}, {61, 9}, {67.644, 13.153}});
        s.solid({{65, 1}, {65, 6}, {70.116, 9.198}});
        // A half circle that joins the two legs: from its centre, the end (70.116, 9.198) lies at
        // -58 degrees and the end (67.644, 13.153) at 122, both at a distance of 2.332. Leg ends,
        // centre, radius and angles have to be changed together.
        s.arc(68.88, 11.175, 2.332, -58, 122);
    } else {
        s.parameter(4, 2.4, s.word(L"Breite"), L"-B-", wholeCentimetres(shape.item_b()));
        s.solid({{61, 4}, {61, 9}, {69, 14}, {73, 11}, {65, 6}, {65, 1}});
    }
    s.dashed({{61, 4}, {65, 1}});
    s.dashed({{61, 9}, {65, 6}});
    const double h = s.letterHeight();
    const double hh = s.letterWidth(L"-H-") / 2.0;
    const double l = s.letterWidth(L"-L-") / 2.0;
    s.placeLetter(L"-H-", 61 - hh, 7.2, 90);
    s.placeLetter(L"-H-", 65 - hh, 3.5 - h - 0.7, 90);
    if (rounded) {
        s.placeLetter(L"-L-", 64.322 - l, 11.776, atanDegrees(0.625));
        // This L sits as far along its leg as the first one does: 3.322 to the right of x 65,
        // where the leg has risen 3.322 * 0.625 = 2.076 to y 8.076.
        s.placeLetter(L"-L-", 68.322 - l, 8.076 - h - 0.7, atanDegrees(0.625));
        // The slope -1.6 is -1 / 0.625, at right angles to the legs and so parallel to the line
        // between the arc's ends.
        s.placeLetter(L"-Bg-", 71 - s.letterWidth(L"-Bg-") / 2.0, 13.2, atanDegrees(-1.6));
        s.placeLetter(L"-D-", 68.88 - s.letterWidth(L"-D-") / 2.0, 11.175 - h / 2.0);
    } else {
        s.placeLetter(L"-L-", 65 - l, 12.2, atanDegrees(0.625));
        s.placeLetter(L"-L-", 69 - l, 8.5 - h - 0.7, atanDegrees(0.625));
        s.placeLetter(L"-B-", 71 - s.letterWidth(L"-B-") / 2.0, 13.2, atanDegrees(-0.75));
    }
    s.endLetters();
}

// The PDF page as the canvas of the sketches, in the cell whose lower left corner is (x, y).
class PdfSketchCanvas : public SketchCanvas {
public:
    PdfSketchCanvas(const ListPdfPen& pen, double x, double y, AcDbObjectIdArray& deltaPositionIds)
        : pen_(pen), x_(x), y_(y), deltaPositionIds_(deltaPositionIds), special_(pen, x, y)
    {
    }

    const BarSketchStyle& style() const override { return kSketchStyle; }

    // Collects the shapes with a delta count above zero for the caller. Ids are appended without a
    // check for one already in the array.
    void beginBarShape(const QZTRPosHeraus& shape) override
    {
        if (shape.getCountDelta() > 0)
            deltaPositionIds_.append(shape.objectId());
    }

    // Must come before cell, drawSegmentTexts and drawBendMarks, which use the origin and sketch
    // set here. The returned outline belongs to the canvas and is valid until the next call or the
    // canvas's end.
    const AcDbPolyline& drawOutline(FittedOutline fitted) override
    {
        outline_ = std::move(fitted.polyline);
        // Centres the outline in the box: with a width of 40 and a height of 9 in a cell at (0,
        // 0), the origin is (4 + 16, 3 + 0) = (20, 3).
        origin_ = AcGeVector2d(x_ + kBoxLeft + (kBoxWidth - fitted.width) / 2.0,
                               y_ + kBoxBottom + (kBoxHeight - fitted.height) / 2.0);
        // The old sketch still refers to the outline just replaced, so it is built anew. emplace
        // does this without assignment, which the sketch's reference members rule out.
        sketch_.emplace(pen_, *outline_, origin_.x, origin_.y);
        sketch_->drawOutline();
        return *outline_;
    }

    // The cell's corners in outline coordinates, the same system as the texts. With the origin at
    // (20, 3) in a cell at (0, 0) they are (-20, -3) and (60, 12).
    void cell(AcGePoint2d& lowerLeft, AcGePoint2d& upperRight) const override
    {
        lowerLeft = AcGePoint2d(x_, y_) - origin_;
        upperRight = AcGePoint2d(x_ + kCellWidth, y_ + kCellHeight) - origin_;
    }

    // Changes the document's current font to that of the text kind, because the measurements
    // depend on it.
    SketchTextSize textSize(const CString& text, SketchTextKind kind) const override
    {
        pen_.font(kind == SketchTextKind::kSegment ? kSegmentTextSize : kBendTextSize);
        PdfDocument& document = pen_.document();
        return {document.measureText(toCodePage1250(text)), document.fontTextHeight(), pen_.shownBox(text)};
    }

    void drawSegmentTexts(const std::vector<SketchText>& texts) override
    {
        // Set again here because measuring a bend text may have left the smaller font current. The
        // bend marks set their own font as they are drawn.
        pen_.font(kSegmentTextSize);
        sketch_->drawSegmentTexts(texts);
    }

    void drawBendMarks(const std::vector<BendMark>& marks, const std::vector<SketchText>& texts) override
    {
        sketch_->drawBendMarks(marks, texts);
    }

    void drawHelix(const QZTRDivHeraus& shape) override { helixTemplate(special_, shape); }
    void drawChair(const QZTRDivHeraus& shape) override { chairTemplate(special_, shape); }
    void drawSlantedChair(const QZTRDivHeraus& shape) override { slantedChairTemplate(special_, shape); }
    void drawAngleLoop(const QZTRDivHeraus& shape) override { angleLoopTemplate(special_, shape); }

private:
    const ListPdfPen& pen_;
    double x_;
    double y_;
    AcDbObjectIdArray& deltaPositionIds_;
    SpecialSketch special_;
    // Owns the polyline that sketch_ refers to. It is declared first, so the sketch is destroyed
    // before it.
    std::unique_ptr<AcDbPolyline> outline_;
    // Where the outline's origin lies on the page.
    AcGeVector2d origin_;
    std::optional<OutlineSketch> sketch_;
};

} // namespace

// (x, y) is the cell's lower left corner on the page. Pen and canvas live only for this call,
// while ids are added to the caller's deltaPositionIds, which is not cleared here, so it can
// gather them over several sketches.
void drawBarShapeSketch(KOBAR_ArxService& service, double x, double y, AcDbObjectId shapeId, PdfDocument& document,
                        AcDbObjectIdArray& deltaPositionIds)
{
    const ListPdfPen pen(document, service);
    PdfSketchCanvas canvas(pen, x, y, deltaPositionIds);
    drawShapeSketch(shapeId, canvas);
}
