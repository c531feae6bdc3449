/*
 * Turns recorded primitives into SVG text as they arrive and assembles the picture on request. A
 * primitive is checked against its layer, flattened to a plane shape, counted into the box of the
 * last group and appended to that group's text as one element. document() then joins the groups'
 * boxes, cut to their clip windows, into the view and writes the groups in the order they were
 * begun, so later ones draw over earlier ones. Shapes keep the drawing's upward y until they are
 * written, where y is negated.
 */
#include "gi/SvgWriter.h"

#include "gi/DecimalText.h"
#include "gi/FlatPrimitive.h"
#include "gi/TextMetrics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <numbers>
#include <optional>

namespace {

constexpr int kCoordinateDecimals = 3;
// Text frames are unit vectors: more places keep long texts from drifting.
constexpr int kDirectionDecimals = 6;
constexpr double kMarginFraction = 0.02;
constexpr double kLongestSidePixels = 1000.0;
constexpr double kPixelsPerMillimetre = 96.0 / 25.4;
// Lineweight values count hundredths of a millimetre: kLnWt025 is 25, or 0.25 mm.
constexpr double kHundredthsPerMillimetre = 100.0;
// What the host draws for by-block at the top level and for the default lineweight (LWDEFAULT).
constexpr AcDb::LineWeight kDefaultLineWeight = AcDb::kLnWt025;
constexpr double kThinnestStrokePixels = 1.0;
constexpr Adesk::UInt32 kPaperColor = 0xFFFFFF;
constexpr Adesk::UInt32 kInkOnPaperColor = 0x000000;

std::string number(double value) {
    return formatFixed(value, kCoordinateDecimals);
}

// The drawing's y runs up, the picture's down.
std::string pointText(const AcGePoint2d& p) {
    return number(p.x) + "," + number(-p.y);
}
std::string xy(const AcGePoint2d& p) {
    return number(p.x) + " " + number(-p.y);
}

std::string pointList(const std::vector<AcGePoint2d>& points) {
    std::string text;
    for (const AcGePoint2d& p : points)
        text.append(text.empty() ? "" : " ").append(pointText(p));
    return text;
}

std::string colorText(Adesk::UInt32 rgb) {
    // Exactly "#", six hex digits and the terminator; the mask drops the top byte, which would
    // need more digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xFFFFFF));
    return text;
}

// Plain ASCII out: markup characters as entities, everything beyond ASCII as a character
// reference; control characters, which XML cannot carry, are left out.
std::string escapedText(const std::wstring& text) {
    // Quotes pass unescaped, so the result fits element content but not an attribute value.
    std::string out;
    for (wchar_t c : text) {
        if (c == L'&')
            out += "&amp;";
        else if (c == L'<')
            out += "&lt;";
        else if (c == L'>')
            out += "&gt;";
        else if (c >= 0x20 && c < 0x7F)
            out += static_cast<char>(c);
        else if (c >= 0xA0 || c == 0x09) {
            char reference[16];
            std::snprintf(reference, sizeof reference, "&#x%X;", static_cast<unsigned>(c));
            out += reference;
        }
    }
    return out;
}

// One colour serves stroke, fill and text. The width is already formatted, in pixels.
struct Paint {
    std::string color;
    std::string strokeWidth;
    bool fills = false;
};

} // namespace

// An upright rectangle grown point by point. While isEmpty is set, min and max carry no meaning,
// so the first point replaces them instead of being joined with them.
struct SvgWriter::Box {
    bool isEmpty = true;
    AcGePoint2d min;
    AcGePoint2d max;

    void add(const AcGePoint2d& p) {
        if (isEmpty) {
            min = max = p;
            isEmpty = false;
            return;
        }
        min.set(std::min(min.x, p.x), std::min(min.y, p.y));
        max.set(std::max(max.x, p.x), std::max(max.y, p.y));
    }
    // Two opposite corners are enough, as both boxes are parallel to the axes. An empty box must
    // be skipped, or its unset corners would count as drawn points.
    void add(const Box& other) {
        if (!other.isEmpty) {
            add(other.min);
            add(other.max);
        }
    }
    static Box around(const std::vector<AcGePoint2d>& points) {
        Box box;
        for (const AcGePoint2d& p : points)
            box.add(p);
        return box;
    }
    Box intersection(const Box& other) const {
        Box common;
        if (isEmpty || other.isEmpty)
            return common;
        const AcGePoint2d low(std::max(min.x, other.min.x), std::max(min.y, other.min.y));
        const AcGePoint2d high(std::min(max.x, other.max.x), std::min(max.y, other.max.y));
        // Boxes that only touch still share a box without width or height: x from 0 to 10 and from
        // 10 to 20 leave 10 to 10. Boxes apart give an empty one.
        if (low.x <= high.x && low.y <= high.y) {
            common.add(low);
            common.add(high);
        }
        return common;
    }
};

class SvgWriter::Renderer {
public:
    explicit Renderer(const SvgLayerStyles& layerStyles) : layerStyles_(layerStyles) {}

    // Whether the primitive shows: the layer it is drawn on is on and thawed.
    bool shows(const RecordedPrimitive& primitive) const {
        return layerStyle(primitive.traits.layerId).shows(PictureKind::kScreen);
    }

    // Follows shape.source back to the primitive for traits and text, so that primitive must still
    // exist during the call.
    std::string element(const FlatPrimitive& shape) const {
        const Paint paint = paintOf(shape.source->traits);
        // Without non-scaling-stroke the view box would scale the width along with the drawing;
        // with it the width stays in screen pixels.
        const std::string stroke = " stroke=\"" + paint.color + "\" stroke-width=\"" + paint.strokeWidth +
                                   "\" vector-effect=\"non-scaling-stroke\"";
        // Left out when the shape is not filled: the group that document() puts round everything
        // sets fill to none. An open polyline or a simple arc gets no fill even when its traits
        // ask for one.
        const std::string closedFill = paint.fills ? " fill=\"" + paint.color + "\"" : "";
        switch (shape.kind) {
        case FlatPrimitive::Kind::kPath:
            return (shape.isClosed ? "<polygon" + closedFill : std::string("<polyline")) + " points=\"" +
                   pointList(shape.points) + "\"" + stroke + "/>";
        case FlatPrimitive::Kind::kDot:
            // A zero-length stroke with round caps: a dot as wide as the line.
            return "<path d=\"M" + xy(shape.center) + " h0\"" + stroke + "/>";
        case FlatPrimitive::Kind::kCircle:
            return "<circle cx=\"" + number(shape.center.x) + "\" cy=\"" + number(-shape.center.y) +
                   "\" r=\"" + number(shape.radius) + "\"" + closedFill + stroke + "/>";
        case FlatPrimitive::Kind::kArc:
            return "<path d=\"" + arcPath(shape) + "\"" +
                   (shape.arcType == kAcGiArcSimple ? "" : closedFill) + stroke + "/>";
        case FlatPrimitive::Kind::kText:
            return textElement(shape, paint);
        }
        return {};
    }

private:
    // Asked once per layer: the drawing may open the layer's record to answer.
    const SvgLayerStyle& layerStyle(const AcDbObjectId& layerId) const {
        // A new layer starts with the default style, which stays when there is no callback. Map
        // entries do not move when others are inserted, so the returned reference stays good.
        auto [entry, isNew] = layers_.try_emplace(layerId);
        if (isNew && layerStyles_)
            entry->second = layerStyles_(layerId);
        return entry->second;
    }

    Paint paintOf(const PrimitiveTraits& traits) const {
        const SvgLayerStyle& layer = layerStyle(traits.layerId);
        AcCmEntityColor color = traits.color.isByLayer() ? layer.color : traits.color;
        // What is still by layer or by block here has nothing left to take its colour from and
        // becomes the foreground colour.
        if (color.isByLayer() || color.isByBlock())
            color.setColorIndex(AcCmEntityColor::kACIWhite);
        // Tested by index and not by value: a white given as RGB stays white, while index white
        // turns black on the paper.
        const bool isForeground = color.isByACI() && color.colorIndex() == AcCmEntityColor::kACIWhite;

        AcDb::LineWeight weight =
            traits.lineWeight == AcDb::kLnWtByLayer ? layer.lineWeight : traits.lineWeight;
        // By layer, by block and default are negative values. Zero is a real weight and ends up as
        // the thinnest stroke.
        if (weight < 0)
            weight = kDefaultLineWeight;
        // Weight 50 gives 50 / 100 * 3.78 = 1.89 pixels; the default 25 gives 0.94 and is raised
        // to 1 below.
        const double pixels = static_cast<int>(weight) / kHundredthsPerMillimetre * kPixelsPerMillimetre;

        return {colorText(isForeground ? kInkOnPaperColor : color.trueColor()),
                number(std::max(pixels, kThinnestStrokePixels)), traits.fillType == kAcGiFillAlways};
    }

    // Arcs of more than half a turn go in two halves, so that no arc needs the large-arc flag and a
    // full turn (whose ends meet) still draws. The picture's y runs down, so its angles run the
    // other way: a counter-clockwise arc of the drawing has SVG's negative sweep (flag 0).
    static std::string arcPath(const FlatPrimitive& shape) {
        const std::string r = number(shape.radius);
        const std::string sweepFlag = shape.sweep >= 0.0 ? "0" : "1";
        auto arcTo = [&](const AcGePoint2d& to) {
            return " A" + r + " " + r + " 0 0 " + sweepFlag + " " + xy(to);
        };

        std::string path = "M";
        // A sector starts at the centre, so that the closing Z returns there. For the other closed
        // type Z draws the chord from end to start.
        if (shape.arcType == kAcGiArcSector)
            path.append(xy(shape.center)).append(" L");
        path += xy(shape.start);
        if (std::fabs(shape.sweep) > std::numbers::pi) {
            // The ray to the start turned by half the sweep gives the middle point. For a full
            // turn from (1, 0) about the origin, half is pi and the middle is (-1, 0), so both
            // arcs have distinct ends. A negative sweep turns the ray clockwise, matching the
            // flag.
            const double half = 0.5 * shape.sweep;
            const AcGeVector2d startRay = shape.start - shape.center;
            const AcGeVector2d midRay(startRay.x * std::cos(half) - startRay.y * std::sin(half),
                                      startRay.x * std::sin(half) + startRay.y * std::cos(half));
            path += arcTo(shape.center + midRay);
        }
        path += arcTo(shape.end);
        if (shape.arcType != kAcGiArcSimple)
            path += " Z";
        return path;
    }

    // The matrix columns are the baseline direction and the direction down the letters, both with
    // y negated. For a text running straight up, alongText (0, 1) and upText (-1, 0) give 0 -1 1
    // 0, so the baseline climbs in the picture.
    static std::string textElement(const FlatPrimitive& shape, const Paint& paint) {
        const RecordedPrimitive& text = *shape.source;
        auto direction = [](double value) { return formatFixed(value, kDirectionDecimals); };
        // Text space runs x along the baseline and y down the letters; the matrix takes it into
        // the picture.
        const std::string matrix = direction(shape.alongText.x) + " " + direction(-shape.alongText.y) + " " +
                                   direction(-shape.upText.x) + " " + direction(shape.upText.y) + " " +
                                   number(shape.origin.x) + " " + number(-shape.origin.y);
        // The height measures capitals while font-size measures the em, hence the factor.
        // textLength makes the viewer stretch the glyphs to the computed advance, whatever font it
        // finds, and xml:space keeps runs of spaces from collapsing.
        return "<text transform=\"matrix(" + matrix + ")\" font-size=\"" +
               number(text.height * TextMetrics::emPerCapHeight()) + "\" textLength=\"" +
               number(shape.advance) + "\" lengthAdjust=\"spacingAndGlyphs\" xml:space=\"preserve\" fill=\"" +
               paint.color + "\">" + escapedText(text.text) + "</text>";
    }

    // Refers to the writer's own member, which has to outlive this object.
    const SvgLayerStyles& layerStyles_;
    // Filled from const methods as layers are first met.
    mutable std::map<AcDbObjectId, SvgLayerStyle> layers_;
};

// A group's elements as they were made, and the box round what they draw.
struct SvgWriter::Group {
    // Empty for a group that is not clipped.
    std::vector<AcGePoint2d> clipBoundary;
    std::string elements;
    // Not cut to the boundary; document() does that.
    Box box;
};

// The renderer keeps a reference to layerStyles_, so that member must be declared, and thus
// initialised, before renderer_. Copying the writer would leave the copy's renderer tied to the
// wrong object.
SvgWriter::SvgWriter(SvgLayerStyles layerStyles)
    : layerStyles_(std::move(layerStyles)), renderer_(std::make_unique<Renderer>(layerStyles_)) {}

// Defined here because destroying the members needs the complete Renderer and Group.
SvgWriter::~SvgWriter() = default;

void SvgWriter::beginGroup(std::vector<AcGePoint2d> clipBoundary) {
    groups_.push_back({std::move(clipBoundary), {}, {}});
}

void SvgWriter::add(const RecordedPrimitive& primitive) {
    if (groups_.empty())
        beginGroup();
    // A hidden primitive leaves no element and does not widen the view either.
    if (!renderer_->shows(primitive))
        return;
    const std::optional<FlatPrimitive> shape = flatten(primitive);
    if (!shape)
        return;
    Group& group = groups_.back();
    for (const AcGePoint2d& p : shape->bounds)
        group.box.add(p);
    group.elements += renderer_->element(*shape);
    group.elements += '\n';
}

void SvgWriter::add(const std::vector<RecordedPrimitive>& primitives) {
    // The new group stays the last one, so a single primitive added afterwards joins it. After
    // addClipped it would be clipped too, unless beginGroup is called first.
    beginGroup();
    for (const RecordedPrimitive& primitive : primitives)
        add(primitive);
}

void SvgWriter::addClipped(const std::vector<RecordedPrimitive>& primitives, std::vector<AcGePoint2d> boundary) {
    beginGroup(std::move(boundary));
    for (const RecordedPrimitive& primitive : primitives)
        add(primitive);
}

std::string SvgWriter::document() const {
    Box extents;
    // The clip window counts by its bounding box, so a slanted window may leave more blank paper
    // than the margin.
    for (const Group& group : groups_)
        extents.add(group.clipBoundary.empty() ? group.box : group.box.intersection(Box::around(group.clipBoundary)));
    // With nothing drawn the view becomes a 2 by 2 square about the origin.
    if (extents.isEmpty)
        extents.add(AcGePoint2d::kOrigin);

    // A drawing may span more than the largest number (points towards ±1.8e308): the sizes are
    // taken in quarters, which scale back exactly, and the view saturates at the largest number.
    constexpr double kQuarter = 0.25;
    // Each end is scaled before subtracting: from -1.7e308 to 1.7e308 the plain difference
    // overflows, the quarters give 0.85e308.
    const double quarterWidth = kQuarter * extents.max.x - kQuarter * extents.min.x;
    const double quarterHeight = kQuarter * extents.max.y - kQuarter * extents.min.y;
    const double quarterLongest = std::max(quarterWidth, quarterHeight);
    // A drawing of 400 by 100 has quarters 100 and 25 and a quarter margin of 2, so the view is
    // 416 by 116 units and the picture 1000 by about 279 pixels. A single point has no size to
    // take a fraction of and gets a margin of one unit, which also keeps the next divisor above
    // zero.
    const double quarterMargin = quarterLongest > 0.0 ? kMarginFraction * quarterLongest : kQuarter;
    const double quarterViewWidth = quarterWidth + 2.0 * quarterMargin;
    const double quarterViewHeight = quarterHeight + 2.0 * quarterMargin;
    const double pixelsPerQuarter = kLongestSidePixels / std::max(quarterViewWidth, quarterViewHeight);
    const auto saturated = [](double value) {
        return std::clamp(value, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    };
    const double margin = quarterMargin / kQuarter;
    // The upper left corner: largest y in the drawing, smallest in the picture once xy() negates
    // it.
    const AcGePoint2d corner(saturated(extents.min.x - margin), saturated(extents.max.y + margin));
    const double viewWidth = saturated(quarterViewWidth / kQuarter);
    const double viewHeight = saturated(quarterViewHeight / kQuarter);
    const std::string viewBox = xy(corner) + " " + number(viewWidth) + " " + number(viewHeight);

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(quarterViewWidth * pixelsPerQuarter) +
           "\" height=\"" + number(quarterViewHeight * pixelsPerQuarter) + "\" viewBox=\"" + viewBox + "\">\n";
    // Written first so that it lies behind everything.
    svg += "<rect x=\"" + number(corner.x) + "\" y=\"" + number(-corner.y) + "\" width=\"" +
           number(viewWidth) + "\" height=\"" + number(viewHeight) + "\" fill=\"" + colorText(kPaperColor) +
           "\"/>\n";
    // Shapes inherit these settings. The round caps are what makes the zero-length path of a dot
    // visible.
    svg += "<g fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\" "
           "font-family=\"Liberation Sans, Arial\">\n";
    int clipNumber = 0;
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        const bool isClipped = !groups_[i].clipBoundary.empty();
        if (isClipped) {
            // Counts clipped groups only, which keeps ids unique within the document.
            const std::string id = "clip" + std::to_string(++clipNumber);
            svg += "<clipPath id=\"" + id + "\"><polygon points=\"" + pointList(groups_[i].clipBoundary) +
                   "\"/></clipPath>\n<g clip-path=\"url(#" + id + ")\">\n";
        }
        svg += groups_[i].elements;
        if (isClipped)
            svg += "</g>\n";
    }
    svg += "</g>\n</svg>\n";
    return svg;
}
