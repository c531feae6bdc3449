#include "QZTRAusRand.h"

#include "DistributionDrawing.h"
#include "DrawingLoadPass.h"
#include "DrawnBars.h"
#include "ObjectsModuleClasses.h"

#include "GeometryHelpers.h"

#include "db/AcDbDwgFiler.h"
#include "rx/AcRxClass.h"

#include <algorithm>

ACRX_DXF_DEFINE_MEMBERS(QZTRAusRand, QZTRAusMulti, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRAUSRAND, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kAusRandVersion = 5;

// The old layout's single bar: shown 5 mm on paper, one bar at each end.
constexpr Adesk::UInt16 kOldSinglePlotLength = 5;
constexpr Adesk::UInt16 kOldPlotLength = 10;

} // namespace

QZTRAusRand::QZTRAusRand() : LengthwiseBarRow(false) {}
QZTRAusRand::~QZTRAusRand() = default;

Adesk::Int16 QZTRAusRand::mainDis() const
{
    assertReadEnabled();
    return mainDis_;
}

Acad::ErrorStatus QZTRAusRand::setMainDis(Adesk::Int16 distance)
{
    assertWriteEnabled();
    mainDis_ = distance;
    return Acad::eOk;
}

Adesk::UInt8 QZTRAusRand::side() const
{
    assertReadEnabled();
    return side_;
}

Acad::ErrorStatus QZTRAusRand::setSide(Adesk::UInt8 side)
{
    assertWriteEnabled();
    side_ = side;
    return Acad::eOk;
}

double QZTRAusRand::startAngle() const
{
    assertReadEnabled();
    return startAngle_;
}

Acad::ErrorStatus QZTRAusRand::setStartAngle(double angle)
{
    assertWriteEnabled();
    startAngle_ = angle;
    return Acad::eOk;
}

double QZTRAusRand::endAngle() const
{
    assertReadEnabled();
    return endAngle_;
}

Acad::ErrorStatus QZTRAusRand::setEndAngle(double angle)
{
    assertWriteEnabled();
    endAngle_ = angle;
    return Acad::eOk;
}

// --- The distribution protocol

AcGeVector3d QZTRAusRand::getDirection() const
{
    return AcGeVector3d::kXAxis;
}

int QZTRAusRand::getBorderType() const
{
    return 0;
}

double QZTRAusRand::getMinLength() const
{
    const int count = pieces() == 0 ? 2 : getPieces();
    double minimum = getMinGrid();
    // On an arc whose bars point at the centre the spacing runs along the arc.
    if (isArc() && !isNormal())
        minimum = getArcLength(getRadius() - getDiameter() / 2.0, minimum);
    return (count - 1) * minimum + emptySlots() * minimum;
}

bool QZTRAusRand::calculateLinePoints(AcGePoint3dArray& starts, AcGePoint3dArray& ends) const
{
    const AcArray<double> lengths = getRealLengths();
    if (lengths.isEmpty())
        return false;
    const AcGePoint3dArray points = getSectionPoints();
    const AcGeDoubleArray angles = getSectionAngles();
    const int count = std::min(points.length(), angles.length());
    const bool single = showSingle() == 1;
    for (const int bar : drawnBarIndices(count, countVisible(), single, singleIndex())) {
        const int mode = single && bar == singleIndex() - 1 ? modeSingle() : modeBorder();
        AcGeVector3d along = AcGeVector3d::kXAxis;
        along.rotateBy(angles[bar], AcGeVector3d::kZAxis);
        starts.append(points[bar]);
        ends.append(points[bar] + along * drawnLength(mode, lengths, bar));
    }
    return true;
}

void QZTRAusRand::upDateOther()
{
    const AcDbObjectId label = posLaenge();
    relinkLabelledOthers(QZTRAusRand::desc(),
                         [label](QZTRAus& other) { static_cast<QZTRAusRand&>(other).setPosLaenge(label); });
}

// --- Drawing and grips

Adesk::Boolean QZTRAusRand::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    QZTRAus::subWorldDraw(worldDraw);
    if (!drawsItself())
        return Adesk::kFalse;
    drawDefinitionPoints(worldDraw, *this, true, true);
    drawBarLinesAndEnds(worldDraw);
    return Adesk::kTrue;
}

Acad::ErrorStatus QZTRAusRand::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                                AcDbIntArray& geomIds) const
{
    LengthwiseBarRow::subGetGripPoints(gripPoints, osnapModes, geomIds);
    const AcGePoint3dArray points = getSectionPoints();
    if (showSingle() == 1 && singleIndex() >= 1 && singleIndex() <= points.length())
        gripPoints.append(points[singleIndex() - 1]);
    return Acad::eOk;
}

void QZTRAusRand::moveSingleBarGrip(const AcGeVector3d& offset)
{
    const AcGePoint3dArray points = getSectionPoints();
    if (singleIndex() < 1 || singleIndex() > points.length())
        return;
    const AcGePoint3d dragged = points[singleIndex() - 1] + offset;
    int nearest = 0;
    for (int i = 1; i < points.length(); ++i)
        if (points[i].distanceTo(dragged) < points[nearest].distanceTo(dragged))
            nearest = i;
    setSingleIndex(static_cast<Adesk::UInt8>(std::min(nearest + 1, 255)));
}

// --- Filing

Acad::ErrorStatus QZTRAusRand::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = QZTRAusMulti::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kAusRandVersion);
    filer->writeItem(plotLength_);
    filer->writeItem(countVisible_);
    filer->writeItem(posLaenge_);
    filer->writeItem(sideDis1_);
    filer->writeItem(sideDis2_);
    filer->writeItem(mainDis_);
    filer->writeItem(side_);
    filer->writeItem(buildLength_);
    filer->writeItem(showSingle_);
    filer->writeItem(singleIndex_);
    filer->writeItem(startAngle_);
    filer->writeItem(endAngle_);
    filer->writeItem(modeSingle_);
    filer->writeItem(modeBorder_);
    filer->writeItem(offsetDiam_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRAusRand::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = QZTRAusMulti::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (!readOwnBlockVersion(filer, OldLayoutRecord::kBlockFollows, kAusRandVersion, version, status))
        return status;
    filer->readItem(&plotLength_);
    filer->readItem(&countVisible_);
    filer->readItem(&posLaenge_);
    filer->readItem(&sideDis1_);
    filer->readItem(&sideDis2_);
    filer->readItem(&mainDis_);
    filer->readItem(&side_);
    filer->readItem(&buildLength_);
    filer->readItem(&showSingle_);
    filer->readItem(&singleIndex_);
    filer->readItem(&startAngle_);
    filer->readItem(&endAngle_);
    filer->readItem(&modeSingle_);
    filer->readItem(&modeBorder_);
    readOffsetDiam(filer, version);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRAusRand::dwgInOldVersion(AcDbDwgFiler* filer, Adesk::UInt16 version)
{
    assertWriteEnabled();
    OldLayoutBase base;
    Adesk::UInt16 grid = 0;
    Adesk::UInt8 showStart = 1;
    Adesk::UInt8 showEnd = 1;
    Adesk::UInt32 pieces = 0;
    Adesk::UInt8 mode = 0;
    Adesk::UInt16 lengthSwitch = 0;
    filer->readItem(&legacyDirection_);
    filer->readItem(&countVisible_);
    filer->readItem(&grid);
    filer->readItem(&base.unit);
    filer->readItem(&base.scale);
    filer->readItem(&base.multi);
    filer->readItem(base.memo);
    filer->readItem(&side_);
    filer->readItem(&showStart);
    filer->readItem(&showEnd);
    filer->readItem(&pieces);
    filer->readItem(&mode);
    filer->readItem(&mainDis_);
    filer->readItem(&sideDis1_);
    filer->readItem(&sideDis2_);
    filer->readItem(&base.shape);
    filer->readItem(&posLaenge_);
    filer->readItem(&base.mark);
    filer->readItem(&startAngle_);
    filer->readItem(&endAngle_);
    if (version >= 2) {
        filer->readItem(&lengthSwitch);
        filer->readItem(&plotLength_);
    }
    if (version >= 3) {
        filer->readItem(&showSingle_);
        filer->readItem(&singleIndex_);
        filer->readItem(&buildLength_);
    }
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    setOldLayoutBase(base);
    setOldLayoutCounts(pieces, grid, mode, showStart, showEnd, 0);

    // The old single bar and length switch in today's length modes.
    modeBorder_ = kPlotLength;
    if (version == 1) {
        modeSingle_ = kRealLength;
        plotLength_ = kOldPlotLength;
    } else if (version == 2) {
        modeSingle_ = lengthSwitch == 0 ? kBuildLength : kRealLength;
    } else {
        modeSingle_ = lengthSwitch;
    }
    if (version <= 2) {
        singleIndex_ = countVisible_;
        showSingle_ = 0;
        buildLength_ = 0;
    }
    if (showSingle_ != 0) {
        countVisible_ = 1;
        plotLength_ = kOldSinglePlotLength;
        modeSingle_ = modeSingle_ == kRealLength ? kPlotLength : buildLength_ == 0 ? kRealLength : kBuildLength;
    } else if (modeSingle_ == kRealLength) {
        modeBorder_ = kPlotLength;
    } else if (buildLength_ == 0) {
        showSingle_ = 0;
        modeBorder_ = kRealLength;
    } else {
        modeSingle_ = kRealLength;
        modeBorder_ = kBuildLength;
    }
    // The label is another object of the drawing being read.
    if (buildLength_ == 0)
        afterDrawingRead<QZTRAusRand>(this, &QZTRAusRand::takeLabelBuildLength);
    return Acad::eOk;
}

