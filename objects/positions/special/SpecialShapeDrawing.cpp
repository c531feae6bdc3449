/*
 * Draws the labelled sketch of one special shape: a helix as plan and side view, two kinds of
 * chair and an angle loop in an oblique view. drawSpecialShape builds a SketchPen, which reads
 * sizes, layers, colour and text style once, and then picks the routine for the shape's type. That
 * routine divides the millimetre lengths by the shape's unit, lays them out as vectors from the
 * base point with the rotation included, and passes points to the pen. The pen sets colour, layer
 * and linetype before each primitive. Text heights and gaps go through textScale, so they keep
 * their paper size while bars follow the real dimensions.
 */
#include "SpecialShapeDrawing.h"

#include "DrawingScale.h"
#include "ObjectsService.h"
#include "QZTRDivHeraus.h"
#include "ShownPosition.h"

#include "GeometryHelpers.h"
#include "KOBAR_ArxService.h"
#include "NumberText.h"
#include "TextWidth.h"

#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiTextStyle.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// Shipped sizes of the "PosHeraus" geometry table, for a drawing without the data module.
constexpr double kDefaultTitleHeight = 3.5;
constexpr double kDefaultLengthHeight = 2.5;
// Legend lines follow each other at this multiple of the text height.
constexpr double kLegendLineSpacing = 1.6;

// What the sketch reads from the service, with the source texts when there is none.
struct SketchTexts {
    KOBAR_ArxService* service = objectsService();

    CString translate(const wchar_t* source) const
    {
        return service != nullptr ? service->getTranslation(source, true) : CString(source);
    }
};

// Takes the letter by value, so the caller keeps the dashed form for the sketch while the legend
// gets the bare one: "-H-" becomes "H".
CString withoutDashes(CString letter)
{
    letter.Remove(L'-');
    return letter;
}

// One direction of the sketch: its angle with the sketch's rotation added.
AcGeVector3d direction(double rotation, double angle)
{
    return AcGeVector3d(std::cos(rotation + angle), std::sin(rotation + angle), 0.0);
}

// Quarter turn counterclockwise that keeps the length, so (3, 0) gives (0, 3). It works for unit
// directions and also for whole edges, as with the chord of the round end.
AcGeVector3d sideways(const AcGeVector3d& along)
{
    return AcGeVector3d(-along.y, along.x, 0.0);
}

// Draws with the traits every part of the sketch shares; units: the shape's drawing units.
class SketchPen {
public:
    SketchPen(const QZTRDivHeraus& shape, AcGiWorldDraw* worldDraw) : shape_(shape), draw_(worldDraw)
    {
        KOBAR_ArxService* service = texts.service;
        const SpecialShapeValues values = shape.shapeValues();
        unit = values.unit;
        // At scale 50 with a unit of 10 mm this is 5, so a 3.5 mm title becomes 17.5 drawing
        // units, which is 175 mm in the model and 3.5 mm again on paper. The cast keeps the
        // division from truncating.
        textScale = static_cast<double>(validDrawingScale(shape.scale())) / unit;
        double titleHeight = kDefaultTitleHeight;
        double lengthHeight = kDefaultLengthHeight;
        if (service != nullptr) {
            centimetres = service->getIntData(L"unitSingleLengthSteel") != 0;
            // The default heights stay in force when the table cannot be selected.
            if (service->getTblGeom(L"PosHeraus")) {
                titleHeight = service->getDblGeom(L"heightTextTitle");
                lengthHeight = service->getDblGeom(L"heightTextLength");
            }
            if (isShownPosition(shape.objectId()))
                colour_ = kShownShapeColour;
        }
        // Negative means that no highlight colour was chosen above. Zero is a valid colour index,
        // so it must not count as unset.
        if (colour_ < 0)
            colour_ = shape.colorIndex();
        titleHeight_ = titleHeight * textScale;
        lengthHeight_ = lengthHeight * textScale;
        // Auxiliary lines and axes take the linetype of their own layer, whereas bars, arcs and
        // texts use the shape's. Without the service both ids stay null.
        templineType_ = service != nullptr ? service->getLinetypeId(shape.layerTempline()) : AcDbObjectId::kNull;
        axesType_ = service != nullptr ? service->getLinetypeId(shape.layerAchsen()) : AcDbObjectId::kNull;
        fromAcDbTextStyle(style_, shape.styleLaenge());
        // The style has to be filled from the shape's text style before it is loaded; the text
        // size is set later, for each text.
        style_.loadStyleRec(shape.database());
    }

    double lengthHeight() const { return lengthHeight_; }
    double titleHeight() const { return titleHeight_; }

    // A piece length in the unit the drawing shows them in.
    CString pieceLength(std::int64_t millimetres) const
    {
        // Whole centimetres are cut off, not rounded: 1257 mm is shown as 125.
        return intToString(static_cast<int>(centimetres ? millimetres / 10 : millimetres));
    }

    void bar(std::initializer_list<AcGePoint3d> points) { lines(points, shape_.layerId(), shape_.linetypeId()); }
    void auxiliary(std::initializer_list<AcGePoint3d> points) { lines(points, shape_.layerTempline(), templineType_); }
    void axis(const AcGePoint3d& from, const AcGePoint3d& to) { lines({from, to}, shape_.layerAchsen(), axesType_); }

    void circle(const AcGePoint3d& centre, double radius)
    {
        traits(shape_.layerId(), shape_.linetypeId());
        draw_->geometry().circle(centre, radius, AcGeVector3d::kZAxis);
    }

    void arc(const AcGePoint3d& start, const AcGePoint3d& through, const AcGePoint3d& end)
    {
        traits(shape_.layerId(), shape_.linetypeId());
        draw_->geometry().circularArc(start, through, end);
    }

    // A value centred on its element, written along it, above (or below) it.
    void value(const CString& content, const AcGePoint3d& anchor, const AcGeVector3d& along, bool above)
    {
        // Text stands on its baseline, so above needs only the gap, while below has to clear the
        // text height as well. With a height of 12.5 and a gap of 5 the offsets are 5 and -17.5.
        const double offset = above ? textScale : -(lengthHeight_ + textScale);
        centred(content, anchor + sideways(along) * offset, along, lengthHeight_);
    }

    void centred(const CString& content, const AcGePoint3d& anchor, const AcGeVector3d& along, double height)
    {
        // The width is measured with this style, so the size must be set first; otherwise the
        // height of the previous text would decide the position.
        style_.setTextSize(height);
        text(content, anchor + along * getHalfTextWidth(style_, content), along, height);
    }

    void text(const CString& content, const AcGePoint3d& position, const AcGeVector3d& along, double height)
    {
        traits(shape_.layerLaenge(), shape_.linetypeId());
        style_.setTextSize(height);
        // The length of -1 makes the call read up to the terminating null, and the false flag
        // leaves control codes in the text to be interpreted.
        draw_->geometry().text(position, AcGeVector3d::kZAxis, along, content, -1, Adesk::kFalse, style_);
    }

    SketchTexts texts;
    int unit = 1;
    // Scale over unit: paper millimetres to drawing units for sizes and gaps.
    double textScale = 1.0;
    bool centimetres = false;

private:
    // Traits apply to whatever is drawn after them, so each primitive sets the full group again
    // and no part inherits the layer or linetype of the one before.
    void traits(AcDbObjectId layer, AcDbObjectId linetype)
    {
        AcGiSubEntityTraits& traits = draw_->subEntityTraits();
        traits.setColor(static_cast<Adesk::UInt16>(colour_));
        traits.setLayer(layer);
        traits.setLineType(linetype);
        traits.setLineWeight(shape_.lineWeight());
    }

    void lines(std::initializer_list<AcGePoint3d> points, AcDbObjectId layer, AcDbObjectId linetype)
    {
        traits(layer, linetype);
        // An initializer list keeps its elements contiguous, so begin() serves as the point array
        // for the length of the call.
        draw_->geometry().polyline(static_cast<Adesk::UInt32>(points.size()), points.begin());
    }

    // Held by reference, so the pen must not outlive the shape it draws.
    const QZTRDivHeraus& shape_;
    AcGiWorldDraw* draw_;
    AcGiTextStyle style_;
    int colour_ = -1;
    double titleHeight_ = 0.0;
    double lengthHeight_ = 0.0;
    AcDbObjectId templineType_;
    AcDbObjectId axesType_;
};

// Here a is the leg height, b the top bar and c the foot. The base point is the middle between the
// lower ends of the two legs, and the top bar falls 20 degrees to the right to suggest depth.
void drawChairVertical(const QZTRDivHeraus& shape, SketchPen& pen)
{
    const SpecialShapeValues v = shape.shapeValues();
    const double rotation = shape.rotation();
    const AcGePoint3d base = shape.basePoint();
    const AcGeVector3d t = direction(rotation, -kKobarPi / 9);
    const AcGeVector3d f = direction(rotation, kKobarPi / 6);
    const AcGeVector3d up = direction(rotation, kKobarPi / 2);
    const AcGeVector3d T = t * (static_cast<double>(v.b) / v.unit);
    const AcGeVector3d F = f * (static_cast<double>(v.c) / v.unit);
    const AcGeVector3d V = up * (static_cast<double>(v.a) / v.unit);
    // The first foot runs in to its leg from -F and the last one leaves at p4 + F, so the two feet
    // point to opposite sides.
    const AcGePoint3d p0 = base - T / 2 - F;
    const AcGePoint3d p1 = p0 + F;
    const AcGePoint3d p2 = p1 + V;
    const AcGePoint3d p3 = p2 + T;
    const AcGePoint3d p4 = p3 - V;
    pen.bar({p0, p1, p2, p3, p4, p4 + F});
    pen.auxiliary({base - T / 2, base + T / 2});
    // These two paths complete the ground area on both sides of the line between the legs, running
    // along or opposite the feet.
    pen.auxiliary({base - T / 2, base - T / 2 + F, base + T / 2 + F});
    pen.auxiliary({base + T / 2, base + T / 2 - F, base - T / 2 - F});
    pen.value(pen.pieceLength(v.c), p0 + F / 2, f, false);
    pen.value(pen.pieceLength(v.c), p4 + F / 2, f, false);
    pen.value(pen.pieceLength(v.a), p1 + V / 2, up, true);
    pen.value(pen.pieceLength(v.a), p3 - V / 2, up, true);
    pen.value(pen.pieceLength(v.b), base + V, t, true);
    // Clears the label of the sloping top bar: its height and gap stand at right angles to the
    // bar, so only their cosine counts vertically, and three more gaps follow. With 12.5 and 5
    // this gives about 16.4 + 15 = 31.4.
    const double rise = std::cos(kKobarPi / 9) * (pen.lengthHeight() + pen.textScale) + 3 * pen.textScale;
    pen.centred(pen.texts.translate(L"Unterstellung"), base + V + up * rise, direction(rotation, 0.0),
                pen.titleHeight());
}

// The legs rise and fall at 60 degrees with the same length, so R + S equals B and each end face
// is an equilateral triangle. The geometry uses the exact leg, the labels the cut length.
void drawChairInclined(const QZTRDivHeraus& shape, SketchPen& pen)
{
    const SpecialShapeValues v = shape.shapeValues();
    const double rotation = shape.rotation();
    const AcGePoint3d base = shape.basePoint();
    const double leg = inclinedLegLength(v.a);
    const std::int64_t shownLeg = inclinedLegCutLength(v.a);
    const AcGeVector3d x = direction(rotation, 0.0);
    const AcGeVector3d y = direction(rotation, kKobarPi / 2);
    const AcGeVector3d k = direction(rotation, kKobarPi / 6);
    const AcGeVector3d r = direction(rotation, kKobarPi / 3);
    const AcGeVector3d s = direction(rotation, -kKobarPi / 3);
    const double u = v.unit;
    const AcGeVector3d B = x * (leg / u);
    const AcGeVector3d H = y * (v.a / u);
    const AcGeVector3d F = k * (v.c / u);
    const AcGeVector3d T = k * (v.b / u);
    const AcGeVector3d R = r * (leg / u);
    const AcGeVector3d S = s * (leg / u);
    const AcGePoint3d p0 = base - B / 2 - T / 2 + F;
    const AcGePoint3d p1 = p0 - F;
    const AcGePoint3d p2 = p1 + R;
    const AcGePoint3d p3 = p2 + T;
    const AcGePoint3d p4 = p3 + S;
    const AcGePoint3d p5 = p4 - F;
    pen.bar({p0, p1, p2, p3, p4, p5});
    // The hidden corners: back equals p1 + T and front equals p1 + B. Lines from them add the
    // edges that the bar itself does not follow.
    const AcGePoint3d back = p3 - R;
    const AcGePoint3d front = p2 + S;
    for (const AcGePoint3d& to : {p0, p3, p4})
        pen.auxiliary({back, to});
    for (const AcGePoint3d& to : {p1, p2, p5})
        pen.auxiliary({front, to});
    pen.auxiliary({base, base + H});
    pen.auxiliary({base - B / 2, base + B / 2});
    pen.value(pen.pieceLength(v.c), p1 + F / 2, k, false);
    pen.value(pen.pieceLength(v.c), p5 + F / 2, k, false);
    pen.value(pen.pieceLength(v.b), base + H, k, true);
    pen.value(pen.pieceLength(shownLeg), p1 + R / 2, r, true);
    pen.value(pen.pieceLength(shownLeg), p3 + S / 2, s, true);

    const CString height = pen.texts.translate(L"-H-");
    const CString width = pen.texts.translate(L"-B-");
    const double letterGap = -(pen.textScale / 2 + pen.lengthHeight());
    // The sideways direction of y points left, so the negative gap puts the letter to the right of
    // the height line.
    pen.centred(height, base + H / 2 + sideways(y) * letterGap, y, pen.lengthHeight());
    pen.centred(width, base + sideways(x) * letterGap, x, pen.lengthHeight());
    const AcGePoint3d legend = p1 + B - y * (1.5 * pen.textScale + pen.lengthHeight());
    pen.text(withoutDashes(height) + L" = " + intToString(static_cast<int>(v.a / 10)) + L" cm", legend, x,
             pen.lengthHeight());
    // The width can reuse the leg length because the end face is equilateral.
    pen.text(withoutDashes(width) + L" = " + intToString(static_cast<int>(shownLeg / 10)) + L" cm",
             legend - y * (kLegendLineSpacing * pen.lengthHeight()), x, pen.lengthHeight());
    const double rise = v.a / u + std::cos(kKobarPi / 6) * (pen.lengthHeight() + pen.textScale) + 3.5 * pen.textScale;
    pen.centred(pen.texts.translate(L"Unterstellung"), base + y * rise, x, pen.titleHeight());
}

// Here a is the leg, b the width and c the arm; a nonzero d asks for a round end instead of a
// straight one. The base point is the middle between the two corners where legs turn into arms.
void drawAngleLoop(const QZTRDivHeraus& shape, SketchPen& pen)
{
    const SpecialShapeValues v = shape.shapeValues();
    const double rotation = shape.rotation();
    const AcGePoint3d base = shape.basePoint();
    const double u = v.unit;
    const AcGeVector3d w = direction(rotation, -kKobarPi / 4);
    const AcGeVector3d k = direction(rotation, kKobarPi / 6);
    const AcGeVector3d up = direction(rotation, kKobarPi / 2);
    const AcGeVector3d W = w * (v.b / u);
    const AcGeVector3d V = up * (v.a / u);
    const AcGeVector3d C = k * (v.c / u);
    const AcGePoint3d p0 = base - W / 2 - V;
    const bool roundEnd = v.d != 0;
    const double halfWidth = v.b / 2.0;
    AcGeVector3d firstArm = C;
    AcGeVector3d secondArm = C;
    if (roundEnd) {
        // The arms end where the half circle in the oblique view meets them.
        const double shift = halfWidth * std::sin(kKobarPi / 12);
        // One arm is lengthened and the other shortened so that the chord between their ends is
        // square to the arms, and the half circle runs on from them without a kink. For b = 200
        // and c = 500 the shift is 25.9, giving arms of 425.9 and 374.1.
        firstArm = k * ((v.c - halfWidth + shift) / u);
        secondArm = k * ((v.c - halfWidth - shift) / u);
        const AcGePoint3d end1 = p0 + V + firstArm;
        const AcGePoint3d end2 = p0 + W + V + secondArm;
        pen.bar({p0, p0 + V, end1});
        pen.bar({p0 + W, p0 + W + V, end2});
        const AcGeVector3d chord = end2 - end1;
        // Half the chord turned sideways is the radius, so the third point lies on the half circle
        // at its furthest reach along the arms.
        const AcGePoint3d apex = end1 + chord / 2 + sideways(chord) / 2;
        pen.arc(end1, apex, end2);
        const std::int64_t arcLength = roundEndCutLength(v.b);
        const CString radius = intToString(static_cast<int>(pen.centimetres ? v.b / 20 : v.b / 2));
        pen.value(pen.pieceLength(arcLength) + L" " + pen.texts.translate(L"Ra") + radius, apex, w, true);
    } else {
        const AcGePoint3d p2 = p0 + V + C;
        pen.bar({p0, p0 + V, p2, p2 + W, p2 + W - C, p2 + W - C - V});
        pen.value(pen.pieceLength(v.b), base + C, w, true);
    }
    pen.auxiliary({p0, p0 + W});
    pen.auxiliary({p0 + V, p0 + V + W});
    pen.value(pen.pieceLength(v.a), p0 + V / 2, up, true);
    pen.value(pen.pieceLength(v.a), p0 + W + V / 2, up, false);
    // Both arms are labelled with the true straight length, not the two drawn ones: c = 500 and b
    // = 200 show 400, the mean of 425.9 and 374.1. Signed 64-bit operands keep the difference from
    // wrapping when c is less than half of b.
    const std::int64_t arm = roundEnd ? static_cast<std::int64_t>(v.c) - static_cast<std::int64_t>(v.b / 2) : v.c;
    pen.value(pen.pieceLength(arm), p0 + V + firstArm / 2, k, true);
    pen.value(pen.pieceLength(arm), p0 + W + V + secondArm / 2, k, false);
}

// Here a is the outer diameter, b the pitch and c the number of pitches. The plan is a circle
// around the base point, with the side view above it and the legend below.
void drawHelix(const QZTRDivHeraus& shape, SketchPen& pen)
{
    const SpecialShapeValues v = shape.shapeValues();
    const double rotation = shape.rotation();
    const AcGePoint3d base = shape.basePoint();
    const double u = v.unit;
    const double m = pen.textScale;
    const double hL = pen.lengthHeight();
    const double radius = v.a / (2 * u);
    const double pitch = v.b / u;
    const AcGeVector3d X = direction(rotation, 0.0);
    const AcGeVector3d Y = direction(rotation, kKobarPi / 2);
    const AcGeVector3d N = X * radius;
    const bool severalBars = helixNeedsSeveralBars(v);

    pen.circle(base, radius);
    const AcGePoint3d M = base + Y * (5 * m + radius + hL);
    pen.bar({M - N, M + N});
    // A helix made of several bars is drawn as five turns and a broken end, whatever its real
    // count.
    const std::uint32_t turns = severalBars ? 5 : drawnHelixTurns(v.c);
    for (std::uint32_t i = 0; i < turns; ++i) {
        const AcGePoint3d turn = M + Y * (i * pitch);
        const AcGePoint3d across = turn + N + Y * (pitch / 2);
        // Each turn goes from left to right in half a pitch and back in the other half, so it ends
        // where the next one starts.
        pen.bar({turn - N, across, turn - N + Y * pitch});
    }
    AcGePoint3d top;
    if (severalBars) {
        // Half a turn climbs half a pitch over the full diameter, so stopping at the axis adds a
        // quarter pitch and the stub keeps the slope of the turns.
        top = M + Y * (5 * pitch + pitch / 4);
        pen.bar({M + Y * (5 * pitch) - N, top});
    } else {
        // The closing flat turn is placed by c itself, not by the number of turns drawn.
        top = M + Y * (v.c * pitch);
        pen.bar({top - N, top + N});
    }
    const double reach = 1.5 * m + radius;
    pen.axis(base - X * reach, base + X * reach);
    pen.axis(base - Y * reach, base + Y * reach);
    pen.axis(M - Y * (1.5 * m), top + Y * (1.5 * m));

    const CString pitchLetter = pen.texts.translate(L"-G-");
    const CString heightLetter = pen.texts.translate(L"-H-");
    const CString diameterLetter = pen.texts.translate(L"-D-");
    pen.centred(pitchLetter, M - X * reach + Y * (pitch / 2), Y, hL);
    // Centred on the height as drawn, which for several bars differs from the total height in the
    // legend.
    pen.centred(heightLetter, M + X * (hL + reach) + Y * ((top - M).length() / 2), Y, hL);
    pen.centred(diameterLetter, base + Y * (2.5 * m + radius), X, hL);

    AcGePoint3d line = base - Y * (3 * m + radius + pen.titleHeight());
    pen.centred(pen.texts.translate(L"Wendel"), line, X, pen.titleHeight());
    // Moves the shared line down before writing, so the order of the calls is the order of the
    // rows below the title.
    auto legend = [&](const CString& content) {
        line -= Y * (kLegendLineSpacing * hL);
        pen.centred(content, line, X, hL);
    };
    auto lettered = [](const CString& letter) {
        CString text = L" $ = ";
        text.Replace(L"$", withoutDashes(letter));
        return text;
    };
    // Independent of the pen's length unit: the legend is always in centimetres.
    const auto centimetres = [](std::uint64_t millimetres) {
        return intToString(static_cast<int>(millimetres / 10)) + L" cm";
    };
    legend(L"ø " + pen.texts.translate(L"aussen") + lettered(diameterLetter) + centimetres(v.a));
    legend(pen.texts.translate(L"Ganghöhe") + lettered(pitchLetter) + centimetres(v.b));
    legend(pen.texts.translate(L"Anzahl") + L" " + pen.texts.translate(L"Gänge") + lettered(pitchLetter) +
           intToString(static_cast<int>(v.c)));
    // The flat turns at the bottom and top add two, so 8 pitches make 10 windings.
    legend(pen.texts.translate(L"Anzahl") + L" " + pen.texts.translate(L"Windungen") + L" = " +
           intToString(static_cast<int>(v.c + 2)));
    // Widened before multiplying, so that a large pitch times a large count does not overflow: 150
    // mm times 8 gives 120 cm.
    legend(pen.texts.translate(L"Gesamthöhe") + lettered(heightLetter) +
           centimetres(static_cast<std::uint64_t>(v.b) * v.c));
    // Here d is a length in millimetres, unlike in the angle loop, where it only selects the round
    // end.
    if (severalBars && v.e != 0) {
        legend(pen.texts.translate(L"Basislänge") + L" = " + doubleToString(v.d / 1000.0, 2, 0) + L" m");
        legend(pen.texts.translate(L"Stosslänge") + L" = " + centimetres(v.e));
    }
}

} // namespace

void drawSpecialShape(const QZTRDivHeraus& shape, AcGiWorldDraw* worldDraw)
{
    SketchPen pen(shape, worldDraw);
    switch (shape.type()) {
    case kSpecialHelix:
        drawHelix(shape, pen);
        break;
    case kSpecialChairVertical:
        drawChairVertical(shape, pen);
        break;
    case kSpecialChairInclined:
        drawChairInclined(shape, pen);
        break;
    case kSpecialAngleLoop:
        drawAngleLoop(shape, pen);
        break;
    // Any other type leaves the sketch empty.
    default:
        break;
    }
}
