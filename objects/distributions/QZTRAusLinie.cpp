#include "QZTRAusLinie.h"

#include "DistributionDrawing.h"
#include "DistributionMarkers.h"
#include "NarrowValues.h"
#include "ObjectsModuleClasses.h"
#include "QZTRPosHeraus.h"
#include "TransformModes.h"

#include "CommandNames.h"
#include "NumberText.h"
#include "RealComparisons.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbObjectPointer.h"
#include "ge/AcGeLine3d.h"
#include "gi/AcGiWorldDraw.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <limits>

ACRX_DXF_DEFINE_MEMBERS(QZTRAusLinie, QZTRAus, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRAUSLINIE, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kAusLinieVersion = 4;
// The first old layout kept the spacing as a text of centimetres.
constexpr Adesk::UInt16 kOldVersionGridText = 1;

enum Grip { kGripBar = 0, kGripStart = 1, kGripEnd = 2 };
enum StretchPoint { kStretchStart = 0, kStretchEnd = 1, kStretchBar = 2, kStretchMarker = 3 };

// The marker modes the line distribution hands its marker.
constexpr int kMarkFollows = 1;
constexpr int kMarkMovesWhole = 3;

} // namespace

QZTRAusLinie::QZTRAusLinie() = default;
QZTRAusLinie::~QZTRAusLinie() = default;

Adesk::UInt16 QZTRAusLinie::grid() const
{
    assertReadEnabled();
    return grid_;
}

Acad::ErrorStatus QZTRAusLinie::setGrid(Adesk::UInt16 grid)
{
    assertWriteEnabled();
    grid_ = grid;
    return Acad::eOk;
}

Adesk::UInt32 QZTRAusLinie::pieces() const
{
    assertReadEnabled();
    return pieces_;
}

Acad::ErrorStatus QZTRAusLinie::setPieces(Adesk::UInt32 pieces)
{
    assertWriteEnabled();
    pieces_ = pieces;
    return Acad::eOk;
}

Adesk::UInt16 QZTRAusLinie::length() const
{
    assertReadEnabled();
    return length_;
}

Acad::ErrorStatus QZTRAusLinie::setLength(Adesk::UInt16 length)
{
    assertWriteEnabled();
    length_ = length;
    return Acad::eOk;
}

Adesk::UInt16 QZTRAusLinie::mainDis() const
{
    assertReadEnabled();
    return mainDis_;
}

Acad::ErrorStatus QZTRAusLinie::setMainDis(Adesk::UInt16 mainDis)
{
    assertWriteEnabled();
    mainDis_ = mainDis;
    setDashObjectPoint(mark(), getBarPoint());
    return Acad::eOk;
}

Adesk::UInt32 QZTRAusLinie::total() const
{
    assertReadEnabled();
    return total_;
}

Acad::ErrorStatus QZTRAusLinie::setTotal(Adesk::UInt32 total)
{
    assertWriteEnabled();
    total_ = total;
    AcDbObjectPointer<QZTRPosHeraus> shape(posHeraus(), AcDb::kForRead);
    if (shape.openStatus() == Acad::eOk && shape->hasDelta() && shape->getPieces() > 0)
        total_ = 0;
    return Acad::eOk;
}

void QZTRAusLinie::recheckCount()
{
    setTotal(total_);
}

Adesk::UInt8 QZTRAusLinie::side() const
{
    assertReadEnabled();
    return side_;
}

Acad::ErrorStatus QZTRAusLinie::setSide(Adesk::UInt8 side)
{
    assertWriteEnabled();
    side_ = side;
    return Acad::eOk;
}

AcGePoint3d QZTRAusLinie::startPoint() const
{
    assertReadEnabled();
    return startPoint_;
}

Acad::ErrorStatus QZTRAusLinie::setStartPoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    startPoint_ = point;
    return Acad::eOk;
}

AcGePoint3d QZTRAusLinie::endPoint() const
{
    assertReadEnabled();
    return endPoint_;
}

Acad::ErrorStatus QZTRAusLinie::setEndPoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    endPoint_ = point;
    return Acad::eOk;
}

// --- Geometry

AcGeVector3d QZTRAusLinie::direction() const
{
    const AcGeVector3d along = endPoint_ - startPoint_;
    return along.isZeroLength() ? AcGeVector3d::kXAxis : along.normal();
}

AcGeVector3d QZTRAusLinie::perpendicular() const
{
    const AcGeVector3d along = direction();
    return side_ == 0 ? AcGeVector3d(-along.y, along.x, 0.0) : AcGeVector3d(along.y, -along.x, 0.0);
}

AcGePoint3d QZTRAusLinie::projectOntoExtent(const AcGePoint3d& point) const
{
    return AcGeLine3d(startPoint_, direction()).closestPointTo(point);
}

AcGePoint3d QZTRAusLinie::getBarPoint() const
{
    assertReadEnabled();
    return basePoint_ + perpendicular() * (mainDis_ / validUnit());
}

AcGePoint3d QZTRAusLinie::getStartPoint() const
{
    return getBarPoint() - direction() * (length() / 2.0 * drawingFactor());
}

AcGePoint3d QZTRAusLinie::getEndPoint() const
{
    return getBarPoint() + direction() * (length() / 2.0 * drawingFactor());
}

AcGePoint3d QZTRAusLinie::getClosestPointTo(const AcGePoint3d& point) const
{
    const AcGePoint3d start = getStartPoint();
    const AcGePoint3d end = getEndPoint();
    const AcGeVector3d along = end - start;
    if (along.isZeroLength())
        return start;
    const double t = std::clamp((point - start).dotProduct(along) / along.lengthSqrd(), 0.0, 1.0);
    return start + along * t;
}

// --- The distribution protocol

int QZTRAusLinie::getPieces() const
{
    return static_cast<int>(std::min<Adesk::UInt32>(pieces(), std::numeric_limits<int>::max()));
}

int QZTRAusLinie::getGrid(bool) const
{
    return grid();
}

void QZTRAusLinie::transformKobar(const AcGeMatrix3d& matrix, int mode)
{
    assertWriteEnabled();
    startPoint_.transformBy(matrix);
    endPoint_.transformBy(matrix);
    basePoint_.transformBy(matrix);
    // The bar stays on the mirrored side.
    if (isMirrorMatrix(matrix))
        side_ = side_ == 0 ? 1 : 0;
    if (mode == -1)
        mode = getTransformMode();
    switch (mode) {
    case 1:
        transformMark(matrix, kMarkFollows);
        break;
    case 2:
        transformMark(matrix, kMarkMovesWhole);
        break;
    case 3:
        transformMark(matrix, 4);
        break;
    default:
        break;
    }
}

int QZTRAusLinie::getTransformMode() const
{
    return spiderTransformMode(getSelectMode(), isCommandCopy());
}

int QZTRAusLinie::getStretchMode(const AcDbIntArray& indices) const
{
    const bool start = indices.contains(kStretchStart);
    const bool end = indices.contains(kStretchEnd);
    const bool bar = indices.contains(kStretchBar);
    const bool marker = indices.contains(kStretchMarker);
    if (start && end)
        return marker ? 13 : 12;
    // 1 to 4 with the start, 5 to 8 with the end, 9 to 11 with neither: by bar and marker.
    const int withBarAndMarker = (bar ? 1 : 0) + (marker ? 2 : 0);
    if (start)
        return 1 + withBarAndMarker;
    if (end)
        return 5 + withBarAndMarker;
    switch (withBarAndMarker) {
    case 1:
        return 10;
    case 2:
        return 9;
    case 3:
        return 11;
    default:
        return 12;
    }
}

// --- Drawing, snapping, grips, stretching

Adesk::Boolean QZTRAusLinie::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    QZTRAus::subWorldDraw(worldDraw);
    if (!drawsItself())
        return Adesk::kFalse;
    setDistributionTraits(worldDraw, *this);
    AcGePoint3dArray starts, ends;
    starts.append(getStartPoint());
    ends.append(getEndPoint());
    drawBarLines(worldDraw, starts, ends);
    AcGePoint3dArray extent;
    extent.append(startPoint_);
    extent.append(endPoint_);
    drawPointMarks(worldDraw, *this, layerMark(), extent);
    drawDefinitionPoints(worldDraw, *this, true, false);
    return Adesk::kTrue;
}

Acad::ErrorStatus QZTRAusLinie::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                  const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                                  AcDbIntArray&) const
{
    assertReadEnabled();
    if (osnapMode == AcDb::kOsModeMid) {
        snapPoints.append(getBarPoint());
    } else if (osnapMode == AcDb::kOsModeNode) {
        snapPoints.append(startPoint_);
        snapPoints.append(endPoint_);
    }
    return Acad::eOk;
}

Acad::ErrorStatus QZTRAusLinie::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    assertReadEnabled();
    gripPoints.append(getBarPoint());
    gripPoints.append(startPoint_);
    gripPoints.append(endPoint_);
    return Acad::eOk;
}

bool QZTRAusLinie::moveEnd(bool start, const AcGeVector3d& offset)
{
    AcGePoint3d& moving = start ? startPoint_ : endPoint_;
    const AcGePoint3d& staying = start ? endPoint_ : startPoint_;
    const AcGePoint3d moved = moving + offset;
    // Refused at zero length: the extent has no direction then, and the bar nowhere to lie.
    if (isEqualPoint(moved, staying))
        return false;
    const AcGeVector3d before = moving - staying;
    const AcGeVector3d after = moved - staying;
    basePoint_.rotateBy(before.angleTo(after, AcGeVector3d::kZAxis), AcGeVector3d::kZAxis, staying);
    moving = moved;
    return true;
}

Acad::ErrorStatus QZTRAusLinie::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    if (indices.isEmpty())
        return Acad::eOk;
    switch (indices[0]) {
    case kGripBar: {
        const AcGePoint3d before = getBarPoint();
        basePoint_ = projectOntoExtent(before + offset);
        transformMark(AcGeMatrix3d::translation(getBarPoint() - before), kMarkFollows);
        break;
    }
    case kGripStart:
    case kGripEnd: {
        // An end slides along the extent and may not meet or pass the other.
        const bool start = indices[0] == kGripStart;
        const AcGePoint3d moved = projectOntoExtent((start ? startPoint_ : endPoint_) + offset);
        const AcGeVector3d after = start ? endPoint_ - moved : moved - startPoint_;
        if (!after.isZeroLength() && isSameDirection(endPoint_ - startPoint_, after))
            (start ? startPoint_ : endPoint_) = moved;
        break;
    }
    default:
        return Acad::eInvalidIndex;
    }
    return Acad::eOk;
}

Acad::ErrorStatus QZTRAusLinie::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    assertReadEnabled();
    stretchPoints.append(startPoint_);
    stretchPoints.append(endPoint_);
    stretchPoints.append(getBarPoint());
    appendMarkerStretchPoint(stretchPoints);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRAusLinie::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    const int mode = getStretchMode(indices);
    const AcGeMatrix3d translation = AcGeMatrix3d::translation(offset);
    const AcGePoint3d barBefore = getBarPoint();
    bool moved = true;
    if (mode >= 1 && mode <= 4)
        moved = moveEnd(true, offset);
    else if (mode >= 5 && mode <= 8)
        moved = moveEnd(false, offset);
    if (!moved)
        return Acad::eOk;
    // The bar point taken along slides to where it was dragged, kept on the extent.
    if (mode == 2 || mode == 4 || mode == 6 || mode == 8 || mode == 10 || mode == 11)
        basePoint_ = projectOntoExtent(barBefore + offset);
    if (mode == 12 || mode == 13) {
        startPoint_.transformBy(translation);
        endPoint_.transformBy(translation);
        basePoint_.transformBy(translation);
    }
    switch (mode) {
    case 3:
    case 4:
    case 7:
    case 8:
    case 11:
    case 13:
        transformMark(translation, kMarkMovesWhole);
        break;
    case 2:
    case 6:
    case 10:
    case 12:
        transformMark(translation, kMarkFollows);
        break;
    case 9:
        dragMarkerAlone(translation);
        break;
    case 1:
    case 5:
        if (!isEqualPoint(barBefore, getBarPoint()))
            transformMark(translation, kMarkFollows);
        break;
    default:
        break;
    }
    return Acad::eOk;
}

// --- Filing

Acad::ErrorStatus QZTRAusLinie::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = QZTRAus::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kAusLinieVersion);
    filer->writeItem(grid_);
    filer->writeItem(pieces_);
    filer->writeItem(length_);
    filer->writeItem(mainDis_);
    filer->writeItem(total_);
    filer->writeItem(side_);
    filer->writeItem(endPoint_);
    filer->writeItem(startPoint_);
    filer->writeItem(basePoint_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRAusLinie::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = QZTRAus::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (!readOwnBlockVersion(filer, OldLayoutRecord::kConvert, kAusLinieVersion, version, status))
        return status;
    filer->readItem(&grid_);
    filer->readItem(&pieces_);
    filer->readItem(&length_);
    filer->readItem(&mainDis_);
    filer->readItem(&total_);
    filer->readItem(&side_);
    filer->readItem(&endPoint_);
    filer->readItem(&startPoint_);
    filer->readItem(&basePoint_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRAusLinie::dwgInOldVersion(AcDbDwgFiler* filer, Adesk::UInt16 version)
{
    assertWriteEnabled();
    OldLayoutBase base;
    filer->readItem(&startPoint_);
    filer->readItem(&endPoint_);
    double baseDistance = 0.0;
    filer->readItem(&baseDistance);
    filer->readItem(&side_);
    filer->readItem(&base.multi);
    filer->readItem(base.memo);
    if (version == kOldVersionGridText) {
        CString centimetres;
        filer->readItem(centimetres);
        grid_ = clampedTo<Adesk::UInt16>(textToInt(centimetres) * 10.0);
    } else {
        filer->readItem(&grid_);
    }
    filer->readItem(&pieces_);
    filer->readItem(&total_);
    filer->readItem(&base.scale);
    filer->readItem(&base.unit);
    filer->readItem(&mainDis_);
    filer->readItem(&length_);
    filer->readItem(&base.shape);
    filer->readItem(&base.mark);
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    setOldLayoutBase(base);
    basePoint_ = startPoint_ + direction() * baseDistance;
    return Acad::eOk;
}
