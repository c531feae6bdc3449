#include "QZTRAusMulti.h"

#include "BarCounting.h"
#include "DistributionDrawing.h"
#include "DistributionMarkers.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "TransformModes.h"

#include "CommandNames.h"
#include "GeometryHelpers.h"

#include "KOBAR_ArxService.h"
#include "RealComparisons.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbLine.h"
#include "ed/acutPrint.h"
#include "ge/AcGeLineSeg3d.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <cmath>

ACRX_DXF_DEFINE_MEMBERS(QZTRAusMulti, QZTRAus, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRAUSMULTI, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kAusMultiVersion = 6;
// The move vectors came with version 5, the variable-length order and side with 6.
constexpr Adesk::UInt16 kVersionMoveVecs = 5;
constexpr Adesk::UInt16 kVersionDelta = 6;

enum MoveVecReset { kKeepLast = 1, kKeepFirst = 2, kResetAll = 3 };

// The marker mode by which a comb re-lays itself on the changed distribution.
constexpr int kMarkFollows = 1;

// The stretch points after the path kind's start (0) and end (1).
constexpr int kStretchMarker = 2;
constexpr int kStretchLabel = 3;

int spiderStretchMode(bool start, bool end, bool marker, int points)
{
    if (start && end)
        return marker ? 6 : 3;
    if (points == 1)
        return start ? 1 : end ? 2 : marker ? 7 : 0;
    if (points == 2 && marker)
        return start ? 4 : end ? 5 : 0;
    return 0;
}

int combStretchMode(bool start, bool end, bool marker, bool label)
{
    if (start && end) {
        if (label)
            return 13;
        return marker ? 12 : 14;
    }
    // 1 to 4 with the start, 5 to 8 with the end: by marker and label.
    const int withMarkerAndLabel = marker && label ? 3 : label ? 2 : marker ? 1 : 0;
    if (start)
        return 1 + withMarkerAndLabel;
    if (end)
        return 5 + withMarkerAndLabel;
    if (marker && label)
        return 11;
    if (marker)
        return 10;
    return label ? 9 : 14;
}

} // namespace

QZTRAusMulti::QZTRAusMulti() = default;
QZTRAusMulti::~QZTRAusMulti() = default;

Adesk::UInt32 QZTRAusMulti::pieces() const
{
    assertReadEnabled();
    return pieces_;
}

Acad::ErrorStatus QZTRAusMulti::setPieces(Adesk::UInt32 pieces)
{
    assertWriteEnabled();
    if (pieces == pieces_)
        return Acad::eOk;
    pieces_ = pieces;
    checkMoveVecs(kResetAll);
    return Acad::eOk;
}

Adesk::UInt16 QZTRAusMulti::grid() const
{
    assertReadEnabled();
    return grid_;
}

Acad::ErrorStatus QZTRAusMulti::setGrid(Adesk::UInt16 grid)
{
    assertWriteEnabled();
    if (grid == grid_)
        return Acad::eOk;
    const int before = getPieces();
    grid_ = grid;
    if (getPieces() != before)
        checkMoveVecs(kResetAll);
    return Acad::eOk;
}

Adesk::UInt8 QZTRAusMulti::mode() const
{
    assertReadEnabled();
    return mode_;
}

Acad::ErrorStatus QZTRAusMulti::setMode(Adesk::UInt8 mode)
{
    assertWriteEnabled();
    mode_ = mode;
    return Acad::eOk;
}

Adesk::UInt8 QZTRAusMulti::showStart() const
{
    assertReadEnabled();
    return showStart_;
}

Acad::ErrorStatus QZTRAusMulti::setShowStart(Adesk::UInt8 show)
{
    assertWriteEnabled();
    if (show == showStart_)
        return Acad::eOk;
    // The vectors stay with their bars: a bar at the start comes or goes.
    if (show != 0)
        moveVecs_.insertAt(0, AcGeVector3d::kIdentity);
    else if (!moveVecs_.isEmpty())
        moveVecs_.removeAt(0);
    showStart_ = show;
    growMoveVecs(getPieces());
    return Acad::eOk;
}

Adesk::UInt8 QZTRAusMulti::showEnd() const
{
    assertReadEnabled();
    return showEnd_;
}

Acad::ErrorStatus QZTRAusMulti::setShowEnd(Adesk::UInt8 show)
{
    assertWriteEnabled();
    if (show == showEnd_)
        return Acad::eOk;
    if (show != 0)
        moveVecs_.append(AcGeVector3d::kIdentity);
    else if (!moveVecs_.isEmpty())
        moveVecs_.removeLast();
    showEnd_ = show;
    growMoveVecs(getPieces());
    return Acad::eOk;
}

Adesk::UInt8 QZTRAusMulti::offset() const
{
    assertReadEnabled();
    return offset_;
}

Acad::ErrorStatus QZTRAusMulti::setOffset(Adesk::UInt8 offset)
{
    assertWriteEnabled();
    if (offset == offset_)
        return Acad::eOk;
    offset_ = offset;
    checkMoveVecs(kResetAll);
    return Acad::eOk;
}

Adesk::UInt8 QZTRAusMulti::deltaMode() const
{
    assertReadEnabled();
    return deltaMode_;
}

Acad::ErrorStatus QZTRAusMulti::setDeltaMode(Adesk::UInt8 deltaMode)
{
    assertWriteEnabled();
    deltaMode_ = deltaMode;
    return Acad::eOk;
}

Adesk::UInt8 QZTRAusMulti::deltaSide() const
{
    assertReadEnabled();
    return deltaSide_;
}

Acad::ErrorStatus QZTRAusMulti::setDeltaSide(Adesk::UInt8 deltaSide)
{
    assertWriteEnabled();
    deltaSide_ = deltaSide;
    return Acad::eOk;
}

const AcArray<AcGeVector3d>& QZTRAusMulti::moveVecs() const
{
    assertReadEnabled();
    return moveVecs_;
}

AcGeVector3d QZTRAusMulti::moveVecAt(int index) const
{
    assertReadEnabled();
    return index >= 0 && index < moveVecs_.length() ? moveVecs_[index] : AcGeVector3d::kIdentity;
}

Acad::ErrorStatus QZTRAusMulti::setMoveVecAt(int index, const AcGeVector3d& vector)
{
    assertWriteEnabled();
    if (index < 0)
        return Acad::eInvalidIndex;
    // A count raised by a change of the path alone has not grown the list yet.
    growMoveVecs(index + 1);
    moveVecs_[index] = vector;
    return Acad::eOk;
}

void QZTRAusMulti::growMoveVecs(int count)
{
    while (moveVecs_.length() < count)
        moveVecs_.append(AcGeVector3d::kIdentity);
}

void QZTRAusMulti::zeroMoveVecs(int count)
{
    for (int i = 0; i < count && i < moveVecs_.length(); ++i)
        moveVecs_[i] = AcGeVector3d::kIdentity;
}

void QZTRAusMulti::checkMoveVecs(int mode)
{
    assertWriteEnabled();
    const int count = getPieces();
    growMoveVecs(count);
    if (mode <= 0 || count <= 0)
        return;
    const AcGeVector3d first = moveVecs_[0];
    const AcGeVector3d last = moveVecs_[count - 1];
    zeroMoveVecs(count);
    if (mode == kKeepLast)
        moveVecs_[count - 1] = last;
    else if (mode == kKeepFirst)
        moveVecs_[0] = first;
}

void QZTRAusMulti::mirrorMoveVecs(const AcGeMatrix3d& matrix)
{
    assertWriteEnabled();
    for (AcGeVector3d& vector : moveVecs_)
        vector.transformBy(matrix);
}

void QZTRAusMulti::moveGripPointsKamm()
{
    transformMark(AcGeMatrix3d::kIdentity, kMarkFollows);
}

void QZTRAusMulti::moveGripPointsSpinne()
{
    if (objectId().isNull())
        createTempMark();
    else
        updateBezMark();
}

int QZTRAusMulti::emptySlots() const
{
    return (showStart() == 0 ? 1 : 0) + (showEnd() == 0 ? 1 : 0) + (offset() == 1 ? 1 : 0);
}

void QZTRAusMulti::setOldLayoutCounts(Adesk::UInt32 pieces, Adesk::UInt16 grid, Adesk::UInt8 mode,
                                      Adesk::UInt8 showStart, Adesk::UInt8 showEnd, Adesk::UInt8 offset)
{
    assertWriteEnabled();
    pieces_ = pieces;
    grid_ = grid;
    mode_ = mode;
    showStart_ = showStart;
    showEnd_ = showEnd;
    offset_ = offset;
    moveVecs_.setLogicalLength(0);
}

void QZTRAusMulti::storeShowEnds(Adesk::UInt8 showStart, Adesk::UInt8 showEnd)
{
    assertWriteEnabled();
    showStart_ = showStart;
    showEnd_ = showEnd;
}

// --- The path protocol's defaults

bool QZTRAusMulti::isSection() const
{
    const AcRxClass* section = acrxFindClass(L"QZTRAusSchnitt");
    return section != nullptr && isKindOf(section);
}

bool QZTRAusMulti::getClosestPoint(const AcGePoint3d& point, AcGePoint3d& closest) const
{
    closest = point;
    AcGePoint3dArray starts, ends;
    if (isSection() || !calculateLinePoints(starts, ends))
        return false;
    double nearest = -1.0;
    for (int i = 0; i < starts.length() && i < ends.length(); ++i) {
        const AcGePoint3d onBar =
            starts[i] == ends[i] ? starts[i] : AcGeLineSeg3d(starts[i], ends[i]).closestPointTo(point);
        const double distance = onBar.distanceTo(point);
        if (nearest < 0.0 || distance < nearest) {
            nearest = distance;
            closest = onBar;
        }
    }
    return nearest >= 0.0;
}

AcGePoint3dArray QZTRAusMulti::getMarkPoints(AcGePoint3d&, AcGeVector3d&, bool) const
{
    return {};
}

AcGePoint3dArray QZTRAusMulti::getSectionPoints() const
{
    return {};
}

BarRowPath QZTRAusMulti::barRowPath() const
{
    return {};
}

void QZTRAusMulti::setBarRowPath(const BarRowPath&) {}

bool QZTRAusMulti::isArc() const
{
    return barRowPath().isArc();
}

bool QZTRAusMulti::isCircle() const
{
    return barRowPath().isCircle();
}

double QZTRAusMulti::getRadius() const
{
    return 0.0;
}

bool QZTRAusMulti::isNormal() const
{
    return false;
}

AcGePoint3d QZTRAusMulti::getCenterPoint(double& radius) const
{
    const BarRowPath path = barRowPath();
    if (path.isArc())
        radius = path.radius();
    return path.centre();
}

AcGePoint3d QZTRAusMulti::getCenterPoint() const
{
    return barRowPath().centre();
}

AcGePoint3d QZTRAusMulti::getStartPoint() const
{
    return barRowPath().startPoint();
}

AcGePoint3d QZTRAusMulti::getEndPoint() const
{
    return barRowPath().endPoint();
}

AcGePoint3d QZTRAusMulti::getMidPoint() const
{
    return barRowPath().midPoint();
}

AcGeVector3d QZTRAusMulti::getNormal() const
{
    return barRowPath().normal();
}

double QZTRAusMulti::getMinLength() const
{
    return 0.0;
}

// --- The count rule of the edge, grid and section kinds

int QZTRAusMulti::countByMode() const
{
    return mode() != 0 ? static_cast<int>(std::min<Adesk::UInt32>(pieces(), 0x7fffffff)) : calcPieces(false);
}

double QZTRAusMulti::serviceMinGrid() const
{
    KOBAR_ArxService* service = objectsService();
    return service != nullptr ? service->getMinGrid(getDiameter()) : 0.0;
}

int QZTRAusMulti::calcPieces(bool) const
{
    return 0;
}

double QZTRAusMulti::getMinGrid() const
{
    return 0.0;
}

int QZTRAusMulti::getMaxPieces() const
{
    return 2;
}

void QZTRAusMulti::checkPossibility(int) {}

double QZTRAusMulti::getAusLength(double&, double&, double&) const
{
    return 0.0;
}

double QZTRAusMulti::getAusLength(AcGePoint3d&, AcGePoint3d&) const
{
    return 0.0;
}

double QZTRAusMulti::getAusLength() const
{
    return 0.0;
}

int QZTRAusMulti::getMaxMainDis() const
{
    return 5000;
}

int QZTRAusMulti::getMinMainDis() const
{
    return -5000;
}

int QZTRAusMulti::getMaxSideDis1() const
{
    return 5000;
}

int QZTRAusMulti::getMaxSideDis2() const
{
    return 5000;
}

int QZTRAusMulti::getMinSideDis1() const
{
    return 0;
}

int QZTRAusMulti::getMinSideDis2() const
{
    return 0;
}

bool QZTRAusMulti::calculateLinePoints(AcGePoint3dArray&, AcGePoint3dArray&) const
{
    return false;
}

int QZTRAusMulti::getTransformMode() const
{
    switch (getMarkType()) {
    case kMarkSpinne:
        return spiderTransformMode(getSelectMode(), isCommandCopy());
    case kMarkKamm:
        return combTransformMode(getSelectMode(), isCommandCopy(), isCircle());
    default:
        return 0;
    }
}

void QZTRAusMulti::transformKobar(const AcGeMatrix3d& matrix, int mode)
{
    if (mode == -1)
        mode = getTransformMode();
    const int markType = getMarkType();
    if (markType == kMarkSpinne) {
        if (mode == 1)
            createTempMark();
        else if (mode == 2)
            transformMark(matrix, 0);
        else if (mode == 3)
            transformMark(matrix, 1);
    } else if (markType == kMarkKamm) {
        if (mode == 1)
            transformMark(AcGeMatrix3d::kIdentity, 0);
        else if (mode == 2)
            transformMark(matrix, 0);
        else if (mode == 3)
            transformMark(AcGeMatrix3d::kIdentity, 1);
        else if (mode == 4)
            transformMark(matrix, 2);
    }
}

void QZTRAusMulti::followMarkerAfterGripEdit()
{
    const int markType = getMarkType();
    if (markType == kMarkSpinne)
        moveGripPointsSpinne();
    else if (markType == kMarkKamm)
        moveGripPointsKamm();
    if ((markType == kMarkSpinne || markType == kMarkKamm) && !objectId().isNull())
        updateBezMark();
}

int QZTRAusMulti::getStretchMode(const AcDbIntArray& indices) const
{
    const bool start = indices.contains(0);
    const bool end = indices.contains(1);
    const bool marker = indices.contains(kStretchMarker);
    const bool label = indices.contains(kStretchLabel);
    switch (getMarkType()) {
    case kMarkSpinne:
        return spiderStretchMode(start, end, marker, indices.length());
    case kMarkKamm:
        return combStretchMode(start, end, marker, label);
    default:
        if (indices.length() == 2)
            return 3;
        if (indices.length() == 1)
            return start ? 1 : 2;
        return 0;
    }
}

// --- Host operations

Acad::ErrorStatus QZTRAusMulti::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker,
                                                  const AcGePoint3d& pickPoint, const AcGePoint3d&, const AcGeMatrix3d&,
                                                  AcGePoint3dArray& snapPoints, AcDbIntArray&) const
{
    assertReadEnabled();
    if (osnapMode == AcDb::kOsModeEnd) {
        AcGePoint3dArray starts, ends;
        if (isSection()) {
            snapPoints.append(getSectionPoints());
        } else if (calculateLinePoints(starts, ends)) {
            snapPoints.append(starts);
            snapPoints.append(ends);
        }
    } else if (osnapMode == AcDb::kOsModeNode) {
        snapPoints.append(getStartPoint());
        snapPoints.append(getEndPoint());
    } else if (osnapMode == AcDb::kOsModeCen) {
        if (isArc())
            snapPoints.append(getCenterPoint());
    } else if (osnapMode == AcDb::kOsModeNear) {
        AcGePoint3d nearest;
        if (getClosestPoint(pickPoint, nearest))
            snapPoints.append(nearest);
    }
    return Acad::eOk;
}

Acad::ErrorStatus QZTRAusMulti::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    assertReadEnabled();
    gripPoints.append(getStartPoint());
    gripPoints.append(getEndPoint());
    return Acad::eOk;
}

Acad::ErrorStatus QZTRAusMulti::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    assertReadEnabled();
    if (isCircle()) {
        stretchPoints.append(getCenterPoint());
    } else {
        stretchPoints.append(getStartPoint());
        stretchPoints.append(getEndPoint());
    }
    AcGePoint3d point;
    if (!markBasePoint(mark(), point))
        return Acad::eOk;
    stretchPoints.append(point);
    if (getMarkType() == kMarkKamm && labelBasePoint(labelOfMark(mark()), point))
        stretchPoints.append(point);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRAusMulti::moveStretchPoints(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    stretchWithMarker(indices, offset);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRAusMulti::subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType,
                                                 AcGePoint3dArray& points, Adesk::GsMarker, Adesk::GsMarker) const
{
    AcGePoint3dArray starts, ends;
    if (isSection() || !calculateLinePoints(starts, ends))
        return Acad::eOk;
    for (int i = 0; i < starts.length() && i < ends.length(); ++i) {
        AcDbLine bar(starts[i], ends[i]);
        bar.intersectWith(other, intType, points);
    }
    return Acad::eOk;
}

Acad::ErrorStatus QZTRAusMulti::subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane&,
                                                 AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                                 Adesk::GsMarker otherGsMarker) const
{
    return subIntersectWith(other, intType, points, thisGsMarker, otherGsMarker);
}

// --- Filing

Acad::ErrorStatus QZTRAusMulti::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = QZTRAus::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kAusMultiVersion);
    filer->writeItem(grid_);
    filer->writeItem(pieces_);
    filer->writeItem(mode_);
    filer->writeItem(showStart_);
    filer->writeItem(showEnd_);
    filer->writeItem(offset_);
    filer->writeItem(deltaMode_);
    filer->writeItem(deltaSide_);
    filer->writeItem(static_cast<Adesk::UInt32>(moveVecs_.length()));
    for (const AcGeVector3d& vector : moveVecs_)
        filer->writeItem(vector);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRAusMulti::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = QZTRAus::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (!readOwnBlockVersion(filer, OldLayoutRecord::kPassOn, kAusMultiVersion, version, status))
        return status;
    filer->readItem(&grid_);
    filer->readItem(&pieces_);
    filer->readItem(&mode_);
    filer->readItem(&showStart_);
    filer->readItem(&showEnd_);
    filer->readItem(&offset_);
    deltaMode_ = 0;
    deltaSide_ = 0;
    if (version >= kVersionDelta) {
        filer->readItem(&deltaMode_);
        filer->readItem(&deltaSide_);
    }
    moveVecs_.setLogicalLength(0);
    if (version >= kVersionMoveVecs) {
        Adesk::UInt32 count = 0;
        filer->readItem(&count);
        // A damaged count ends at the end of the record, where the filer fails: it never
        // allocates or loops beyond what the record holds.
        for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
            AcGeVector3d vector;
            filer->readItem(&vector);
            if (filer->filerStatus() == Acad::eOk)
                moveVecs_.append(vector);
        }
    }
    return filer->filerStatus();
}

// --- Editing the path

bool QZTRAusMulti::refusesPathLength(double length) const
{
    // A count entered by number stays what it is, however long the path.
    if (mode() != 0 || grid() == 0)
        return false;
    if (!(length * validUnit() / grid() > kMostBarsOfADistribution))
        return false;
    if (!objectId().isNull())
        acutPrintf(L"\nA distribution would hold more than %d bars after this edit and stays as it was.",
                   kMostBarsOfADistribution);
    return true;
}

double QZTRAusMulti::longestPathAfterMoving(const AcGeVector3d& offset) const
{
    const BarRowPath path = barRowPath();
    if (!path.isArc())
        return path.length() + offset.length();
    // An end dragged round the arc comes at most to the whole circle; a stretched end lays the arc
    // anew.
    double longest = path.radius() * 2.0 * kKobarPi;
    for (const bool atStart : {true, false}) {
        BarRowPath stretched = path;
        if (stretched.stretchArcEnd(atStart, offset))
            longest = std::max(longest, stretched.length());
    }
    return longest;
}

bool QZTRAusMulti::refusesTransform(const AcGeMatrix3d& xform) const
{
    BarRowPath path = barRowPath();
    path.transformBy(xform);
    return refusesPathLength(path.length());
}

Acad::ErrorStatus QZTRAusMulti::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    if (refusesPathLength(longestPathAfterMoving(offset)))
        return Acad::eInvalidInput;
    return moveGripPoints(indices, offset);
}

Acad::ErrorStatus QZTRAusMulti::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    if (refusesPathLength(longestPathAfterMoving(offset)))
        return Acad::eInvalidInput;
    return moveStretchPoints(indices, offset);
}

Acad::ErrorStatus QZTRAusMulti::moveGripPoints(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    return QZTRAus::subMoveGripPointsAt(indices, offset);
}

bool QZTRAusMulti::transformPath(const AcGeMatrix3d& matrix)
{
    BarRowPath path = barRowPath();
    const bool mirrored = path.transformBy(matrix);
    setBarRowPath(path);
    return mirrored;
}

bool QZTRAusMulti::slidePathEnd(const AcGeVector3d& offset, bool start)
{
    BarRowPath path = barRowPath();
    if (!path.slideEnd(start, offset))
        return false;
    setBarRowPath(path);
    return true;
}

bool QZTRAusMulti::moveStraightEnd(const AcGeMatrix3d& matrix, bool start)
{
    BarRowPath path = barRowPath();
    const AcGeVector3d before = path.endPoint() - path.startPoint();
    if (!path.moveEnd(start, matrix))
        return false;
    setBarRowPath(path);
    checkPossibility(start ? 0 : 1);
    const AcGeVector3d after = getEndPoint() - getStartPoint();
    return isParallel(before, after) && !isSameDirection(before, after);
}

void QZTRAusMulti::drawPathEnds(AcGiWorldDraw* worldDraw)
{
    AcGePoint3dArray ends;
    ends.append(getStartPoint());
    ends.append(getEndPoint());
    drawPointMarks(worldDraw, *this, layerMark(), ends);
}

void QZTRAusMulti::stretchWithMarker(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    const int mode = getStretchMode(indices);
    switch (getMarkType()) {
    case kMarkNone:
        if (mode == 1 || mode == 2)
            stretchPathEnd(offset, mode == 1);
        else if (mode == 3)
            transformKobar(AcGeMatrix3d::translation(offset), 0);
        return;
    case kMarkSpinne:
        moveStretchPointsSpinne(indices, offset, mode);
        break;
    case kMarkKamm:
        moveStretchPointsKamm(indices, offset, mode);
        break;
    default:
        return;
    }
    if (!objectId().isNull())
        updateBezMark();
}

void QZTRAusMulti::moveStretchPointsSpinne(const AcDbIntArray&, const AcGeVector3d& offset, int mode)
{
    const AcGeMatrix3d translation = AcGeMatrix3d::translation(offset);
    switch (mode) {
    case 1:
    case 2:
    case 4:
    case 5:
        stretchPathEnd(offset, mode == 1 || mode == 4);
        transformMark(mode <= 2 ? AcGeMatrix3d::kIdentity : translation, 0);
        break;
    case 3:
        transformKobar(translation, 1);
        break;
    case 6:
        transformKobar(translation, 2);
        break;
    case 7:
        dragMarkerAlone(translation);
        break;
    default:
        break;
    }
}

void QZTRAusMulti::moveStretchPointsKamm(const AcDbIntArray&, const AcGeVector3d& offset, int mode)
{
    if (mode >= 1 && mode <= 8)
        stretchPathEndWithComb(offset, mode <= 4, mode == 3 || mode == 4 || mode == 7 || mode == 8);
    else
        moveCombGrips(AcGeMatrix3d::translation(offset), mode);
}

void QZTRAusMulti::stretchPathEnd(const AcGeVector3d& offset, bool start)
{
    BarRowPath path = barRowPath();
    if (path.isArc() && path.stretchArcEnd(start, offset))
        setBarRowPath(path);
}

void QZTRAusMulti::stretchPathEndWithComb(const AcGeVector3d& offset, bool start, bool withLabel)
{
    const BarRowPath before = barRowPath();
    if (!before.isArc()) {
        stretchPathEnd(offset, start);
        return;
    }
    AcGePoint3d base;
    const double distance = getMarkType() == kMarkKamm && markBasePoint(mark(), base)
                                ? std::trunc((base - before.centre()).length() - before.radius())
                                : 0.0;
    stretchPathEnd(offset, start);
    const AcGeMatrix3d translation = AcGeMatrix3d::translation(offset);
    if (!objectId().isNull())
        recentreCombMark(mark(), *this, translation, distance, withLabel);
    else if (createTempMark() && tempMark() != nullptr)
        recentreTempCombMark(*tempMark(), translation, distance, withLabel);
}

void QZTRAusMulti::stretchStraightEndWithComb(const AcGeVector3d& offset, bool start, bool withLabel, int turnMode)
{
    const AcGePoint3d staying = start ? getEndPoint() : getStartPoint();
    const AcGeVector3d before = (start ? getStartPoint() : getEndPoint()) - staying;
    stretchPathEnd(offset, start);
    const AcGeVector3d after = (start ? getStartPoint() : getEndPoint()) - staying;
    transformMark(AcGeMatrix3d::rotation(before.angleTo(after, AcGeVector3d::kZAxis), AcGeVector3d::kZAxis, staying),
                  turnMode);
    if (withLabel)
        transformMark(AcGeMatrix3d::translation(offset), 5);
}

void QZTRAusMulti::moveCombGrips(const AcGeMatrix3d& translation, int mode)
{
    switch (mode) {
    case 9:
    case 10:
    case 11:
        unhighlightOrigin();
        transformMark(translation, mode == 9 ? 6 : mode == 10 ? 3 : 4);
        break;
    case 12:
    case 13:
        transformKobar(translation, 4);
        break;
    case 14:
        transformKobar(translation, 3);
        break;
    default:
        break;
    }
}
