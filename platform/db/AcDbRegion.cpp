/*
 * Builds regions from closed curves, measures them and files them, all on one boundary: a closed
 * polyline whose vertices hold a point and a bulge. Creation and reading both fill that polyline
 * with zero widths; drawing, transforming, exploding, plain area and extents are handed on to it.
 * The full measurement projects the vertices onto the caller's axes, rebuilds each edge as a bulge
 * segment and sums signed boundary integrals, from which the centroid, the principal moments and
 * the radii of gyration follow.
 */
#include "db/AcDbRegion.h"

#include "db/AcDbCircle.h"
#include "db/BulgeSegment.h"
#include "db/EntityFiling.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <memory>
#include <cmath>
#include <numbers>
#include <vector>

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbRegion, AcDbEntity, ACRX_CONSTRUCTOR(AcDbRegion), L"REGION")

namespace {
constexpr Adesk::UInt16 kRegionVersion = 1;
// Axes count as at right angles (to each other and to the normal) within this cosine.
constexpr double kRightAngleTolerance = 1e-6;
// Arcs are integrated in pieces of at most an eighth of a turn, each with an 8-point Gauss rule;
// straight pieces are integrated exactly by it.
constexpr double kArcPiece = std::numbers::pi / 4.0;
constexpr double kGaussNodes[] = {-0.9602898564975363, -0.7966664774136267, -0.5255324099163290,
                                  -0.1834346424956498, 0.1834346424956498,  0.5255324099163290,
                                  0.7966664774136267,  0.9602898564975363};
constexpr double kGaussWeights[] = {0.1012285362903763, 0.2223810344533745, 0.3137066458778873,
                                    0.3626837833783620, 0.3626837833783620, 0.3137066458778873,
                                    0.2223810344533745, 0.1012285362903763};

// The boundary integrals of the second moments: of y squared, x squared and xy over the area.
struct SecondMoments {
    double yy = 0.0;
    double xx = 0.0;
    double xy = 0.0;
};

// Adds one edge's share to the running sums. The shares mean nothing singly: they become area
// integrals once the edges added form a closed loop, positive when it runs counter-clockwise.
void addSecondMoments(const BulgeSegment& segment, SecondMoments& moments)
{
    // An arc of 2 radians gives 2 / 0.785 = 2.55, so 3 pieces; a straight edge has angle 0 and
    // still needs one.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(segment.includedAngle()) / kArcPiece)));
    for (int piece = 0; piece < pieces; ++piece) {
        for (size_t k = 0; k < std::size(kGaussNodes); ++k) {
            // Moves a node from the range -1 to 1 into its piece of the range 0 to 1: the middle
            // of piece 1 of 4 is (1 + 0.5) / 4 = 0.375. The weights total 2, so halving them and
            // dividing by the pieces makes them total 1 over the edge.
            const double t = (piece + 0.5 * (kGaussNodes[k] + 1.0)) / pieces;
            const double weight = 0.5 * kGaussWeights[k] / pieces;
            const AcGePoint2d p = segment.pointAt(t);
            const AcGeVector2d d = segment.firstDeriv(t);
            // Green's theorem: each area integral as a line integral round the boundary.
            moments.yy += weight * (-p.y * p.y * p.y / 3.0) * d.x;
            moments.xx += weight * (p.x * p.x * p.x / 3.0) * d.y;
            moments.xy += weight * (0.5 * p.x * p.x * p.y) * d.y;
        }
    }
}

// Two vertices are enough for a closed polyline, since two arcs can enclose an area. An open one
// needs three, because its last vertex repeats the first and is dropped by the caller.
bool isClosedLoop(const AcDbPolyline* polyline)
{
    if (polyline->isClosed())
        return polyline->numVerts() >= 2;
    AcGePoint2d first;
    AcGePoint2d last;
    return polyline->numVerts() >= 3 && polyline->getPointAt(0, first) == Acad::eOk &&
           polyline->getPointAt(polyline->numVerts() - 1, last) == Acad::eOk && first.isEqualTo(last);
}
} // namespace

// Closed from the start, so that createFromCurves only has to add vertices and the last edge leads
// back to vertex 0.
AcDbRegion::AcDbRegion() { boundary_.setClosed(true); }

AcDbRegion::~AcDbRegion() = default;

Acad::ErrorStatus AcDbRegion::createFromCurves(const AcDbVoidPtrArray& curveSegments, AcDbVoidPtrArray& regions)
{
    const int before = regions.length();
    for (void* segment : curveSegments) {
        // The list holds untyped pointers, so each must have been stored as an AcDbEntity pointer
        // for this cast to hold.
        const auto* entity = static_cast<const AcDbEntity*>(segment);
        auto region = std::make_unique<AcDbRegion>();
        AcDbPolyline& boundary = region->boundary_;
        if (const AcDbPolyline* polyline = AcDbPolyline::cast(entity); polyline != nullptr && isClosedLoop(polyline)) {
            unsigned int count = polyline->numVerts();
            if (!polyline->isClosed())
                --count; // the last vertex repeats the first
            boundary.setNormal(polyline->normal());
            boundary.setElevation(polyline->elevation());
            // With an open source the dropped vertex takes its bulge along; that bulge belongs to
            // no edge, as nothing leaves the last vertex.
            for (unsigned int i = 0; i < count; ++i) {
                AcGePoint2d point;
                double bulge = 0.0;
                polyline->getPointAt(i, point);
                polyline->getBulgeAt(i, bulge);
                // Widths are given as 0 because the polyline widens its extents by half the
                // greatest width, and a region's box must end at its edges.
                boundary.addVertexAt(i, point, bulge, 0.0, 0.0);
            }
        }
        else if (const AcDbCircle* circle = AcDbCircle::cast(entity); circle != nullptr && circle->radius() > 0.0) {
            // Two half circles, counter-clockwise.
            const AcGePoint3d center = AcGeMatrix3d::worldToPlane(circle->normal()) * circle->center();
            boundary.setNormal(circle->normal());
            boundary.setElevation(center.z);
            // A half circle has bulge tan(180 / 4 degrees) = 1. In plane coordinates, centre (10,
            // 0) and radius 5 give the vertices (15, 0) and (5, 0).
            boundary.addVertexAt(0, AcGePoint2d(center.x + circle->radius(), center.y), 1.0, 0.0, 0.0);
            boundary.addVertexAt(1, AcGePoint2d(center.x - circle->radius(), center.y), 1.0, 0.0, 0.0);
        }
        else
            continue;
        region->setPropertiesFrom(entity);
        // Ownership passes to the caller through the list; until here the unique_ptr would free
        // the region.
        regions.append(region.release());
    }
    // The list may have come in with entries, so success is judged by its growth and not by its
    // length.
    return regions.length() > before ? Acad::eOk : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbRegion::getArea(double& area) const
{
    assertReadEnabled();
    return boundary_.getArea(area);
}

Acad::ErrorStatus AcDbRegion::getAreaProp(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                          const AcGeVector3d& yAxis, double& perimeter, double& area,
                                          AcGePoint2d& centroid, double momInertia[2], double& prodInertia,
                                          double prinMoments[2], AcGeVector2d prinAxes[2], double radiiGyration[2],
                                          AcGePoint2d& extentsLow, AcGePoint2d& extentsHigh) const
{
    assertReadEnabled();
    const AcGeVector3d normal = boundary_.normal();
    if (xAxis.isZeroLength() || yAxis.isZeroLength())
        return Acad::eInvalidInput;
    const AcGeVector3d x = xAxis.normal();
    const AcGeVector3d y = yAxis.normal();
    if (std::fabs(x.dotProduct(y)) > kRightAngleTolerance || std::fabs(x.dotProduct(normal)) > kRightAngleTolerance ||
        std::fabs(y.dotProduct(normal)) > kRightAngleTolerance)
        return Acad::eInvalidInput;
    const unsigned int n = boundary_.numVerts();
    if (n < 2)
        return Acad::eInvalidInput;

    // The boundary in the given system; axes that turn the other way round see every arc reversed.
    const double turn = x.crossProduct(y).dotProduct(normal) < 0.0 ? -1.0 : 1.0;
    std::vector<AcGePoint2d> points(n);
    for (unsigned int i = 0; i < n; ++i) {
        AcGePoint3d world;
        boundary_.getPointAt(i, world);
        // An origin above or below the region's plane measures the same, since the offset along
        // the normal drops out against axes lying in the plane.
        points[i].set((world - origin).dotProduct(x), (world - origin).dotProduct(y));
    }
    double doubleArea = 0.0;
    AcGeVector2d momentsTimesSix;
    SecondMoments second;
    perimeter = 0.0;
    extentsLow = extentsHigh = points[0];
    for (unsigned int i = 0; i < n; ++i) {
        double bulge = 0.0;
        boundary_.getBulgeAt(i, bulge);
        // The index wraps so that the last edge ends at vertex 0. A bulge depends only on the
        // arc's angle and direction, so it carries over to the new axes with at most a change of
        // sign: with normal +Z, x = +X and y = -Y, a bulge of 1 becomes -1.
        const BulgeSegment segment(points[i], points[(i + 1) % n], turn * bulge);
        doubleArea += segment.doubleSignedArea();
        momentsTimesSix += segment.firstMomentsTimesSix();
        addSecondMoments(segment, second);
        perimeter += segment.length();
        segment.extendExtents(extentsLow, extentsHigh);
    }
    // The centroid and the radii divide by the area. On this return the perimeter and the box are
    // already set, the other results not.
    if (doubleArea == 0.0)
        return Acad::eInvalidInput;
    // A clockwise boundary gives every integral the other sign.
    const double sign = doubleArea < 0.0 ? -1.0 : 1.0;
    area = 0.5 * sign * doubleArea;
    // The sums hold six times the moments and twice the area, hence the 3. The unit square with a
    // corner at the origin gives 3 / (3 * 2) = 0.5. No sign is needed, as a clockwise loop turns
    // both sums negative.
    centroid.set(momentsTimesSix.x / (3.0 * doubleArea), momentsTimesSix.y / (3.0 * doubleArea));
    momInertia[0] = sign * second.yy;
    momInertia[1] = sign * second.xx;
    prodInertia = sign * second.xy;
    radiiGyration[0] = std::sqrt(momInertia[0] / area);
    radiiGyration[1] = std::sqrt(momInertia[1] / area);

    // About the centroid the moment about a unit axis a is aT J a; its extremes are J's eigenvalues.
    const double jxx = momInertia[0] - area * centroid.y * centroid.y;
    // The parallel-axis theorem moves the moments to the centroid: for that unit square 1/3 - 1 *
    // 0.25 = 1/12.
    const double jyy = momInertia[1] - area * centroid.x * centroid.x;
    // Off the diagonal the inertia matrix holds the product of inertia negated.
    const double jxy = -(prodInertia - area * centroid.x * centroid.y);
    const double mean = 0.5 * (jxx + jyy);
    const double spread = std::hypot(0.5 * (jxx - jyy), jxy);
    // The smaller moment comes first, and prinAxes keeps the same order. With jxx = 4, jyy = 1 and
    // jxy = 0, mean 2.5 and spread 1.5 give 1 and 4, and the angle 0 puts the axis of the 4 along
    // x.
    prinMoments[0] = mean - spread;
    prinMoments[1] = mean + spread;
    const double angle = 0.5 * std::atan2(2.0 * jxy, jxx - jyy); // axis of the larger moment
    prinAxes[1].set(std::cos(angle), std::sin(angle));
    prinAxes[0] = prinAxes[1].perpVector();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (status == Acad::eOk)
        status = readRecordVersion(filer, kRegionVersion, version);
    if (status != Acad::eOk)
        return status;
    AcGeVector3d normal;
    double elevation = 0.0;
    Adesk::UInt32 count = 0;
    // Same order as in dwgOutFields: normal, elevation, count, then a point and a bulge for each
    // vertex.
    filer->readVector3d(&normal);
    filer->readDouble(&elevation);
    filer->readUInt32(&count);
    // Read into a local polyline, so that a failure part way leaves the present boundary as it
    // was.
    AcDbPolyline boundary;
    boundary.setClosed(true);
    // The filer's status is tested on each round, so a count larger than the data ends with the
    // first failed read.
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcGePoint2d point;
        double bulge = 0.0;
        filer->readPoint2d(&point);
        filer->readDouble(&bulge);
        boundary.addVertexAt(i, point, bulge, 0.0, 0.0);
    }
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    if (boundary.setNormal(normal) != Acad::eOk) {
        // The refusal is recorded in the filer as well, so that whoever checks its status later
        // sees the failed read.
        filer->setFilerStatus(Acad::eInvalidInput);
        return filer->filerStatus();
    }
    boundary.setElevation(elevation);
    boundary_.copyFrom(&boundary);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status == Acad::eOk)
        status = writeRecordVersion(filer, kRegionVersion);
    if (status != Acad::eOk)
        return status;
    const unsigned int count = boundary_.numVerts();
    filer->writeVector3d(boundary_.normal());
    filer->writeDouble(boundary_.elevation());
    filer->writeUInt32(count);
    for (unsigned int i = 0; i < count; ++i) {
        AcGePoint2d point;
        double bulge = 0.0;
        boundary_.getPointAt(i, point);
        boundary_.getBulgeAt(i, bulge);
        filer->writePoint2d(point);
        filer->writeDouble(bulge);
    }
    return filer->filerStatus();
}

Adesk::Boolean AcDbRegion::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    return boundary_.worldDraw(worldDraw);
}

Acad::ErrorStatus AcDbRegion::subTransformBy(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    return boundary_.transformBy(xform);
}

Acad::ErrorStatus AcDbRegion::subExplode(AcDbVoidPtrArray& entitySet) const
{
    assertReadEnabled();
    const int first = entitySet.length();
    Acad::ErrorStatus status = boundary_.explode(entitySet);
    // Only the pieces added by this call are touched, not entries already in the list. They take
    // the region's properties because creation sets these on the region and not on its boundary.
    for (int i = first; i < entitySet.length(); ++i)
        static_cast<AcDbEntity*>(entitySet[i])->setPropertiesFrom(this);
    return status;
}

Acad::ErrorStatus AcDbRegion::subGetGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    return boundary_.getGeomExtents(extents);
}
