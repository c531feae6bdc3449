/*
 * Spreads the dots of a section row evenly between two points and lets each be moved by hand.
 * getMarkPoints divides the end-corrected segment into equal gaps and adds each bar's move vector;
 * getSectionPoints then shifts the result sideways by half a dot, and drawing and grips use those
 * centres. A dragged dot only changes its move vector, whereas a dragged or stretched end changes
 * the segment and then has the vectors checked, because the places they refer to have moved.
 */
#include "QZTRAusSchnittLinear.h"

#include "BarCounting.h"
#include "DistributionDrawing.h"
#include "DistributionMarkers.h"
#include "NarrowValues.h"
#include "ObjectsModuleClasses.h"

#include "GeometryHelpers.h"
#include "RealComparisons.h"

#include "db/AcDbDwgFiler.h"
#include "ge/AcGeLine3d.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRAusSchnittLinear, QZTRAusSchnitt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kObjectsProxyFlags, QZTRAUSSCHNITTLINEAR, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kAusSchnittLinearVersion = 4;

// Dot i has grip 2 + i, so these values must match the order in which subGetGripPoints fills its
// list.
enum Grip { kGripStart = 0, kGripEnd = 1, kFirstDotGrip = 2 };
// Move vectors kept when an end moves: all but the last, all but the first.
constexpr int kKeepLast = 1;
constexpr int kKeepFirst = 2;
// A dot moves at most this share of the spacing away from its place.
constexpr double kDotMoveShare = 2.0 / 5.0;
// Old records corrected the length by 1.2 diameters per end, half of it at each.
constexpr double kOldEndShare = 0.6;

} // namespace

QZTRAusSchnittLinear::QZTRAusSchnittLinear() = default;
QZTRAusSchnittLinear::~QZTRAusSchnittLinear() = default;

// --- Geometry

bool QZTRAusSchnittLinear::hasPath() const
{
    // Coinciding points also leave the row without a direction to lay bars along.
    return !isEqualPoint(startPoint(), endPoint());
}

// validUnit() converts drawing units to the unit of bar diameters and grids; code that needs
// drawing units divides by it again.
double QZTRAusSchnittLinear::getAusLength(AcGePoint3d& from, AcGePoint3d& to) const
{
    from = startPoint();
    to = endPoint();
    return (to - from).length() * validUnit();
}

double QZTRAusSchnittLinear::getAusLength() const
{
    return (endPoint() - startPoint()).length() * validUnit();
}

// Works in drawing units with the drawn dot size. A segment of 102 with dots of 2, both ends
// inside, starts at 1 and has 100 left; five bars then stand 25 apart, at 1, 26, 51, 76 and 101.
// If the list comes back empty, mid and dir keep what the caller passed in.
AcGePoint3dArray QZTRAusSchnittLinear::getMarkPoints(AcGePoint3d& mid, AcGeVector3d& dir, bool project) const
{
    AcGePoint3dArray points;
    const int count = getPieces();
    const double d = getDrawDiameter();
    const AcGeVector3d u = barRowPath().direction();
    double length = getAusLength() / validUnit();
    AcGePoint3d origin = startPoint();
    if (typeStart() == kInside)
        origin += u * (d / 2.0);
    else if (typeStart() == kOutside)
        origin -= u * (d / 2.0);
    length = endCorrected(length, d);
    const int first = showStart() == 0 ? 1 : 0;
    const int slots = count + emptySlots();
    // A single slot would make the spacing below divide by zero.
    if (count <= 0 || slots < 2)
        return points;
    const double spacing = length / (slots - 1);
    const AcGeLine3d line(startPoint(), u);
    // Starting at 1 when the first bar is hidden leaves its place empty without shifting the
    // others.
    for (int i = first; i < first + count; ++i) {
        AcGePoint3d p = origin + u * (i * spacing);
        if (offset() == 1)
            p += u * (spacing / 2.0);
        // The move vectors run over the bars, whichever end positions are empty.
        p += moveVecAt(i - first);
        // Projection removes the part of a hand move that leads away from the segment's line and
        // keeps the part along it.
        points.append(project ? line.closestPointTo(p) : p);
    }
    // The middle and the direction come from the bars after their moves, not from the segment's
    // end points.
    mid = points.first() + (points.last() - points.first()) / 2.0;
    AcGeVector3d row = points.last() - points.first();
    // A single bar spans no row, so dir stays unchanged. Otherwise a row running along +x gives
    // +y, and side 1 turns that to -y.
    if (!row.isZeroLength()) {
        row.normalize();
        row.rotateBy(kKobarPi / 2.0, AcGeVector3d::kZAxis);
        dir = side() == 1 ? -row : row;
    }
    return points;
}

AcGePoint3dArray QZTRAusSchnittLinear::getSectionPoints() const
{
    AcGePoint3d mid;
    AcGeVector3d dir;
    AcGePoint3dArray points = getMarkPoints(mid, dir, false);
    // Half a dot sideways makes an unmoved dot touch the segment instead of sitting astride it.
    const AcGeVector3d shift = getNormal() * (getDrawDiameter() / 2.0);
    for (AcGePoint3d& point : points)
        point += shift;
    return points;
}

// --- Transformation and conversion

void QZTRAusSchnittLinear::transformKobar(const AcGeMatrix3d& matrix, int mode)
{
    assertWriteEnabled();
    // Left and right of the segment trade places in a mirror image, so the side flag and the hand
    // moves have to follow.
    if (transformPath(matrix)) {
        setSide(side() == 0 ? 1 : 0);
        mirrorMoveVecs(matrix);
    }
    QZTRAusSchnitt::transformKobar(matrix, mode);
}

// Rebuilds the grid of a record without a stored count, using the end correction that applied
// then. With diameter 20 and two inside ends a length of 1000 becomes 976, where endCorrected
// would give 980. The result is clamped to the 16-bit grid field.
void QZTRAusSchnittLinear::upDateOldVersion()
{
    if (pieces() != 0)
        return;
    const double d = getDiameter();
    double length = getAusLength();
    for (const Adesk::UInt8 type : {typeStart(), typeEnd()}) {
        if (type == kInside)
            length -= kOldEndShare * d;
        else if (type == kOutside)
            length += kOldEndShare * d;
    }
    setGrid(clampedTo<Adesk::UInt16>(oldLayoutSpacing(length, length, grid(), getMinGrid(), offset() == 1, false)));
}

// --- Grips and stretching

Acad::ErrorStatus QZTRAusSchnittLinear::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                                         AcDbIntArray& geomIds) const
{
    QZTRAusSchnitt::subGetGripPoints(gripPoints, osnapModes, geomIds);
    gripPoints.append(getSectionPoints());
    return Acad::eOk;
}

Acad::ErrorStatus QZTRAusSchnittLinear::moveGripPoints(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    if (indices.isEmpty())
        return Acad::eOk;
    // Only the first index is acted on, even when several grips are passed.
    const int grip = indices[0];
    if (grip == kGripStart || grip == kGripEnd) {
        const bool start = grip == kGripStart;
        if (slidePathEnd(offset, start))
            checkPossibility(start ? 0 : 1);
        checkMoveVecs(start ? kKeepLast : kKeepFirst);
    } else {
        const int bar = grip - kFirstDotGrip;
        if (bar < 0 || bar >= getPieces())
            return Acad::eInvalidIndex;
        AcGeVector3d moved = moveVecAt(bar) + offset;
        // With a spacing of 200 and a unit of 10 the limit is 20 * 0.4 = 8 drawing units. Two
        // neighbours moved fully towards each other still keep a fifth of the spacing between
        // them, so bars cannot change order.
        const double limit = getGrid(true) / validUnit() * kDotMoveShare;
        // A move that is too long keeps its direction and is shortened to the limit; without a
        // positive limit it becomes zero.
        if (moved.length() > limit)
            moved = moved.isZeroLength() || !(limit > 0.0) ? AcGeVector3d::kIdentity : moved.normal() * limit;
        // Grows the list first: a count raised by the path alone has no vector for the bar yet.
        setMoveVecAt(bar, moved);
        // An object outside a database, such as a drag copy, stops here and leaves the marker
        // alone.
        if (objectId().isNull())
            return Acad::eOk;
    }
    followMarkerAfterGripEdit();
    return Acad::eOk;
}

// The hand-moved bars stay at the end that does not move.
void QZTRAusSchnittLinear::stretchPathEnd(const AcGeVector3d& offset, bool start)
{
    stretchEndPoints(AcGeMatrix3d::translation(offset), start);
    checkMoveVecs(start ? kKeepLast : kKeepFirst);
}

void QZTRAusSchnittLinear::stretchPathEndWithComb(const AcGeVector3d& offset, bool start, bool withLabel)
{
    stretchStraightEndWithComb(offset, start, withLabel, 4);
}

// --- Filing

Acad::ErrorStatus QZTRAusSchnittLinear::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = QZTRAusSchnitt::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kAusSchnittLinearVersion);
    filer->writeItem(startPoint_);
    filer->writeItem(endPoint_);
    return filer->filerStatus();
}

// A reader counts no bars (that asks the service and opens the position): the move vectors that a
// count raised since lacks read as zero until an edit grows the list.
Acad::ErrorStatus QZTRAusSchnittLinear::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = QZTRAusSchnitt::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (!readOwnBlockVersion(filer, OldLayoutRecord::kPassOn, kAusSchnittLinearVersion, version, status))
        return status;
    filer->readItem(&startPoint_);
    filer->readItem(&endPoint_);
    // Comes after both points, since converting an old grid measures the segment.
    finishOldLayoutRead();
    return filer->filerStatus();
}
