#include "QZTRMatte.h"

#include "CentimetreLengths.h"
#include "DrawSpaceData.h"
#include "DrawingLoadPass.h"
#include "ObjectsModuleClasses.h"
#include "OldReactorEntries.h"
#include "QZTRMatteData.h"

#include "GeometryHelpers.h"
#include "NumberText.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDictionary.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "db/EntityFiling.h"
#include "db/resbuf.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRMatte, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRMATTE, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kMatteVersion = 6;
// Sizes were whole millimetres before.
constexpr Adesk::UInt16 kFirstRealSizeVersion = 6;
constexpr Adesk::UInt16 kFirstDrawSpaceVersion = 5;
constexpr Adesk::UInt16 kFirstNormVersion = 4;
// Older records knew only the Austrian catalogue and its full sheet.
constexpr const wchar_t* kOldNorm = L"OENORM";
constexpr Adesk::UInt32 kOldMaxLength = 6000;
constexpr Adesk::UInt32 kOldMaxWidth = 2400;
// Where older drawings kept the weight of each type, under "group type".
constexpr const wchar_t* kOldWeightsKey = L"QZTR_Matten";

ACHAR* heapCopy(const CString& text)
{
    ACHAR* copy = nullptr;
    acutNewString(text, copy);
    return copy;
}

double readSize(AcDbDwgFiler* filer, Adesk::UInt16 version)
{
    if (version >= kFirstRealSizeVersion) {
        double size = 0.0;
        filer->readItem(&size);
        return size;
    }
    Adesk::UInt32 size = 0;
    filer->readItem(&size);
    return size;
}

} // namespace

QZTRMatte::QZTRMatte() = default;
QZTRMatte::~QZTRMatte() = default;

Adesk::UInt32 QZTRMatte::number() const
{
    assertReadEnabled();
    return number_;
}

Acad::ErrorStatus QZTRMatte::setNumber(Adesk::UInt32 number)
{
    assertWriteEnabled();
    number_ = number;
    return Acad::eOk;
}

Adesk::UInt32 QZTRMatte::pieces() const
{
    assertReadEnabled();
    return pieces_;
}

Acad::ErrorStatus QZTRMatte::setPieces(Adesk::UInt32 pieces)
{
    assertWriteEnabled();
    pieces_ = pieces;
    return Acad::eOk;
}

double QZTRMatte::length() const
{
    assertReadEnabled();
    return length_;
}

Acad::ErrorStatus QZTRMatte::setLength(double length)
{
    assertWriteEnabled();
    length_ = length;
    return Acad::eOk;
}

double QZTRMatte::width() const
{
    assertReadEnabled();
    return width_;
}

Acad::ErrorStatus QZTRMatte::setWidth(double width)
{
    assertWriteEnabled();
    width_ = width;
    return Acad::eOk;
}

Adesk::UInt32 QZTRMatte::maxLength() const
{
    assertReadEnabled();
    return maxLength_;
}

Acad::ErrorStatus QZTRMatte::setMaxLength(Adesk::UInt32 maxLength)
{
    assertWriteEnabled();
    maxLength_ = maxLength;
    return Acad::eOk;
}

Adesk::UInt32 QZTRMatte::maxWidth() const
{
    assertReadEnabled();
    return maxWidth_;
}

Acad::ErrorStatus QZTRMatte::setMaxWidth(Adesk::UInt32 maxWidth)
{
    assertWriteEnabled();
    maxWidth_ = maxWidth;
    return Acad::eOk;
}

double QZTRMatte::weight() const
{
    assertReadEnabled();
    return weight_;
}

Acad::ErrorStatus QZTRMatte::setWeight(double weight)
{
    assertWriteEnabled();
    weight_ = weight;
    return Acad::eOk;
}

ACHAR* QZTRMatte::norm() const
{
    assertReadEnabled();
    return heapCopy(norm_);
}

Acad::ErrorStatus QZTRMatte::setNorm(const ACHAR* norm)
{
    assertWriteEnabled();
    norm_ = norm != nullptr ? norm : L"";
    return Acad::eOk;
}

ACHAR* QZTRMatte::group() const
{
    assertReadEnabled();
    return heapCopy(group_);
}

Acad::ErrorStatus QZTRMatte::setGroup(const ACHAR* group)
{
    assertWriteEnabled();
    group_ = group != nullptr ? group : L"";
    return Acad::eOk;
}

ACHAR* QZTRMatte::type() const
{
    assertReadEnabled();
    return heapCopy(type_);
}

Acad::ErrorStatus QZTRMatte::setType(const ACHAR* type)
{
    assertWriteEnabled();
    type_ = type != nullptr ? type : L"";
    return Acad::eOk;
}

AcGePoint3d QZTRMatte::basePoint() const
{
    assertReadEnabled();
    return basePoint_;
}

Acad::ErrorStatus QZTRMatte::setBasePoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    basePoint_ = point;
    return Acad::eOk;
}

AcGeVector3d QZTRMatte::baseVec() const
{
    assertReadEnabled();
    return baseVec_;
}

Acad::ErrorStatus QZTRMatte::setBaseVec(const AcGeVector3d& vector)
{
    assertWriteEnabled();
    baseVec_ = vector;
    return Acad::eOk;
}

AcGeVector3d QZTRMatte::textVec() const
{
    assertReadEnabled();
    return textVec_;
}

Acad::ErrorStatus QZTRMatte::setTextVec(const AcGeVector3d& vector)
{
    assertWriteEnabled();
    textVec_ = vector;
    return Acad::eOk;
}

Adesk::UInt16 QZTRMatte::scale() const
{
    assertReadEnabled();
    return scale_;
}

Acad::ErrorStatus QZTRMatte::setScale(Adesk::UInt16 scale)
{
    assertWriteEnabled();
    scale_ = scale;
    return Acad::eOk;
}

Adesk::UInt16 QZTRMatte::unit() const
{
    assertReadEnabled();
    return unit_;
}

Acad::ErrorStatus QZTRMatte::setUnit(Adesk::UInt16 unit)
{
    assertWriteEnabled();
    unit_ = unit;
    return Acad::eOk;
}

double QZTRMatte::rotation() const
{
    assertReadEnabled();
    return rotation_;
}

Acad::ErrorStatus QZTRMatte::setRotation(double rotation)
{
    assertWriteEnabled();
    rotation_ = rotation;
    return Acad::eOk;
}

AcDbObjectId QZTRMatte::drawSpace() const
{
    assertReadEnabled();
    return drawSpace_;
}

Acad::ErrorStatus QZTRMatte::setDrawSpace(AcDbObjectId drawSpaceId)
{
    assertWriteEnabled();
    drawSpace_ = drawSpaceId;
    return Acad::eOk;
}

AcDbObjectId QZTRMatte::layerKontur() const
{
    assertReadEnabled();
    return layerKontur_;
}

Acad::ErrorStatus QZTRMatte::setLayerKontur(AcDbObjectId layerId)
{
    assertWriteEnabled();
    layerKontur_ = layerId;
    return Acad::eOk;
}

AcDbObjectId QZTRMatte::layerStrich() const
{
    assertReadEnabled();
    return layerStrich_;
}

Acad::ErrorStatus QZTRMatte::setLayerStrich(AcDbObjectId layerId)
{
    assertWriteEnabled();
    layerStrich_ = layerId;
    return Acad::eOk;
}

AcDbObjectId QZTRMatte::layerRing() const
{
    assertReadEnabled();
    return layerRing_;
}

Acad::ErrorStatus QZTRMatte::setLayerRing(AcDbObjectId layerId)
{
    assertWriteEnabled();
    layerRing_ = layerId;
    return Acad::eOk;
}

AcDbObjectId QZTRMatte::layerNumber() const
{
    assertReadEnabled();
    return layerNumber_;
}

Acad::ErrorStatus QZTRMatte::setLayerNumber(AcDbObjectId layerId)
{
    assertWriteEnabled();
    layerNumber_ = layerId;
    return Acad::eOk;
}

AcDbObjectId QZTRMatte::layerText() const
{
    assertReadEnabled();
    return layerText_;
}

Acad::ErrorStatus QZTRMatte::setLayerText(AcDbObjectId layerId)
{
    assertWriteEnabled();
    layerText_ = layerId;
    return Acad::eOk;
}

AcDbObjectId QZTRMatte::styleText() const
{
    assertReadEnabled();
    return styleText_;
}

Acad::ErrorStatus QZTRMatte::setStyleText(AcDbObjectId styleId)
{
    assertWriteEnabled();
    styleText_ = styleId;
    return Acad::eOk;
}

AcDbObjectId QZTRMatte::styleNumber() const
{
    assertReadEnabled();
    return styleNumber_;
}

Acad::ErrorStatus QZTRMatte::setStyleNumber(AcDbObjectId styleId)
{
    assertWriteEnabled();
    styleNumber_ = styleId;
    return Acad::eOk;
}

CString QZTRMatte::getName() const
{
    assertReadEnabled();
    CString padded = type_;
    if (padded.GetLength() == 1)
        padded = L"00" + padded;
    else if (padded.GetLength() == 2)
        padded = L"0" + padded;
    return norm_ + L"_" + group_ + L"_" + padded;
}

int QZTRMatte::getLength() const
{
    assertReadEnabled();
    return roundToCentimetres(length_);
}

int QZTRMatte::getWidth() const
{
    assertReadEnabled();
    return roundToCentimetres(width_);
}

CString QZTRMatte::typeText() const
{
    assertReadEnabled();
    return group_ + removeLeadingZero(type_);
}

void QZTRMatte::getDrawSpaceData()
{
    takeDrawSpaceData(*this);
}

MatteCorners QZTRMatte::getMattePoints() const
{
    assertReadEnabled();
    return matteCorners(basePoint_, baseVec_, length_, width_, unit_);
}

MatteLabelFrame QZTRMatte::labelFrame() const
{
    return matteLabelFrame(getMattePoints(), rotation_);
}

AcDbPolyline* QZTRMatte::getPolyline() const
{
    const MatteCorners corners = getMattePoints();
    auto* polyline = new AcDbPolyline(4);
    for (unsigned int i = 0; i < 4; ++i)
        polyline->addVertexAt(i, convertTo2d(corners.p[i]));
    polyline->setElevation(basePoint_.z);
    polyline->setClosed(Adesk::kTrue);
    return polyline;
}

AcDbPolyline* QZTRMatte::getOpenPolyline() const
{
    const MatteCorners corners = getMattePoints();
    auto* polyline = new AcDbPolyline(5);
    for (unsigned int i = 0; i < 5; ++i)
        polyline->addVertexAt(i, convertTo2d(corners.p[i % 4]));
    polyline->setElevation(basePoint_.z);
    return polyline;
}

void QZTRMatte::calculatePoints(AcGePoint3dArray& corners) const
{
    const MatteCorners sheet = getMattePoints();
    for (int i = 0; i < 5; ++i)
        corners.append(sheet.p[i % 4]);
}

void QZTRMatte::calculatePoints(AcGePoint3dArray& corners, AcGePoint3dArray& diagonal, AcGeVector3d& vector,
                                AcGePoint3d& corner) const
{
    calculatePoints(corners);
    const MatteLabelFrame frame = labelFrame();
    diagonal.append(frame.diagonalStart);
    diagonal.append(frame.diagonalEnd);
    vector = frame.vector;
    corner = frame.corner;
}

Acad::ErrorStatus QZTRMatte::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kMatteVersion);
    filer->writeItem(basePoint_);
    filer->writeItem(baseVec_);
    filer->writeItem(length_);
    filer->writeItem(width_);
    filer->writeItem(number_);
    filer->writeItem(pieces_);
    filer->writeItem(group_);
    filer->writeItem(type_);
    filer->writeItem(layerKontur_);
    filer->writeItem(layerStrich_);
    filer->writeItem(layerRing_);
    filer->writeItem(layerNumber_);
    filer->writeItem(layerText_);
    filer->writeItem(styleNumber_);
    filer->writeItem(styleText_);
    filer->writeItem(unit_);
    filer->writeItem(scale_);
    filer->writeItem(rotation_);
    filer->writeItem(drawSpace_);
    filer->writeItem(textVec_);
    filer->writeItem(maxLength_);
    filer->writeItem(maxWidth_);
    filer->writeItem(norm_);
    filer->writeItem(weight_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRMatte::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kMatteVersion, version); read != Acad::eOk)
        return read;
    filer->readItem(&basePoint_);
    filer->readItem(&baseVec_);
    length_ = readSize(filer, version);
    width_ = readSize(filer, version);
    filer->readItem(&number_);
    filer->readItem(&pieces_);
    filer->readItem(group_);
    filer->readItem(type_);
    filer->readItem(&layerKontur_);
    filer->readItem(&layerStrich_);
    filer->readItem(&layerRing_);
    filer->readItem(&layerNumber_);
    filer->readItem(&layerText_);
    filer->readItem(&styleNumber_);
    filer->readItem(&styleText_);
    filer->readItem(&unit_);
    filer->readItem(&scale_);
    rotation_ = 0.0;
    drawSpace_ = AcDbObjectId::kNull;
    if (version >= kFirstDrawSpaceVersion) {
        filer->readItem(&rotation_);
        filer->readItem(&drawSpace_);
    }
    if (version >= kFirstNormVersion) {
        filer->readItem(&textVec_);
        filer->readItem(&maxLength_);
        filer->readItem(&maxWidth_);
        filer->readItem(norm_);
        filer->readItem(&weight_);
        return filer->filerStatus();
    }
    textVec_ = AcGeVector3d::kIdentity;
    maxLength_ = kOldMaxLength;
    maxWidth_ = kOldMaxWidth;
    if (version >= 2)
        filer->readItem(&textVec_);
    if (version >= 3) {
        filer->readItem(&maxLength_);
        filer->readItem(&maxWidth_);
    }
    norm_ = kOldNorm;
    if (filer->filerStatus() == Acad::eOk)
        afterDrawingRead(this, &QZTRMatte::takeLegacyWeight);
    return filer->filerStatus();
}

void QZTRMatte::takeLegacyWeight()
{
    AcDbDatabase* db = database();
    if (db == nullptr)
        return;
    // Only the old reactor object goes: whatever else the extension dictionary holds is not ours.
    removeOldReact(this);
    AcDbObjectPointer<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForRead);
    AcDbObjectId weightsId;
    if (named.openStatus() != Acad::eOk || named->getAt(kOldWeightsKey, weightsId) != Acad::eOk)
        return;
    named.close();
    assertWriteEnabled();
    weight_ = 0.0;
    AcDbObjectPointer<AcDbDictionary> weights(weightsId, AcDb::kForRead);
    AcDbObjectId dataId;
    if (weights.openStatus() != Acad::eOk || weights->getAt(group_ + L" " + type_, dataId) != Acad::eOk)
        return;
    weights.close();
    AcDbObjectPointer<QZTRMatteData> data(dataId, AcDb::kForRead);
    if (data.openStatus() == Acad::eOk)
        weight_ = data->weight();
}
