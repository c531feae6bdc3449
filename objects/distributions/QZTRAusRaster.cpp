#include "QZTRAusRaster.h"

#include "DistributionMarkers.h"
#include "DrawnBars.h"
#include "ObjectsModuleClasses.h"
#include "QZTRAusRasterFrei.h"

#include "CommandNames.h"

#include "db/AcDbDwgFiler.h"
#include "rx/AcRxClass.h"

#include <algorithm>

ACRX_DXF_DEFINE_MEMBERS(QZTRAusRaster, QZTRAusMulti, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRAUSRASTER, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kAusRasterVersion = 5;

} // namespace

QZTRAusRaster::QZTRAusRaster() : LengthwiseBarRow(true) {}
QZTRAusRaster::~QZTRAusRaster() = default;

AcGeVector3d QZTRAusRaster::movement() const
{
    assertReadEnabled();
    return movement_;
}

Acad::ErrorStatus QZTRAusRaster::setMovement(const AcGeVector3d& movement)
{
    assertWriteEnabled();
    movement_ = movement;
    return Acad::eOk;
}

// --- The distribution protocol

double QZTRAusRaster::getMinLength() const
{
    const double minimum = getMinGrid();
    return minimum * (getPieces() - 1) + minimum * emptySlots();
}

bool QZTRAusRaster::calculateLinePoints(AcGePoint3dArray& starts, AcGePoint3dArray& ends) const
{
    const AcArray<double> lengths = getRealLengths();
    if (lengths.isEmpty())
        return false;
    const AcGePoint3dArray points = getSectionPoints();
    const AcGeDoubleArray angles = getSectionAngles();
    const int count = std::min(points.length(), angles.length());
    const bool single = showSingle() != 0;
    const int singleBar = singleIndex() - 1;
    const QZTRAusRasterFrei* free = QZTRAusRasterFrei::cast(this);
    for (const int bar : drawnBarIndices(count, countVisible(), showSingle() == 1, singleIndex())) {
        AcGeVector3d along = AcGeVector3d::kXAxis;
        along.rotateBy(angles[bar], AcGeVector3d::kZAxis);
        if (single && bar == singleBar) {
            // The single bar sits on the grid line, shifted along itself by the free grid's distance.
            const AcGePoint3d place = free != nullptr ? free->getSinglePoint(points, angles) : AcGePoint3d::kOrigin;
            const double shift = free != nullptr ? free->distance() : 0.0;
            const double half = drawnLength(modeSingle(), lengths, bar) / 2.0;
            starts.append(place + along * (half - shift));
            ends.append(place - along * (half + shift));
            continue;
        }
        const double half = drawnLength(modeBorder(), lengths, bar) / 2.0;
        starts.append(points[bar] + along * half);
        ends.append(points[bar] - along * half);
    }
    return true;
}

int QZTRAusRaster::getTransformMode() const
{
    const int select = getSelectMode();
    if (isCommandCopy())
        return select == 3 || select == 6 ? 1 : select == 10 ? 2 : 0;
    if (select == 1 || select == 3)
        return 1;
    return select == 4 || select == 6 || select == 8 || select == 10 ? 2 : 0;
}

void QZTRAusRaster::transformKobar(const AcGeMatrix3d& matrix, int mode)
{
    if (mode == -1)
        mode = getTransformMode();
    if (mode == 1)
        transformMark(matrix, 0);
    else if (mode == 2)
        transformMark(matrix, 1);
}

int QZTRAusRaster::getStretchMode(const AcDbIntArray& indices) const
{
    const int k = indices.length();
    if (getMarkType() != kMarkLinie) {
        if (k == 2)
            return 3;
        if (k == 1)
            return indices[0] == 0 ? 1 : 2;
        return 0;
    }
    if (k == 3)
        return 6;
    if (k == 2) {
        if (indices.contains(0))
            return indices.contains(1) ? 3 : 4;
        return 5;
    }
    if (k == 1)
        return indices[0] == 0 ? 1 : indices[0] == 1 ? 2 : 7;
    return 0;
}

// --- Filing

Acad::ErrorStatus QZTRAusRaster::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = QZTRAusMulti::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kAusRasterVersion);
    filer->writeItem(plotLength_);
    filer->writeItem(countVisible_);
    filer->writeItem(posLaenge_);
    filer->writeItem(sideDis2_);
    filer->writeItem(sideDis1_);
    filer->writeItem(buildLength_);
    filer->writeItem(showSingle_);
    filer->writeItem(singleIndex_);
    filer->writeItem(movement_);
    filer->writeItem(modeSingle_);
    filer->writeItem(modeBorder_);
    filer->writeItem(offsetDiam_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRAusRaster::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = QZTRAusMulti::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (!readOwnBlockVersion(filer, OldLayoutRecord::kPassOn, kAusRasterVersion, version, status))
        return status;
    filer->readItem(&plotLength_);
    filer->readItem(&countVisible_);
    filer->readItem(&posLaenge_);
    filer->readItem(&sideDis2_);
    filer->readItem(&sideDis1_);
    filer->readItem(&buildLength_);
    filer->readItem(&showSingle_);
    filer->readItem(&singleIndex_);
    filer->readItem(&movement_);
    filer->readItem(&modeSingle_);
    filer->readItem(&modeBorder_);
    readOffsetDiam(filer, version);
    return filer->filerStatus();
}
