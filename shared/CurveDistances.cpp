#include "CurveDistances.h"

#include "db/AcDbPolyline.h"
#include "ge/AcGePoint2d.h"

#include <algorithm>
#include <cmath>

namespace {

// How far a distance may lie before the start or beyond the end and still count as on the curve.
constexpr double kOffCurve = 1e-9;

double segmentLength(const AcDbPolyline& polyline, unsigned int index)
{
    AcGePoint2d start;
    AcGePoint2d end;
    polyline.getPointAt(index, start);
    polyline.getPointAt((index + 1) % polyline.numVerts(), end);
    const double chord = start.distanceTo(end);
    if (polyline.segType(index) != AcDbPolyline::kArc)
        return chord;
    double bulge = 0.0;
    polyline.getBulgeAt(index, bulge);
    const double included = 4.0 * std::atan(std::fabs(bulge));
    return chord / (2.0 * std::sin(included / 2.0)) * included;
}

std::vector<std::optional<double>> walkPolyline(const AcDbPolyline& polyline, const std::vector<double>& distances)
{
    std::vector<std::optional<double>> params;
    params.reserve(distances.size());
    const unsigned int vertices = polyline.numVerts();
    const unsigned int segments = vertices < 2 ? 0 : (polyline.isClosed() ? vertices : vertices - 1);
    unsigned int segment = 0;
    double walked = 0.0;
    double length = segments > 0 ? segmentLength(polyline, 0) : 0.0;
    for (const double distance : distances) {
        if (vertices == 0 || distance < -kOffCurve) {
            params.emplace_back();
            continue;
        }
        while (segment < segments && distance > walked + length) {
            walked += length;
            if (++segment < segments)
                length = segmentLength(polyline, segment);
        }
        if (segment < segments)
            params.emplace_back(segment + (length > 0.0 ? std::max(distance - walked, 0.0) / length : 0.0));
        else if (distance > walked + kOffCurve * std::max(walked, 1.0))
            params.emplace_back();
        else
            params.emplace_back(segments);
    }
    return params;
}

} // namespace

std::vector<std::optional<double>> paramsAtDistances(const AcDbCurve& curve, const std::vector<double>& distances)
{
    if (const AcDbPolyline* polyline = AcDbPolyline::cast(&curve))
        return walkPolyline(*polyline, distances);
    std::vector<std::optional<double>> params;
    params.reserve(distances.size());
    for (const double distance : distances) {
        double param = 0.0;
        params.push_back(curve.getParamAtDist(distance, param) == Acad::eOk ? std::optional(param) : std::nullopt);
    }
    return params;
}
