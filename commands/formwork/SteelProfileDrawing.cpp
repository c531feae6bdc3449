#include "SteelProfileDrawing.h"

#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbLine.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbRegion.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace {

constexpr double kMmPerCm = 10.0;
constexpr double kMmPerM = 1000.0;
constexpr double kCm2PerM2 = 10000.0;

// A quarter circle turning clockwise, as the roots and tips of the parallel-flange sections are.
const double kQuarterBulge = std::tan(std::numbers::pi / 8.0);

// The slopes of the inner flange faces of tapered sections.
constexpr double kINPFlangeSlope = 0.14;
constexpr double kDeepChannelFlangeSlope = 0.05;
constexpr double kChannelFlangeSlope = 0.08;
constexpr double kDeepChannelHeight = 300.0; // mm

// How far the axes reach beyond the section, as a share of its width or height.
constexpr double kAxisOvershoot = 0.15;
constexpr double kAxisHalfLength = 0.65;
// The cap of the vertical axis's overshoot on wide-flange sections, in drawing units.
constexpr double kAxisOvershootCap = 50.0;
// How far a view's axis reaches beyond the member's ends, mm.
constexpr double kViewAxisOvershoot = 30.0;

struct Vertex {
    double x;
    double y;
    double bulge = 0.0;
};

// The outline of a section in mm, and the closing edge its surface adds to the curve length.
struct Outline {
    std::vector<Vertex> vertices;
    double closingEdge = 0.0;
};

Outline wideFlangeOutline(const SteelProfileDimensions& d)
{
    const double b2 = d.b / 2.0, h2 = d.h / 2.0, s2 = d.s / 2.0, t = d.t, r = d.r1;
    const double bulge = -kQuarterBulge;
    return {{{-b2, -h2},
             {b2, -h2},
             {b2, -h2 + t},
             {s2 + r, -h2 + t, bulge},
             {s2, -h2 + t + r},
             {s2, h2 - t - r, bulge},
             {s2 + r, h2 - t},
             {b2, h2 - t},
             {b2, h2},
             {-b2, h2},
             {-b2, h2 - t},
             {-s2 - r, h2 - t, bulge},
             {-s2, h2 - t - r},
             {-s2, -h2 + t + r, bulge},
             {-s2 - r, -h2 + t},
             {-b2, -h2 + t}},
            t};
}

// Flanges sloped 14 %: the inner face passes through the flange thickness at a quarter of the
// flange width from the tip; the tips are rounded with r, the roots with the web thickness.
Outline taperedIOutline(const SteelProfileDimensions& d)
{
    const double k = kINPFlangeSlope, alpha = std::atan(k), q = 1.0 - std::sin(alpha), c = std::cos(alpha);
    const double beta = std::tan((std::numbers::pi / 2.0 - alpha) / 4.0);
    const double b2 = d.b / 2.0, h2 = d.h / 2.0, s = d.s, s2 = d.s / 2.0, t = d.t, r = d.r1;
    const double yB = t - k * (d.b / 4.0 - r * q);
    const double yA = yB - r * c;
    const double yC = t + k * (d.b / 4.0 - s2 - s * q);
    const double yD = yC + s * c;
    return {{{-b2, -h2},
             {b2, -h2},
             {b2, -h2 + yA, beta},
             {b2 - r * q, -h2 + yB},
             {s2 + s * q, -h2 + yC, -beta},
             {s2, -h2 + yD},
             {s2, h2 - yD, -beta},
             {s2 + s * q, h2 - yC},
             {b2 - r * q, h2 - yB, beta},
             {b2, h2 - yA},
             {b2, h2},
             {-b2, h2},
             {-b2, h2 - yA, beta},
             {-(b2 - r * q), h2 - yB},
             {-(s2 + s * q), h2 - yC, -beta},
             {-s2, h2 - yD},
             {-s2, -h2 + yD, -beta},
             {-(s2 + s * q), -h2 + yC},
             {-(b2 - r * q), -h2 + yB, beta},
             {-b2, -h2 + yA}},
            yA};
}

// The web along x = 0 … s, the flanges opening towards +x; the roots are rounded with the flange
// thickness, the tips with r2, and the flange thickness is met halfway along the sloped face.
Outline channelOutline(const SteelProfileDimensions& d)
{
    const double k = d.h > kDeepChannelHeight ? kDeepChannelFlangeSlope : kChannelFlangeSlope;
    const double alpha = std::atan(k), c = std::cos(alpha);
    const double beta = std::tan((std::numbers::pi / 2.0 - alpha) / 4.0);
    const double b = d.b, h = d.h, s = d.s, t = d.t, r2 = d.r2;
    const double run = b - s - (r2 + t) * (1.0 - k);
    const double yA = t - k * run / 2.0 - r2 * c;
    const double yE = t + k * run / 2.0 + t * c;
    return {{{0.0, 0.0},
             {b, 0.0},
             {b, yA, beta},
             {b - r2 * (1.0 - k), t - k * run / 2.0},
             {s + t * (1.0 - k), t + k * run / 2.0, -beta},
             {s, yE},
             {s, h - yE, -beta},
             {s + t * (1.0 - k), h - t - k * run / 2.0},
             {b - r2 * (1.0 - k), h - t + k * run / 2.0, beta},
             {b, h - yA},
             {b, h},
             {0.0, h}},
            h};
}

// The outer corner at the origin, one leg along +x (b), the other along +y (h).
Outline angleOutline(const SteelProfileDimensions& d)
{
    const double b = d.b, h = d.h, s = d.s, r1 = d.r1, r2 = d.r2;
    return {{{0.0, 0.0},
             {b, 0.0},
             {b, s - r2, kQuarterBulge},
             {b - r2, s},
             {s + r1, s, -kQuarterBulge},
             {s, s + r1},
             {s, h - r2, kQuarterBulge},
             {s - r2, h},
             {0.0, h}},
            h};
}

enum class SectionKind { WideFlange, TaperedI, Channel, Angle };

SectionKind sectionKind(int family)
{
    switch (validSteelProfileFamily(family)) {
    case kFamilyINP:
        return SectionKind::TaperedI;
    case kFamilyUNP:
        return SectionKind::Channel;
    case kFamilyEqualAngle:
    case kFamilyUnequalAngle:
        return SectionKind::Angle;
    default:
        return SectionKind::WideFlange;
    }
}

Outline sectionOutline(SectionKind kind, const SteelProfileDimensions& dimensions)
{
    switch (kind) {
    case SectionKind::TaperedI:
        return taperedIOutline(dimensions);
    case SectionKind::Channel:
        return channelOutline(dimensions);
    case SectionKind::Angle:
        return angleOutline(dimensions);
    case SectionKind::WideFlange:
        break;
    }
    return wideFlangeOutline(dimensions);
}

std::unique_ptr<AcDbPolyline> scaledPolyline(const Outline& outline, double u)
{
    auto polyline = std::make_unique<AcDbPolyline>(static_cast<unsigned int>(outline.vertices.size()));
    unsigned int index = 0;
    for (const Vertex& vertex : outline.vertices)
        polyline->addVertexAt(index++, AcGePoint2d(vertex.x * u, vertex.y * u), vertex.bulge);
    polyline->setClosed(Adesk::kTrue);
    return polyline;
}

// The centroid of the closed outline through the region it bounds; the origin when it bounds none.
AcGePoint2d centroidOf(AcDbPolyline& outline)
{
    AcDbVoidPtrArray curves;
    curves.append(&outline);
    AcDbVoidPtrArray regions;
    AcGePoint2d centroid(0.0, 0.0);
    if (AcDbRegion::createFromCurves(curves, regions) == Acad::eOk && !regions.isEmpty()) {
        double perimeter = 0.0, area = 0.0, product = 0.0;
        double moments[2], principal[2], gyration[2];
        AcGeVector2d axes[2];
        AcGePoint2d low, high, found;
        if (static_cast<AcDbRegion*>(regions[0])->getAreaProp(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
                                                              AcGeVector3d::kYAxis, perimeter, area, found, moments,
                                                              product, principal, axes, gyration, low,
                                                              high) == Acad::eOk)
            centroid = found;
    }
    for (void* region : regions)
        delete static_cast<AcDbRegion*>(region);
    return centroid;
}

class EdgeWriter {
public:
    EdgeWriter(const SteelProfileDrawingRequest& request, AcDbBlockTableRecord& block)
        : request_(request), block_(block)
    {
    }

    void append(AcDbEntity* entity, SteelProfileEdge edge)
    {
        entity->setLayer(request_.layers[edge]);
        entity->setColorIndex(static_cast<Adesk::UInt16>(request_.colours[edge]));
        if (block_.appendAcDbEntity(entity) == Acad::eOk)
            entity->close();
        else
            delete entity;
    }

    void line(double x1, double y1, double x2, double y2, SteelProfileEdge edge)
    {
        append(new AcDbLine(AcGePoint3d(x1, y1, 0.0), AcGePoint3d(x2, y2, 0.0)), edge);
    }

    // Two lines from the start, one to each end: the axes are drawn from the section's centre.
    void axisFrom(const AcGePoint2d& start, const AcGePoint2d& oneEnd, const AcGePoint2d& otherEnd)
    {
        line(start.x, start.y, oneEnd.x, oneEnd.y, kAxisEdge);
        line(start.x, start.y, otherEnd.x, otherEnd.y, kAxisEdge);
    }

private:
    const SteelProfileDrawingRequest& request_;
    AcDbBlockTableRecord& block_;
};

void drawSectionAxes(SectionKind kind, const SteelProfileDrawingRequest& request, const AcGePoint2d& centroid,
                     EdgeWriter& writer)
{
    const double u = request.unitFactor, b = request.dimensions.b * u, h = request.dimensions.h * u;
    const AcGePoint2d origin(0.0, 0.0);
    switch (kind) {
    case SectionKind::WideFlange: {
        const double vertical = 0.5 * h + std::min(kAxisOvershootCap, kAxisOvershoot * h);
        writer.axisFrom(origin, {-kAxisHalfLength * b, 0.0}, {kAxisHalfLength * b, 0.0});
        writer.axisFrom(origin, {0.0, vertical}, {0.0, -vertical});
        break;
    }
    case SectionKind::TaperedI:
        writer.axisFrom(origin, {-kAxisHalfLength * b, 0.0}, {kAxisHalfLength * b, 0.0});
        writer.axisFrom(origin, {0.0, kAxisHalfLength * h}, {0.0, -kAxisHalfLength * h});
        break;
    case SectionKind::Channel:
        writer.axisFrom(centroid, {-kAxisOvershoot * b, centroid.y}, {(1.0 + kAxisOvershoot) * b, centroid.y});
        writer.axisFrom(centroid, {centroid.x, centroid.y + kAxisHalfLength * h},
                        {centroid.x, centroid.y - kAxisHalfLength * h});
        break;
    case SectionKind::Angle:
        writer.axisFrom(centroid, {-kAxisOvershoot * b, centroid.y},
                        {2.0 * centroid.x + kAxisOvershoot * b, centroid.y});
        writer.axisFrom(centroid, {centroid.x, -kAxisOvershoot * h},
                        {centroid.x, 2.0 * centroid.y + kAxisOvershoot * h});
        break;
    }
}

// A view: the member's outline W wide, its edges along it and its axis at height axisY (drawing
// units); edge heights in mm.
struct ViewLayout {
    double width = 0.0;
    std::vector<double> edges;
    SteelProfileEdge edgeKind = kHiddenEdge;
    double axisY = 0.0;
};

ViewLayout viewLayout(SectionKind kind, int view, const SteelProfileDimensions& d, double u,
                      const AcGePoint2d& centroid)
{
    const bool fromAboveOrBelow = view == kViewFromAbove || view == kViewFromBelow;
    if (kind == SectionKind::WideFlange || kind == SectionKind::TaperedI) {
        // Seen from above and from below alike, and from either side alike.
        if (fromAboveOrBelow)
            return {d.b, {(d.b - d.s) / 2.0, (d.b + d.s) / 2.0}, kHiddenEdge, d.b / 2.0 * u};
        return {d.h, {d.t, d.h - d.t}, kVisibleEdge, d.h / 2.0 * u};
    }
    // Channels and angles open towards +x: seen from above the section lies mirrored.
    const bool channel = kind == SectionKind::Channel;
    switch (view) {
    case kViewFromAbove:
        return {d.b, {d.b - d.s}, channel ? kHiddenEdge : kVisibleEdge, d.b * u - centroid.x};
    case kViewFromBelow:
        return {d.b, {d.s}, kHiddenEdge, centroid.x};
    case kViewFromLeft:
        return {d.h, channel ? std::vector<double>{d.t, d.h - d.t} : std::vector<double>{d.s}, kHiddenEdge, centroid.y};
    default:
        return {d.h, channel ? std::vector<double>{d.t, d.h - d.t} : std::vector<double>{d.s}, kVisibleEdge, centroid.y};
    }
}

void drawView(SectionKind kind, const SteelProfileDrawingRequest& request, const AcGePoint2d& centroid,
              EdgeWriter& writer)
{
    const double u = request.unitFactor, length = request.lengthMm * u;
    const ViewLayout layout = viewLayout(kind, request.view, request.dimensions, u, centroid);
    const double width = layout.width * u;
    auto* outline = new AcDbPolyline(4);
    outline->addVertexAt(0, AcGePoint2d(0.0, 0.0));
    outline->addVertexAt(1, AcGePoint2d(length, 0.0));
    outline->addVertexAt(2, AcGePoint2d(length, width));
    outline->addVertexAt(3, AcGePoint2d(0.0, width));
    outline->setClosed(Adesk::kTrue);
    writer.append(outline, kVisibleEdge);
    for (double edge : layout.edges)
        writer.line(0.0, edge * u, length, edge * u, layout.edgeKind);
    if (request.axes)
        writer.line(-kViewAxisOvershoot * u, layout.axisY, (request.lengthMm + kViewAxisOvershoot) * u, layout.axisY,
                    kAxisEdge);
}

} // namespace

SteelProfileFigures drawSteelProfile(const SteelProfileDrawingRequest& request, AcDbBlockTableRecord* block)
{
    const double u = request.unitFactor;
    const SectionKind kind = sectionKind(request.family);
    const Outline outline = sectionOutline(kind, request.dimensions);
    std::unique_ptr<AcDbPolyline> polyline = scaledPolyline(outline, u);

    SteelProfileFigures figures;
    double area = 0.0;
    polyline->getArea(area);
    figures.area = area / (kMmPerCm * kMmPerCm) / (u * u);
    figures.weight = request.specificGravity * figures.area / kCm2PerM2;
    double toLastVertex = 0.0;
    polyline->getDistAtParam(static_cast<double>(outline.vertices.size() - 1), toLastVertex);
    figures.surface = (toLastVertex + outline.closingEdge * u) / kMmPerM / u;
    if (kind == SectionKind::Channel || kind == SectionKind::Angle)
        figures.centroid = centroidOf(*polyline);

    if (block == nullptr)
        return figures;
    EdgeWriter writer(request, *block);
    if (request.view == kSectionView) {
        writer.append(polyline.release(), kVisibleEdge);
        if (request.axes)
            drawSectionAxes(kind, request, figures.centroid, writer);
    } else {
        drawView(kind, request, figures.centroid, writer);
    }
    return figures;
}
