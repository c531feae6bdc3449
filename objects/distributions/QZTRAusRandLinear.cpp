#include "QZTRAusRandLinear.h"

#include "BarCounting.h"
#include "DistributionDrawing.h"
#include "DistributionMarkers.h"
#include "ObjectsModuleClasses.h"

#include "GeometryHelpers.h"
#include "RealComparisons.h"

#include "db/AcDbDwgFiler.h"
#include "db/EntityFiling.h"
#include "ge/AcGeLine3d.h"
#include "ge/AcGeLineSeg3d.h"
#include "gi/AcGiWorldDraw.h"
#include "rx/AcRxClass.h"

#include <cmath>

ACRX_DXF_DEFINE_MEMBERS(QZTRAusRandLinear, QZTRAusRand, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRAUSRANDLINEAR, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kAusRandLinearVersion = 4;

enum Grip { kGripStart = 0, kGripEnd = 1, kGripSingle = 2 };

AcGeVector3d turned(AcGeVector3d vector, double angle)
{
    return vector.rotateBy(angle, AcGeVector3d::kZAxis);
}

// The point where the line through p along u meets the line through q along v; p when parallel.
AcGePoint3d meeting(const AcGePoint3d& p, const AcGeVector3d& u, const AcGePoint3d& q, const AcGeVector3d& v)
{
    AcGePoint3d crossing;
    return AcGeLine3d(p, u).intersectWith(AcGeLine3d(q, v), crossing) ? crossing : p;
}

double angleOf(const AcGeVector3d& vector)
{
    return getAngle(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin + vector);
}

} // namespace

QZTRAusRandLinear::QZTRAusRandLinear() = default;
QZTRAusRandLinear::~QZTRAusRandLinear() = default;

AcGePoint3d QZTRAusRandLinear::startPoint() const
{
    assertReadEnabled();
    return startPoint_;
}

Acad::ErrorStatus QZTRAusRandLinear::setStartPoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    startPoint_ = point;
    return Acad::eOk;
}

AcGePoint3d QZTRAusRandLinear::endPoint() const
{
    assertReadEnabled();
    return endPoint_;
}

Acad::ErrorStatus QZTRAusRandLinear::setEndPoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    endPoint_ = point;
    return Acad::eOk;
}

// --- Geometry

AcGeVector3d QZTRAusRandLinear::edgeDirection() const
{
    const AcGeVector3d along = endPoint() - startPoint();
    return along.isZeroLength() ? AcGeVector3d::kXAxis : along.normal();
}

AcGeVector3d QZTRAusRandLinear::getNormal() const
{
    return turned(edgeDirection(), side() == 0 ? kKobarPi / 2.0 : -kKobarPi / 2.0);
}

AcGeVector3d QZTRAusRandLinear::getDirection() const
{
    return getNormal();
}

bool QZTRAusRandLinear::isNormal() const
{
    return startAngle() == 0.0 && endAngle() == 0.0;
}

AcGePoint3d QZTRAusRandLinear::getStartPoint() const
{
    return startPoint();
}

AcGePoint3d QZTRAusRandLinear::getEndPoint() const
{
    return endPoint();
}

AcGePoint3d QZTRAusRandLinear::getMidPoint() const
{
    return startPoint() + (endPoint() - startPoint()) / 2.0;
}

double QZTRAusRandLinear::getAusLength(AcGePoint3d& from, AcGePoint3d& to) const
{
    const double unit = validUnit();
    const AcGeVector3d dir = edgeDirection();
    const AcGeVector3d nrm = getNormal();
    const double h = sideDiameterShare();
    const AcGeVector3d cover = nrm * (mainDis() / unit);
    from = startPoint() + cover;
    to = endPoint() + cover;
    const AcGePoint3d rowStart = from;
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
    // An edge of no length holds no bars yet.
    if (isEqualPoint(startPoint(), endPoint()))
        return 0;
    const double minimum = getMinGrid();
    double spacing = grid();
    if (isEqualDouble(startAngle(), endAngle()))
        spacing /= std::cos(startAngle());
    BarCountRule rule;
    rule.length = getAusLength();
    rule.spacing = withMinGrid ? minimum : spacing;
    rule.minimum = minimum;
    rule.emptySlots = emptySlots();
    return countBars(rule);
}

int QZTRAusRandLinear::getGrid(bool computed) const
{
    if (!computed)
        return grid();
    double spacing = spacingOfPositions(getAusLength(), getPieces() + emptySlots(), false, 0.0);
    if (isEqualDouble(startAngle(), endAngle()))
        spacing *= std::cos(startAngle());
    return wholeMillimetres(spacing);
}

AcGePoint3dArray QZTRAusRandLinear::getMarkPoints(AcGePoint3d& mid, AcGeVector3d& normal, bool) const
{
    AcGePoint3dArray points;
    const int count = getPieces();
    AcGePoint3d from, to;
    getAusLength(from, to);
    const int first = showStart() == 0 ? 1 : 0;
    const int intervals = count + first + (showEnd() == 0 ? 1 : 0) - (offset() == 1 ? 0 : 1);
    if (count <= 0 || intervals <= 0)
        return points;
    const AcGeVector3d dir = edgeDirection();
    const double step = (to - from).length() / intervals;
    const double indent = offset() == 1 ? step / 2.0 : 0.0;
    for (int i = first; i < count + first; ++i)
        points.append(from + dir * (i * step + indent));
    mid = points.first() + (points.last() - points.first()) / 2.0;
    const AcGeVector3d nrm = getNormal();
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
    const bool fanned = AcGeLine3d(from, turned(u, r1)).intersectWith(AcGeLine3d(to, turned(v, r2)), centre);
    AcGeDoubleArray angles;
    for (const AcGePoint3d& point : getSectionPoints()) {
        if (!fanned || isEqualPoint(centre, point)) {
            angles.append(r1);
            continue;
        }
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
    const double c = std::cos(startAngle());
    const double room = std::trunc(getAusLength() - getMinLength() + sideDis1() / c);
    return std::max(0, static_cast<int>(std::trunc(room * c)));
}

int QZTRAusRandLinear::getMaxSideDis2() const
{
    const double c = std::cos(endAngle());
    const double room = std::trunc(getAusLength() - getMinLength() + sideDis2() / c);
    return std::max(0, static_cast<int>(std::trunc(room * c)));
}

// --- Transformation and conversion

void QZTRAusRandLinear::transformKobar(const AcGeMatrix3d& matrix, int mode)
{
    assertWriteEnabled();
    startPoint_.transformBy(matrix);
    endPoint_.transformBy(matrix);
    if (isMirrorMatrix(matrix)) {
        setSide(side() == 0 ? 1 : 0);
        setStartAngle(-startAngle());
        setEndAngle(-endAngle());
    }
    QZTRAusRand::transformKobar(matrix, mode);
}

void QZTRAusRandLinear::upDateOldVersion()
{
    if (pieces() != 0)
        return;
    setGrid(static_cast<Adesk::UInt16>(
        oldLayoutSpacing(getAusLength(), getAusLength(), grid(), getMinGrid(), false, false)));
}

void QZTRAusRandLinear::checkDirection()
{
    if (legacyDirection_.length() < kKobarTolerance)
        return;
    const double b = getNormal().angleTo(legacyDirection_, AcGeVector3d::kZAxis);
    if (startAngle() == 0.0 && endAngle() == 0.0) {
        double angle = b;
        if (b > kKobarPi / 2.0 && b < 1.5 * kKobarPi) {
            setSide(side() == 0 ? 1 : 0);
            angle = b - kKobarPi;
        }
        setStartAngle(angle);
        setEndAngle(angle);
    } else {
        const double turn = b > kKobarPi ? b - 2.0 * kKobarPi : b;
        setStartAngle(startAngle() + turn);
        setEndAngle(endAngle() + turn);
    }
    legacyDirection_ = AcGeVector3d::kIdentity;
}

// --- Drawing and snapping

Adesk::Boolean QZTRAusRandLinear::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    QZTRAusRand::subWorldDraw(worldDraw);
    if (!drawsItself())
        return Adesk::kFalse;
    AcGePoint3dArray starts, ends;
    if (calculateLinePoints(starts, ends)) {
        setDistributionTraits(worldDraw, *this);
        drawBarLines(worldDraw, starts, ends);
        AcGePoint3dArray extent;
        extent.append(startPoint_);
        extent.append(endPoint_);
        drawPointMarks(worldDraw, *this, layerMark(), extent);
    }
    return Adesk::kTrue;
}

Acad::ErrorStatus QZTRAusRandLinear::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker,
                                                       const AcGePoint3d& pickPoint, const AcGePoint3d&,
                                                       const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                                       AcDbIntArray&) const
{
    assertReadEnabled();
    if (osnapMode == AcDb::kOsModeEnd) {
        AcGePoint3dArray starts, ends;
        if (calculateLinePoints(starts, ends)) {
            snapPoints.append(starts);
            snapPoints.append(ends);
        }
    } else if (osnapMode == AcDb::kOsModeNode) {
        snapPoints.append(startPoint_);
        snapPoints.append(endPoint_);
    } else if (osnapMode == AcDb::kOsModeNear) {
        AcGePoint3d nearest;
        if (getClosestPoint(pickPoint, nearest))
            snapPoints.append(nearest);
    }
    return Acad::eOk;
}

// --- Grips and stretching

Acad::ErrorStatus QZTRAusRandLinear::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    assertReadEnabled();
    gripPoints.append(startPoint_);
    gripPoints.append(endPoint_);
    const AcGePoint3dArray points = getSectionPoints();
    if (showSingle() != 0 && singleIndex() >= 1 && singleIndex() <= points.length())
        gripPoints.append(points[singleIndex() - 1]);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRAusRandLinear::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    if (indices.isEmpty())
        return Acad::eOk;
    const int grip = indices[0];
    if (grip == kGripStart || grip == kGripEnd) {
        // An end slides along the edge and may not meet or pass the other.
        const bool start = grip == kGripStart;
        const AcGeLine3d edge(startPoint_, edgeDirection());
        const AcGePoint3d moved = edge.closestPointTo((start ? startPoint_ : endPoint_) + offset);
        const AcGePoint3d& staying = start ? endPoint_ : startPoint_;
        const AcGeVector3d before = (start ? startPoint_ : endPoint_) - staying;
        if (!isEqualPoint(moved, staying) && isSameDirection(before, moved - staying)) {
            (start ? startPoint_ : endPoint_) = moved;
            checkPossibility(start ? 0 : 1);
        }
    } else if (grip == kGripSingle) {
        const AcGePoint3dArray points = getSectionPoints();
        if (singleIndex() >= 1 && singleIndex() <= points.length()) {
            const AcGePoint3d dragged = points[singleIndex() - 1] + offset;
            int nearest = 0;
            for (int i = 1; i < points.length(); ++i)
                if (points[i].distanceTo(dragged) < points[nearest].distanceTo(dragged))
                    nearest = i;
            setSingleIndex(static_cast<Adesk::UInt8>(std::min(nearest + 1, 255)));
        }
    } else {
        return Acad::eInvalidIndex;
    }
    followMarkerAfterGripEdit();
    checkSinglePosition();
    return Acad::eOk;
}

Acad::ErrorStatus QZTRAusRandLinear::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    assertReadEnabled();
    stretchPoints.append(startPoint_);
    stretchPoints.append(endPoint_);
    return QZTRAusRand::subGetStretchPoints(stretchPoints);
}

void QZTRAusRandLinear::stretchEndPoints(const AcGeMatrix3d& matrix, bool start)
{
    const AcGeVector3d before = endPoint_ - startPoint_;
    AcGePoint3d moved = start ? startPoint_ : endPoint_;
    moved.transformBy(matrix);
    if (isEqualPoint(moved, start ? endPoint_ : startPoint_))
        return;
    (start ? startPoint_ : endPoint_) = moved;
    checkPossibility(start ? 0 : 1);
    const AcGeVector3d after = endPoint_ - startPoint_;
    if (isParallel(before, after) && !isSameDirection(before, after))
        setSide(side() == 0 ? 1 : 0);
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

Acad::ErrorStatus QZTRAusRandLinear::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    stretchWithMarker(indices, offset);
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
    filer->writeItem(kAusRandLinearVersion);
    filer->writeItem(startPoint_);
    filer->writeItem(endPoint_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRAusRandLinear::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = QZTRAusRand::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kAusRandLinearVersion, version); read != Acad::eOk)
        return read;
    filer->readItem(&startPoint_);
    filer->readItem(&endPoint_);
    if (version < kAusRandLinearVersion)
        checkDirection();
    finishOldLayoutRead();
    return filer->filerStatus();
}
