#include "db/AcDbText.h"

#include "db/AcDbExtents.h"
#include "db/EntityEdges.h"
#include "db/EntityFiling.h"
#include "db/EntityPlane.h"
#include "db/FiledFields.h"
#include "db/resbuf.h"
#include "gi/AcGiTextStyle.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "gi/LiberationSansMetrics.h"
#include "gi/TextControlCodes.h"
#include "gi/TextMetrics.h"
#include "rx/AcRxClass.h"

#include <cmath>

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbText, AcDbEntity, ACRX_CONSTRUCTOR(AcDbText), L"TEXT")

namespace {
constexpr Adesk::UInt16 kTextVersion = 1;
constexpr int kInsertionGrip = 0;

// The depth of the descenders below the baseline, in text heights (a negative number).
double descentInHeights()
{
    return static_cast<double>(LiberationSans::kDescender) / LiberationSans::kCapHeight;
}

AcGeVector3d entityXAxis(const AcGeVector3d& normal) { return normal.perpVector().normal(); }

double angleInPlane(const AcGeVector3d& normal, const AcGeVector3d& direction)
{
    return entityAngle(AcGePoint3d::kOrigin, normal, AcGePoint3d::kOrigin + direction);
}
} // namespace

AcDbText::AcDbText() = default;

AcDbText::AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId style, double height, double rotation)
    : position_(position), height_(height), rotation_(rotation), style_(style), text_(text ? text : L"")
{
}

AcDbText::~AcDbText() = default;

AcGePoint3d AcDbText::position() const
{
    assertReadEnabled();
    return position_;
}

Acad::ErrorStatus AcDbText::setPosition(const AcGePoint3d& position)
{
    assertWriteEnabled();
    position_ = position;
    return Acad::eOk;
}

AcGePoint3d AcDbText::alignmentPoint() const
{
    assertReadEnabled();
    return alignmentPoint_;
}

Acad::ErrorStatus AcDbText::setAlignmentPoint(const AcGePoint3d& point)
{
    assertWriteEnabled();
    alignmentPoint_ = point;
    return Acad::eOk;
}

Adesk::Boolean AcDbText::isDefaultAlignment() const
{
    assertReadEnabled();
    return horizontalMode_ == AcDb::kTextLeft && verticalMode_ == AcDb::kTextBase;
}

AcDb::TextHorzMode AcDbText::horizontalMode() const
{
    assertReadEnabled();
    return horizontalMode_;
}

Acad::ErrorStatus AcDbText::setHorizontalMode(AcDb::TextHorzMode mode)
{
    if (mode < AcDb::kTextLeft || mode > AcDb::kTextFit)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    horizontalMode_ = mode;
    return Acad::eOk;
}

AcDb::TextVertMode AcDbText::verticalMode() const
{
    assertReadEnabled();
    return verticalMode_;
}

Acad::ErrorStatus AcDbText::setVerticalMode(AcDb::TextVertMode mode)
{
    if (mode < AcDb::kTextBase || mode > AcDb::kTextTop)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    verticalMode_ = mode;
    return Acad::eOk;
}

double AcDbText::height() const
{
    assertReadEnabled();
    return height_;
}

Acad::ErrorStatus AcDbText::setHeight(double height)
{
    if (!(height > 0.0))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    height_ = height;
    return Acad::eOk;
}

double AcDbText::rotation() const
{
    assertReadEnabled();
    return rotation_;
}

Acad::ErrorStatus AcDbText::setRotation(double rotation)
{
    assertWriteEnabled();
    rotation_ = rotation;
    return Acad::eOk;
}

double AcDbText::widthFactor() const
{
    assertReadEnabled();
    return widthFactor_;
}

Acad::ErrorStatus AcDbText::setWidthFactor(double factor)
{
    if (!(factor > 0.0))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    widthFactor_ = factor;
    return Acad::eOk;
}

double AcDbText::oblique() const
{
    assertReadEnabled();
    return oblique_;
}

Acad::ErrorStatus AcDbText::setOblique(double angle)
{
    assertWriteEnabled();
    oblique_ = angle;
    return Acad::eOk;
}

double AcDbText::thickness() const
{
    assertReadEnabled();
    return thickness_;
}

Acad::ErrorStatus AcDbText::setThickness(double thickness)
{
    assertWriteEnabled();
    thickness_ = thickness;
    return Acad::eOk;
}

AcGeVector3d AcDbText::normal() const
{
    assertReadEnabled();
    return normal_;
}

Acad::ErrorStatus AcDbText::setNormal(const AcGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    normal_ = normal.normal();
    return Acad::eOk;
}

AcDbObjectId AcDbText::textStyle() const
{
    assertReadEnabled();
    return style_;
}

Acad::ErrorStatus AcDbText::setTextStyle(AcDbObjectId style)
{
    assertWriteEnabled();
    style_ = style;
    return Acad::eOk;
}

ACHAR* AcDbText::textString() const
{
    assertReadEnabled();
    ACHAR* copy = nullptr;
    acutNewString(text_.c_str(), copy);
    return copy;
}

const ACHAR* AcDbText::textStringConst() const
{
    assertReadEnabled();
    return text_.c_str();
}

Acad::ErrorStatus AcDbText::setTextString(const ACHAR* text)
{
    if (text == nullptr)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    text_ = text;
    return Acad::eOk;
}

Adesk::Boolean AcDbText::isMirroredInX() const
{
    assertReadEnabled();
    return mirroredInX_;
}

Acad::ErrorStatus AcDbText::mirrorInX(Adesk::Boolean mirror)
{
    assertWriteEnabled();
    mirroredInX_ = mirror;
    return Acad::eOk;
}

Adesk::Boolean AcDbText::isMirroredInY() const
{
    assertReadEnabled();
    return mirroredInY_;
}

Acad::ErrorStatus AcDbText::mirrorInY(Adesk::Boolean mirror)
{
    assertWriteEnabled();
    mirroredInY_ = mirror;
    return Acad::eOk;
}

bool AcDbText::isAlignedOrFitted() const
{
    return horizontalMode_ == AcDb::kTextAlign || horizontalMode_ == AcDb::kTextFit;
}

AcGePoint3d AcDbText::insertionPoint() const
{
    return horizontalMode_ == AcDb::kTextLeft && verticalMode_ == AcDb::kTextBase ? position_ : alignmentPoint_;
}

AcGeVector3d AcDbText::direction() const
{
    const AcGeVector3d xAxis = entityXAxis(normal_);
    const AcGeVector3d yAxis = normal_.crossProduct(xAxis);
    return xAxis * std::cos(rotation_) + yAxis * std::sin(rotation_);
}

AcGeVector3d AcDbText::upDirection() const { return normal_.crossProduct(direction()); }

AcGiTextStyle AcDbText::giStyle() const
{
    AcGiTextStyle style;
    if (!style_.isNull())
        fromAcDbTextStyle(style, style_);
    style.setTextSize(height_);
    style.setXScale(widthFactor_);
    style.setObliquingAngle(oblique_);
    style.setBackward(mirroredInX_);
    style.setUpsideDown(mirroredInY_);
    return style;
}

AcGeVector2d AcDbText::alignmentOffset() const
{
    const TextMetrics::TextBox box =
        TextMetrics::textBox(shownText(text_.c_str(), -1, false), height_, widthFactor_, oblique_, false);
    double x = 0.0;
    switch (horizontalMode_) {
    case AcDb::kTextCenter:
    case AcDb::kTextMid:
        x = 0.5 * (box.min.x + box.max.x);
        break;
    case AcDb::kTextRight:
    case AcDb::kTextAlign:
    case AcDb::kTextFit:
        x = box.max.x;
        break;
    default:
        break;
    }
    if (horizontalMode_ == AcDb::kTextMid)
        return {x, 0.5 * height_};
    if (isAlignedOrFitted())
        return {x, 0.0};
    switch (verticalMode_) {
    case AcDb::kTextBottom:
        return {x, descentInHeights() * height_};
    case AcDb::kTextVertMid:
        return {x, 0.5 * height_};
    case AcDb::kTextTop:
        return {x, height_};
    default:
        return {x, 0.0};
    }
}

Acad::ErrorStatus AcDbText::adjustAlignment(const AcDbDatabase*)
{
    assertWriteEnabled();
    if (horizontalMode_ == AcDb::kTextLeft && verticalMode_ == AcDb::kTextBase)
        return Acad::eOk;
    if (isAlignedOrFitted()) {
        const AcGeVector3d span = alignmentPoint_ - position_;
        const double width = alignmentOffset().x;
        const double length = span.length();
        if (length > 0.0 && width > 0.0) {
            rotation_ = angleInPlane(normal_, span);
            if (horizontalMode_ == AcDb::kTextAlign)
                height_ *= length / width;
            else
                widthFactor_ *= length / width;
        }
        return Acad::eOk;
    }
    const AcGeVector2d offset = alignmentOffset();
    position_ = alignmentPoint_ - direction() * offset.x - upDirection() * offset.y;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::getBoundingPoints(AcGePoint3dArray& points) const
{
    assertReadEnabled();
    const TextMetrics::TextBox box =
        TextMetrics::textBox(shownText(text_.c_str(), -1, false), height_, widthFactor_, oblique_, true);
    const AcGeVector3d along = direction();
    const AcGeVector3d up = upDirection();
    // A backward or upside-down text is drawn mirrored about its insertion point's axes.
    const double xSign = mirroredInX_ ? -1.0 : 1.0;
    const double ySign = mirroredInY_ ? -1.0 : 1.0;
    auto corner = [&](double x, double y) { return position_ + along * (xSign * x) + up * (ySign * y); };
    points.append(corner(box.min.x, box.min.y));
    points.append(corner(box.max.x, box.min.y));
    points.append(corner(box.max.x, box.max.y));
    points.append(corner(box.min.x, box.max.y));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (status == Acad::eOk)
        status = readRecordVersion(filer, kTextVersion, version);
    if (status != Acad::eOk)
        return status;
    filer->readPoint3d(&position_);
    filer->readPoint3d(&alignmentPoint_);
    filer->readDouble(&height_);
    filer->readDouble(&rotation_);
    filer->readDouble(&widthFactor_);
    filer->readDouble(&oblique_);
    filer->readDouble(&thickness_);
    filer->readVector3d(&normal_);
    Adesk::Int16 horizontal = 0;
    Adesk::Int16 vertical = 0;
    filer->readInt16(&horizontal);
    filer->readInt16(&vertical);
    AcDbHardPointerId style;
    filer->readHardPointerId(&style);
    Adesk::Boolean mirroredInX = false;
    Adesk::Boolean mirroredInY = false;
    filer->readBool(&mirroredInX);
    filer->readBool(&mirroredInY);
    readFiledText(filer, text_);
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    if (horizontal < AcDb::kTextLeft || horizontal > AcDb::kTextFit || vertical < AcDb::kTextBase ||
        vertical > AcDb::kTextTop || normal_.isZeroLength()) {
        filer->setFilerStatus(Acad::eInvalidInput);
        return filer->filerStatus();
    }
    horizontalMode_ = static_cast<AcDb::TextHorzMode>(horizontal);
    verticalMode_ = static_cast<AcDb::TextVertMode>(vertical);
    style_ = style;
    mirroredInX_ = mirroredInX;
    mirroredInY_ = mirroredInY;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status == Acad::eOk)
        status = writeRecordVersion(filer, kTextVersion);
    if (status != Acad::eOk)
        return status;
    filer->writePoint3d(position_);
    filer->writePoint3d(alignmentPoint_);
    filer->writeDouble(height_);
    filer->writeDouble(rotation_);
    filer->writeDouble(widthFactor_);
    filer->writeDouble(oblique_);
    filer->writeDouble(thickness_);
    filer->writeVector3d(normal_);
    filer->writeInt16(static_cast<Adesk::Int16>(horizontalMode_));
    filer->writeInt16(static_cast<Adesk::Int16>(verticalMode_));
    filer->writeHardPointerId(style_);
    filer->writeBool(mirroredInX_);
    filer->writeBool(mirroredInY_);
    filer->writeString(text_.c_str());
    return filer->filerStatus();
}

Adesk::Boolean AcDbText::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    worldDraw->geometry().text(position_, normal_, direction(), text_.c_str(), -1, Adesk::kFalse, giStyle());
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbText::subTransformBy(const AcGeMatrix3d& xform)
{
    if (!keepsShape(xform))
        return Acad::eNotApplicable;
    const TransformedPlane plane = transformPlane(xform, normal_);
    if (!plane.isValid())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    const AcGeVector3d along = (xform * direction()).normal();
    const AcGeVector3d up = (xform * upDirection()).normal();
    height_ *= (xform * direction()).length();
    normal_ = plane.normal;
    AcGePoint3d position = xform * position_;
    alignmentPoint_ = xform * alignmentPoint_;
    if (!plane.reversed) {
        position_ = position;
        rotation_ = angleInPlane(normal_, along);
        return Acad::eOk;
    }
    // The mirror image reads backwards along `along` or upside down along `up`. Turn it back:
    // read the other way along the baseline when the image points leftwards, else flip it upright,
    // and move the start so that the readable text covers the image's box.
    const TextMetrics::TextBox box =
        TextMetrics::textBox(shownText(text_.c_str(), -1, false), height_, widthFactor_, oblique_, false);
    AcGeVector3d readingDirection = along;
    if (along.dotProduct(entityXAxis(normal_)) < 0.0) {
        readingDirection = -along;
        position += along * (box.min.x + box.max.x);
    }
    else
        position += up * height_;
    position_ = position;
    rotation_ = angleInPlane(normal_, readingDirection);
    if (horizontalMode_ != AcDb::kTextLeft || verticalMode_ != AcDb::kTextBase) {
        const AcGeVector2d offset = alignmentOffset();
        alignmentPoint_ = position_ + direction() * offset.x + upDirection() * offset.y;
    }
    return Acad::eOk;
}

void AcDbText::setTextPropertiesFrom(const AcDbText& other)
{
    assertWriteEnabled();
    other.assertReadEnabled();
    position_ = other.position_;
    alignmentPoint_ = other.alignmentPoint_;
    height_ = other.height_;
    rotation_ = other.rotation_;
    widthFactor_ = other.widthFactor_;
    oblique_ = other.oblique_;
    thickness_ = other.thickness_;
    normal_ = other.normal_;
    horizontalMode_ = other.horizontalMode_;
    verticalMode_ = other.verticalMode_;
    style_ = other.style_;
    mirroredInX_ = other.mirroredInX_;
    mirroredInY_ = other.mirroredInY_;
    text_ = other.text_;
}

void AcDbText::moveBy(const AcGeVector3d& offset)
{
    position_ += offset;
    alignmentPoint_ += offset;
}

Acad::ErrorStatus AcDbText::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    assertReadEnabled();
    if (isAlignedOrFitted()) {
        gripPoints.append(position_);
        gripPoints.append(alignmentPoint_);
    }
    else
        gripPoints.append(insertionPoint());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    if (isAlignedOrFitted()) {
        if (indices.contains(kInsertionGrip))
            position_ += offset;
        if (indices.contains(kInsertionGrip + 1))
            alignmentPoint_ += offset;
        return adjustAlignment();
    }
    if (indices.contains(kInsertionGrip))
        moveBy(offset);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    assertReadEnabled();
    stretchPoints.append(insertionPoint());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    if (indices.contains(0))
        moveBy(offset);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d& pickPoint,
                                              const AcGePoint3d& lastPoint, const AcGeMatrix3d&,
                                              AcGePoint3dArray& snapPoints, AcDbIntArray&) const
{
    assertReadEnabled();
    if (osnapMode == AcDb::kOsModeIns)
        snapPoints.append(insertionPoint());
    else if (osnapMode == AcDb::kOsModeNear)
        edgeOsnapPoints(entityEdges(this), osnapMode, pickPoint, lastPoint, snapPoints);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                             Adesk::GsMarker, Adesk::GsMarker) const
{
    assertReadEnabled();
    if (other == nullptr)
        return Acad::eNullEntityPointer;
    intersectEntities(this, other, intType, points);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::subGetGeomExtents(AcDbExtents& extents) const
{
    AcGePoint3dArray corners;
    getBoundingPoints(corners);
    for (const AcGePoint3d& corner : corners)
        extents.addPoint(corner);
    return Acad::eOk;
}
