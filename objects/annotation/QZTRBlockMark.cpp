#include "QZTRBlockMark.h"

#include "AnnotationDrawing.h"
#include "DrawSpaceData.h"
#include "DrawingScale.h"
#include "LeaderPoints.h"
#include "ModuleHelpers.h"
#include "ObjectsModuleClasses.h"

#include "RealComparisons.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbIdMapping.h"
#include "db/EntityFiling.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRBlockMark, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRBLOCKMARK, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kBlockMarkVersion = 1;

} // namespace

QZTRBlockMark::QZTRBlockMark() = default;
QZTRBlockMark::~QZTRBlockMark() = default;

AcDbObjectId QZTRBlockMark::textStyle() const
{
    assertReadEnabled();
    return textStyle_;
}

Acad::ErrorStatus QZTRBlockMark::setTextStyle(AcDbObjectId textStyle)
{
    assertWriteEnabled();
    textStyle_ = textStyle;
    return Acad::eOk;
}

AcDbObjectId QZTRBlockMark::drawSpace() const
{
    assertReadEnabled();
    return drawSpace_;
}

Acad::ErrorStatus QZTRBlockMark::setDrawSpace(AcDbObjectId drawSpace)
{
    assertWriteEnabled();
    drawSpace_ = drawSpace;
    return Acad::eOk;
}

double QZTRBlockMark::rotation() const
{
    assertReadEnabled();
    return rotation_;
}

Acad::ErrorStatus QZTRBlockMark::setRotation(double rotation)
{
    assertWriteEnabled();
    rotation_ = rotation;
    return Acad::eOk;
}

double QZTRBlockMark::textHeight() const
{
    assertReadEnabled();
    return textHeight_;
}

Acad::ErrorStatus QZTRBlockMark::setTextHeight(double textHeight)
{
    assertWriteEnabled();
    textHeight_ = textHeight;
    return Acad::eOk;
}

double QZTRBlockMark::circleRadius() const
{
    assertReadEnabled();
    return circleRadius_;
}

Acad::ErrorStatus QZTRBlockMark::setCircleRadius(double circleRadius)
{
    assertWriteEnabled();
    circleRadius_ = circleRadius;
    return Acad::eOk;
}

CString QZTRBlockMark::textString() const
{
    assertReadEnabled();
    return textString_;
}

Acad::ErrorStatus QZTRBlockMark::setTextString(const CString& textString)
{
    assertWriteEnabled();
    textString_ = textString;
    return Acad::eOk;
}

AcGePoint3d QZTRBlockMark::circlePoint() const
{
    assertReadEnabled();
    return circlePoint_;
}

Acad::ErrorStatus QZTRBlockMark::setCirclePoint(const AcGePoint3d& circlePoint)
{
    assertWriteEnabled();
    circlePoint_ = circlePoint;
    return Acad::eOk;
}

Adesk::UInt16 QZTRBlockMark::circleColor() const
{
    assertReadEnabled();
    return circleColor_;
}

Acad::ErrorStatus QZTRBlockMark::setCircleColor(Adesk::UInt16 circleColor)
{
    assertWriteEnabled();
    circleColor_ = circleColor;
    return Acad::eOk;
}

Adesk::UInt16 QZTRBlockMark::textColor() const
{
    assertReadEnabled();
    return textColor_;
}

Acad::ErrorStatus QZTRBlockMark::setTextColor(Adesk::UInt16 textColor)
{
    assertWriteEnabled();
    textColor_ = textColor;
    return Acad::eOk;
}

Adesk::UInt16 QZTRBlockMark::lineColor() const
{
    assertReadEnabled();
    return lineColor_;
}

Acad::ErrorStatus QZTRBlockMark::setLineColor(Adesk::UInt16 lineColor)
{
    assertWriteEnabled();
    lineColor_ = lineColor;
    return Acad::eOk;
}

Adesk::UInt16 QZTRBlockMark::scale() const
{
    assertReadEnabled();
    return scale_;
}

Acad::ErrorStatus QZTRBlockMark::setScale(Adesk::UInt16 scale)
{
    assertWriteEnabled();
    scale_ = scale;
    return Acad::eOk;
}

Adesk::UInt16 QZTRBlockMark::unit() const
{
    assertReadEnabled();
    return unit_;
}

Acad::ErrorStatus QZTRBlockMark::setUnit(Adesk::UInt16 unit)
{
    assertWriteEnabled();
    unit_ = unit;
    return Acad::eOk;
}

double QZTRBlockMark::sizeFactor() const
{
    return paperToDrawing(scale_, unit_);
}

void QZTRBlockMark::getDrawSpaceData()
{
    takeDrawSpaceData(*this);
}

AcGePoint3dArray QZTRBlockMark::getLinePoints() const
{
    assertReadEnabled();
    const double radius = sizeFactor() * circleRadius_;
    AcGePoint3dArray ends;
    for (const AcGePoint3d& point : linePoints_) {
        const AcGeVector3d toCentre = circlePoint_ - point;
        const double distance = toCentre.length();
        // A point on the centre has no direction to the circle.
        ends.append(isEqualPoint(point, circlePoint_) ? circlePoint_
                                                      : point + toCentre * ((distance - radius) / distance));
    }
    return ends;
}

void QZTRBlockMark::addLinePoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    addLeaderPoint(linePoints_, point);
}

void QZTRBlockMark::removeLinePoint(int index)
{
    assertWriteEnabled();
    removeLeaderPointAt(linePoints_, index);
}

void QZTRBlockMark::removeLinePoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    removeLeaderPoint(linePoints_, point);
}

void QZTRBlockMark::removeClosestLine(const AcGePoint3d& point)
{
    assertWriteEnabled();
    removeClosestLeader(linePoints_, circlePoint_, point);
}

Adesk::Boolean QZTRBlockMark::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    const double f = sizeFactor();
    AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
    traits.setLayer(layerId());
    traits.setLineWeight(lineWeight());
    traits.setColor(circleColor_);
    worldDraw->geometry().circle(circlePoint_, f * circleRadius_, AcGeVector3d::kZAxis);

    traits.setColor(textColor_);
    const double height = f * textHeight_;
    AcGeVector3d centring(annotationTextWidth(textStyle_, textString_, height) / 2.0, height / 2.0, 0.0);
    centring.rotateBy(rotation_, AcGeVector3d::kZAxis);
    AcGeVector3d direction = AcGeVector3d::kXAxis;
    direction.rotateBy(rotation_, AcGeVector3d::kZAxis);
    drawAnnotationText(worldDraw, circlePoint_ - centring, direction, textString_,
                       annotationTextStyle(textStyle_, height));

    traits.setColor(lineColor_);
    const AcGePoint3dArray ends = getLinePoints();
    for (int i = 0; i < linePoints_.length(); ++i)
        if (!isEqualPoint(linePoints_[i], circlePoint_))
            drawAnnotationLine(worldDraw, linePoints_[i], ends[i]);
    return AcDbEntity::subWorldDraw(worldDraw);
}

Acad::ErrorStatus QZTRBlockMark::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                              Adesk::Boolean isPrimary) const
{
    AcDb::DeepCloneType context = idMap.deepCloneContext();
    adjustDeepCloneContext(context);
    if (context != AcDb::kDcCopy && context != AcDb::kDcExplode && context != AcDb::kDcInsert)
        return Acad::eOk;
    return AcDbEntity::subDeepClone(owner, clone, idMap, isPrimary);
}

Acad::ErrorStatus QZTRBlockMark::subTransformBy(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    // The text keeps its direction and the sizes stay paper sizes.
    circlePoint_.transformBy(xform);
    for (AcGePoint3d& point : linePoints_)
        point.transformBy(xform);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBlockMark::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                   const AcGePoint3d&, const AcGeMatrix3d&,
                                                   AcGePoint3dArray& snapPoints, AcDbIntArray&) const
{
    assertReadEnabled();
    if (osnapMode == AcDb::kOsModeEnd)
        snapPoints.append(linePoints_);
    else if (osnapMode == AcDb::kOsModeCen)
        snapPoints.append(circlePoint_);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBlockMark::subGetOsnapPoints(AcDb::OsnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                   const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray&,
                                                   AcDbIntArray&, const AcGeMatrix3d&) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBlockMark::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    return subGetStretchPoints(gripPoints);
}

Acad::ErrorStatus QZTRBlockMark::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    assertReadEnabled();
    stretchPoints.append(circlePoint_);
    stretchPoints.append(linePoints_);
    return Acad::eOk;
}

void QZTRBlockMark::movePoint(int index, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    moveMarkerPoint(circlePoint_, linePoints_, index, offset);
}

Acad::ErrorStatus QZTRBlockMark::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    if (!indices.isEmpty())
        movePoint(indices[0], offset);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBlockMark::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    for (const int index : indices)
        movePoint(index, offset);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBlockMark::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeItem(kBlockMarkVersion);
    filer->writeItem(textStyle_);
    filer->writeItem(drawSpace_);
    filer->writeItem(rotation_);
    filer->writeItem(textHeight_);
    filer->writeItem(circleRadius_);
    filer->writeItem(textString_);
    filer->writeItem(circlePoint_);
    filer->writeItem(static_cast<Adesk::UInt16>(linePoints_.length()));
    for (const AcGePoint3d& point : linePoints_)
        filer->writeItem(point);
    filer->writeItem(circleColor_);
    filer->writeItem(textColor_);
    filer->writeItem(lineColor_);
    filer->writeItem(scale_);
    filer->writeItem(unit_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRBlockMark::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kBlockMarkVersion, version); read != Acad::eOk)
        return read;
    filer->readItem(&textStyle_);
    filer->readItem(&drawSpace_);
    filer->readItem(&rotation_);
    filer->readItem(&textHeight_);
    filer->readItem(&circleRadius_);
    filer->readItem(textString_);
    filer->readItem(&circlePoint_);
    Adesk::UInt16 count = 0;
    filer->readItem(&count);
    linePoints_.setLogicalLength(0);
    // A damaged count ends at the record's end with a read error.
    for (Adesk::UInt16 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcGePoint3d point;
        filer->readItem(&point);
        linePoints_.append(point);
    }
    filer->readItem(&circleColor_);
    filer->readItem(&textColor_);
    filer->readItem(&lineColor_);
    filer->readItem(&scale_);
    filer->readItem(&unit_);
    return filer->filerStatus();
}
