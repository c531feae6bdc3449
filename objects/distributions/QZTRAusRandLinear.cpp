/*
 * Places a row of bars along a straight edge between two stored end points. getAusLength cuts the
 * usable stretch out of the edge, getMarkPoints divides it into equal steps, and the bar angles
 * and the ray centre are worked out from those positions on demand. Grip and stretch edits change
 * the end points first and then bring the single bar back into place. Records of an older version
 * have their bar direction turned into end angles while they are read.
 */
#include "QZTRAusRandLinear.h"

#include "BarCounting.h"
#include "DistributionDrawing.h"
#include "DistributionMarkers.h"
#include "ObjectsModuleClasses.h"

#include "GeometryHelpers.h"
#include "RealComparisons.h"

#include "db/AcDbDwgFiler.h"
#include "ge/AcGeLine3d.h"
#include "ge/AcGeLineSeg3d.h"
#include "gi/AcGiWorldDraw.h"
#include "rx/AcRxClass.h"

#include <cmath>

ACRX_DXF_DEFINE_MEMBERS(QZTRAusRandLinear, QZTRAusRand, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRAUSRANDLINEAR, kObjectsDbAppText)

namespace {

// Written ahead of the end points; a lower number met on reading sends the record through
// checkDirection.
constexpr Adesk::UInt16 kAusRandLinearVersion = 4;

enum Grip { kGripStart = 0, kGripEnd = 1, kGripSingle = 2 };

AcGeVector3d turned(AcGeVector3d vector, double angle)
{
    // rotateBy changes the object it is called on, so the vector is taken by value and the
    // caller's one keeps its direction.
    return vector.rotateBy(angle, AcGeVector3d::kZAxis);
}

// The point where the line through p along u meets the line through q along v; p when parallel.
AcGePoint3d meeting(const AcGePoint3d& p, const AcGeVector3d& u, const AcGePoint3d& q, const AcGeVector3d& v)
{
    AcGePoint3d crossing;
    // Both lines are unbounded, so a crossing outside the edge counts as well.
    return AcGeLine3d(p, u).intersectWith(AcGeLine3d(q, v), crossing) ? crossing : p;
}

} // namespace

QZTRAusRandLinear::QZTRAusRandLinear() = default;
QZTRAusRandLinear::~QZTRAusRandLinear() = default;

// --- Geometry

AcGeVector3d QZTRAusRandLinear::getDirection() const
{
    return getNormal();
}

bool QZTRAusRandLinear::isNormal() const
{
    // The comparison is exact: an angle of any other size, however small, makes the bars count as
    // turned.
    return startAngle() == 0.0 && endAngle() == 0.0;
}

double QZTRAusRandLinear::getAusLength(AcGePoint3d& from, AcGePoint3d& to) const
{
    // Side distances and cover are divided by the unit to get drawing units, and the result is
    // multiplied back. With unit 1000, an edge of 4 and 50 at both sides, the row runs from 0.05
    // to 3.95 and the length is 3900, leaving out the diameter share.
    const double unit = validUnit();
    const AcGeVector3d dir = barRowPath().direction();
    const AcGeVector3d nrm = getNormal();
    const double h = sideDiameterShare();
    const AcGeVector3d cover = nrm * (mainDis() / unit);
    from = startPoint() + cover;
    to = endPoint() + cover;
    const AcGePoint3d rowStart = from;
    // The side distance is measured square to the turned bar, and the bar's line is then carried
    // to the cover line. At a start angle of 30 degrees and no cover, 50 becomes 50 / cos 30 =
    // 57.7 along the row.
    from = meeting(startPoint() + turned(dir, startAngle()) * ((sideDis1() + h) / unit), turned(nrm, startAngle()),
                   rowStart, dir);
    to = meeting(endPoint() - turned(dir, endAngle()) * ((sideDis2() + h) / unit), turned(nrm, endAngle()), rowStart,
                 dir);
    return (to - from).length() * unit;
}

double QZTRAusRandLinear::getAusLength() const
{
    AcGePoint3d from, to;
    return getAusLength(from, to);
}

int QZTRAusRandLinear::calcPieces(bool withMinGrid) const
{
    return countTurnedRow(withMinGrid, startAngle(), endAngle());
}

int QZTRAusRandLinear::getGrid(bool computed) const
{
    return computed ? spacingOfTurnedRow(startAngle(), endAngle()) : grid();
}

AcGePoint3dArray QZTRAusRandLinear::getMarkPoints(AcGePoint3d& mid, AcGeVector3d& normal, bool) const
{
    AcGePoint3dArray points;
    const int count = getPieces();
    AcGePoint3d from, to;
    getAusLength(from, to);
    // A hidden end bar keeps its place in the row, so the numbering starts at 1 when the first one
    // is hidden.
    const int first = showStart() == 0 ? 1 : 0;
    // Five bars with both ends shown make 4 intervals; hiding the first makes 5. Offset 1 also
    // gives 5, with the row moved in by half a step, so a length of 3900 puts bars at 390, 1170
    // and so on.
    const int intervals = count + first + (showEnd() == 0 ? 1 : 0) - (offset() == 1 ? 0 : 1);
    // Guards the division below. A single bar with both ends shown and no offset has no interval
    // either; mid and normal are then left as the caller passed them.
    if (count <= 0 || intervals <= 0)
        return points;
    const AcGeVector3d dir = barRowPath().direction();
    const double step = (to - from).length() / intervals;
    const double indent = offset() == 1 ? step / 2.0 : 0.0;
    for (int i = first; i < count + first; ++i)
        points.append(from + dir * (i * step + indent));
    mid = points.first() + (points.last() - points.first()) / 2.0;
    const AcGeVector3d nrm = getNormal();
    // The sum of the two end directions points midway between them. Opposite directions cancel
    // out, and the edge's normal takes over.
    const AcGeVector3d bisector = turned(nrm, startAngle()) + turned(nrm, endAngle());
    normal = bisector.isZeroLength() ? nrm : bisector.normal();
    return points;
}

AcGePoint3dArray QZTRAusRandLinear::getSectionPoints() const
{
    AcGePoint3d mid;
    AcGeVector3d normal;
    return getMarkPoints(mid, normal, false);
}

AcGeDoubleArray QZTRAusRandLinear::getSectionAngles() const
{
    const double a = angleOf(getNormal());
    auto inTurn = [](double angle) { return angle > 2.0 * kKobarPi ? angle - 2.0 * kKobarPi : angle; };
    const double r1 = inTurn(a + startAngle());
    const double r2 = inTurn(a + endAngle());
    AcGePoint3d from, to;
    getAusLength(from, to);
    AcGeVector3d u = AcGeVector3d::kXAxis;
    AcGeVector3d v = AcGeVector3d::kXAxis;
    AcGePoint3d centre;
    // The lines of the two ends are crossed without bounds; no crossing means parallel bars, which
    // all take the start's angle.
    const bool fanned = AcGeLine3d(from, turned(u, r1)).intersectWith(AcGeLine3d(to, turned(v, r2)), centre);
    AcGeDoubleArray angles;
    for (const AcGePoint3d& point : getSectionPoints()) {
        // A bar sitting on the centre has no direction towards it, so it takes the start's angle
        // too.
        if (!fanned || isEqualPoint(centre, point)) {
            angles.append(r1);
            continue;
        }
        // The centre may lie on either side of the edge, so an angle more than a quarter turn from
        // the normal is turned back by half a turn: with a normal at 90 degrees, 260 becomes 80.
        double g = angleOf(centre - point);
        if (std::fabs(a - g) > kKobarPi / 2.0)
            g -= kKobarPi;
        angles.append(g);
    }
    return angles;
}

AcGePoint3d QZTRAusRandLinear::getRayCenter() const
{
    const AcGePoint3dArray points = getSectionPoints();
    // Two rays are needed for a crossing; fewer bars give the same origin as parallel ones.
    if (points.length() < 2)
        return AcGePoint3d::kOrigin;
    const AcGeVector3d nrm = getNormal();
    const AcGePoint3d first = points.first();
    const AcGePoint3d last = points.last();
    AcGePoint3d centre;
    const AcGeLineSeg3d firstRay(first, first + turned(nrm, startAngle()));
    const AcGeLineSeg3d lastRay(last, last + turned(nrm, endAngle()));
    return firstRay.intersectWith(lastRay, centre) ? centre : AcGePoint3d::kOrigin;
}

int QZTRAusRandLinear::getMaxSideDis1() const
{
    return largestSideDistance(sideDis1(), startAngle());
}

int QZTRAusRandLinear::getMaxSideDis2() const
{
    return largestSideDistance(sideDis2(), endAngle());
}

// --- Transformation and conversion

void QZTRAusRandLinear::transformKobar(const AcGeMatrix3d& matrix, int mode)
{
    assertWriteEnabled();
    if (transformPath(matrix)) {
        // A mirrored edge has its bars on the other hand and its angles run the other way, so the
        // side swaps and both angles change sign together.
        setSide(side() == 0 ? 1 : 0);
        setStartAngle(-startAngle());
        setEndAngle(-endAngle());
    }
    QZTRAusRand::transformKobar(matrix, mode);
}

void QZTRAusRandLinear::upDateOldVersion()
{
    // A stored bar count takes precedence; the spacing is worked out anew just for distributions
    // without one.
    if (pieces() != 0)
        return;
    setGrid(static_cast<Adesk::UInt16>(
        oldLayoutSpacing(getAusLength(), getAusLength(), grid(), getMinGrid(), false, false)));
}

void QZTRAusRandLinear::checkDirection()
{
    // A direction without length has no angle and means there is nothing to convert.
    if (legacyDirection_.length() < kKobarTolerance)
        return;
    const double b = getNormal().angleTo(legacyDirection_, AcGeVector3d::kZAxis);
    if (startAngle() == 0.0 && endAngle() == 0.0) {
        double angle = b;
        // A direction pointing away from the normal means the bars lie on the other side. At 200
        // degrees the side swaps and both end angles become 20.
        if (b > kKobarPi / 2.0 && b < 1.5 * kKobarPi) {
            setSide(side() == 0 ? 1 : 0);
            angle = b - kKobarPi;
        }
        setStartAngle(angle);
        setEndAngle(angle);
    } else {
        // Existing end angles are kept and turned further by the signed difference: 350 degrees
        // counts as -10.
        const double turn = b > kKobarPi ? b - 2.0 * kKobarPi : b;
        setStartAngle(startAngle() + turn);
        setEndAngle(endAngle() + turn);
    }
    // Cleared so that a second call does not turn the bars again.
    legacyDirection_ = AcGeVector3d::kIdentity;
}

// --- Grips and stretching

Acad::ErrorStatus QZTRAusRandLinear::moveGripPoints(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    if (indices.isEmpty())
        return Acad::eOk;
    // The first index decides; further ones in the same call are ignored.
    const int grip = indices[0];
    if (grip == kGripStart || grip == kGripEnd) {
        const bool start = grip == kGripStart;
        // Room for the bars is checked just when the end really moved, and the number passed names
        // the end that may give way.
        if (slidePathEnd(offset, start))
            checkPossibility(start ? 0 : 1);
    } else if (grip == kGripSingle) {
        moveSingleBarGrip(offset);
    } else {
        return Acad::eInvalidIndex;
    }
    followMarkerAfterGripEdit();
    checkSinglePosition();
    return Acad::eOk;
}

void QZTRAusRandLinear::stretchPathEnd(const AcGeVector3d& offset, bool start)
{
    stretchEndPoints(AcGeMatrix3d::translation(offset), start);
}

void QZTRAusRandLinear::stretchPathEndWithComb(const AcGeVector3d& offset, bool start, bool withLabel)
{
    // The comb turns with the edge; with its label stretched too it only moves along.
    stretchStraightEndWithComb(offset, start, withLabel, withLabel ? 0 : 4);
}

Acad::ErrorStatus QZTRAusRandLinear::moveStretchPoints(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    stretchWithMarker(indices, offset);
    // The edge may have a new length or place after the stretch, so the single bar is checked
    // last.
    checkSinglePosition();
    return Acad::eOk;
}

// --- Filing

Acad::ErrorStatus QZTRAusRandLinear::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = QZTRAusRand::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    // dwgInFields reads version, start and end in this order, after the base class's fields.
    filer->writeItem(kAusRandLinearVersion);
    filer->writeItem(startPoint_);
    filer->writeItem(endPoint_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRAusRandLinear::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = QZTRAusRand::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (!readOwnBlockVersion(filer, OldLayoutRecord::kPassOn, kAusRandLinearVersion, version, status))
        return status;
    filer->readItem(&startPoint_);
    filer->readItem(&endPoint_);
    // Has to wait until both end points are read, since the old direction is measured against the
    // edge's normal.
    if (version < kAusRandLinearVersion)
        checkDirection();
    finishOldLayoutRead();
    return filer->filerStatus();
}
