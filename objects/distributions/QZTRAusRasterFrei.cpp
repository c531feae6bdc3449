#include "QZTRAusRasterFrei.h"

#include "BarCounting.h"
#include "BarLengths.h"
#include "DistributionDrawing.h"
#include "DistributionMarkers.h"
#include "DrawingLoadPass.h"
#include "DrawnBars.h"
#include "NarrowValues.h"
#include "ObjectsModuleClasses.h"

#include "GeometryHelpers.h"
#include "RealComparisons.h"

#include "db/AcDbDwgFiler.h"
#include "ge/AcGeLine3d.h"
#include "gi/AcGiWorldDraw.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <cmath>

ACRX_DXF_DEFINE_MEMBERS(QZTRAusRasterFrei, QZTRAusRaster, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent,
                        kObjectsProxyFlags, QZTRAUSRASTERFREI, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kAusRasterFreiVersion = 5;
// Own blocks of version 4 under a base of 5 measured the single bar's shift from its bar point.
constexpr Adesk::UInt16 kVersionShiftFromBar = 4;
constexpr Adesk::UInt16 kBaseVersionShiftFromBar = 5;
// A shift beyond this is damage, not a drawing: it is taken as none.
constexpr double kLargestShift = 1e8;
// Old records showed a single bar 5 mm long on paper, one bar at each end.
constexpr Adesk::UInt16 kOldSinglePlotLength = 5;

enum Grip { kGripStart = 0, kGripEnd = 1, kGripMiddle = 2, kGripSteelStart = 3, kGripSteelEnd = 4, kGripSteel = 5 };

int nearestPoint(const AcGePoint3dArray& points, const AcGePoint3d& to)
{
    int nearest = 0;
    for (int i = 1; i < points.length(); ++i)
        if (getDistance(points[i], to) < getDistance(points[nearest], to))
            nearest = i;
    return nearest;
}

} // namespace

QZTRAusRasterFrei::QZTRAusRasterFrei() = default;
QZTRAusRasterFrei::~QZTRAusRasterFrei() = default;

double QZTRAusRasterFrei::startAngle() const
{
    assertReadEnabled();
    return startAngle_;
}

Acad::ErrorStatus QZTRAusRasterFrei::setStartAngle(double angle)
{
    assertWriteEnabled();
    startAngle_ = angle;
    return Acad::eOk;
}

double QZTRAusRasterFrei::endAngle() const
{
    assertReadEnabled();
    return endAngle_;
}

Acad::ErrorStatus QZTRAusRasterFrei::setEndAngle(double angle)
{
    assertWriteEnabled();
    endAngle_ = angle;
    return Acad::eOk;
}

double QZTRAusRasterFrei::distance() const
{
    assertReadEnabled();
    return distance_;
}

Acad::ErrorStatus QZTRAusRasterFrei::setDistance(double distance)
{
    assertWriteEnabled();
    distance_ = distance;
    return Acad::eOk;
}

// --- Geometry

// The grid line from the start to the end point; the bars stand square to it, turned by the angles
// at its ends.

void QZTRAusRasterFrei::singleBarHidden()
{
    setDistance(0.0);
}

double QZTRAusRasterFrei::getAusLength(AcGePoint3d& from, AcGePoint3d& to) const
{
    const double unit = validUnit();
    const AcGeVector3d u = barRowPath().direction();
    const double c = sideDiameterShare();
    from = startPoint() + u * std::fabs((sideDis1() + c) / unit * secantOfTurn(startAngle()));
    to = endPoint() - u * std::fabs((sideDis2() + c) / unit * secantOfTurn(endAngle()));
    const double length = (to - from).length() * unit;
    AcGeVector3d shift = movement();
    from += shift.rotateBy(startAngle(), AcGeVector3d::kZAxis) * secantOfTurn(startAngle());
    shift = movement();
    to += shift.rotateBy(endAngle(), AcGeVector3d::kZAxis) * secantOfTurn(endAngle());
    return length;
}

double QZTRAusRasterFrei::getAusLength() const
{
    AcGePoint3d from, to;
    return getAusLength(from, to);
}

AcGePoint3d QZTRAusRasterFrei::getMidPoint() const
{
    AcGePoint3d from, to;
    getAusLength(from, to);
    return from + (to - from) / 2.0;
}

AcGePoint3dArray QZTRAusRasterFrei::getSectionPoints() const
{
    AcGePoint3dArray points;
    const int count = getPieces();
    AcGePoint3d from, to;
    getAusLength(from, to);
    const int first = showStart() == 0 ? 1 : 0;
    const int slots = count + emptySlots();
    if (count <= 0 || slots < 2)
        return points;
    const AcGeVector3d u = barRowPath().direction();
    const double step = (to - from).length() / (slots - 1);
    const double indent = offset() == 1 ? step / 2.0 : 0.0;
    for (int i = first; i < first + count; ++i)
        points.append(from + u * (i * step + indent));
    return points;
}

AcGeDoubleArray QZTRAusRasterFrei::getSectionAngles() const
{
    const double g = angleOf(barRowPath().direction()) + kKobarPi / 2.0;
    auto inTurn = [](double angle) { return angle > 2.0 * kKobarPi ? angle - 2.0 * kKobarPi : angle; };
    const double a1 = inTurn(startAngle() + g);
    const double a2 = inTurn(endAngle() + g);
    AcGePoint3d from, to;
    getAusLength(from, to);
    AcGePoint3d meeting;
    const bool fanned = AcGeLine3d(from, unitAt(a1)).intersectWith(AcGeLine3d(to, unitAt(a2)), meeting);
    AcGeDoubleArray angles;
    for (const AcGePoint3d& point : getSectionPoints())
        angles.append(fanned && !isEqualPoint(meeting, point) ? angleOf(meeting - point) : a1);
    return angles;
}

AcGePoint3dArray QZTRAusRasterFrei::getMarkPoints(AcGePoint3d&, AcGeVector3d&, bool) const
{
    const AcGePoint3dArray points = getSectionPoints();
    AcArray<int> drawn = drawnBarIndices(points.length(), countVisible(), showSingle() != 0, singleIndex());
    std::sort(drawn.begin(), drawn.end());
    AcGePoint3dArray marked;
    for (const int bar : drawn)
        marked.append(points[bar]);
    return marked;
}

int QZTRAusRasterFrei::calcPieces(bool withMinGrid) const
{
    return countTurnedRow(withMinGrid, startAngle(), endAngle());
}

int QZTRAusRasterFrei::getGrid(bool computed) const
{
    return computed ? spacingOfTurnedRow(startAngle(), endAngle()) : grid();
}

AcGePoint3d QZTRAusRasterFrei::getSinglePoint(const AcGePoint3dArray& points, const AcGeDoubleArray& angles) const
{
    const int single = singleIndex() - 1;
    if (single < 0 || single >= points.length() || single >= angles.length())
        return AcGePoint3d::kOrigin;
    AcGePoint3d crossing;
    const AcGeLine3d gridLine(startPoint(), barRowPath().direction());
    return gridLine.intersectWith(AcGeLine3d(points[single], unitAt(angles[single])), crossing) ? crossing
                                                                                                : AcGePoint3d::kOrigin;
}

AcGePoint3dArray QZTRAusRasterFrei::getSteelPoints() const
{
    AcGePoint3dArray starts, ends;
    if (!calculateLinePoints(starts, ends))
        return {};
    const int visible = countVisible();
    const int single = singleIndex() - 1;
    const int drawn = starts.length();
    int position = single;
    if (visible != 0 && single >= visible)
        position = drawn > 2 * visible ? visible : single + drawn - getPieces();
    if (position < 0 || position >= drawn)
        return {};
    AcGePoint3dArray ends2;
    ends2.append(starts[position]);
    ends2.append(ends[position]);
    return ends2;
}

AcGePoint3d QZTRAusRasterFrei::getSteelPoint() const
{
    const AcGePoint3dArray steel = getSteelPoints();
    return steel.length() == 2 ? steel[0] + (steel[1] - steel[0]) / 2.0 : AcGePoint3d::kOrigin;
}

void QZTRAusRasterFrei::convertRasterFrei()
{
    const AcGePoint3dArray points = getSectionPoints();
    const int single = singleIndex() - 1;
    if (single < 0 || single >= points.length())
        return;
    const double e = (points[single] - getSinglePoint(points, getSectionAngles())).length();
    setDistance(distance() < 0.0 ? distance() + e : distance() - e);
}

// --- Limits for the dialog

int QZTRAusRasterFrei::getMinMainDis() const
{
    const int count = pieces() == 0 ? 2 : static_cast<int>(pieces());
    const double d = getDiameter();
    const double bars = (count - 1) * 1.2 * d;
    if (startAngle() == endAngle())
        return roundUp((sideDis1() + bars + sideDis2() + d) * secantOfTurn(startAngle()));
    return roundUp((d / 2.0 + sideDis2()) * secantOfTurn(endAngle()) + (sideDis1() + d / 2.0) * secantOfTurn(startAngle()) + bars);
}

int QZTRAusRasterFrei::getMaxSideDis1() const
{
    return largestSideDistance(sideDis1(), startAngle());
}

int QZTRAusRasterFrei::getMaxSideDis2() const
{
    return largestSideDistance(sideDis2(), endAngle());
}

// --- Transformation and conversion

void QZTRAusRasterFrei::transformKobar(const AcGeMatrix3d& matrix, int mode)
{
    assertWriteEnabled();
    const bool mirrored = transformPath(matrix);
    AcGeVector3d shift = movement();
    setMovement(shift.transformBy(matrix));
    if (mirrored) {
        startAngle_ = -startAngle_;
        endAngle_ = -endAngle_;
    }
    QZTRAusRaster::transformKobar(matrix, mode);
}

void QZTRAusRasterFrei::upDateOldVersion()
{
    if (pieces() != 0)
        return;
    const double length = getAusLength();
    const bool parallel = isEqualDouble(startAngle(), endAngle());
    // Counted across the turned bars when they are parallel, spaced along the grid line.
    const double counted = parallel ? std::fabs(length * secantOfTurn(startAngle())) : length;
    setGrid(clampedTo<Adesk::UInt16>(oldLayoutSpacing(counted, length, grid(), getMinGrid(), offset() == 1, false)));
}

// --- Drawing and snapping

Adesk::Boolean QZTRAusRasterFrei::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    QZTRAus::subWorldDraw(worldDraw);
    if (!drawsItself())
        return Adesk::kFalse;
    if (!drawBarLinesAndEnds(worldDraw))
        return Adesk::kTrue;
    drawDefinitionPoints(worldDraw, *this, false, true);
    return Adesk::kFalse;
}

// The middle of every bar, and what every kind snaps to.
Acad::ErrorStatus QZTRAusRasterFrei::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                       const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                       const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                       AcDbIntArray& geomIds) const
{
    assertReadEnabled();
    if (osnapMode != AcDb::kOsModeMid)
        return QZTRAusRaster::subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform,
                                                snapPoints, geomIds);
    snapPoints.append(getSectionPoints());
    return Acad::eOk;
}

// --- Grips and stretching

Acad::ErrorStatus QZTRAusRasterFrei::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                                      AcDbIntArray& geomIds) const
{
    QZTRAusRaster::subGetGripPoints(gripPoints, osnapModes, geomIds);
    gripPoints.append(getMidPoint());
    const AcGePoint3dArray steel = showSingle() != 0 ? getSteelPoints() : AcGePoint3dArray();
    if (steel.length() == 2) {
        gripPoints.append(steel);
        gripPoints.append(steel[0] + (steel[1] - steel[0]) / 2.0);
    }
    return Acad::eOk;
}

void QZTRAusRasterFrei::finishEdit()
{
    checkSinglePosition();
    if (!objectId().isNull())
        updateBezMark();
}

Acad::ErrorStatus QZTRAusRasterFrei::moveGripPoints(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    if (indices.isEmpty())
        return Acad::eOk;
    const AcGeMatrix3d translation = AcGeMatrix3d::translation(offset);
    switch (indices[0]) {
    case kGripStart:
    case kGripEnd:
        if (slidePathEnd(offset, indices[0] == kGripStart))
            transformMark(translation, 3);
        break;
    case kGripMiddle: {
        const AcGePoint3d middle = getMidPoint();
        AcGeVector3d across = startPoint_ - endPoint_;
        across = across.isZeroLength() ? AcGeVector3d::kYAxis : across.normal();
        across.rotateBy(kKobarPi / 2.0, AcGeVector3d::kZAxis);
        const AcGePoint3d moved = AcGeLine3d(middle, across).closestPointTo(middle + movement() + offset);
        setMovement(moved - middle);
        transformMark(translation, 2);
        break;
    }
    case kGripSteelStart:
    case kGripSteelEnd: {
        const AcGePoint3dArray steel = getSteelPoints();
        if (steel.length() != 2 || isEqualPoint(steel[0], steel[1]))
            break;
        const AcGePoint3d& from = indices[0] == kGripSteelStart ? steel[0] : steel[1];
        const AcGeVector3d along = steel[1] - steel[0];
        const AcGePoint3d moved = AcGeLine3d(steel[0], along).closestPointTo(from + offset);
        const double e = (moved - from).length();
        setDistance(distance() + ((moved - from).dotProduct(along) > 0.0 ? e : -e));
        break;
    }
    case kGripSteel: {
        const AcGePoint3dArray points = getSectionPoints();
        if (!points.isEmpty())
            setSingleIndex(
                static_cast<Adesk::UInt8>(std::min(1 + nearestPoint(points, getSteelPoint() + offset), 255)));
        break;
    }
    default:
        return Acad::eInvalidIndex;
    }
    finishEdit();
    return Acad::eOk;
}

Acad::ErrorStatus QZTRAusRasterFrei::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    assertReadEnabled();
    stretchPoints.append(startPoint_);
    stretchPoints.append(endPoint_);
    AcGePoint3d label;
    if (labelBasePoint(labelOfMark(mark()), label))
        stretchPoints.append(label);
    return Acad::eOk;
}

void QZTRAusRasterFrei::moveStretchPointsLinie(const AcDbIntArray&, const AcGeVector3d& offset, int mode)
{
    const AcGeMatrix3d translation = AcGeMatrix3d::translation(offset);
    switch (mode) {
    case 1:
    case 4:
    case 2:
    case 5: {
        const bool start = mode == 1 || mode == 4;
        const AcGePoint3d staying = start ? endPoint_ : startPoint_;
        const AcGeVector3d before = (start ? startPoint_ : endPoint_) - staying;
        stretchEndPoints(translation, start);
        const AcGeVector3d after = (start ? startPoint_ : endPoint_) - staying;
        const AcGeMatrix3d turn =
            AcGeMatrix3d::rotation(before.angleTo(after, AcGeVector3d::kZAxis), AcGeVector3d::kZAxis, staying);
        if (mode <= 2) {
            transformMark(turn, 2);
        } else {
            transformMark(turn, 0);
            transformMark(translation, 4);
        }
        break;
    }
    case 3:
    case 6:
        transformKobar(translation, 2);
        break;
    default:
        // Only the label moves, through the marker that carries it.
        unhighlightOrigin();
        if (!objectId().isNull())
            moveMarkLabel(mark(), translation);
        else if (createTempMark() && tempMark() != nullptr)
            moveTempMarkLabel(*tempMark(), translation);
        break;
    }
}

Acad::ErrorStatus QZTRAusRasterFrei::moveStretchPoints(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    const int mode = getStretchMode(indices);
    const AcGeMatrix3d translation = AcGeMatrix3d::translation(offset);
    const int markType = getMarkType();
    if (markType == kMarkNone) {
        if (mode == 1 || mode == 2)
            stretchEndPoints(translation, mode == 1);
        else if (mode == 3)
            transformKobar(translation, 0);
    } else if (markType == kMarkLinie) {
        moveStretchPointsLinie(indices, offset, mode);
    }
    finishEdit();
    return Acad::eOk;
}

// --- Filing

Acad::ErrorStatus QZTRAusRasterFrei::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = QZTRAusRaster::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kAusRasterFreiVersion);
    filer->writeItem(startAngle_);
    filer->writeItem(endAngle_);
    filer->writeItem(startPoint_);
    filer->writeItem(endPoint_);
    filer->writeItem(distance_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRAusRasterFrei::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = QZTRAusRaster::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (!readOwnBlockVersion(filer, OldLayoutRecord::kConvert, kAusRasterFreiVersion, version, status))
        return status;
    filer->readItem(&startAngle_);
    filer->readItem(&endAngle_);
    filer->readItem(&startPoint_);
    filer->readItem(&endPoint_);
    filer->readItem(&distance_);
    if (distance_ > kLargestShift)
        distance_ = 0.0;
    // The conversion counts the bars, which asks the service and opens the position.
    if (versionRead() == kBaseVersionShiftFromBar && version == kVersionShiftFromBar &&
        filer->filerStatus() == Acad::eOk)
        afterDrawingRead(this, &QZTRAusRasterFrei::convertRasterFrei);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRAusRasterFrei::dwgInOldVersion(AcDbDwgFiler* filer, Adesk::UInt16 version)
{
    assertWriteEnabled();
    OldLayoutBase base;
    Adesk::UInt16 plotLength = 0, sideDis1 = 0, sideDis2 = 0, buildLength = 0, grid = 0;
    AcDbSoftPointerId labelId;
    Adesk::UInt8 mode = 0, countVisible = 0, offset = 0, showStart = 1, showEnd = 1;
    Adesk::UInt8 showSingle = 0, singleIndex = 0;
    Adesk::UInt16 modeSingle = 0;
    Adesk::UInt32 pieces = 0;
    AcGeVector3d shift;
    filer->readItem(&startPoint_);
    filer->readItem(&endPoint_);
    filer->readItem(&plotLength);
    filer->readItem(&distance_);
    filer->readItem(&startAngle_);
    filer->readItem(&endAngle_);
    filer->readItem(&sideDis1);
    filer->readItem(&sideDis2);
    filer->readItem(&buildLength);
    filer->readItem(&base.shape);
    filer->readItem(&labelId);
    filer->readItem(&base.mark);
    filer->readItem(&mode);
    filer->readItem(&base.scale);
    filer->readItem(&base.unit);
    filer->readItem(base.memo);
    filer->readItem(&base.multi);
    filer->readItem(&grid);
    filer->readItem(&pieces);
    filer->readItem(&countVisible);
    filer->readItem(&offset);
    filer->readItem(&shift);
    filer->readItem(&showStart);
    filer->readItem(&showEnd);
    if (version >= 2)
        filer->readItem(&modeSingle);
    if (version >= 3) {
        filer->readItem(&showSingle);
        filer->readItem(&singleIndex);
    }
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    setOldLayoutBase(base);
    setOldLayoutCounts(pieces, grid, mode, showStart, showEnd, offset);
    setPlotLength(plotLength);
    setSideDis1(sideDis1);
    setSideDis2(sideDis2);
    setBuildLength(buildLength);
    setPosLaenge(labelId);
    setMovement(shift);
    setCountVisible(countVisible);
    setModeBorder(kPlotLength);

    // The old single bar in today's terms; "shown" takes the fixed real length when there is one.
    const Adesk::UInt16 shownMode = buildLength != 0 ? kBuildLength : kRealLength;
    auto show = [&] {
        setShowSingle(1);
        setModeSingle(shownMode);
    };
    if (version == 1) {
        setSingleIndex(countVisible);
        show();
    } else if (version == 2) {
        setSingleIndex(countVisible);
        if (modeSingle != 0) {
            show();
        } else {
            setShowSingle(0);
            setModeSingle(kPlotLength);
        }
    } else if (showSingle == 0) {
        setSingleIndex(singleIndex);
        if (modeSingle != 0)
            show();
        else
            setModeSingle(kPlotLength);
    } else {
        setSingleIndex(singleIndex);
        setShowSingle(showSingle);
        if (modeSingle == 0) {
            setModeSingle(kPlotLength);
            setPlotLength(kOldSinglePlotLength);
            setCountVisible(1);
        } else if (buildLength == 0) {
            setModeSingle(kRealLength);
        } else {
            setModeSingle(kBuildLength);
            setPlotLength(kOldSinglePlotLength);
            setCountVisible(1);
        }
    }
    // The label is another object of the drawing being read.
    if (buildLength == 0)
        afterDrawingRead<QZTRAusRasterFrei>(this, &QZTRAusRasterFrei::takeLabelBuildLength);
    return Acad::eOk;
}

