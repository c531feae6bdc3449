// The sketch of a position's bar in its row of the bending schedule, drawn into the schedule's
// block: the bar shape's outline, texts and bend marks, or a special shape's pictogram with its
// parameters, as ShapeSketch decides them.
#include "QZTRBiegeListe.h"

#include "ObjectsService.h"
#include "QZTRDivHeraus.h"
#include "ScheduleBlocks.h"
#include "ScheduleContent.h"
#include "ShapeSketch.h"
#include "SketchTextLayout.h"

#include "GeometryHelpers.h"
#include "KOBAR_ArxService.h"
#include "NumberText.h"
#include "RealComparisons.h"

#include "db/AcDbArc.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbText.h"
#include "ge/AcGeVector2d.h"
#include "gi/AcGiTextStyle.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

namespace {

// The sketch fits a box of 70 x 11 four from the cell's left and five above its bottom.
constexpr double kSketchWidth = 70.0;
// Only the outline is fitted to this height; the texts and bend marks lie outside it, so the 5
// below and the room above the box have to hold them.
constexpr double kSketchHeight = 11.0;
constexpr double kSketchLeft = 4.0;
constexpr double kSketchBottom = 5.0;
constexpr double kSegmentTextGap = 1.75;
// The schedule marks bends only on a sketch that shows a segment text.
constexpr BarSketchStyle kSketchStyle{kSketchWidth, kSketchHeight, kSegmentTextGap, true};
// textSize measures with this height and drawSegmentTexts draws with it. Both have to use the same
// constant, or the positions found for the texts no longer suit their size.
constexpr double kSegmentTextHeight = 1.8;
constexpr double kLetterHeight = 1.8;
constexpr double kAngleTextHeight = 1.5;
// The sketch column of the row.
constexpr double kColumnWidth = 78.0;

AcGePoint3d at3d(const AcGePoint2d& p)
{
    return AcGePoint3d(p.x, p.y, 0.0);
}

// The status of getPointAt is not looked at, so the index has to lie between 0 and numVerts() - 1.
AcGePoint2d vertex(const AcDbPolyline& sketch, int index)
{
    AcGePoint2d point;
    sketch.getPointAt(static_cast<unsigned int>(index), point);
    return point;
}

// Turns plane points into database entities at height zero and hands their ownership to the
// content. It keeps references to the schedule and the content, which both have to outlive it.
class SketchPen {
public:
    SketchPen(const QZTRBiegeListe& schedule, ScheduleContent& content) : schedule_(schedule), content_(content) {}

    void line(const AcGePoint2d& from, const AcGePoint2d& to, AcDbObjectId layer) const
    {
        content_.add(makeLine(at3d(from), at3d(to), layer));
    }
    // Draws n points as n - 1 separate lines, each point taken relative to the origin; a list of
    // one point or none draws nothing. The pointer to the previous point stays valid because the
    // list's array lives through the call.
    void chain(const AcGePoint2d& origin, std::initializer_list<AcGePoint2d> points, AcDbObjectId layer) const
    {
        const AcGePoint2d* previous = nullptr;
        for (const AcGePoint2d& point : points) {
            if (previous != nullptr)
                line(origin + previous->asVector(), origin + point.asVector(), layer);
            previous = &point;
        }
    }
    // The angles are in radians and the arc runs counterclockwise from start to end, so swapping
    // them draws the other part of the circle.
    void arc(const AcGePoint2d& centre, double radius, double start, double end, AcDbObjectId layer) const
    {
        auto entity = std::make_unique<AcDbArc>(at3d(centre), radius, start, end);
        entity->setLayer(layer, Adesk::kTrue, false);
        // Colour 256 is ByLayer, so the arc follows the colour of the layer just set.
        entity->setColorIndex(256);
        content_.add(std::move(entity));
    }
    // The alignments are the plain numbers of AcDb's text modes, cast below: horizontal 0 left and
    // 1 centre, vertical 0 baseline, 2 middle and 3 top. The rotation is in radians.
    void text(const CString& content, const AcGePoint2d& point, AcDbObjectId layer, AcDbObjectId style, double height,
              int horizontal, int vertical, double rotation = 0.0) const
    {
        content_.add(makeText(at3d(point), content, layer, style, height, static_cast<AcDb::TextHorzMode>(horizontal),
                              static_cast<AcDb::TextVertMode>(vertical), rotation));
    }
    // Without a service the German term itself is shown, so a sketch can still be drawn.
    CString tr(const wchar_t* term) const
    {
        KOBAR_ArxService* service = objectsService();
        return service != nullptr ? service->getTranslation(term, true) : CString(term);
    }
    // The term is translated with its dashes, as it stands in the templates, and sketchLetter
    // works on the translation.
    CString letter(const wchar_t* term) const { return sketchLetter(tr(term)); }
    // A text's size in the dimension style at that height.
    SketchTextSize measure(const CString& text, double height) const
    {
        AcGiTextStyle style;
        fromAcDbTextStyle(style, schedule_.styleDimension());
        style.setTextSize(height);
        AcGePoint2d lowest, highest;
        style.extentsBox(text, Adesk::kFalse, -1, Adesk::kFalse, lowest, highest);
        // The width comes from the measured box, but the height is the nominal one asked for.
        // Letters with and without descenders therefore get the same offset from their line.
        return {highest.x - lowest.x, height,
                TextMetrics::shownBox(text.str(), height, style.xScale(), style.obliquingAngle())};
    }
    const QZTRBiegeListe& schedule() const { return schedule_; }
    void add(std::unique_ptr<AcDbEntity> entity) const { content_.add(std::move(entity)); }

private:
    const QZTRBiegeListe& schedule_;
    ScheduleContent& content_;
};

// --- Special shapes: parameter lines on the left, a pictogram on the right whose letters keep clear
// of its lines as a bar shape's texts do.

class SpecialSketch {
public:
    // The parameter texts hang from the cell's upper left corner, the pictogram stands on its
    // lower left one. The layout for the letters works in coordinates relative to that lower
    // corner, from (0, 0) to (78, row height), the same ones the templates write their points in.
    SpecialSketch(const SketchPen& pen, const AcGePoint3d& cellCorner, double rowHeight)
        : pen_(pen), top_(cellCorner.x, cellCorner.y), bottom_(cellCorner.x, cellCorner.y - rowHeight),
          letters_({0.0, 0.0}, {kColumnWidth, rowHeight}, kSketchTextClearance)
    {
    }

    void title(const wchar_t* term) const
    {
        pen_.text(pen_.tr(term), top_ + AcGeVector2d(3.0, -5.0), pen_.schedule().layerTitle(),
                  pen_.schedule().styleTitle(), 2.5, 0, 0);
    }
    // Line `row` (0 to 3) of the column (0 left, 1 right): "word $ = value cm" with the letter.
    void parameter(int column, int row, const CString& word, const wchar_t* letter, const CString& value,
                   bool centimetres = true) const
    {
        CString line = word;
        // A null letter leaves the word alone in front of the equals sign.
        if (letter != nullptr)
            line += L" " + pen_.letter(letter);
        line += L" = " + value;
        if (centimetres)
            line += L" cm";
        plain(column, row, line);
    }
    void plain(int column, int row, const CString& line) const
    {
        // Lines are 3.5 apart, the first 8.5 below the cell's top. Column 1, row 2 lands at (31,
        // -15.5); row 3 lands 19 below the top, which still fits a row 21 high.
        const AcGeVector2d offset(column == 0 ? 3.0 : 31.0, -8.5 - 3.5 * row);
        pen_.text(line, top_ + offset, pen_.schedule().layerText(), pen_.schedule().styleTitle(), 1.8, 0, 0);
    }
    void bar(std::initializer_list<AcGePoint2d> points) const { chain(points, pen_.schedule().layerBending()); }
    // Construction lines differ from the bar in their layer alone. They too count as obstacles for
    // the letters that follow.
    void construction(std::initializer_list<AcGePoint2d> points) const
    {
        chain(points, pen_.schedule().layerConstruct());
    }
    void tick(const AcGePoint2d& from, const AcGePoint2d& to) const
    {
        chain({from, to}, pen_.schedule().layerDimension());
    }
    // Drawn shifted to the cell, but entered in the layout unshifted, because the layout knows
    // nothing of the cell's place in the block.
    void arc(const AcGePoint2d& centre, double radius, double start, double end) const
    {
        pen_.arc(bottom_ + centre.asVector(), radius, start, end, pen_.schedule().layerBending());
        letters_.addArc(centre, radius, start, end);
    }
    // At the point by the alignment (horizontal 0 left, 1 centre; vertical 0 baseline, 2 middle,
    // 3 top), or moved as little as it takes to keep clear of the lines and the letters before it.
    void letter(const wchar_t* term, const AcGePoint2d& at, int vertical, double rotation = 0.0,
                int horizontal = 1) const
    {
        const CString text = pen_.letter(term);
        const SketchTextSize size = pen_.measure(text, kLetterHeight);
        // The text's own axes: along its baseline, and a quarter turn counterclockwise from it
        // towards the top of the letters.
        const AcGeVector2d along(std::cos(rotation), std::sin(rotation));
        const AcGeVector2d up(-along.y, along.x);
        // Half a text height leads from the alignment point to the text's centre: upwards from a
        // baseline, downwards from a top, not at all from the middle. With a rotation of 90
        // degrees, baseline alignment and height 1.8 the offset is (-0.9, 0), so a letter at x =
        // 62.25 has its centre at 61.35, left of its line.
        const double aside = vertical == 0 ? 0.5 : vertical == 3 ? -0.5 : 0.0;
        const AcGePoint2d placed = letters_.placeLetter(
            at, along * (horizontal == 0 ? size.width / 2.0 : 0.0) + up * (aside * size.height), along, size);
        // The placed point is again the alignment point, so the text has to be drawn with the same
        // alignment and rotation the offset was worked out for.
        pen_.text(text, bottom_ + placed.asVector(), pen_.schedule().layerDimension(), pen_.schedule().styleDimension(),
                  kLetterHeight, horizontal, vertical, rotation);
    }
    CString tr(const wchar_t* term) const { return pen_.tr(term); }

private:
    // Each segment is both drawn and entered as an obstacle. A line drawn through the pen directly
    // would be ignored by the letters.
    void chain(std::initializer_list<AcGePoint2d> points, AcDbObjectId layer) const
    {
        pen_.chain(bottom_, points, layer);
        const AcGePoint2d* previous = nullptr;
        for (const AcGePoint2d& point : points) {
            if (previous != nullptr)
                letters_.addLine(*previous, point);
            previous = &point;
        }
    }

    const SketchPen& pen_;
    AcGePoint2d top_;
    AcGePoint2d bottom_;
    // Fills up while the const drawing methods run. It remembers the lines and letters of one
    // cell, so each cell needs its own SpecialSketch, and a template has to draw its lines before
    // its letters.
    mutable SketchTextLayout letters_;
};

// The unit vector of (x, y) times the gap letters keep from their lines.
AcGeVector2d gap(double x, double y)
{
    // The templates pass a vector perpendicular to a sloping edge. For the edge from (59, 4) to
    // (63, 6), gap(2, -4) gives about (0.34, -0.67), which is 0.75 straight down off the line.
    return AcGeVector2d(x, y).normal() * 0.75;
}

// The pictogram has fixed coordinates and is not to scale; the shape's values appear in the
// parameter lines alone. The same holds for the other three templates.
void helixTemplate(const SpecialSketch& s, const QZTRDivHeraus& shape)
{
    s.title(L"Wendel");
    s.parameter(0, 0, L"ø " + s.tr(L"aussen"), L"-D-", wholeCentimetres(shape.item_a()));
    s.parameter(0, 1, s.tr(L"Ganghöhe"), L"-G-", wholeCentimetres(shape.item_b()));
    s.parameter(0, 2, s.tr(L"Anzahl") + L" " + s.tr(L"Gänge"), L"-G-", intToString(static_cast<int>(shape.item_c())),
                false);
    // Two more than the number in the line above: 8 there gives 10 here. The sum is cut to a whole
    // number, not rounded.
    s.plain(0, 3,
            s.tr(L"Anzahl") + L" " + s.tr(L"Windungen") + L" = " + intToString(static_cast<int>(shape.item_c() + 2)));
    s.parameter(1, 0, s.tr(L"Höhe"), L"-H-", helixHeight(shape));
    if (helixShowsJoints(shape)) {
        CString metre = s.tr(L"Lfm");
        metre.MakeLower();
        s.plain(1, 1, s.tr(L"Basis") + L" " + metre + L" = " + helixBaseLength(shape) + L" m");
        s.plain(1, 2, s.tr(L"Stosslänge") + L" = " + wholeCentimetres(shape.item_e()) + L" cm");
    }
    // A zigzag between y = 4 and y = 11, closed off by an upright at x = 73. Its upper points at
    // 60.5 and 65.5 are one pitch apart, and the ticks above them enclose the letter at x = 63.
    s.bar({{58, 11}, {58, 4}, {60.5, 11}, {63, 4}, {65.5, 11}, {68, 4}, {70.5, 11}, {73, 4}, {73, 11}});
    s.tick({58, 2.1}, {59, 2.1});
    s.tick({73, 2.1}, {72, 2.1});
    s.tick({60.5, 12.9}, {61.5, 12.9});
    s.tick({65.5, 12.9}, {64.5, 12.9});
    s.tick({75, 4}, {75, 5});
    s.tick({75, 11}, {75, 10});
    s.letter(L"-H-", {65.5, 2.1}, 2);
    s.letter(L"-G-", {63, 12.9}, 2);
    s.letter(L"-D-", {75, 7.5}, 2);
}

void chairTemplate(const SpecialSketch& s, const QZTRDivHeraus& shape)
{
    s.title(L"Unterstellung");
    s.parameter(0, 0, s.tr(L"Höhe"), L"-H-", wholeCentimetres(shape.item_a()));
    s.parameter(0, 1, s.tr(L"Breite"), L"-B-", wholeCentimetres(shape.item_b()));
    s.parameter(0, 2, s.tr(L"Länge"), L"-L-", wholeCentimetres(shape.item_c()));
    // The letters below stand at the midpoints of these edges, turned by the edge's slope. The top
    // edge from (63, 13) to (69, 11) has its midpoint at (66, 12) and slope -1/3. When a point
    // moves here, its letters have to be moved with it.
    s.bar({{59, 4}, {63, 6}, {63, 13}, {69, 11}, {69, 4}, {73, 6}});
    s.construction({{63, 6}, {69, 4}});
    s.letter(L"-L-", AcGePoint2d(61, 5) + gap(2, -4), 3, std::atan(0.5));
    s.letter(L"-L-", AcGePoint2d(71, 5) + gap(2, -4), 3, std::atan(0.5));
    s.letter(L"-H-", {62.25, 9.5}, 0, kKobarPi / 2.0);
    s.letter(L"-H-", {69.75, 7.5}, 3, kKobarPi / 2.0);
    s.letter(L"-B-", AcGePoint2d(66, 12) + gap(2, 6), 0, std::atan(-1.0 / 3.0));
}

void slantedChairTemplate(const SpecialSketch& s, const QZTRDivHeraus& shape)
{
    // One text serves both the width and the slant, so the two lines show the same figure.
    const CString slant = chairSlope(shape);
    s.title(L"Unterstellung");
    s.parameter(0, 0, s.tr(L"Höhe"), L"-H-", wholeCentimetres(shape.item_a()));
    s.parameter(0, 1, s.tr(L"Breite"), L"-B-", slant);
    s.parameter(0, 2, s.tr(L"Schräge"), L"-S-", slant);
    s.parameter(1, 0, s.tr(L"Länge"), L"-Lo-", wholeCentimetres(shape.item_b()));
    s.parameter(1, 1, s.tr(L"Länge"), L"-Lu-", wholeCentimetres(shape.item_c()));
    s.bar({{63, 6}, {58, 4}, {61, 9}, {71, 13}, {74, 8}, {69, 6}});
    // Nine separate lines, since they branch and form no single path. The base from x = 63 to 69
    // is split at 66, where the upright for the height stands.
    for (const auto& [from, to] : {std::pair<AcGePoint2d, AcGePoint2d>{{63, 6}, {66, 6}},
                                   {{66, 6}, {69, 6}},
                                   {{66, 6}, {66, 11}},
                                   {{64, 4}, {58, 4}},
                                   {{64, 4}, {61, 9}},
                                   {{64, 4}, {69, 6}},
                                   {{68, 8}, {63, 6}},
                                   {{68, 8}, {71, 13}},
                                   {{68, 8}, {74, 8}}})
        s.construction({from, to});
    s.letter(L"-Lu-", AcGePoint2d(60.5, 5) + gap(2, -5), 3, std::atan(0.4));
    s.letter(L"-Lu-", AcGePoint2d(71.5, 7) + gap(2, -5), 3, std::atan(0.4));
    s.letter(L"-Lo-", AcGePoint2d(66, 11) - gap(2, -5), 0, std::atan(0.4));
    s.letter(L"-S-", AcGePoint2d(59.5, 6.5) + gap(-5, 3), 0, std::atan(5.0 / 3.0));
    s.letter(L"-S-", AcGePoint2d(72.5, 10.5) + gap(5, 3), 0, std::atan(-5.0 / 3.0));
    s.letter(L"-B-", {66, 5.25}, 3);
    s.letter(L"-H-", {66.75, 8.5}, 3, kKobarPi / 2.0);
}

void angleLoopTemplate(const SpecialSketch& s, const QZTRDivHeraus& shape)
{
    // Decides the meaning of item_b as well as the drawing: the outer diameter of a rounded end,
    // or the width of a straight one.
    const bool bent = angleLoopIsRounded(shape);
    s.title(L"Winkelbügel");
    s.parameter(0, 0, s.tr(L"Höhe"), L"-H-", wholeCentimetres(shape.item_a()));
    s.parameter(0, 1, s.tr(L"Länge"), L"-L-", angleLoopLength(shape));
    if (bent) {
        s.parameter(0, 2, s.tr(L"Bogen"), L"-Bg-", angleLoopArc(shape));
        s.parameter(0, 3, L"ø " + s.tr(L"aussen"), L"-D-", wholeCentimetres(shape.item_b()));
        s.bar({{61, 4}, {61, 9}, {67.644, 13.153}});
        s.bar({{70.116, 9.198}, {65, 6}, {65, 1}});
        // A half circle, as 2.129 + 1.012 is pi. It starts at (70.116, 9.198) and ends at (67.644,
        // 13.153), the open ends of the two bars above, so centre, radius and angles have to
        // change together with those points.
        s.arc({68.88, 11.1755}, 2.332, -1.012, 2.129);
    } else {
        s.parameter(0, 2, s.tr(L"Breite"), L"-B-", wholeCentimetres(shape.item_b()));
        s.bar({{61, 4}, {61, 9}, {69, 14}, {73, 11}, {65, 6}, {65, 1}});
    }
    s.construction({{61, 9}, {65, 6}});
    s.letter(L"-H-", {60.25, 6.5}, 0, kKobarPi / 2.0);
    s.letter(L"-H-", {65.75, 3.5}, 3, kKobarPi / 2.0);
    if (bent) {
        // The long sides end earlier where the arc begins, so their midpoints differ from those of
        // the straight form: (61 + 67.644) / 2 is 64.322, against 65 below.
        s.letter(L"-L-", AcGePoint2d(64.322, 11.077) + gap(-5, 8), 0, std::atan(0.625));
        s.letter(L"-L-", AcGePoint2d(67.558, 7.6) - gap(-5, 8), 3, std::atan(0.625));
        s.letter(L"-B-", AcGePoint2d(70.858, 12.412) + gap(8, 5), 0, std::atan(-1.6));
        s.letter(L"-D-", {68.88, 11.176}, 2);
    } else {
        s.letter(L"-L-", AcGePoint2d(65, 11.5) + gap(-5, 8), 0, std::atan(0.625));
        s.letter(L"-L-", AcGePoint2d(69, 8.5) - gap(-5, 8), 3, std::atan(0.625));
        s.letter(L"-B-", AcGePoint2d(71, 12.5) + gap(8, 5), 0, std::atan(-0.75));
    }
}

// The schedule's block as the canvas of the sketches: lines, arcs and texts on the schedule's
// layers, the outline one polyline.
class ScheduleSketchCanvas : public SketchCanvas {
public:
    // The pen is kept by reference and passed on to the special sketch, so it has to outlive the
    // canvas. The cell corner is the upper left one.
    ScheduleSketchCanvas(const SketchPen& pen, const AcGePoint3d& cellCorner, double rowHeight)
        : pen_(pen), cellCorner_(cellCorner), rowHeight_(rowHeight), special_(pen, cellCorner, rowHeight)
    {
    }

    const BarSketchStyle& style() const override { return kSketchStyle; }

    // Takes over the polyline and centres it in the sketch box, which presumes that its lower left
    // corner is at the origin. An outline 30 wide and 11 high in a row of 21 moves by 24 to the
    // right of the cell corner and 16 below it.
    const AcDbPolyline& drawOutline(FittedOutline fitted) override
    {
        std::unique_ptr<AcDbPolyline> sketch = std::move(fitted.polyline);
        sketch->transformBy(AcGeMatrix3d::translation(
            AcGeVector3d(cellCorner_.x + (kSketchWidth - fitted.width) / 2.0 + kSketchLeft,
                         cellCorner_.y - rowHeight_ + (kSketchHeight - fitted.height) / 2.0 + kSketchBottom, 0.0)));
        sketch->setLayer(pen_.schedule().layerBending(), Adesk::kTrue, false);
        sketch->setColorIndex(256);
        // The pointer is taken before ownership goes to the content. The returned reference and
        // finishBarShape then work on the entity the content holds.
        drawn_ = sketch.get();
        pen_.add(std::move(sketch));
        return *drawn_;
    }

    // The cell's bounds in the coordinates of the block, in contrast to the cell-relative ones of
    // the special sketches.
    void cell(AcGePoint2d& lowerLeft, AcGePoint2d& upperRight) const override
    {
        lowerLeft = AcGePoint2d(cellCorner_.x, cellCorner_.y - rowHeight_);
        upperRight = AcGePoint2d(cellCorner_.x + kColumnWidth, cellCorner_.y);
    }

    SketchTextSize textSize(const CString& text, SketchTextKind kind) const override
    {
        return pen_.measure(text, kind == SketchTextKind::kSegment ? kSegmentTextHeight : kAngleTextHeight);
    }

    void drawSegmentTexts(const std::vector<SketchText>& texts) override
    {
        // Centre and middle alignment (1, 2) make the given point the text's centre, whatever its
        // direction.
        for (const SketchText& text : texts)
            pen_.text(text.text, text.centre, pen_.schedule().layerDimension(), pen_.schedule().styleDimension(),
                      kSegmentTextHeight, 1, 2, text.direction.angle());
    }

    // Marks and texts belong together by index, so there has to be a text for each mark.
    void drawBendMarks(const std::vector<BendMark>& marks, const std::vector<SketchText>& texts) override
    {
        const AcDbObjectId layer = pen_.schedule().layerDimension();
        for (size_t i = 0; i < marks.size(); ++i) {
            const BendMark& mark = marks[i];
            // The line starts one `along` away from the vertex and ends at three, leaving a gap at
            // the bend. Its length is twice that of `along`.
            pen_.line(mark.vertex + mark.along, mark.vertex + mark.along * 3.0, layer);
            // The arc sweeps counterclockwise from incoming to outgoing, so the order of the two
            // directions settles which side of the bend it covers.
            pen_.arc(mark.vertex, kBendArcRadius, mark.incoming.angle(), mark.outgoing.angle(), layer);
            pen_.text(texts[i].text, texts[i].centre, layer, pen_.schedule().styleDimension(), kAngleTextHeight, 1, 2,
                      texts[i].direction.angle());
        }
    }

    // Shapes without hooks carry coincident hook vertices; they go once the texts are placed.
    void finishBarShape() override
    {
        // Goes backwards so that a removal does not shift the vertices still to be compared. A, A,
        // B, C, C becomes A, B, C; vertex 0 stays in any case. drawOutline has to have run before,
        // as drawn_ is null until then.
        for (int i = static_cast<int>(drawn_->numVerts()) - 1; i > 0; --i)
            if (vertex(*drawn_, i).distanceTo(vertex(*drawn_, i - 1)) < kKobarTolerance)
                drawn_->removeVertexAt(static_cast<unsigned int>(i));
    }

    void drawHelix(const QZTRDivHeraus& shape) override { helixTemplate(special_, shape); }
    void drawChair(const QZTRDivHeraus& shape) override { chairTemplate(special_, shape); }
    void drawSlantedChair(const QZTRDivHeraus& shape) override { slantedChairTemplate(special_, shape); }
    void drawAngleLoop(const QZTRDivHeraus& shape) override { angleLoopTemplate(special_, shape); }

private:
    const SketchPen& pen_;
    AcGePoint3d cellCorner_;
    double rowHeight_;
    SpecialSketch special_;
    // Not owned: the content holds the polyline. Set by drawOutline and unused by the special
    // shapes.
    AcDbPolyline* drawn_ = nullptr;
};

} // namespace

// The cell corner is the upper left corner of the sketch column in this row. Pen and canvas live
// for this call alone, the canvas referring to the pen declared before it; what they draw stays in
// the content.
void QZTRBiegeListe::drawBarBending(const AcGePoint3d& cellCorner, double rowHeight, AcDbObjectId shapeId,
                                    ScheduleContent& content) const
{
    assertReadEnabled();
    const SketchPen pen(*this, content);
    ScheduleSketchCanvas canvas(pen, cellCorner, rowHeight);
    drawShapeSketch(shapeId, canvas);
}
