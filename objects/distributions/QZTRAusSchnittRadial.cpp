/*
 * Spreads the dots of a section row along an arc or a full circle given by centre, radius and two
 * angles. Two radii are in play: radius() is the drawn edge in drawing units, getRadius() the line
 * of the bar centres in real size, and lengths and counts use the latter. getMarkPoints sets
 * points on the edge, and getSectionPoints moves them in or out by half a dot. Grip edits change
 * only the angles; when they close the arc, setClosed resets the end settings that make no sense
 * on a circle.
 */
#include "QZTRAusSchnittRadial.h"

#include "BarCounting.h"
#include "DistributionDrawing.h"
#include "DistributionMarkers.h"
#include "NarrowValues.h"
#include "ObjectsModuleClasses.h"

#include "GeometryHelpers.h"
#include "RealComparisons.h"

#include "db/AcDbArc.h"
#include "db/AcDbDwgFiler.h"
#include "ge/AcGeCircArc3d.h"
#include "rx/AcRxClass.h"

#include <cmath>

ACRX_DXF_DEFINE_MEMBERS(QZTRAusSchnittRadial, QZTRAusSchnitt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kObjectsProxyFlags, QZTRAUSSCHNITTRADIAL, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kAusSchnittRadialVersion = 4;
// Old records corrected the length by 1.2 diameters per end, half of it at each.
constexpr double kOldEndShare = 0.6;

} // namespace

QZTRAusSchnittRadial::QZTRAusSchnittRadial() = default;
QZTRAusSchnittRadial::~QZTRAusSchnittRadial() = default;

double QZTRAusSchnittRadial::endAngle() const
{
    assertReadEnabled();
    return endAngle_;
}

Acad::ErrorStatus QZTRAusSchnittRadial::setEndAngle(double angle)
{
    assertWriteEnabled();
    endAngle_ = angle;
    return Acad::eOk;
}

double QZTRAusSchnittRadial::startAngle() const
{
    assertReadEnabled();
    return startAngle_;
}

Acad::ErrorStatus QZTRAusSchnittRadial::setStartAngle(double angle)
{
    assertWriteEnabled();
    startAngle_ = angle;
    return Acad::eOk;
}

double QZTRAusSchnittRadial::radius() const
{
    assertReadEnabled();
    return radius_;
}

Acad::ErrorStatus QZTRAusSchnittRadial::setRadius(double radius)
{
    assertWriteEnabled();
    radius_ = radius;
    return Acad::eOk;
}

AcGePoint3d QZTRAusSchnittRadial::centerPoint() const
{
    assertReadEnabled();
    return centerPoint_;
}

Acad::ErrorStatus QZTRAusSchnittRadial::setCenterPoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    centerPoint_ = point;
    return Acad::eOk;
}

// --- Geometry

BarRowPath QZTRAusSchnittRadial::barRowPath() const
{
    return BarRowPath::arc(centerPoint(), radius(), startAngle(), endAngle());
}

// Replaces all four values together, so shared path code can change the arc without knowing how it
// is stored.
void QZTRAusSchnittRadial::setBarRowPath(const BarRowPath& path)
{
    setCenterPoint(path.centre());
    setRadius(path.radius());
    setStartAngle(path.startAngle());
    setEndAngle(path.endAngle());
}

// A zero or negative radius means no path, which makes the count 0.
bool QZTRAusSchnittRadial::hasPath() const
{
    return radius() > 0.0;
}

AcGePoint3d QZTRAusSchnittRadial::calculateStartPoint() const
{
    return getStartPoint();
}

AcGePoint3d QZTRAusSchnittRadial::calculateEndPoint() const
{
    return getEndPoint();
}

// Side 0 puts the bars inside the edge, any other value outside. A radius of 100 with a unit of 10
// and a bar of 20 gives 990 inside and 1010 outside. A small arc with a thick bar can give a
// negative result, which calcPieces catches through the length.
double QZTRAusSchnittRadial::getRadius() const
{
    const double d = getDiameter();
    const double edge = validUnit() * radius();
    return side() == 0 ? edge - d / 2.0 : edge + d / 2.0;
}

double QZTRAusSchnittRadial::getAusLength(double& radius, double& firstAngle, double& lastAngle) const
{
    radius = getRadius();
    firstAngle = startAngle();
    lastAngle = endAngle();
    // A circle takes the full turn directly, without asking for the angle between its two ends. A
    // quarter arc with bar radius 990 measures about 1555.
    return (isCircle() ? 2.0 * kKobarPi : getAngleBetween(startAngle(), endAngle())) * radius;
}

double QZTRAusSchnittRadial::getAusLength() const
{
    double r = 0.0, first = 0.0, last = 0.0;
    return getAusLength(r, first, last);
}

// Bars are placed by angle alone: no hand moves are added and the projection flag is ignored, as
// the points already lie on the edge. The direction is set even when the list stays empty; mid is
// not.
AcGePoint3dArray QZTRAusSchnittRadial::getMarkPoints(AcGePoint3d& mid, AcGeVector3d& direction, bool) const
{
    direction = AcGeVector3d::kYAxis;
    AcGePoint3dArray points;
    const int count = getPieces();
    if (count <= 0 || !(radius() > 0.0))
        return points;
    // Half a dot expressed as an angle at the edge: a dot of 2 on a radius of 50 gives 0.02
    // radians. Inside ends draw the angles together by this amount, outside ends spread them.
    const double half = getDrawDiameter() / 2.0 / radius();
    double a0 = startAngle();
    double a1 = endAngle();
    a0 += typeStart() == kInside ? half : typeStart() == kOutside ? -half : 0.0;
    a1 += typeEnd() == kInside ? -half : typeEnd() == kOutside ? half : 0.0;
    const int first = showStart() == 0 ? 1 : 0;
    const int bars = count + first;
    int slots = bars + (showEnd() == 0 ? 1 : 0);
    // A circle needs one extra slot because its last position falls on its first. Eight bars make
    // nine slots and a step of 45 degrees, and the loop stops before the repeated place.
    slots += isCircle() || offset() == 1 ? 1 : 0;
    double sweep = a1 - a0;
    // Handles arcs that run through angle zero: from 270 to 90 degrees the difference is -180,
    // which becomes 180. Equal angles become a full turn.
    if (sweep <= 0.0)
        sweep += 2.0 * kKobarPi;
    if (slots < 2)
        return points;
    const double step = sweep / (slots - 1);
    // The step is already fixed here, so this shifts the whole row by half a gap without changing
    // the spacing.
    if (offset() == 1)
        a0 += step / 2.0;
    for (int i = first; i < bars; ++i)
        points.append(centerPoint() + unitAt(a0 + i * step) * radius());
    mid = centerPoint() + unitAt(getMidAngle(a0, a1)) * radius();
    return points;
}

AcGePoint3dArray QZTRAusSchnittRadial::getSectionPoints() const
{
    AcGePoint3d mid;
    AcGeVector3d direction;
    AcGePoint3dArray points = getMarkPoints(mid, direction, false);
    const double half = getDrawDiameter() / 2.0;
    for (AcGePoint3d& point : points) {
        // Points exist only for a positive radius, so the vector from the centre has a length to
        // normalise.
        const AcGeVector3d outwards = (point - centerPoint()).normal();
        point += side() == 1 ? outwards * half : -outwards * half;
    }
    return points;
}

// --- Transformation and conversion

void QZTRAusSchnittRadial::transformKobar(const AcGeMatrix3d& matrix, int mode)
{
    assertWriteEnabled();
    // The result is not needed: inside and outside of an arc stay the same in a mirror image, so
    // the side is kept, unlike on a straight row.
    transformPath(matrix);
    QZTRAusSchnitt::transformKobar(matrix, mode);
}

void QZTRAusSchnittRadial::upDateOldVersion()
{
    if (pieces() == 0) {
        const double d = getDiameter();
        const double e = kOldEndShare * d;
        // Old records used 0.6 diameters both for the bar line's distance from the edge and for
        // the end correction. A real radius of 1000 with a bar of 20 on side 0 gives 988, and each
        // end is corrected by 12 / 988, about 0.012 radians. If nothing positive remains, the grid
        // stays as read.
        const double barRadius = side() == 0 ? validUnit() * radius() - e : validUnit() * radius() + e;
        if (barRadius > 0.0) {
            const double g = e / barRadius;
            double a0 = startAngle();
            double a1 = endAngle();
            a0 += typeStart() == kInside ? g : typeStart() == kOutside ? -g : 0.0;
            a1 += typeEnd() == kInside ? -g : typeEnd() == kOutside ? g : 0.0;
            double sweep = a1 - a0;
            if (sweep <= 0.0)
                sweep += 2.0 * kKobarPi;
            const double length = sweep * barRadius;
            setGrid(clampedTo<Adesk::UInt16>(
                oldLayoutSpacing(length, length, grid(), getMinGrid(), offset() == 1, isCircle())));
        }
    }
    // Applies to records with a stored count too: a circle has no free end whose bar could be
    // hidden.
    if (isCircle())
        storeShowEnds(1, 1);
}

// --- Grips and stretching

void QZTRAusSchnittRadial::setClosed()
{
    // On a circle the two ends meet, so a half-dot correction, a half-step offset or a hidden end
    // bar would break the even ring. Centred ends put the first bar exactly on the start angle.
    setTypeStart(kCentred);
    setTypeEnd(kCentred);
    setOffset(0);
    setShowStart(1);
    setShowEnd(1);
}

Acad::ErrorStatus QZTRAusSchnittRadial::moveGripPoints(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    if (indices.isEmpty())
        return Acad::eOk;
    // Grip 0 moves the start and any other index the end. The dragged point is turned into an
    // angle on the existing arc, so centre and radius stay as they are.
    const bool start = indices[0] == 0;
    (start ? startAngle_ : endAngle_) =
        barRowPath().angleNearest((start ? calculateStartPoint() : calculateEndPoint()) + offset);
    // Closing comes before the check, so the check sees the circle's final settings.
    if (isCircle())
        setClosed();
    checkPossibility(start ? 0 : 1);
    followMarkerAfterGripEdit();
    return Acad::eOk;
}

void QZTRAusSchnittRadial::stretchEndPoints(const AcGeVector3d& offset, bool start)
{
    stretchPathEnd(offset, start);
}

// --- Filing

Acad::ErrorStatus QZTRAusSchnittRadial::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = QZTRAusSchnitt::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    // The version leads the block, and the centre, radius and angles follow in the order
    // dwgInFields expects.
    filer->writeItem(kAusSchnittRadialVersion);
    filer->writeItem(centerPoint_);
    filer->writeItem(radius_);
    filer->writeItem(startAngle_);
    filer->writeItem(endAngle_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRAusSchnittRadial::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = QZTRAusSchnitt::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (!readOwnBlockVersion(filer, OldLayoutRecord::kPassOn, kAusSchnittRadialVersion, version, status))
        return status;
    filer->readItem(&centerPoint_);
    filer->readItem(&radius_);
    filer->readItem(&startAngle_);
    filer->readItem(&endAngle_);
    // Has to stay behind the four values, because converting an old grid needs the radius and both
    // angles.
    finishOldLayoutRead();
    return filer->filerStatus();
}
