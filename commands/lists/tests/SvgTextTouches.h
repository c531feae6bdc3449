/*
 * Measures how close the texts of one table column come to the drawn lines and to each other.
 * touchingTexts opens the font, has read turn the SVG into text boxes and straight segments in the
 * picture's coordinates, finds the column from its heading, and puts each of its texts through
 * near. Arcs and circles become chords on the way, so one segment test serves them all. A font
 * that does not open or a heading not found comes back as a touch with a text count of 0, so a
 * check for no touches fails instead of passing on nothing.
 */
#pragma once
// The texts of a picture (an SVG file of the drawing) that touch a line or one another, read from
// the file as any SVG reader takes it and drawn in a font the test names: a text's box is what its
// glyphs in that font cover (FreeType reads them from the font's file), stretched to its length
// (textLength, lengthAdjust spacingAndGlyphs) in the frame its transform matrix sets; lines are the
// polylines, polygons, paths (straight and circular pieces) and circles. Only the texts inside a
// table column count: the one between the two vertical lines nearest to a heading text.
#include "ReaderFonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace svg_touches {

// Serves two frames: glyph boxes have y up and a font size of 1, while everything stored in a
// Picture has y down.
struct Point {
    double x = 0.0;
    double y = 0.0;
};

struct Text {
    std::string content;
    // The box's corners: bottom start, bottom end, top end, top start.
    std::array<Point, 4> corners;
    // The height of its capitals.
    double capitals = 0.0;
};

struct Picture {
    std::vector<Text> texts;
    std::vector<std::array<Point, 2>> lines;
};

// The regular face of a font, its glyphs' boxes in font units.
class GlyphFont {
public:
    // A failure leaves face_ null instead of throwing. box and capitals use the face unchecked, so
    // opened must be asked first.
    explicit GlyphFont(reader_fonts::Font font)
    {
        if (FT_Init_FreeType(&library_) != 0)
            library_ = nullptr;
        else if (FT_New_Face(library_, reader_fonts::files(font).regular.c_str(), 0, &face_) != 0)
            face_ = nullptr;
    }
    ~GlyphFont()
    {
        // The face goes before its library, because FT_Done_FreeType also releases the faces still
        // open in it.
        if (face_ != nullptr)
            FT_Done_Face(face_);
        if (library_ != nullptr)
            FT_Done_FreeType(library_);
    }
    // A copy would release the same two handles a second time.
    GlyphFont(const GlyphFont&) = delete;
    GlyphFont& operator=(const GlyphFont&) = delete;

    bool opened() const { return face_ != nullptr; }

    // What the glyphs of the text cover in a font of size 1, x along the baseline from the text's
    // start, y up, its advances stretched to the length; false when they cover nothing.
    bool box(const std::u32string& text, double length, Point& low, Point& high) const
    {
        double pen = 0.0;
        bool inked = false;
        const double em = face_->units_per_EM;
        for (char32_t c : text) {
            // A code point that fails to load adds neither ink nor advance.
            if (FT_Load_Char(face_, c, FT_LOAD_NO_SCALE) != 0)
                continue;
            const FT_Glyph_Metrics& m = face_->glyph->metrics;
            // A space has no extent and leaves the box alone, but its advance below still moves
            // the pen.
            if (m.width > 0 && m.height > 0) {
                // horiBearingY is the glyph's top above the baseline, so the bottom is that minus
                // the height, negative for a descender.
                const Point a{pen + m.horiBearingX / em, (m.horiBearingY - m.height) / em};
                const Point b{pen + (m.horiBearingX + m.width) / em, m.horiBearingY / em};
                // The first inked glyph sets the box outright, so what the caller passed in low
                // and high does not matter.
                low = inked ? Point{std::min(low.x, a.x), std::min(low.y, a.y)} : a;
                high = inked ? Point{std::max(high.x, b.x), std::max(high.y, b.y)} : b;
                inked = true;
            }
            pen += m.horiAdvance / em;
        }
        // Advances adding up to 2.0 and a length of 3.0 widen every x by 1.5; heights stay as they
        // are. The pen check avoids dividing by zero.
        if (inked && pen > 0.0) {
            low.x *= length / pen;
            high.x *= length / pen;
        }
        return inked;
    }

    // The capitals' height in a font of size 1: the top of "H".
    double capitals() const
    {
        if (FT_Load_Char(face_, U'H', FT_LOAD_NO_SCALE) != 0)
            return 0.0;
        return static_cast<double>(face_->glyph->metrics.horiBearingY) / face_->units_per_EM;
    }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

inline std::u32string codePoints(const std::string& utf8)
{
    std::u32string text;
    for (size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many bytes follow, and the shifted mask strips its length bits.
        // For C3 9F one byte follows: C3 & 1F = 3, then (3 << 6) | 1F = DF, the letter ß.
        const int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
        // The bound on the text's size keeps a sequence cut off at the end from reading past it.
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        text += c;
        i += static_cast<size_t>(extra) + 1;
    }
    return text;
}

inline std::vector<double> numbers(const std::string& text)
{
    std::vector<double> found;
    // Whatever is not part of a number separates, so commas, blanks and the word "matrix(" need no
    // handling. A sign also starts a new number: "10-5" gives 10 and -5.
    const std::regex number(R"([-+]?[0-9]*\.?[0-9]+(?:[eE][-+]?[0-9]+)?)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        found.push_back(std::stod(it->str()));
    return found;
}

// The text with its character references and entities written out in UTF-8.
inline std::string decoded(const std::string& text)
{
    std::string out;
    const std::regex reference(R"(&(#x[0-9A-Fa-f]+|#[0-9]+|amp|lt|gt|quot|apos);)");
    size_t copied = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), reference); it != std::sregex_iterator(); ++it) {
        out += text.substr(copied, static_cast<size_t>(it->position()) - copied);
        copied = static_cast<size_t>(it->position() + it->length());
        const std::string name = (*it)[1];
        if (name[0] != '#') {
            // The pattern admits only five names, so the last branch can only be apos.
            out += name == "amp" ? "&" : name == "lt" ? "<" : name == "gt" ? ">" : name == "quot" ? "\"" : "'";
            continue;
        }
        const unsigned long code = name[1] == 'x' ? std::stoul(name.substr(2), nullptr, 16) : std::stoul(name.substr(1));
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            // Two bytes carry 5 and 6 bits: code 228 (E4) gives C0 | 3 = C3 and 80 | 24 = A4.
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    // Adds what follows the last reference, which is the whole text when there was none.
    return out + text.substr(copied);
}

inline std::string attribute(const std::string& element, const std::string& name)
{
    std::smatch found;
    // The blank demanded before the name keeps "x" from matching inside "cx" and "d" inside "id".
    // A missing attribute gives an empty string, which numbers turns into an empty list but
    // std::stod answers with an exception.
    return std::regex_search(element, found, std::regex("\\s" + name + "=\"([^\"]*)\"")) ? found[1].str() : "";
}

inline void addArc(Picture& picture, Point from, double radius, bool large, bool sweep, Point to)
{
    // The centre from the end points (SVG's arc notation), y down.
    const double mx = (from.x - to.x) / 2.0;
    const double my = (from.y - to.y) / 2.0;
    const double half = std::hypot(mx, my);
    if (half < 1e-12)
        return;
    // As SVG prescribes, a radius too short to span the end points grows to half their distance;
    // the root below then becomes 0 and the centre is the chord's middle.
    radius = std::max(radius, half);
    // Steps from the chord's middle to the centre; the two flags choose the side. From (0,0) to
    // (6,0) with radius 5, large off and sweep on, half is 3 and along is 4, which puts the centre
    // at (3,4).
    const double along = std::sqrt(std::max(0.0, radius * radius - half * half)) * (large == sweep ? -1.0 : 1.0);
    const Point centre{(from.x + to.x) / 2.0 + along * (my / half), (from.y + to.y) / 2.0 - along * (mx / half)};
    const double start = std::atan2(from.y - centre.y, from.x - centre.x);
    // The difference of two angles may have the wrong sign for the sweep; one full turn added or
    // taken off below gives the arc on the asked side.
    double turn = std::atan2(to.y - centre.y, to.x - centre.x) - start;
    if (sweep && turn < 0.0)
        turn += 2.0 * M_PI;
    if (!sweep && turn > 0.0)
        turn -= 2.0 * M_PI;
    // For a half circle, 64 chords stay within about 0.0003 of the radius from the true arc.
    const int pieces = 64;
    Point previous = from;
    for (int i = 1; i <= pieces; ++i) {
        const double angle = start + turn * i / pieces;
        const Point next{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
        picture.lines.push_back({previous, next});
        previous = next;
    }
}

inline Picture read(const std::string& file, const GlyphFont& font)
{
    std::ifstream in(file, std::ios::binary);
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Picture picture;
    const std::regex text(R"(<text([^>]*)>([^<]*)</text>)");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it) {
        const std::string element = (*it)[1];
        const std::vector<double> m = numbers(attribute(element, "transform"));
        // A text is placed only by a matrix of six numbers; with any other transform it is left
        // out of the picture.
        if (m.size() != 6)
            continue;
        const std::string content = decoded((*it)[2]);
        const double size = std::stod(attribute(element, "font-size"));
        Point low, high;
        // box works at font size 1, so the length is divided by the size here and the corners are
        // multiplied by it in at.
        if (!font.box(codePoints(content), std::stod(attribute(element, "textLength")) / size, low, high))
            continue;
        // Text space runs y down the letters.
        auto at = [&](double x, double y) {
            // Glyph heights run up and the file's y runs down, hence the minus on both y terms.
            // With matrix 1 0 0 1 10 20 and size 5, a point 0.7 above the baseline lands at y = 20
            // - 3.5 = 16.5.
            return Point{m[0] * x * size - m[2] * y * size + m[4], m[1] * x * size - m[3] * y * size + m[5]};
        };
        picture.texts.push_back({content,
                                 {at(low.x, low.y), at(high.x, low.y), at(high.x, high.y), at(low.x, high.y)},
                                 size * font.capitals()});
    }
    const std::regex shape(R"(<(polyline|polygon|path|circle|line)\s([^>]*)/?>)");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), shape); it != std::sregex_iterator(); ++it) {
        const std::string kind = (*it)[1];
        // The pattern has already consumed the blank after the tag's name, and attribute needs one
        // before the first attribute too.
        const std::string element = " " + (*it)[2].str();
        if (kind == "polyline" || kind == "polygon") {
            const std::vector<double> p = numbers(attribute(element, "points"));
            // Each point is joined to the one before it, so three points give two segments; a
            // polygon gets its closing side below.
            for (size_t i = 2; i + 1 < p.size(); i += 2)
                picture.lines.push_back({Point{p[i - 2], p[i - 1]}, Point{p[i], p[i + 1]}});
            if (kind == "polygon" && p.size() >= 4)
                picture.lines.push_back({Point{p[p.size() - 2], p[p.size() - 1]}, Point{p[0], p[1]}});
        } else if (kind == "line") {
            picture.lines.push_back({Point{std::stod(attribute(element, "x1")), std::stod(attribute(element, "y1"))},
                                     Point{std::stod(attribute(element, "x2")), std::stod(attribute(element, "y2"))}});
        } else if (kind == "circle") {
            const double r = std::stod(attribute(element, "r"));
            const Point c{std::stod(attribute(element, "cx")), std::stod(attribute(element, "cy"))};
            if (r > 0.0) {
                // addArc draws nothing between equal end points, so a circle is two half turns
                // with the same sweep.
                addArc(picture, Point{c.x + r, c.y}, r, false, true, Point{c.x - r, c.y});
                addArc(picture, Point{c.x - r, c.y}, r, false, true, Point{c.x + r, c.y});
            }
        } else {
            const std::string d = attribute(element, "d");
            // Splits the path at its capital letters M, L, A and Z, each with the numbers up to
            // the next one.
            const std::regex step(R"(([MLAZ])([^MLAZ]*))");
            Point current, start;
            for (auto s = std::sregex_iterator(d.begin(), d.end(), step); s != std::sregex_iterator(); ++s) {
                const char command = (*s)[1].str()[0];
                const std::vector<double> v = numbers((*s)[2]);
                if (command == 'M' && v.size() >= 2) {
                    // Z returns to the point of the last M, so it is kept apart from the moving
                    // current point.
                    current = start = Point{v[0], v[1]};
                } else if (command == 'L' && v.size() >= 2) {
                    picture.lines.push_back({current, Point{v[0], v[1]}});
                    current = Point{v[0], v[1]};
                } else if (command == 'A' && v.size() >= 7) {
                    // The arc's numbers are two radii, a rotation, the large and sweep flags and
                    // the end point. Only the first radius is used, which is enough for circular
                    // arcs.
                    addArc(picture, current, v[0], v[3] != 0.0, v[4] != 0.0, Point{v[5], v[6]});
                    current = Point{v[5], v[6]};
                } else if (command == 'Z') {
                    picture.lines.push_back({current, start});
                    current = start;
                }
            }
        }
    }
    return picture;
}

inline double cross(Point o, Point a, Point b)
{
    // The sign tells on which side of the line from o to a the point b lies; 0 means on it.
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

inline double distance(Point p, Point a, Point b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    // Clamping keeps the foot of the perpendicular on the segment: for (13,4) and a segment from
    // (0,0) to (10,0), t is 1 and the distance 5, measured to the end. A segment of no length
    // counts as its point.
    const double t = squared == 0.0 ? 0.0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

inline bool crosses(Point a, Point b, Point c, Point d)
{
    // Each segment must have its ends on different sides of the other. Segments lying on one line
    // give false here, and near finds those through its distances.
    return ((cross(a, b, c) > 0) != (cross(a, b, d) > 0)) && ((cross(c, d, a) > 0) != (cross(c, d, b) > 0));
}

// Whether the segment comes within `reach` of the box (a convex quadrilateral).
inline bool near(const std::array<Point, 4>& box, Point a, Point b, double reach)
{
    // The corners may run either way round, as a matrix can mirror the text; multiplying by this
    // sign makes the inside test independent of that.
    const double turn = cross(box[0], box[1], box[2]);
    bool inside = true;
    for (int i = 0; i < 4; ++i) {
        const Point p = box[i];
        const Point q = box[(i + 1) % 4];
        if (crosses(p, q, a, b) || distance(a, p, q) < reach || distance(b, p, q) < reach ||
            distance(p, a, b) < reach)
            return true;
        // Once no side is crossed, the segment lies wholly inside or wholly outside, so testing
        // its end a is enough.
        inside = inside && cross(p, q, a) * turn >= 0.0;
    }
    return inside;
}

inline Point centre(const Text& text)
{
    // The middle of a diagonal, which is the centre for turned and slanted boxes too.
    return {(text.corners[0].x + text.corners[2].x) / 2.0, (text.corners[0].y + text.corners[2].y) / 2.0};
}

struct TextTouches {
    // The texts looked at, and each touch once.
    int texts = 0;
    std::vector<std::string> touches;
};

// The touches of the texts in the column under the heading, its texts drawn in the font. Within a
// share of the capitals' height counts as touching.
inline TextTouches touchingTexts(const std::string& file, const std::string& heading, reader_fonts::Font font,
                                 double reachShare = 0.1)
{
    if (const std::string missing = reader_fonts::missing(font); !missing.empty())
        return {0, {missing}};
    const GlyphFont glyphs(font);
    if (!glyphs.opened())
        return {0, {"FreeType does not open " + reader_fonts::name(font)}};
    const Picture picture = read(file, glyphs);
    const auto head = std::find_if(picture.texts.begin(), picture.texts.end(),
                                   [&](const Text& text) { return text.content == heading; });
    if (head == picture.texts.end())
        return {0, {"no heading " + heading}};
    const Point middle = centre(*head);
    // A side without any vertical line stays open at these limits.
    double left = -1e300, right = 1e300, bottom = -1e300, top = 1e300;
    for (const auto& [a, b] : picture.lines) {
        // Only vertical lines that pass the heading's own height can bound its column; those of
        // other tables above or below drop out here.
        if (std::abs(a.x - b.x) > 1e-6 || std::min(a.y, b.y) > middle.y || std::max(a.y, b.y) < middle.y)
            continue;
        if (a.x < middle.x && a.x > left) {
            // The column ends where its left line ends. With y down, that is the larger y.
            left = a.x;
            bottom = std::max(a.y, b.y);
        }
        if (a.x > middle.x && a.x < right)
            right = a.x;
        top = std::min(top, std::min(a.y, b.y));
    }
    std::vector<const Text*> column;
    for (const Text& text : picture.texts) {
        const Point c = centre(text);
        // A text belongs to the column by its centre, so one that sticks out over a border still
        // counts and is reported as touching it.
        if (&text != &*head && c.x > left && c.x < right && c.y > top && c.y < bottom)
            column.push_back(&text);
    }
    TextTouches found;
    found.texts = static_cast<int>(column.size());
    // A text can meet several lines, or one neighbour with several sides, and would otherwise
    // repeat the same message.
    auto note = [&](const std::string& touch) {
        if (std::find(found.touches.begin(), found.touches.end(), touch) == found.touches.end())
            found.touches.push_back(touch);
    };
    for (size_t i = 0; i < column.size(); ++i) {
        const Text& text = *column[i];
        // Capitals 2.5 high and a share of 0.1 make anything closer than 0.25 a touch.
        const double reach = reachShare * text.capitals;
        // All lines of the picture are tried, not just the column's borders.
        for (const auto& [a, b] : picture.lines)
            if (near(text.corners, a, b, reach))
                note("text " + text.content + " touches a line");
        // Starting after i compares each pair once, with the reach of the earlier text.
        for (size_t j = i + 1; j < column.size(); ++j)
            for (int k = 0; k < 4; ++k)
                if (near(text.corners, column[j]->corners[k], column[j]->corners[(k + 1) % 4], reach))
                    note("text " + text.content + " touches text " + column[j]->content);
    }
    return found;
}

} // namespace svg_touches
