/*
 * Stores, draws and files a circle with a centred text and straight leaders. Radius and text
 * height stay in paper size and are multiplied by sizeFactor whenever they are used, so a new
 * scale or unit changes no other field. getLinePoints works out where the leaders meet the circle
 * from head_ and linePoints_, which come from the base class, and subWorldDraw pairs those ends
 * with the leader points by index. dwgOutFields and dwgInFields must keep the same fields in the
 * same order, because the filer stores no field names.
 */
#include "QZTRBlockMark.h"

#include "AnnotationDrawing.h"
#include "DrawSpaceData.h"
#include "DrawingScale.h"
#include "ObjectsModuleClasses.h"

#include "RealComparisons.h"

#include "db/AcDbDwgFiler.h"
#include "db/EntityFiling.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

ACRX_DXF_DEFINE_MEMBERS(QZTRBlockMark, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRBLOCKMARK, kObjectsDbAppText)

namespace {

// Written ahead of this class's fields; a change to their order or number needs a higher value
// here and a branch in dwgInFields.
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
    // This comes before the assignment because it saves the old state for undo and marks the
    // object as modified; the other setters keep the same order.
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
    return head_;
}

Acad::ErrorStatus QZTRBlockMark::setCirclePoint(const AcGePoint3d& circlePoint)
{
    assertWriteEnabled();
    // The leaders' circle ends are computed from this point, so they follow it, while their
    // starting points stay where they are.
    head_ = circlePoint;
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
    // Storing the value is enough, since sizeFactor reads it again at the next draw.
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
    // The radius must be in drawing units here, as it is subtracted from a distance between
    // drawing points.
    const double radius = sizeFactor() * circleRadius_;
    AcGePoint3dArray ends;
    for (const AcGePoint3d& point : linePoints_) {
        const AcGeVector3d toCentre = head_ - point;
        // With the centre at (0,0), a radius of 4 and a point at (10,0), the factor is (10 - 4) /
        // 10 = 0.6 and the end is (4,0). A point inside the circle, at (2,0), gives (2 - 4) / 2 =
        // -1 and moves outwards, also to (4,0).
        const double distance = toCentre.length();
        // A point on the centre has no direction to the circle.
        ends.append(isEqualPoint(point, head_) ? head_
                                                      : point + toCentre * ((distance - radius) / distance));
    }
    return ends;
}

Adesk::Boolean QZTRBlockMark::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    const double f = sizeFactor();
    AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
    // Traits hold until they are set again: layer and lineweight are set once for the whole mark,
    // the colour anew before the circle, the text and the leaders.
    traits.setLayer(layerId());
    traits.setLineWeight(lineWeight());
    traits.setColor(circleColor_);
    worldDraw->geometry().circle(head_, f * circleRadius_, AcGeVector3d::kZAxis);

    traits.setColor(textColor_);
    const double height = f * textHeight_;
    // Half the text's width and height, turned with the text and taken from the centre, gives the
    // start of the baseline. For a width of 8 and a height of 2.5 it is (4, 1.25); a quarter turn
    // makes it (-1.25, 4), so the text starts at the centre plus (1.25, -4) and runs upwards. If
    // the style record does not open, the width is 0 and the unrotated text starts at the centre's
    // X.
    AcGeVector3d centring(annotationTextWidth(textStyle_, textString_, height) / 2.0, height / 2.0, 0.0);
    centring.rotateBy(rotation_, AcGeVector3d::kZAxis);
    AcGeVector3d direction = AcGeVector3d::kXAxis;
    direction.rotateBy(rotation_, AcGeVector3d::kZAxis);
    drawAnnotationText(worldDraw, head_ - centring, direction, textString_,
                       annotationTextStyle(textStyle_, height));

    traits.setColor(lineColor_);
    const AcGePoint3dArray ends = getLinePoints();
    // A leader point on the centre has the centre as its end too, so there is no line to draw; its
    // entry in ends keeps the indexes in step.
    for (int i = 0; i < linePoints_.length(); ++i)
        if (!isEqualPoint(linePoints_[i], head_))
            drawAnnotationLine(worldDraw, linePoints_[i], ends[i]);
    return AcDbEntity::subWorldDraw(worldDraw);
}

Acad::ErrorStatus QZTRBlockMark::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                   const AcGePoint3d&, const AcGeMatrix3d&,
                                                   AcGePoint3dArray& snapPoints, AcDbIntArray&) const
{
    assertReadEnabled();
    // End snaps give the points the leaders start from, not their ends on the circle. Modes other
    // than end and centre add nothing and still succeed.
    if (osnapMode == AcDb::kOsModeEnd)
        snapPoints.append(linePoints_);
    else if (osnapMode == AcDb::kOsModeCen)
        snapPoints.append(head_);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRBlockMark::subGetOsnapPoints(AcDb::OsnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                   const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray&,
                                                   AcDbIntArray&, const AcGeMatrix3d&) const
{
    // The form with an insertion matrix succeeds without adding points.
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
    filer->writeItem(head_);
    // The leader points sit between the centre and the colours, and readLinePoints must be called
    // at the same place.
    writeLinePoints(filer);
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
    // A version that is refused ends the read before any of this class's fields is changed.
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kBlockMarkVersion, version); read != Acad::eOk)
        return read;
    filer->readItem(&textStyle_);
    filer->readItem(&drawSpace_);
    filer->readItem(&rotation_);
    filer->readItem(&textHeight_);
    filer->readItem(&circleRadius_);
    filer->readItem(textString_);
    filer->readItem(&head_);
    readLinePoints(filer);
    filer->readItem(&circleColor_);
    filer->readItem(&textColor_);
    filer->readItem(&lineColor_);
    filer->readItem(&scale_);
    filer->readItem(&unit_);
    // The single reads are not checked; an error among them shows in the filer's status, returned
    // here.
    return filer->filerStatus();
}
