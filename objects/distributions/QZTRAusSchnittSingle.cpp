#include "QZTRAusSchnittSingle.h"

#include "DistributionDrawing.h"
#include "DistributionMarkers.h"
#include "DrawingScale.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "TransformModes.h"

#include "CommandNames.h"
#include "KOBAR_ArxService.h"

#include "db/AcDbDwgFiler.h"
#include "rx/AcRxClass.h"

#include <algorithm>

ACRX_DXF_DEFINE_MEMBERS(QZTRAusSchnittSingle, QZTRAus, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRAUSSCHNITTSINGLE, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kAusSchnittSingleVersion = 4;

struct Alignment {
    const wchar_t* keyword;
    AcGeVector3d direction;
};

constexpr Alignment kAlignments[] = {
    {L"Z", {0, 0, 0}},   {L"L", {-1, 0, 0}}, {L"R", {1, 0, 0}},    {L"O", {0, 1, 0}},   {L"U", {0, -1, 0}},
    {L"OL", {-1, 1, 0}}, {L"OR", {1, 1, 0}}, {L"UL", {-1, -1, 0}}, {L"UR", {1, -1, 0}},
};

} // namespace

QZTRAusSchnittSingle::QZTRAusSchnittSingle() = default;
QZTRAusSchnittSingle::~QZTRAusSchnittSingle() = default;

AcGeVector3d QZTRAusSchnittSingle::direction() const
{
    assertReadEnabled();
    return direction_;
}

Acad::ErrorStatus QZTRAusSchnittSingle::setDirection(const AcGeVector3d& direction)
{
    assertWriteEnabled();
    direction_ = direction;
    return Acad::eOk;
}

double QZTRAusSchnittSingle::diameter() const
{
    assertReadEnabled();
    return diameter_;
}

Acad::ErrorStatus QZTRAusSchnittSingle::setDiameter(double diameter)
{
    assertWriteEnabled();
    diameter_ = diameter;
    return Acad::eOk;
}

double QZTRAusSchnittSingle::getDrawDiameter() const
{
    const double factor = drawingFactor();
    if (diameter() != 0.0)
        return diameter() * factor;
    KOBAR_ArxService* service = objectsService();
    const double smallest = service != nullptr ? service->getDblData(L"minDiameter") : 0.0;
    return std::max(smallest, getDiameter() / static_cast<double>(validDrawingScale(scale()))) * factor;
}

AcGePoint3d QZTRAusSchnittSingle::getInsertPoint() const
{
    return basePoint() + direction() * (getDrawDiameter() / 2.0);
}

void QZTRAusSchnittSingle::setPosition(const CString& keyword)
{
    for (const Alignment& alignment : kAlignments)
        if (keyword == alignment.keyword) {
            setDirection(alignment.direction);
            return;
        }
}

// --- The distribution protocol

int QZTRAusSchnittSingle::getPieces() const
{
    return 1;
}

int QZTRAusSchnittSingle::getGrid(bool) const
{
    return 0;
}

int QZTRAusSchnittSingle::getTransformMode() const
{
    return getMarkType() == kMarkSpinneSingle ? spiderTransformMode(getSelectMode(), isCommandCopy()) : 0;
}

void QZTRAusSchnittSingle::transformKobar(const AcGeMatrix3d& matrix, int mode)
{
    assertWriteEnabled();
    basePoint_.transformBy(matrix);
    direction_.transformBy(matrix);
    if (mode == -1)
        mode = getTransformMode();
    switch (mode) {
    case 1:
        createTempMark();
        break;
    case 2:
        transformMark(matrix, 0);
        break;
    case 3:
        transformMark(matrix, 1);
        break;
    case 4:
        transformMark(AcGeMatrix3d::kIdentity, 0);
        break;
    default:
        break;
    }
}

int QZTRAusSchnittSingle::getStretchMode(const AcDbIntArray& indices) const
{
    if (indices.length() == 2)
        return 3;
    if (indices.length() == 1)
        return indices[0] == 0 ? 1 : indices[0] == 1 ? 2 : 0;
    return 0;
}

// --- Drawing, grips and stretching

Adesk::Boolean QZTRAusSchnittSingle::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    QZTRAus::subWorldDraw(worldDraw);
    if (!drawsItself())
        return Adesk::kFalse;
    AcGePoint3dArray dot;
    dot.append(getInsertPoint());
    drawSectionDots(worldDraw, *this, dot, getDrawDiameter());
    AcGePoint3dArray base;
    base.append(basePoint_);
    drawPointMarks(worldDraw, *this, layerMark(), base);
    drawDefinitionPoints(worldDraw, *this, true, true);
    return Adesk::kFalse;
}

Acad::ErrorStatus QZTRAusSchnittSingle::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker,
                                                          const AcGePoint3d&, const AcGePoint3d&, const AcGeMatrix3d&,
                                                          AcGePoint3dArray& snapPoints, AcDbIntArray&) const
{
    assertReadEnabled();
    if (osnapMode == AcDb::kOsModeCen)
        snapPoints.append(getInsertPoint());
    else if (osnapMode == AcDb::kOsModeNode)
        snapPoints.append(basePoint_);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRAusSchnittSingle::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                                         AcDbIntArray&) const
{
    assertReadEnabled();
    gripPoints.append(basePoint_);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRAusSchnittSingle::subMoveGripPointsAt(const AcDbIntArray&, const AcGeVector3d& offset)
{
    transformKobar(AcGeMatrix3d::translation(offset), 1);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRAusSchnittSingle::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    assertReadEnabled();
    stretchPoints.append(basePoint_);
    appendMarkerStretchPoint(stretchPoints);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRAusSchnittSingle::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    const AcGeMatrix3d translation = AcGeMatrix3d::translation(offset);
    switch (getStretchMode(indices)) {
    case 1:
        transformKobar(translation, 1);
        break;
    case 2:
        dragMarkerAlone(translation);
        break;
    case 3:
        transformKobar(translation, 2);
        break;
    default:
        break;
    }
    return Acad::eOk;
}

// --- Filing

Acad::ErrorStatus QZTRAusSchnittSingle::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = QZTRAus::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kAusSchnittSingleVersion);
    filer->writeItem(direction_);
    filer->writeItem(diameter_);
    filer->writeItem(basePoint_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRAusSchnittSingle::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = QZTRAus::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (!readOwnBlockVersion(filer, OldLayoutRecord::kConvert, kAusSchnittSingleVersion, version, status))
        return status;
    filer->readItem(&direction_);
    filer->readItem(&diameter_);
    filer->readItem(&basePoint_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRAusSchnittSingle::dwgInOldVersion(AcDbDwgFiler* filer, Adesk::UInt16)
{
    assertWriteEnabled();
    OldLayoutBase base;
    CString keyword;
    filer->readItem(&basePoint_);
    filer->readItem(base.memo);
    filer->readItem(&base.scale);
    filer->readItem(&base.unit);
    filer->readItem(&diameter_);
    filer->readItem(&base.shape);
    filer->readItem(&base.mark);
    filer->readItem(&base.multi);
    filer->readItem(keyword);
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    setOldLayoutBase(base);
    setPosition(keyword);
    return Acad::eOk;
}
