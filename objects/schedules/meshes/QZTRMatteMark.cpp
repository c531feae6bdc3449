#include "QZTRMatteMark.h"

#include "DrawSpaceData.h"
#include "MatteGeometry.h"
#include "MeshDrawing.h"
#include "ObjectsModuleClasses.h"
#include "ObjectsService.h"
#include "QZTRMatte.h"

#include "GeometryHelpers.h"
#include "KOBAR_ArxService.h"
#include "NumberText.h"
#include "RealComparisons.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbObjectPointer.h"
#include "db/AcDbPolyline.h"
#include "db/EntityFiling.h"
#include "ge/AcGeLineSeg3d.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

#include <algorithm>
#include <utility>

ACRX_DXF_DEFINE_MEMBERS(QZTRMatteMark, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRMATTEMARK, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kMarkVersion = 1;

// A paper size of the "Meshes" geometry table; 0 without the service.
double meshGeometry(const wchar_t* key)
{
    KOBAR_ArxService* service = objectsService();
    if (service == nullptr)
        return 0.0;
    service->getTblGeom(L"Meshes");
    return service->getDblGeom(key);
}

AcGeVector3d turned(double x, double y, double angle)
{
    AcGeVector3d v(x, y, 0.0);
    return v.rotateBy(angle, AcGeVector3d::kZAxis);
}

} // namespace

QZTRMatteMark::QZTRMatteMark() = default;
QZTRMatteMark::~QZTRMatteMark() = default;

AcDbObjectId QZTRMatteMark::meshId() const
{
    assertReadEnabled();
    return meshId_;
}

Acad::ErrorStatus QZTRMatteMark::setMeshId(AcDbObjectId meshId)
{
    assertWriteEnabled();
    meshId_ = meshId;
    return Acad::eOk;
}

AcDbObjectId QZTRMatteMark::textStyle() const
{
    assertReadEnabled();
    return textStyle_;
}

Acad::ErrorStatus QZTRMatteMark::setTextStyle(AcDbObjectId styleId)
{
    assertWriteEnabled();
    textStyle_ = styleId;
    return Acad::eOk;
}

AcDbObjectId QZTRMatteMark::layerNumber() const
{
    assertReadEnabled();
    return layerNumber_;
}

Acad::ErrorStatus QZTRMatteMark::setLayerNumber(AcDbObjectId layerId)
{
    assertWriteEnabled();
    layerNumber_ = layerId;
    return Acad::eOk;
}

AcDbObjectId QZTRMatteMark::layerSquare() const
{
    assertReadEnabled();
    return layerSquare_;
}

Acad::ErrorStatus QZTRMatteMark::setLayerSquare(AcDbObjectId layerId)
{
    assertWriteEnabled();
    layerSquare_ = layerId;
    return Acad::eOk;
}

AcDbObjectId QZTRMatteMark::layerLine() const
{
    assertReadEnabled();
    return layerLine_;
}

Acad::ErrorStatus QZTRMatteMark::setLayerLine(AcDbObjectId layerId)
{
    assertWriteEnabled();
    layerLine_ = layerId;
    return Acad::eOk;
}

AcDbObjectId QZTRMatteMark::drawSpace() const
{
    assertReadEnabled();
    return drawSpace_;
}

Acad::ErrorStatus QZTRMatteMark::setDrawSpace(AcDbObjectId drawSpaceId)
{
    assertWriteEnabled();
    drawSpace_ = drawSpaceId;
    return Acad::eOk;
}

AcGePoint3d QZTRMatteMark::squarePoint() const
{
    assertReadEnabled();
    return head_;
}

Acad::ErrorStatus QZTRMatteMark::setSquarePoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    head_ = point;
    return Acad::eOk;
}

Adesk::UInt16 QZTRMatteMark::scale() const
{
    assertReadEnabled();
    return scale_;
}

Acad::ErrorStatus QZTRMatteMark::setScale(Adesk::UInt16 scale)
{
    assertWriteEnabled();
    scale_ = scale;
    return Acad::eOk;
}

Adesk::UInt16 QZTRMatteMark::unit() const
{
    assertReadEnabled();
    return unit_;
}

Acad::ErrorStatus QZTRMatteMark::setUnit(Adesk::UInt16 unit)
{
    assertWriteEnabled();
    unit_ = unit;
    return Acad::eOk;
}

double QZTRMatteMark::rotation() const
{
    assertReadEnabled();
    return rotation_;
}

Acad::ErrorStatus QZTRMatteMark::setRotation(double rotation)
{
    assertWriteEnabled();
    rotation_ = rotation;
    return Acad::eOk;
}

AcGePoint3dArray QZTRMatteMark::getLinePoints() const
{
    assertReadEnabled();
    return linePoints_;
}

double QZTRMatteMark::halfBox() const
{
    return scale_ / validMatteUnit(unit_) * meshGeometry(L"widthMarkBox") / 2.0;
}

AcGePoint3dArray QZTRMatteMark::boxCorners(double half) const
{
    AcGePoint3dArray corners;
    for (const auto& [x, y] : {std::pair{half, half}, {-half, half}, {-half, -half}, {half, -half}})
        corners.append(head_ + turned(x, y, rotation_));
    return corners;
}

AcGePoint3dArray QZTRMatteMark::getLineStartPoints(AcDbPolyline& box) const
{
    assertReadEnabled();
    const AcGePoint3dArray corners = boxCorners(halfBox());
    box.reset(Adesk::kFalse, 0);
    for (unsigned int i = 0; i < 5; ++i)
        box.addVertexAt(i, convertTo2d(corners[static_cast<int>(i % 4)]));
    box.setElevation(head_.z);

    AcGePoint3dArray starts;
    for (const AcGePoint3d& linePoint : linePoints_) {
        const AcGeLineSeg3d leader(linePoint, head_);
        AcGePoint3dArray crossings;
        for (int i = 0; i < 4; ++i) {
            AcGePoint3d crossing;
            const AcGeLineSeg3d edge(corners[i], corners[(i + 1) % 4]);
            if (!edge.intersectWith(leader, crossing))
                continue;
            // A leader through a corner crosses two edges at one point.
            bool known = false;
            for (const AcGePoint3d& listed : crossings)
                known = known || isEqualPoint(listed, crossing);
            if (!known)
                crossings.append(crossing);
        }
        starts.append(crossings.length() == 1 ? crossings[0] : head_);
    }
    return starts;
}

void QZTRMatteMark::getDrawSpaceData()
{
    takeDrawSpaceData(*this);
}

Adesk::Boolean QZTRMatteMark::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    int number = 0;
    {
        AcDbObjectPointer<QZTRMatte> mesh(meshId_, AcDb::kForRead);
        if (mesh.openStatus() == Acad::eOk)
            number = static_cast<int>(mesh->number());
    }
    const double height = meshGeometry(L"heightMarkNumber") * scale_ / validMatteUnit(unit_);
    AcDbPolyline box;
    const AcGePoint3dArray starts = getLineStartPoints(box);

    setMeshTraits(worldDraw, *this, layerSquare_);
    const AcGePoint3dArray corners = boxCorners(halfBox());
    const AcGePoint3d outline[5] = {corners[0], corners[1], corners[2], corners[3], corners[0]};
    worldDraw->geometry().polyline(5, outline);

    setMeshTraits(worldDraw, *this, layerNumber_);
    const CString text = intToString(number);
    const double width = meshTextWidth(textStyle_, text, height);
    drawMeshText(worldDraw, head_ - turned(width / 2.0, height / 2.0, rotation_), turned(1.0, 0.0, rotation_),
                 text, textStyle_, height);

    setMeshTraits(worldDraw, *this, layerLine_);
    for (int i = 0; i < linePoints_.length(); ++i)
        drawMeshLine(worldDraw, linePoints_[i], starts[i]);
    return AcDbEntity::subWorldDraw(worldDraw);
}

Acad::ErrorStatus QZTRMatteMark::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                   const AcGePoint3d&, const AcGeMatrix3d&,
                                                   AcGePoint3dArray& snapPoints, AcDbIntArray&,
                                                   const AcGeMatrix3d&) const
{
    assertReadEnabled();
    if (osnapMode == AcDb::kOsModeEnd) {
        snapPoints.append(linePoints_);
        snapPoints.append(boxCorners(halfBox()));
    } else if (osnapMode == AcDb::kOsModeIns) {
        snapPoints.append(head_);
    }
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMatteMark::subGetOsnapPoints(AcDb::OsnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                   const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray&,
                                                   AcDbIntArray&) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRMatteMark::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kMarkVersion);
    filer->writeItem(meshId_);
    filer->writeItem(textStyle_);
    filer->writeItem(layerNumber_);
    filer->writeItem(layerSquare_);
    filer->writeItem(layerLine_);
    filer->writeItem(drawSpace_);
    filer->writeItem(head_);
    filer->writeItem(scale_);
    filer->writeItem(unit_);
    filer->writeItem(rotation_);
    writeLinePoints(filer);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRMatteMark::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kMarkVersion, version); read != Acad::eOk)
        return read;
    filer->readItem(&meshId_);
    filer->readItem(&textStyle_);
    filer->readItem(&layerNumber_);
    filer->readItem(&layerSquare_);
    filer->readItem(&layerLine_);
    filer->readItem(&drawSpace_);
    filer->readItem(&head_);
    filer->readItem(&scale_);
    filer->readItem(&unit_);
    filer->readItem(&rotation_);
    readLinePoints(filer);
    return filer->filerStatus();
}
