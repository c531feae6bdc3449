#pragma once
// The texts of a picture (an SVG file of the drawing) that touch a line or one another, read from
// the file as any SVG reader takes it: a text's box runs from its baseline to the top of the
// capitals over its length (textLength) in the frame its transform matrix sets; lines are the
// polylines, polygons, paths (straight and circular pieces) and circles. Only the texts inside a
// table column count: the one between the two vertical lines nearest to a heading text.
#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace svg_touches {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

struct Text {
    std::string content;
    // The box's corners: baseline start, baseline end, top end, top start.
    std::array<Point, 4> corners;
};

struct Picture {
    std::vector<Text> texts;
    std::vector<std::array<Point, 2>> lines;
};

// Capitals of Liberation Sans and Arial stand this share of the font size high.
constexpr double kCapitalShare = 0.716;

inline std::vector<double> numbers(const std::string& text)
{
    std::vector<double> found;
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
            out += name == "amp" ? "&" : name == "lt" ? "<" : name == "gt" ? ">" : name == "quot" ? "\"" : "'";
            continue;
        }
        const unsigned long code = name[1] == 'x' ? std::stoul(name.substr(2), nullptr, 16) : std::stoul(name.substr(1));
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out + text.substr(copied);
}

inline std::string attribute(const std::string& element, const std::string& name)
{
    std::smatch found;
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
    radius = std::max(radius, half);
    const double along = std::sqrt(std::max(0.0, radius * radius - half * half)) * (large == sweep ? -1.0 : 1.0);
    const Point centre{(from.x + to.x) / 2.0 + along * (my / half), (from.y + to.y) / 2.0 - along * (mx / half)};
    const double start = std::atan2(from.y - centre.y, from.x - centre.x);
    double turn = std::atan2(to.y - centre.y, to.x - centre.x) - start;
    if (sweep && turn < 0.0)
        turn += 2.0 * M_PI;
    if (!sweep && turn > 0.0)
        turn -= 2.0 * M_PI;
    const int pieces = 64;
    Point previous = from;
    for (int i = 1; i <= pieces; ++i) {
        const double angle = start + turn * i / pieces;
        const Point next{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
        picture.lines.push_back({previous, next});
        previous = next;
    }
}

inline Picture read(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Picture picture;
    const std::regex text(R"(<text([^>]*)>([^<]*)</text>)");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator(); ++it) {
        const std::string element = (*it)[1];
        const std::vector<double> m = numbers(attribute(element, "transform"));
        if (m.size() != 6)
            continue;
        const double length = std::stod(attribute(element, "textLength"));
        const double capitals = std::stod(attribute(element, "font-size")) * kCapitalShare;
        auto at = [&m](double x, double y) { return Point{m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]}; };
        picture.texts.push_back({decoded((*it)[2]), {at(0, 0), at(length, 0), at(length, -capitals), at(0, -capitals)}});
    }
    const std::regex shape(R"(<(polyline|polygon|path|circle|line)\s([^>]*)/?>)");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), shape); it != std::sregex_iterator(); ++it) {
        const std::string kind = (*it)[1];
        const std::string element = " " + (*it)[2].str();
        if (kind == "polyline" || kind == "polygon") {
            const std::vector<double> p = numbers(attribute(element, "points"));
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
                addArc(picture, Point{c.x + r, c.y}, r, false, true, Point{c.x - r, c.y});
                addArc(picture, Point{c.x - r, c.y}, r, false, true, Point{c.x + r, c.y});
            }
        } else {
            const std::string d = attribute(element, "d");
            const std::regex step(R"(([MLAZ])([^MLAZ]*))");
            Point current, start;
            for (auto s = std::sregex_iterator(d.begin(), d.end(), step); s != std::sregex_iterator(); ++s) {
                const char command = (*s)[1].str()[0];
                const std::vector<double> v = numbers((*s)[2]);
                if (command == 'M' && v.size() >= 2) {
                    current = start = Point{v[0], v[1]};
                } else if (command == 'L' && v.size() >= 2) {
                    picture.lines.push_back({current, Point{v[0], v[1]}});
                    current = Point{v[0], v[1]};
                } else if (command == 'A' && v.size() >= 7) {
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
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

inline double distance(Point p, Point a, Point b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    const double t = squared == 0.0 ? 0.0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

inline bool crosses(Point a, Point b, Point c, Point d)
{
    return ((cross(a, b, c) > 0) != (cross(a, b, d) > 0)) && ((cross(c, d, a) > 0) != (cross(c, d, b) > 0));
}

// Whether the segment comes within `reach` of the box (a convex quadrilateral).
inline bool near(const std::array<Point, 4>& box, Point a, Point b, double reach)
{
    const double turn = cross(box[0], box[1], box[2]);
    bool inside = true;
    for (int i = 0; i < 4; ++i) {
        const Point p = box[i];
        const Point q = box[(i + 1) % 4];
        if (crosses(p, q, a, b) || distance(a, p, q) < reach || distance(b, p, q) < reach ||
            distance(p, a, b) < reach)
            return true;
        inside = inside && cross(p, q, a) * turn >= 0.0;
    }
    return inside;
}

inline Point centre(const Text& text)
{
    return {(text.corners[0].x + text.corners[2].x) / 2.0, (text.corners[0].y + text.corners[2].y) / 2.0};
}

struct TextTouches {
    // The texts looked at, and each touch once.
    int texts = 0;
    std::vector<std::string> touches;
};

// The touches of the texts in the column under the heading.
inline TextTouches touchingTexts(const std::string& file, const std::string& heading, double reachShare = 0.1)
{
    const Picture picture = read(file);
    const auto head = std::find_if(picture.texts.begin(), picture.texts.end(),
                                   [&](const Text& text) { return text.content == heading; });
    if (head == picture.texts.end())
        return {0, {"no heading " + heading}};
    const Point middle = centre(*head);
    double left = -1e300, right = 1e300, bottom = -1e300, top = 1e300;
    for (const auto& [a, b] : picture.lines) {
        if (std::abs(a.x - b.x) > 1e-6 || std::min(a.y, b.y) > middle.y || std::max(a.y, b.y) < middle.y)
            continue;
        if (a.x < middle.x && a.x > left) {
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
        if (&text != &*head && c.x > left && c.x < right && c.y > top && c.y < bottom)
            column.push_back(&text);
    }
    TextTouches found;
    found.texts = static_cast<int>(column.size());
    auto note = [&](const std::string& touch) {
        if (std::find(found.touches.begin(), found.touches.end(), touch) == found.touches.end())
            found.touches.push_back(touch);
    };
    for (size_t i = 0; i < column.size(); ++i) {
        const Text& text = *column[i];
        const double reach =
            reachShare * std::hypot(text.corners[3].x - text.corners[0].x, text.corners[3].y - text.corners[0].y);
        for (const auto& [a, b] : picture.lines)
            if (near(text.corners, a, b, reach))
                note("text " + text.content + " touches a line");
        for (size_t j = i + 1; j < column.size(); ++j)
            for (int k = 0; k < 4; ++k)
                if (near(text.corners, column[j]->corners[k], column[j]->corners[(k + 1) % 4], reach))
                    note("text " + text.content + " touches text " + column[j]->content);
    }
    return found;
}

} // namespace svg_touches
