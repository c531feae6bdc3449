/*
 * Holds a paragraph text as a database entity: accessors guard its fields, filing moves them to
 * and from a drawing, and a MTextLayout built on demand turns them into geometry. Drawing and
 * extents both place layout points through boxPoint, which takes its anchor from the attachment
 * point and its axes from direction_ and normal_. Those two belong together: the setters keep
 * direction_ a unit vector in the plane of normal_, and a transform renews both. A setter that can
 * refuse its argument does so before assertWriteEnabled, and the field changes only after that
 * call, so undo files the old value.
 */
#include "db/AcDbMText.h"

#include "db/AcDbExtents.h"
#include "db/EntityFiling.h"
#include "db/EntityPlane.h"
#include "db/FiledFields.h"
#include "db/MTextLayout.h"
#include "db/resbuf.h"
#include "gi/AcGiTextStyle.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

#include <cmath>

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbMText, AcDbEntity, ACRX_CONSTRUCTOR(AcDbMText), L"MTEXT")

namespace {
constexpr Adesk::UInt16 kMTextVersion = 1;

// Column (0 left, 1 centre, 2 right) and row (0 top, 1 middle, 2 bottom) of an attachment point.
int columnOf(AcDbMText::AttachmentPoint attachment) { return (attachment - 1) % 3; }
// The points are numbered row by row from 1, so the quotient is the row and the remainder the
// column. kBottomCenter is 8: column 7 % 3 = 1, row 7 / 3 = 2, and attachmentAt(2, 1) gives 2 * 3
// + 1 + 1 = 8 again.
int rowOf(AcDbMText::AttachmentPoint attachment) { return (attachment - 1) / 3; }
AcDbMText::AttachmentPoint attachmentAt(int row, int column)
{
    return static_cast<AcDbMText::AttachmentPoint>(row * 3 + column + 1);
}
} // namespace

AcDbMText::AcDbMText() = default;
AcDbMText::~AcDbMText() = default;

ACHAR* AcDbMText::contents() const
{
    assertReadEnabled();
    ACHAR* copy = nullptr;
    acutNewString(contents_.c_str(), copy);
    return copy;
}

Acad::ErrorStatus AcDbMText::setContents(const ACHAR* contents)
{
    if (contents == nullptr)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    contents_ = contents;
    return Acad::eOk;
}

AcGePoint3d AcDbMText::location() const
{
    assertReadEnabled();
    return location_;
}

Acad::ErrorStatus AcDbMText::setLocation(const AcGePoint3d& location)
{
    assertWriteEnabled();
    location_ = location;
    return Acad::eOk;
}

double AcDbMText::textHeight() const
{
    assertReadEnabled();
    return textHeight_;
}

Acad::ErrorStatus AcDbMText::setTextHeight(double height)
{
    // The negated comparison refuses a NaN height along with zero and negative ones.
    if (!(height > 0.0))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    textHeight_ = height;
    return Acad::eOk;
}

double AcDbMText::width() const
{
    assertReadEnabled();
    return width_;
}

Acad::ErrorStatus AcDbMText::setWidth(double width)
{
    if (width < 0.0)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    width_ = width;
    return Acad::eOk;
}

AcDbMText::AttachmentPoint AcDbMText::attachment() const
{
    assertReadEnabled();
    return attachment_;
}

Acad::ErrorStatus AcDbMText::setAttachment(AttachmentPoint attachment)
{
    // columnOf and rowOf calculate with the number, so a value outside 1 to 9 would give a row or
    // column the box does not have: 10 would land in row 3.
    if (attachment < kTopLeft || attachment > kBottomRight)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    attachment_ = attachment;
    return Acad::eOk;
}

AcGeVector3d AcDbMText::direction() const
{
    assertReadEnabled();
    return direction_;
}

Acad::ErrorStatus AcDbMText::setDirection(const AcGeVector3d& direction)
{
    // Only the part in the text's plane counts.
    const AcGeVector3d inPlane = direction - normal_ * direction.dotProduct(normal_);
    // A direction along the normal leaves nothing in the plane. With normal (0, 0, 1), direction
    // (3, 0, 4) is cut to (3, 0, 0) and stored as (1, 0, 0), while (0, 0, 5) is refused.
    if (inPlane.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    direction_ = inPlane.normal();
    return Acad::eOk;
}

double AcDbMText::rotation() const
{
    assertReadEnabled();
    return entityAngle(AcGePoint3d::kOrigin, normal_, AcGePoint3d::kOrigin + direction_);
}

Acad::ErrorStatus AcDbMText::setRotation(double rotation)
{
    assertWriteEnabled();
    // The angle counts from the normal's perpendicular vector towards normal x xAxis. Both are
    // unit vectors at right angles, so the cosine and sine mix is again a unit vector in the
    // plane.
    const AcGeVector3d xAxis = normal_.perpVector().normal();
    direction_ = xAxis * std::cos(rotation) + normal_.crossProduct(xAxis) * std::sin(rotation);
    return Acad::eOk;
}

AcGeVector3d AcDbMText::normal() const
{
    assertReadEnabled();
    return normal_;
}

Acad::ErrorStatus AcDbMText::setNormal(const AcGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    // The angle has to be read while normal_ is still the old one, because rotation() measures in
    // its plane. setRotation then rebuilds the direction in the new plane at the same angle.
    const double rotationInPlane = rotation();
    normal_ = normal.normal();
    return setRotation(rotationInPlane);
}

AcDbObjectId AcDbMText::textStyle() const
{
    assertReadEnabled();
    return style_;
}

Acad::ErrorStatus AcDbMText::setTextStyle(AcDbObjectId style)
{
    assertWriteEnabled();
    style_ = style;
    return Acad::eOk;
}

AcGeVector3d AcDbMText::upDirection() const { return normal_.crossProduct(direction_); }

AcGePoint3d AcDbMText::boxPoint(const MTextLayout& layout, double x, double y) const
{
    // The anchor is the attachment point in box coordinates, where y falls from 0 at the top. For
    // a middle centre text in a 10 by 4 box it is (5, -2), so box point (0, 0) lies 5 back along
    // the direction and 2 up from the location.
    const double anchorX = 0.5 * columnOf(attachment_) * layout.width();
    const double anchorY = -0.5 * rowOf(attachment_) * layout.height();
    return location_ + direction_ * (x - anchorX) + upDirection() * (y - anchorY);
}

Acad::ErrorStatus AcDbMText::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (status == Acad::eOk)
        status = readRecordVersion(filer, kMTextVersion, version);
    if (status != Acad::eOk)
        return status;
    // The fields come in the order dwgOutFields writes them; a change to one method needs the same
    // change in the other.
    readFiledText(filer, contents_);
    filer->readPoint3d(&location_);
    filer->readDouble(&textHeight_);
    filer->readDouble(&width_);
    Adesk::Int16 attachment = kTopLeft;
    filer->readInt16(&attachment);
    filer->readVector3d(&direction_);
    filer->readVector3d(&normal_);
    AcDbHardPointerId style;
    filer->readHardPointerId(&style);
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    // The number is checked while it is still a plain integer, before the cast to the enum. Zero
    // vectors are refused because the box axes are built from them.
    if (attachment < kTopLeft || attachment > kBottomRight || normal_.isZeroLength() || direction_.isZeroLength()) {
        // The filer carries the failure too, so a caller that looks at its status alone also sees
        // it.
        filer->setFilerStatus(Acad::eInvalidInput);
        return filer->filerStatus();
    }
    attachment_ = static_cast<AttachmentPoint>(attachment);
    style_ = style;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status == Acad::eOk)
        status = writeRecordVersion(filer, kMTextVersion);
    if (status != Acad::eOk)
        return status;
    filer->writeString(contents_.c_str());
    filer->writePoint3d(location_);
    filer->writeDouble(textHeight_);
    filer->writeDouble(width_);
    filer->writeInt16(static_cast<Adesk::Int16>(attachment_));
    filer->writeVector3d(direction_);
    filer->writeVector3d(normal_);
    filer->writeHardPointerId(style_);
    return filer->filerStatus();
}

Adesk::Boolean AcDbMText::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    AcGiTextStyle style;
    // Without a style id the text is drawn with a default AcGiTextStyle.
    if (!style_.isNull())
        fromAcDbTextStyle(style, style_);
    // The layout is given the contents, height and width but no style, so a width factor or slant
    // from the style would make the drawn text differ from the measured lines. The reset has to
    // follow the loading of the style.
    style.setXScale(1.0);
    style.setObliquingAngle(0.0);
    const MTextLayout layout(contents_, textHeight_, width_);
    for (const MTextLayout::Line& line : layout.lines()) {
        // The room a line leaves in the box goes to its left by column: none, half or all of it.
        // In a box 10 wide, a line of 6 starts at 0, 2 or 4.
        const double lineOffset = 0.5 * columnOf(attachment_) * (layout.width() - line.width);
        for (const MTextLayout::Piece& piece : line.pieces) {
            style.setTextSize(piece.height);
            worldDraw->geometry().text(boxPoint(layout, lineOffset + piece.x, piece.baseline), normal_, direction_,
                                       piece.text.c_str(), -1, Adesk::kFalse, style);
        }
    }
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbMText::subTransformBy(const AcGeMatrix3d& xform)
{
    // Both refusals come before assertWriteEnabled, so a rejected transform neither files undo nor
    // marks the text as modified.
    if (!keepsShape(xform))
        return Acad::eNotApplicable;
    const TransformedPlane plane = transformPlane(xform, normal_);
    if (!plane.isValid())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    const AcGeVector3d along = xform * direction_;
    // direction_ has unit length, so the length of its image is the scale factor, which applies to
    // the text height and the column width alike.
    const double scale = along.length();
    textHeight_ *= scale;
    width_ *= scale;
    location_.transformBy(xform);
    normal_ = plane.normal;
    direction_ = along.normal();
    // On a reversed plane either the direction or the up vector runs against the mirror image. If
    // the image points against the plane's x axis, the direction is turned round and the column
    // swaps, so kTopLeft (row 0, column 0) becomes kTopRight. Otherwise the row swaps and it
    // becomes kBottomLeft. Middle and centre map to themselves, since 2 - 1 = 1.
    if (plane.reversed) {
        int row = rowOf(attachment_);
        int column = columnOf(attachment_);
        if (along.dotProduct(normal_.perpVector()) < 0.0) {
            direction_.negate();
            column = 2 - column;
        }
        else
            row = 2 - row;
        attachment_ = attachmentAt(row, column);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    assertReadEnabled();
    gripPoints.append(location_);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    // Index 0 is the one grip subGetGripPoints reports; other indices move nothing.
    if (indices.contains(0))
        location_ += offset;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                               const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                               AcDbIntArray&) const
{
    assertReadEnabled();
    if (osnapMode == AcDb::kOsModeIns)
        snapPoints.append(location_);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::subGetGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    const MTextLayout layout(contents_, textHeight_, width_);
    // The box may be turned against the world axes, so two opposite corners would not bound it;
    // the four together do. Its size is that of the laid out lines, not width_.
    extents.addPoint(boxPoint(layout, 0.0, 0.0));
    extents.addPoint(boxPoint(layout, layout.width(), 0.0));
    extents.addPoint(boxPoint(layout, 0.0, -layout.height()));
    extents.addPoint(boxPoint(layout, layout.width(), -layout.height()));
    return Acad::eOk;
}
