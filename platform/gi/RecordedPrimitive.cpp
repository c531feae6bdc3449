#include "gi/RecordedPrimitive.h"

#include "gi/DecimalText.h"

#include <cstdio>
#include <map>

namespace {

class DumpWriter {
public:
    DumpWriter(int decimals, const IdNamer& idNamer) : decimals_(decimals), idNamer_(idNamer) {}

    std::string number(double value) const { return formatFixed(value, decimals_); }
    std::string point(double x, double y, double z) const {
        const std::string coordinates = number(x) + "," + number(y) + "," + number(z);
        return "(" + coordinates + ")";
    }
    std::string point(const AcGePoint3d& p) const { return point(p.x, p.y, p.z); }
    std::string vector(const AcGeVector3d& v) const { return point(v.x, v.y, v.z); }

    std::string id(const AcDbObjectId& id) {
        if (idNamer_)
            return idNamer_(id);
        if (id.isNull())
            return "null";
        auto [entry, added] = numbers_.try_emplace(id, static_cast<int>(numbers_.size()) + 1);
        return '#' + std::to_string(entry->second);
    }

    std::string line(const RecordedPrimitive& p) {
        return geometry(p) + " | " + traits(p.traits) + transform(p.modelTransform);
    }

private:
    std::string geometry(const RecordedPrimitive& p) const {
        using Kind = RecordedPrimitive::Kind;
        std::string text;
        switch (p.kind) {
        case Kind::kPolyline:
        case Kind::kPolygon:
            text = (p.kind == Kind::kPolyline ? "polyline " : "polygon ") + std::to_string(p.points.size());
            for (const AcGePoint3d& v : p.points)
                text.append(" ").append(point(v));
            if (p.kind == Kind::kPolyline && !p.normal.isZeroLength())
                text += " normal=" + vector(p.normal);
            if (p.subEntMarker != -1)
                text += " marker=" + std::to_string(p.subEntMarker);
            return text;
        case Kind::kCircle:
            return "circle center=" + point(p.center) + " radius=" + number(p.radius) +
                   " normal=" + vector(p.normal);
        case Kind::kArc:
            return "arc center=" + point(p.center) + " radius=" + number(p.radius) +
                   " normal=" + vector(p.normal) + " start=" + vector(p.startVector) +
                   " sweep=" + number(p.sweepAngle) + " type=" + arcTypeName(p.arcType);
        case Kind::kText:
            text = "text " + quoted(p.text) + " position=" + point(p.position) +
                   " normal=" + vector(p.normal) + " direction=" + vector(p.direction) +
                   " height=" + number(p.height) + " width=" + number(p.widthFactor) +
                   " oblique=" + number(p.oblique);
            if (p.isBackward)
                text += " backward";
            if (p.isUpsideDown)
                text += " upsidedown";
            return text;
        }
        return text;
    }

    std::string traits(const PrimitiveTraits& t) {
        // Named one after the other: the numbering follows the order of appearance.
        const std::string layer = id(t.layerId);
        const std::string lineType = id(t.lineTypeId);
        const std::string colorName = color(t.color);
        std::string text = "color=" + colorName + " layer=" + layer + " linetype=" + lineType +
                           " lineweight=" + lineWeight(t.lineWeight) +
                           " fill=" + (t.fillType == kAcGiFillAlways ? "always" : "never");
        if (t.selectionMarker != 0)
            text += " selection=" + std::to_string(t.selectionMarker);
        return text;
    }

    std::string transform(const AcGeMatrix3d& m) const {
        if (m.isEqualTo(AcGeMatrix3d::kIdentity))
            return {};
        std::string text = " | transform=[";
        for (unsigned row = 0; row < 3; ++row) {
            for (unsigned column = 0; column < 4; ++column)
                text.append(column == 0 ? "" : " ").append(number(m(row, column)));
            text += row < 2 ? "; " : "]";
        }
        return text;
    }

    static std::string color(const AcCmEntityColor& c) {
        if (c.isByLayer())
            return "bylayer";
        if (c.isByBlock())
            return "byblock";
        if (c.isByACI())
            return std::to_string(c.colorIndex());
        return "rgb(" + std::to_string(c.red()) + "," + std::to_string(c.green()) + "," +
               std::to_string(c.blue()) + ")";
    }

    static std::string lineWeight(AcDb::LineWeight weight) {
        switch (weight) {
        case AcDb::kLnWtByLayer:
            return "bylayer";
        case AcDb::kLnWtByBlock:
            return "byblock";
        case AcDb::kLnWtByLwDefault:
            return "default";
        default:
            return std::to_string(static_cast<int>(weight));
        }
    }

    static const char* arcTypeName(AcGiArcType type) {
        switch (type) {
        case kAcGiArcSector:
            return "sector";
        case kAcGiArcChord:
            return "chord";
        default:
            return "simple";
        }
    }

    // Printable ASCII as it is; everything else as \u{hex}, so that the dump is plain ASCII.
    static std::string quoted(const std::wstring& text) {
        std::string out = "\"";
        for (wchar_t c : text) {
            if (c == L'"' || c == L'\\') {
                out += '\\';
                out += static_cast<char>(c);
            } else if (c >= 0x20 && c < 0x7F) {
                out += static_cast<char>(c);
            } else {
                char escaped[16];
                std::snprintf(escaped, sizeof escaped, "\\u{%X}", static_cast<unsigned>(c));
                out += escaped;
            }
        }
        return out + "\"";
    }

    int decimals_;
    const IdNamer& idNamer_;
    std::map<AcDbObjectId, int> numbers_;
};

} // namespace

std::string dumpPrimitives(const std::vector<RecordedPrimitive>& primitives, int decimals,
                           const IdNamer& idNamer) {
    DumpWriter writer(decimals, idNamer);
    std::string dump;
    for (const RecordedPrimitive& p : primitives)
        dump += writer.line(p) + "\n";
    return dump;
}
