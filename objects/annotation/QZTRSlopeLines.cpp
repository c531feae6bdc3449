/*
 * Spaces hatching lines between two edges and keeps them as paired start and end points, which
 * subWorldDraw draws. calculateSlopeLines picks a path from the edge types: getLinePoints for two
 * curves, pointsAlong on the one curve when the other edge is a circle's centre. Either path
 * measures a span and lets spread turn it into a count and a spacing. The span stays in
 * spanLength, from which getMaxPieces and setPieces work, so they follow the last calculation.
 * extendNormalLine is a separate step, to be run before the calculation when edges reach past the
 * normal line.
 */
#include "QZTRSlopeLines.h"

#include "DrawingScale.h"
#include "ObjectsModuleClasses.h"

#include "CurveCrossings.h"
#include "CurveDistances.h"
#include "GeometryHelpers.h"
#include "NumberText.h"

#include "db/AcDbCircle.h"
#include "db/AcDbCurve.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbLine.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "db/EntityFiling.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

ACRX_DXF_DEFINE_MEMBERS(QZTRSlopeLines, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRSLOPELINES, kObjectsDbAppText)

namespace {

// Written ahead of the fields and handed to readRecordVersion on reading; a change to the list of
// filed fields needs a new number.
constexpr Adesk::UInt16 kSlopeLinesVersion = 1;
// Only 0 means a point; any other edge type is handled as a curve.
constexpr Adesk::UInt16 kPointEdge = 0;
// Two lines at least keep count - 1 at 1 or more, so the division in spread cannot be by zero even
// without gaps.
constexpr int kFewestLines = 2;
// The perpendicular at a station reaches five times the normal line's derivative either way.
constexpr double kStationReach = 5.0;

// Counts round as the system rounds every number, half away from zero.
int rounded(double value)
{
    // Goes through text with no decimals, so 9.4 gives 9 and 9.5 gives 10.
    return textToInt(doubleToString(value, 0, 0));
}

AcGeVector3d leftOf(const AcGeVector3d& direction)
{
    // rotateBy turns the vector it is called on, hence the copy. The length is kept: (2,0,0)
    // becomes (0,2,0).
    AcGeVector3d turned = direction;
    return turned.rotateBy(kKobarPi / 2.0, AcGeVector3d::kZAxis);
}

// The distance along the curve of the point of it closest to the point.
double distanceAlong(const AcDbCurve& curve, const AcGePoint3d& point)
{
    // The closest point stays within the curve, so a point beyond an end yields 0 or the full
    // length. A failed lookup also yields 0, the start of the curve.
    AcGePoint3d foot;
    double distance = 0.0;
    if (curve.getClosestPointTo(point, foot) == Acad::eOk)
        curve.getDistAtPoint(foot, distance);
    return distance;
}

// The curve's stretch as seen along the normal line: from the foot of one end to that of the other.
std::pair<double, double> spanAlong(const AcDbCurve& normal, const AcDbCurve& edge)
{
    // Only the edge's two ends are projected. Sorting them makes the result independent of the
    // direction in which the edge was drawn.
    AcGePoint3d start;
    AcGePoint3d end;
    edge.getStartPoint(start);
    edge.getEndPoint(end);
    const double a = distanceAlong(normal, start);
    const double b = distanceAlong(normal, end);
    return {std::min(a, b), std::max(a, b)};
}

// The point of the edge nearest to the station where the perpendicular there meets it.
bool meetEdge(const CurveCrossings& edge, const AcDbLine& perpendicular, const AcGePoint3d& station, AcGePoint3d& met)
{
    // A curved edge can be crossed several times; the crossing closest to the station wins.
    // Without a crossing, met is left untouched.
    const AcGePoint3dArray points = edge.along(perpendicular);
    if (points.isEmpty())
        return false;
    met = points[0];
    for (const AcGePoint3d& point : points)
        if (point.distanceTo(station) < met.distanceTo(station))
            met = point;
    return true;
}

bool circleCentre(AcDbObjectId circleId, AcGePoint3d& centre)
{
    AcDbObjectPointer<AcDbCircle> circle(circleId, AcDb::kForRead);
    if (circle.openStatus() != Acad::eOk)
        return false;
    centre = circle->center();
    return true;
}

} // namespace

QZTRSlopeLines::QZTRSlopeLines() = default;
QZTRSlopeLines::~QZTRSlopeLines() = default;

double QZTRSlopeLines::paperFactor() const
{
    return paperToDrawing(scale, unit);
}

bool QZTRSlopeLines::spread(double length, int& count, double& spacing)
{
    // The wanted spacing in drawing units; normDist is in paper millimetres, and actualDist below
    // is divided by the same factor to get back to them.
    const double p = paperFactor();
    const double wanted = p * normDist;
    const double gaps = (startPercent + endPercent) / 100.0;
    // No spacing, or edges that share no stretch, hold no lines.
    if (!(wanted > 0.0) || !(length > 0.0) || !std::isfinite(length))
        return false;
    // Rounds to a whole number of lines, then stretches the spacing to fill the span. With length
    // 104, a wanted spacing of 10 and gaps of 50 and 50 percent, (104 - 10) / 10 = 9.4 rounds to
    // 9, giving 10 lines, and the spacing is 104 / (9 + 1) = 10.4. A length of 3 would give 0
    // lines and is raised to 2, spaced 1.5.
    count = std::max(rounded((length - gaps * wanted) / wanted) + 1, kFewestLines);
    spacing = length / ((count - 1) + gaps);
    // Only the stored number is capped at the 16-bit maximum; the caller's count is not.
    pieces = static_cast<Adesk::UInt16>(std::min<int>(count, std::numeric_limits<Adesk::UInt16>::max()));
    actualDist = spacing / p;
    return true;
}

AcGePoint3dArray QZTRSlopeLines::pointsAlong(AcDbObjectId edgeId)
{
    assertWriteEnabled();
    AcGePoint3dArray points;
    AcDbObjectPointer<AcDbCurve> edge(edgeId, AcDb::kForRead);
    if (edge.openStatus() != Acad::eOk)
        return points;
    double startParam = 0.0;
    double endParam = 0.0;
    double startDist = 0.0;
    double endDist = 0.0;
    edge->getStartParam(startParam);
    edge->getEndParam(endParam);
    edge->getDistAtParam(startParam, startDist);
    edge->getDistAtParam(endParam, endDist);
    // Set before spread can refuse, so the span is updated even when no points come back.
    spanLength = endDist - startDist;
    int count = 0;
    double spacing = 0.0;
    if (!spread(spanLength, count, spacing))
        return points;
    // The first point lies startPercent of a spacing in from the start. With length 100, spacing
    // 10 and 50 percent at both ends, the points fall at 5, 15 and so on to 95, leaving 5 at the
    // end. A distance the curve rejects gives no point.
    for (int i = 0; i < count; ++i) {
        AcGePoint3d point;
        if (edge->getPointAtDist(startPercent * spacing / 100.0 + i * spacing, point) == Acad::eOk)
            points.append(point);
    }
    return points;
}

AcGePoint3dArray QZTRSlopeLines::getUpperLinePoints()
{
    return pointsAlong(upperEdge);
}

AcGePoint3dArray QZTRSlopeLines::getLowerLinePoints()
{
    return pointsAlong(lowerEdge);
}

void QZTRSlopeLines::getLinePoints(AcGePoint3dArray& upperPoints, AcGePoint3dArray& lowerPoints)
{
    // Appends to the caller's arrays without emptying them, and leaves them as they are when one
    // of the three curves cannot be opened.
    assertWriteEnabled();
    AcDbObjectPointer<AcDbCurve> normal(normalLine, AcDb::kForRead);
    AcDbObjectPointer<AcDbCurve> upper(upperEdge, AcDb::kForRead);
    AcDbObjectPointer<AcDbCurve> lower(lowerEdge, AcDb::kForRead);
    if (normal.openStatus() != Acad::eOk || upper.openStatus() != Acad::eOk || lower.openStatus() != Acad::eOk)
        return;
    const auto [upperFrom, upperTo] = spanAlong(*normal, *upper);
    const auto [lowerFrom, lowerTo] = spanAlong(*normal, *lower);
    // The lines cover only the stretch both edges share: 0 to 80 and 20 to 100 along the normal
    // line give a start of 20 and a span of 60. Edges that do not overlap give a negative span,
    // which spread refuses.
    const double from = std::max(upperFrom, lowerFrom);
    spanLength = std::min(upperTo, lowerTo) - from;
    int count = 0;
    double spacing = 0.0;
    if (!spread(spanLength, count, spacing))
        return;
    // Each edge's pieces are taken once for all the stations.
    const CurveCrossings upperCrossings(*upper);
    const CurveCrossings lowerCrossings(*lower);
    std::vector<double> distances;
    for (int i = 0; i < count; ++i)
        distances.push_back(from + startPercent * spacing / 100.0 + i * spacing);
    for (const std::optional<double>& param : paramsAtDistances(*normal, distances)) {
        AcGePoint3d station;
        AcGeVector3d derivative;
        if (!param || normal->getPointAtParam(*param, station) != Acad::eOk ||
            normal->getFirstDeriv(*param, derivative) != Acad::eOk)
            continue;
        // The perpendicular's reach follows the length of the derivative: a derivative of length 1
        // looks 5 drawing units to each side, one of length 100 looks 500.
        const AcGeVector3d across = leftOf(derivative) * kStationReach;
        const AcDbLine perpendicular(station + across, station - across);
        AcGePoint3d onUpper;
        AcGePoint3d onLower;
        // A station whose perpendicular misses an edge gives no line.
        if (meetEdge(upperCrossings, perpendicular, station, onUpper) &&
            meetEdge(lowerCrossings, perpendicular, station, onLower)) {
            // Both points are added together or not at all, so equal indexes belong to the same
            // line; calculateSlopeLines depends on this pairing.
            upperPoints.append(onUpper);
            lowerPoints.append(onLower);
        }
    }
}

bool QZTRSlopeLines::calculateSlopeLines()
{
    assertWriteEnabled();
    // The old lines go first, so a false result leaves the object with nothing to draw.
    lineStarts.setLogicalLength(0);
    lineEnds.setLogicalLength(0);
    AcGePoint3dArray upperPoints;
    AcGePoint3dArray lowerPoints;
    // Two point edges match none of the branches below, leave both arrays empty and end in false.
    const bool upperIsPoint = upperType == kPointEdge;
    const bool lowerIsPoint = lowerType == kPointEdge;
    AcGePoint3d centre;
    if (!upperIsPoint && !lowerIsPoint) {
        getLinePoints(upperPoints, lowerPoints);
    } else if (!upperIsPoint) {
        if (!circleCentre(lowerEdge, centre))
            return false;
        // The lines fan in to one centre, which is repeated to give each curve point its partner.
        upperPoints = getUpperLinePoints();
        for (int i = 0; i < upperPoints.length(); ++i)
            lowerPoints.append(centre);
    } else if (!lowerIsPoint) {
        if (!circleCentre(upperEdge, centre))
            return false;
        lowerPoints = getLowerLinePoints();
        for (int i = 0; i < lowerPoints.length(); ++i)
            upperPoints.append(centre);
    }
    if (upperPoints.isEmpty() || upperPoints.length() != lowerPoints.length())
        return false;
    for (int i = 0; i < upperPoints.length(); ++i) {
        const AcGePoint3d& from = upperPoints[i];
        const AcGeVector3d toLower = lowerPoints[i] - from;
        const double distance = toLower.length();
        // An edge point that coincides with its partner has no direction; the zero vector avoids
        // dividing by zero and gives a line without length.
        const AcGeVector3d along = distance > 0.0 ? toLower / distance : AcGeVector3d::kIdentity;
        // Even indexes are long when startShort is 0 and short otherwise. The index counts the
        // pairs found, so a skipped station does not break the alternation.
        const bool isLong = (i % 2 == 0) == (startShort == 0);
        const double length = distance * (isLong ? longPercent : shortPercent) / 100.0;
        const double trim = distance * trimPercent / 100.0;
        // With a distance of 20, 100 and 50 percent and a trim of 5, a long line ends at 19 and a
        // short one at 10. A long line set to less than 100 percent is not trimmed, as it ends
        // before the point anyway.
        if (lowerIsPoint) {
            // Full-length lines stop short of the point.
            lineStarts.append(from);
            lineEnds.append(from + along * (isLong && longPercent == 100 ? length - trim : length));
        } else if (upperIsPoint) {
            // Here the lines begin at the point, so long and short ones alike start at the trim.
            // Lengths still count from the centre: with the same numbers a short line runs from 1
            // to 10.
            lineStarts.append(from + along * trim);
            lineEnds.append(from + along * length);
        } else {
            lineStarts.append(from);
            lineEnds.append(from + along * length);
        }
    }
    return true;
}

void QZTRSlopeLines::extendNormalLine()
{
    AcDbObjectPointer<AcDbPolyline> normal(normalLine, AcDb::kForWrite);
    if (normal.openStatus() != Acad::eOk || normal->numVerts() > 2 || normal->segType(0) != AcDbPolyline::kLine)
        return;
    // Each edge end is handled in turn; an edge that cannot be opened ends the work but keeps any
    // extension already made.
    for (const AcDbObjectId& edgeId : {upperEdge, lowerEdge}) {
        AcDbObjectPointer<AcDbCurve> edge(edgeId, AcDb::kForRead);
        if (edge.openStatus() != Acad::eOk)
            return;
        AcGePoint3d ends[2];
        edge->getStartPoint(ends[0]);
        edge->getEndPoint(ends[1]);
        for (int end = 0; end < 2; ++end) {
            // Read anew on each pass, since the previous one may have moved a vertex.
            AcGePoint3d start;
            AcGePoint3d finish;
            normal->getStartPoint(start);
            normal->getEndPoint(finish);
            const double length = start.distanceTo(finish);
            double param = 0.0;
            if (end == 0)
                normal->getStartParam(param);
            else
                normal->getEndParam(param);
            AcGeVector3d derivative;
            if (normal->getFirstDeriv(param, derivative) != Acad::eOk)
                continue;
            // A unit of direction is enough, because kExtendBoth treats both lines as endless and
            // finds the foot beyond the present ends too.
            const AcDbLine foot(ends[end], ends[end] + leftOf(derivative));
            AcGePoint3dArray met;
            foot.intersectWith(normal.object(), AcDb::kExtendBoth, met);
            if (met.length() != 1)
                continue;
            // A foot farther from one end than the line is long lies past the other end. On a line
            // from 0 to 10, a foot at -3 is 13 from the finish and moves vertex 0, one at 14 moves
            // vertex 1, and one at 6 moves neither.
            if (finish.distanceTo(met[0]) > length)
                normal->setPointAt(0, convertTo2d(met[0]));
            else if (start.distanceTo(met[0]) > length)
                normal->setPointAt(1, convertTo2d(met[0]));
        }
    }
}

int QZTRSlopeLines::getMaxPieces() const
{
    assertReadEnabled();
    const double p = paperFactor();
    // The formula of spread with a wanted spacing of one paper millimetre: a span of 100 with a
    // factor of 1 and gaps of 50 and 50 percent holds 100 lines.
    return std::max(rounded((spanLength - (startPercent + endPercent) / 100.0 * p) / p) + 1, kFewestLines);
}

void QZTRSlopeLines::setPieces(int count)
{
    assertWriteEnabled();
    // Inverts the spacing formula of spread: 10 lines with gaps of 50 and 50 percent over a span
    // of 100 need 100 / 10 = 10 drawing units. Only normDist changes; the lines, pieces and
    // actualDist follow at the next calculateSlopeLines.
    const double stations = (count - 1) + (startPercent + endPercent) / 100.0;
    // A single line without gaps would need no spacing at all.
    if (stations > 0.0)
        normDist = spanLength / stations / paperFactor();
}

Adesk::Boolean QZTRSlopeLines::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    worldDraw->subEntityTraits().setLayer(layerId());
    // Draws what the last calculation left, and nothing before the first one.
    for (int i = 0; i < lineStarts.length() && i < lineEnds.length(); ++i) {
        const AcGePoint3d line[2] = {lineStarts[i], lineEnds[i]};
        worldDraw->geometry().polyline(2, line);
    }
    return Adesk::kTrue;
}

Acad::ErrorStatus QZTRSlopeLines::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    // The order from here on must match dwgInFields item by item, unit before scale included.
    // actualDist is not written and is set again by the next calculation.
    filer->writeItem(kSlopeLinesVersion);
    filer->writeItem(upperEdge);
    filer->writeItem(upperType);
    filer->writeItem(lowerEdge);
    filer->writeItem(lowerType);
    filer->writeItem(normalLine);
    filer->writeItem(normalType);
    filer->writeItem(normDist);
    filer->writeItem(spanLength);
    filer->writeItem(longPercent);
    filer->writeItem(shortPercent);
    filer->writeItem(startPercent);
    filer->writeItem(endPercent);
    filer->writeItem(trimPercent);
    filer->writeItem(pieces);
    filer->writeItem(startShort);
    filer->writeItem(unit);
    filer->writeItem(scale);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRSlopeLines::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    // A version that readRecordVersion rejects stops the reading before any of this class's fields
    // is overwritten.
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kSlopeLinesVersion, version); read != Acad::eOk)
        return read;
    filer->readItem(&upperEdge);
    filer->readItem(&upperType);
    filer->readItem(&lowerEdge);
    filer->readItem(&lowerType);
    filer->readItem(&normalLine);
    filer->readItem(&normalType);
    filer->readItem(&normDist);
    filer->readItem(&spanLength);
    filer->readItem(&longPercent);
    filer->readItem(&shortPercent);
    filer->readItem(&startPercent);
    filer->readItem(&endPercent);
    filer->readItem(&trimPercent);
    filer->readItem(&pieces);
    filer->readItem(&startShort);
    filer->readItem(&unit);
    filer->readItem(&scale);
    // Single reads are not checked; the filer's status reports a failure among them.
    return filer->filerStatus();
}
