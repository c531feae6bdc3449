/*
 * Draws a note made of a leader between two points, a line running on from the second along the
 * text direction, and rows of text beside that line. The two points are the stored geometry;
 * calculateTextPoints works out the rows and their places anew from the text, distances, rotation
 * and scale, and subWorldDraw draws them. Distances and heights are kept in paper size and
 * multiplied by paperToDrawing when used. MIRROR may also change the side the text is on, which
 * getMirrorVector turns into a direction for both the layout and the mirroring.
 */
#include "QZTRLtext.h"

#include "AnnotationDrawing.h"
#include "DrawSpaceData.h"
#include "DrawingScale.h"
#include "LabelCorners.h"
#include "ModuleHelpers.h"
#include "ObjectsModuleClasses.h"

#include "CommandNames.h"

#include "db/AcDbDwgFiler.h"
#include "db/AcDbLine.h"
#include "db/EntityFiling.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "rx/AcRxClass.h"

#include <algorithm>

ACRX_DXF_DEFINE_MEMBERS(QZTRLtext, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kObjectsProxyFlags,
                        QZTRLTEXT, kObjectsDbAppText)

namespace {

constexpr Adesk::UInt16 kLtextVersion = 1;
constexpr Adesk::UInt16 kRowsUpwards = 0;
// Modes other than these two put all rows on one side of the line, which then runs along their
// whole width.
constexpr Adesk::UInt16 kLineShort = 0;
constexpr Adesk::UInt16 kLineBetween = 1;
constexpr Adesk::UInt16 kTextRight = 1;
constexpr Adesk::UInt16 kTextLeft = 2;
constexpr int kLeaderGrip = 0;

// The rows of a text whose lines end in CR LF: a CR before a line feed is no part of the row,
// any other character is. An empty text is one empty row.
AcArray<CString> splitRows(const CString& text)
{
    // In "A\r\nB" the feed is at 2 and the character before it is a CR, so the first row is
    // characters 0 to 1, "A", and the next starts at 3, "B". A text that ends in a line feed gets
    // an empty last row.
    AcArray<CString> rows;
    int start = 0;
    for (int feed = text.Find(L'\n'); feed >= 0; feed = text.Find(L'\n', start)) {
        // The test feed > start comes first so that the look back stays inside the row: with a
        // feed as the very first character, GetAt would otherwise be called with -1.
        const int end = feed > start && text.GetAt(feed - 1) == L'\r' ? feed - 1 : feed;
        rows.append(text.Mid(start, end - start));
        start = feed + 1;
    }
    rows.append(text.Mid(start));
    return rows;
}

} // namespace

QZTRLtext::QZTRLtext() = default;
QZTRLtext::~QZTRLtext() = default;

Adesk::UInt16 QZTRLtext::textVert() const
{
    assertReadEnabled();
    return textVert_;
}

Acad::ErrorStatus QZTRLtext::setTextVert(Adesk::UInt16 textVert)
{
    assertWriteEnabled();
    textVert_ = textVert;
    return Acad::eOk;
}

Adesk::UInt16 QZTRLtext::textMode() const
{
    assertReadEnabled();
    return textMode_;
}

Acad::ErrorStatus QZTRLtext::setTextMode(Adesk::UInt16 textMode)
{
    assertWriteEnabled();
    textMode_ = textMode;
    return Acad::eOk;
}

AcGePoint3d QZTRLtext::leaderPoint() const
{
    assertReadEnabled();
    return leaderPoint_;
}

Acad::ErrorStatus QZTRLtext::setLeaderPoint(const AcGePoint3d& leaderPoint)
{
    assertWriteEnabled();
    leaderPoint_ = leaderPoint;
    return Acad::eOk;
}

AcGePoint3d QZTRLtext::textPoint() const
{
    assertReadEnabled();
    return textPoint_;
}

Acad::ErrorStatus QZTRLtext::setTextPoint(const AcGePoint3d& textPoint)
{
    assertWriteEnabled();
    textPoint_ = textPoint;
    return Acad::eOk;
}

CString QZTRLtext::textString() const
{
    assertReadEnabled();
    return textString_;
}

Acad::ErrorStatus QZTRLtext::setTextString(const CString& textString)
{
    assertWriteEnabled();
    // Stored whole with its line ends; the split into rows happens each time the row places are
    // calculated.
    textString_ = textString;
    return Acad::eOk;
}

AcDbObjectId QZTRLtext::textStyle() const
{
    assertReadEnabled();
    return textStyle_;
}

Acad::ErrorStatus QZTRLtext::setTextStyle(AcDbObjectId textStyle)
{
    assertWriteEnabled();
    textStyle_ = textStyle;
    return Acad::eOk;
}

Adesk::UInt16 QZTRLtext::textColor() const
{
    assertReadEnabled();
    return textColor_;
}

Acad::ErrorStatus QZTRLtext::setTextColor(Adesk::UInt16 textColor)
{
    assertWriteEnabled();
    textColor_ = textColor;
    return Acad::eOk;
}

Adesk::UInt16 QZTRLtext::leadColor() const
{
    assertReadEnabled();
    return leadColor_;
}

Acad::ErrorStatus QZTRLtext::setLeadColor(Adesk::UInt16 leadColor)
{
    assertWriteEnabled();
    leadColor_ = leadColor;
    return Acad::eOk;
}

double QZTRLtext::textHeight() const
{
    assertReadEnabled();
    return textHeight_;
}

Acad::ErrorStatus QZTRLtext::setTextHeight(double textHeight)
{
    assertWriteEnabled();
    textHeight_ = textHeight;
    return Acad::eOk;
}

double QZTRLtext::lineDist() const
{
    assertReadEnabled();
    return lineDist_;
}

Acad::ErrorStatus QZTRLtext::setLineDist(double lineDist)
{
    assertWriteEnabled();
    lineDist_ = lineDist;
    return Acad::eOk;
}

double QZTRLtext::textDist() const
{
    assertReadEnabled();
    return textDist_;
}

Acad::ErrorStatus QZTRLtext::setTextDist(double textDist)
{
    assertWriteEnabled();
    textDist_ = textDist;
    return Acad::eOk;
}

double QZTRLtext::lineFact() const
{
    assertReadEnabled();
    return lineFact_;
}

Acad::ErrorStatus QZTRLtext::setLineFact(double lineFact)
{
    // A multiple of the text height, from one baseline to the next: 1.5 with a height of 2 gives
    // 3, before scaling.
    assertWriteEnabled();
    lineFact_ = lineFact;
    return Acad::eOk;
}

Adesk::UInt16 QZTRLtext::textAlign() const
{
    assertReadEnabled();
    return textAlign_;
}

Acad::ErrorStatus QZTRLtext::setTextAlign(Adesk::UInt16 textAlign)
{
    assertWriteEnabled();
    textAlign_ = textAlign;
    return Acad::eOk;
}

Adesk::UInt16 QZTRLtext::scale() const
{
    assertReadEnabled();
    return scale_;
}

Acad::ErrorStatus QZTRLtext::setScale(Adesk::UInt16 scale)
{
    assertWriteEnabled();
    scale_ = scale;
    return Acad::eOk;
}

Adesk::UInt16 QZTRLtext::unit() const
{
    assertReadEnabled();
    return unit_;
}

Acad::ErrorStatus QZTRLtext::setUnit(Adesk::UInt16 unit)
{
    assertWriteEnabled();
    unit_ = unit;
    return Acad::eOk;
}

double QZTRLtext::rotation() const
{
    assertReadEnabled();
    return rotation_;
}

Acad::ErrorStatus QZTRLtext::setRotation(double rotation)
{
    assertWriteEnabled();
    rotation_ = rotation;
    return Acad::eOk;
}

AcDbObjectId QZTRLtext::drawSpace() const
{
    assertReadEnabled();
    return drawSpace_;
}

Acad::ErrorStatus QZTRLtext::setDrawSpace(AcDbObjectId drawSpace)
{
    assertWriteEnabled();
    drawSpace_ = drawSpace;
    return Acad::eOk;
}

AcGeVector3d QZTRLtext::getMirrorVector() const
{
    assertReadEnabled();
    // The unit vector from the text point towards the text: for text on the left and a rotation of
    // 90 degrees, (-1, 0, 0) turns to (0, -1, 0).
    AcGeVector3d out(textAlign_ == kTextRight ? 1.0 : -1.0, 0.0, 0.0);
    return out.rotateBy(rotation_, AcGeVector3d::kZAxis);
}

void QZTRLtext::getDrawSpaceData()
{
    takeDrawSpaceData(*this);
}

AcGePoint3dArray QZTRLtext::calculateTextPoints(AcArray<CString>& rows) const
{
    assertReadEnabled();
    // Rows and returned points match by index, and there is at least one of each, as an empty text
    // gives one empty row. What the caller had in rows is replaced.
    rows = splitRows(textString_);
    const double k = paperToDrawing(scale_, unit_);
    const double h = k * textHeight_;
    const AcGeVector3d out = getMirrorVector();
    AcGeVector3d up = AcGeVector3d::kYAxis;
    up.rotateBy(rotation_, AcGeVector3d::kZAxis);
    // The direction in which rows are added. It is kept apart from up because a baseline lies
    // below the middle of its row whichever way the rows run.
    const AcGeVector3d step = textVert_ == kRowsUpwards ? up : -up;

    AcGePoint3d first;
    AcGePoint3d second;
    if (textMode_ == kLineShort) {
        // The first row is centred on the line's height, past the line's end and the gap. With k
        // 1, height 2, factor 1.5 and rows going down, the baselines lie at -1, -4 and -7 from the
        // text point.
        first = textPoint_ + out * ((textDist_ + lineDist_) * k) - up * (h / 2.0);
        second = first + step * (h * lineFact_);
    } else if (textMode_ == kLineBetween) {
        // The line at the text point runs between the first row and the others.
        first = textPoint_ + out * (textDist_ * k) - step * (h * (lineFact_ - 0.5)) - up * (h / 2.0);
        // With k 1, height 2 and factor 1.5 going down, the first baseline is at 1 and the second
        // at -3: the rows fill 1 to 3 and -3 to -1, which leaves the same gap of 1 on either side
        // of the line.
        second = first + step * (h * 2.0 * (lineFact_ - 0.5));
    } else {
        // With the same numbers going down, the first baseline is at -3, so the top of the row is
        // 1 below the line, and the second is at -6. Going up, the baselines are at 1 and 4.
        first = textPoint_ + out * (textDist_ * k) + step * (h * (lineFact_ - 0.5)) - up * (h / 2.0);
        second = first + step * (h * lineFact_);
    }
    AcGePoint3dArray points;
    for (int i = 0; i < rows.length(); ++i)
        points.append(i == 0 ? first : i == 1 ? second : points[i - 1] + step * (h * lineFact_));
    // Built upwards, the rows are laid out from the bottom: the text's first line is the top row.
    if (textVert_ == kRowsUpwards && rows.length() > 1)
        std::reverse(rows.begin(), rows.end());
    // Only the rows were turned round; the points still start at the bottom, so for A, B, C built
    // upwards the lowest point goes with C.
    return points;
}

Adesk::Boolean QZTRLtext::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
    traits.setLayer(layerId());
    traits.setLineWeight(lineWeight());
    // Traits hold for what is drawn after them: the text colour is set before the rows, and the
    // leader colour only once the rows are drawn.
    traits.setColor(textColor_);
    const double k = paperToDrawing(scale_, unit_);
    const AcGiTextStyle style = annotationTextStyle(textStyle_, k * textHeight_);
    AcArray<CString> rows;
    const AcGePoint3dArray points = calculateTextPoints(rows);
    AcGeVector3d x = AcGeVector3d::kXAxis;
    x.rotateBy(rotation_, AcGeVector3d::kZAxis);
    // Measured at the same height the rows are drawn with, since both the shift of left-hand text
    // and the length of the line depend on it.
    double widest = 0.0;
    for (const CString& row : rows)
        widest = std::max(widest, annotationTextWidth(textStyle_, row, k * textHeight_));
    // Left of the text point the rows stay left-justified: the longest ends at the gap.
    const AcGeVector3d shift = textAlign_ > kTextRight ? -x * widest : AcGeVector3d::kIdentity;
    for (int i = 0; i < rows.length(); ++i)
        drawAnnotationText(worldDraw, points[i] + shift, x, rows[i], style);

    traits.setColor(leadColor_);
    // Turned only now, because the rows above need x as their reading direction; from here on it
    // points to the side of the text.
    if (textAlign_ == kTextLeft)
        x = -x;
    // With k 1, a gap of 1 and a widest row of 20, the line is 21 long and ends level with the far
    // end of that row. In the short mode the text has no part in its length.
    const AcGePoint3d end = textPoint_ + x * (textMode_ == kLineShort ? lineDist_ * k : k * textDist_ + widest);
    drawAnnotationLine(worldDraw, leaderPoint_, textPoint_);
    drawAnnotationLine(worldDraw, textPoint_, end);
    return AcDbEntity::subWorldDraw(worldDraw);
}

Acad::ErrorStatus QZTRLtext::subTransformBy(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    // The rows are never mirrored: the text changes sides instead.
    if (getCommandNames() == L"MIRROR" && turnsOver(getMirrorVector(), xform))
        textAlign_ = textAlign_ == kTextRight ? kTextLeft : kTextRight;
    // Moving the two points is enough to move the whole note, as the rows and the second line are
    // laid out from textPoint_ at each drawing.
    leaderPoint_.transformBy(xform);
    textPoint_.transformBy(xform);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRLtext::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&, AcGePoint3dArray&,
                                              Adesk::GsMarker, Adesk::GsMarker) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRLtext::subIntersectWith(const AcDbEntity* other, AcDb::Intersect, AcGePoint3dArray& points,
                                              Adesk::GsMarker, Adesk::GsMarker) const
{
    assertReadEnabled();
    const AcDbLine leader(leaderPoint_, textPoint_);
    // Only the leader itself takes part, not the line along the text or the rows, and neither
    // operand is extended, whatever type was asked for.
    leader.intersectWith(other, AcDb::kOnBothOperands, points);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRLtext::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                               const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                               AcDbIntArray&) const
{
    assertReadEnabled();
    if (osnapMode == AcDb::kOsModeEnd) {
        snapPoints.append(leaderPoint_);
        snapPoints.append(textPoint_);
    }
    return Acad::eOk;
}

Acad::ErrorStatus QZTRLtext::subGetOsnapPoints(AcDb::OsnapMode, Adesk::GsMarker, const AcGePoint3d&, const AcGePoint3d&,
                                               const AcGeMatrix3d&, AcGePoint3dArray&, AcDbIntArray&,
                                               const AcGeMatrix3d&) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRLtext::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    assertReadEnabled();
    // The order fits movePoint, where index 0 is the leader point and any other index the text
    // point.
    stretchPoints.append(leaderPoint_);
    stretchPoints.append(textPoint_);
    return Acad::eOk;
}

void QZTRLtext::movePoint(int index, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    if (index == kLeaderGrip)
        leaderPoint_ += offset;
    else
        textPoint_ += offset;
}

Acad::ErrorStatus QZTRLtext::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    // dwgInFields reads in exactly this order, and the type of each member picks what is filed for
    // it; a changed order or type needs a new version number.
    filer->writeItem(kLtextVersion);
    filer->writeItem(textVert_);
    filer->writeItem(textMode_);
    filer->writeItem(leaderPoint_);
    filer->writeItem(textPoint_);
    filer->writeItem(textString_);
    filer->writeItem(textStyle_);
    filer->writeItem(textColor_);
    filer->writeItem(leadColor_);
    filer->writeItem(textHeight_);
    filer->writeItem(lineDist_);
    filer->writeItem(textDist_);
    filer->writeItem(lineFact_);
    filer->writeItem(textAlign_);
    filer->writeItem(scale_);
    filer->writeItem(unit_);
    filer->writeItem(rotation_);
    filer->writeItem(drawSpace_);
    return filer->filerStatus();
}

Acad::ErrorStatus QZTRLtext::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    Adesk::UInt16 version = 0;
    // A failure here returns before any of the note's fields is read; errors in the reads below
    // are not checked one by one but come out through filerStatus.
    if (const Acad::ErrorStatus read = readRecordVersion(filer, kLtextVersion, version); read != Acad::eOk)
        return read;
    filer->readItem(&textVert_);
    filer->readItem(&textMode_);
    filer->readItem(&leaderPoint_);
    filer->readItem(&textPoint_);
    filer->readItem(textString_);
    filer->readItem(&textStyle_);
    filer->readItem(&textColor_);
    filer->readItem(&leadColor_);
    filer->readItem(&textHeight_);
    filer->readItem(&lineDist_);
    filer->readItem(&textDist_);
    filer->readItem(&lineFact_);
    filer->readItem(&textAlign_);
    filer->readItem(&scale_);
    filer->readItem(&unit_);
    filer->readItem(&rotation_);
    filer->readItem(&drawSpace_);
    return filer->filerStatus();
}
