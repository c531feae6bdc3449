// What a height mark shows and how it follows edits: its level and text, its symbol, extents,
// explosion, grips and the transformation rules.
#include "QZTRHkote.h"

#include "AnnotationDrawing.h"
#include "DrawingScale.h"
#include "LabelCorners.h"

#include "CommandNames.h"
#include "GeometryHelpers.h"
#include "NumberText.h"

#include "db/AcDbExtents.h"
#include "db/AcDbPolyline.h"
#include "db/AcDbSolid.h"
#include "db/AcDbText.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"

#include <initializer_list>

namespace {

// The symbol in multiples of the mark's height: half the triangle's base, half the reference line,
// the flag's end above the apex and the tail it ends in.
constexpr double kHalfBase = 0.55;
// Longer than half the base, so the line reaches 0.25 mark heights past the triangle on either
// side.
constexpr double kHalfReferenceLine = 0.8;
constexpr double kFlagRise = 2.0;
// Twice kHalfBase over twice the triangle's height, so that the flag carries on the triangle's
// side in a straight line. Changing one of these values alone puts a kink at the corner.
constexpr double kFlagRun = 1.1;
constexpr double kFlagTail = 0.6;
// The text stands 0.4 text heights off the triangle's base, and 0.6 paper millimetres after a flag.
constexpr double kTextGap = 0.4;
// Fixed on paper: it grows with the drawing scale but not with the mark's height.
constexpr double kFlagTextGapMm = 0.6;
// The base point's dot is white whatever the mark's colours.
constexpr Adesk::UInt16 kBaseDotColour = 7;

constexpr int kTextUnitMillimetres = 1;
constexpr int kTextUnitCentimetres = 10;
// Needed only for the unit's suffix. Any other value also shows the level in metres, but without a
// suffix.
constexpr int kTextUnitMetres = 1000;
// These numbers are the positions at which subGetGripPoints appends its points, so the two have to
// change together.
constexpr int kGripInsertPoint = 0;
constexpr int kGripBasePoint = 1;
constexpr int kGripTextPoint = 2;
// Stretch points come in another order than grips: the text before the base point. The apex is 0
// in both, which is why the stretch code uses kGripInsertPoint for it.
constexpr int kStretchTextPoint = 1;
constexpr int kStretchBasePoint = 2;
constexpr int kZinTrailingZeros = 2;

bool isCentredType(int type)
{
    return type == 1 || type == 2;
}

// Types go in pairs: 2, 4 and 6 are 1, 3 and 5 with the line added. A type outside 1 to 6 passes
// none of these three tests and is drawn like type 3.
bool hasReferenceLineType(int type)
{
    return type == 2 || type == 4 || type == 6;
}

bool isFlagType(int type)
{
    return type == 5 || type == 6;
}

// The apex's signed height above the base point's level line, across the horizontal axis of a
// mark turned by rotation; elevations do not count, levels are read off the plan.
double heightAbove(const AcGePoint3d& apex, const AcGePoint3d& base, double rotation)
{
    // The mark's upward axis in the plan. For an apex at (10, 350) and a base at (0, 0), rotation
    // 0 gives the axis (0, 1) and a height of 350; a quarter turn gives (-1, 0) and a height of
    // -10.
    const AcGeVector3d up = AcGeVector3d(0.0, 1.0, 0.0).rotateBy(rotation, AcGeVector3d::kZAxis);
    const AcGeVector3d rise = apex - base;
    return rise.x * up.x + rise.y * up.y;
}

double drawingUnitsToMetres(double length, Adesk::Int16 drawingUnit)
{
    if (drawingUnit == 1)
        return length / 1000.0;
    if (drawingUnit == 10)
        return length / 100.0;
    return length;
}

} // namespace

// Sizes given for paper pass through this factor before they are used in the drawing, so a new
// scale or unit resizes symbol, text and gaps together.
double QZTRHkote::paperFactor() const
{
    return paperToDrawing(drawingScale_, drawingUnit_);
}

// The z part is zero, so whatever is laid out from the apex stays at the apex's elevation.
AcGeVector3d QZTRHkote::turned(double x, double y) const
{
    AcGeVector3d v(x, y, 0.0);
    return v.rotateBy(rotation_, AcGeVector3d::kZAxis);
}

double QZTRHkote::calculateHeight() const
{
    assertReadEnabled();
    return heightAbove(insertPoint_, basePoint_, rotation_);
}

// The height is in drawing units and the base level in metres, so the height is converted before
// the two are added. A base level of 1.25 and a height of 225 in unit 10 give 3.5.
double QZTRHkote::apexLevelFor(double baseHeight, Adesk::Int16 drawingUnit) const
{
    return baseHeight + drawingUnitsToMetres(calculateHeight(), drawingUnit);
}

// Lets an edit test its result before it changes the mark. Transforming, grips and stretching all
// ask here first and refuse the edit when the answer is no.
bool QZTRHkote::showsLevelWith(const AcGePoint3d& apex, const AcGePoint3d& base, double rotation) const
{
    return isShowableLevel(baseHeight_ + drawingUnitsToMetres(heightAbove(apex, base, rotation), drawingUnit_));
}

// Builds the text in a fixed order: the number in the chosen unit, then the sign in front, then
// the unit behind. The sign depends on the rounded number, so it cannot be chosen earlier.
CString QZTRHkote::calculateTextString() const
{
    assertReadEnabled();
    double level = apexLevel();
    if (textUnit_ == kTextUnitMillimetres)
        level *= 1000.0;
    else if (textUnit_ == kTextUnitCentimetres)
        level *= 100.0;

    CString text = doubleToString(level, dimDec_, dimZin_ != 0 ? kZinTrailingZeros : 0);
    // Leaves before the sign and the unit are added, so that a level without a number does not
    // show as a lone "+" or "mm".
    if (text.IsEmpty())
        return text;
    // The sign goes with what the text shows: a level that rounds to zero is zero.
    if (isZeroText(text)) {
        // With three decimals a level of 0.0004 reads 0.000 and gets the plus-minus sign, not the
        // plus that its value alone would call for.
        if (signZero_ != 0)
            text.Insert(0, L'\u00B1');
    } else if (level > 0.0 && signPositiv_ != 0) {
        text.Insert(0, L'+');
    }
    // Follows the unit the text is written in, not the drawing's unit.
    if (showUnit_ != 0) {
        if (textUnit_ == kTextUnitMillimetres)
            text += L" mm";
        else if (textUnit_ == kTextUnitCentimetres)
            text += L" cm";
        else if (textUnit_ == kTextUnitMetres)
            text += L" m";
    }
    return text;
}

// Gives a point on the text's baseline. Whether the text starts, ends or is centred there is
// settled in shownText, so the two have to agree on types and corners.
AcGePoint3d QZTRHkote::calculateTextPoint() const
{
    assertReadEnabled();
    const double s = paperFactor();
    const double kh = s * koteHeight_;
    const double th = s * textHeight_;
    const int h = cornerHorizontalSign(koteAlign_);
    const bool above = cornerVerticalSign(koteAlign_) > 0;
    AcGeVector3d offset;
    // With a factor of 5, mark height 3 and text height 2.5, kh is 15 and th is 12.5. For an upper
    // right corner the text then starts 1.7 * 15 + 3 = 28.5 to the right, with its baseline at 30
    // - 6.25 = 23.75, so that its middle is level with the flag's end at 30.
    if (isFlagType(koteType_)) {
        // Centred on the flag's height, after its end.
        offset = turned(h * ((kFlagRun + kFlagTail) * kh + kFlagTextGapMm * s),
                        above ? kFlagRise * kh - 0.5 * th : -(kFlagRise * kh + 0.5 * th));
    } else {
        // With kh 15 and th 12.5 the baseline is 20 above the apex, 5 clear of the triangle's
        // base. Below it is at -32.5: the text's own height is added because the text stands on
        // its baseline, which leaves the same gap of 5 over it.
        const double y = above ? kTextGap * th + kh : -(th + kTextGap * th + kh);
        // Beyond the base, from its left corner or up to its right one.
        offset = turned(isCentredType(koteType_) ? 0.0 : -kHalfBase * kh * h, y);
    }
    // The user's offset is in world axes and is added after the turning, so a new rotation does
    // not turn it.
    return insertPoint_ + offset + textVector_;
}

// The vertical sign puts the triangle above or below the apex. The horizontal sign swaps the two
// base corners, so that the third point is on the text's side, where flagPoints starts. The last
// point repeats the apex to close the outline.
void QZTRHkote::trianglePoints(AcGePoint3d points[4]) const
{
    const double kh = paperFactor() * koteHeight_;
    const int h = cornerHorizontalSign(koteAlign_);
    const int v = cornerVerticalSign(koteAlign_);
    points[0] = insertPoint_;
    points[1] = insertPoint_ + turned(-kHalfBase * kh * h, kh * v);
    points[2] = insertPoint_ + turned(kHalfBase * kh * h, kh * v);
    points[3] = insertPoint_;
}

bool QZTRHkote::hasReferenceLine() const
{
    return hasReferenceLineType(koteType_);
}

// Runs through the apex and reaches equally far both ways, so the corner plays no part.
void QZTRHkote::referenceLinePoints(AcGePoint3d points[2]) const
{
    const double kh = paperFactor() * koteHeight_;
    points[0] = insertPoint_ + turned(-kHalfReferenceLine * kh, 0.0);
    points[1] = insertPoint_ + turned(kHalfReferenceLine * kh, 0.0);
}

bool QZTRHkote::hasFlag() const
{
    return isFlagType(koteType_);
}

// With kh 15 and an upper right corner the points are (8.25, 15), (16.5, 30) and (25.5, 30) from
// the apex: along the triangle's side, then level with the text.
void QZTRHkote::flagPoints(AcGePoint3d points[3]) const
{
    const double kh = paperFactor() * koteHeight_;
    const int h = cornerHorizontalSign(koteAlign_);
    const int v = cornerVerticalSign(koteAlign_);
    points[0] = insertPoint_ + turned(kHalfBase * kh * h, kh * v);
    points[1] = insertPoint_ + turned(kFlagRun * kh * h, kFlagRise * kh * v);
    points[2] = points[1] + turned(kFlagTail * kh * h, 0.0);
}

// Drawing, extents and explosion all take the text from here, which keeps them in agreement about
// its place and width.
QZTRHkote::ShownText QZTRHkote::shownText() const
{
    ShownText shown;
    shown.size = paperFactor() * textHeight_;
    shown.text = fillLevelText(textOver_, calculateTextString());
    // Measured on the text as shown, with the user's own text worked in, because the shift below
    // depends on its real width.
    shown.width = annotationTextWidth(textStyle_, shown.text, shown.size);
    shown.direction = turned(1.0, 0.0);
    shown.start = calculateTextPoint();
    // The layout point is the text's middle for centred types, its right end for left corners and
    // its left end otherwise. A width of 20 moves the start back by 10, by 20 or not at all.
    if (isCentredType(koteType_))
        shown.start -= shown.direction * (shown.width / 2.0);
    else if (cornerHorizontalSign(koteAlign_) < 0)
        shown.start -= shown.direction * shown.width;
    return shown;
}

Adesk::Boolean QZTRHkote::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
    traits.setLayer(layerId());
    traits.setColor(koteColor_ != 0 ? static_cast<Adesk::UInt16>(koteColor_) : colorIndex());
    traits.setLineWeight(lineWeight());
    // A dragged mark shows its outline only.
    if (koteFill_ != 0 && !worldDraw->isDragging())
        traits.setFillType(kAcGiFillAlways);
    AcGePoint3d triangle[4];
    trianglePoints(triangle);
    worldDraw->geometry().polygon(4, triangle);
    // Traits stay in force for whatever is drawn next, so the fill is switched off before the
    // lines and the dot.
    traits.setFillType(kAcGiFillNever);
    if (hasReferenceLine()) {
        AcGePoint3d line[2];
        referenceLinePoints(line);
        worldDraw->geometry().polyline(2, line);
    }
    if (hasFlag()) {
        AcGePoint3d flag[3];
        flagPoints(flag);
        worldDraw->geometry().polyline(3, flag);
    }
    traits.setColor(kBaseDotColour);
    // A line from the point to itself, which shows as a dot.
    drawAnnotationLine(worldDraw, basePoint_, basePoint_);

    // Set again because the dot has changed the colour. 0 stands for the mark's own, as with the
    // symbol.
    traits.setColor(textColor_ != 0 ? static_cast<Adesk::UInt16>(textColor_) : colorIndex());
    const ShownText shown = shownText();
    drawAnnotationText(worldDraw, shown.start, shown.direction, shown.text,
                       annotationTextStyle(textStyle_, shown.size));
    // True tells the graphics system that the drawing is complete and no viewport needs one of its
    // own.
    return Adesk::kTrue;
}

Acad::ErrorStatus QZTRHkote::subGetGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    AcGePoint3d triangle[4];
    trianglePoints(triangle);
    for (const AcGePoint3d& point : triangle)
        extents.addPoint(point);
    if (hasReferenceLine()) {
        AcGePoint3d line[2];
        referenceLinePoints(line);
        for (const AcGePoint3d& point : line)
            extents.addPoint(point);
    }
    if (hasFlag()) {
        AcGePoint3d flag[3];
        flagPoints(flag);
        for (const AcGePoint3d& point : flag)
            extents.addPoint(point);
    }
    // The text as it is drawn, with its own text.
    const ShownText shown = shownText();
    if (!shown.text.IsEmpty()) {
        AcGePoint2d low;
        AcGePoint2d high;
        // The box is measured from the start of the baseline and can reach below it, so its lower
        // corner is not taken to be zero. The -1 means the whole string.
        annotationTextStyle(textStyle_, shown.size).extentsBox(shown.text, Adesk::kFalse, -1, Adesk::kFalse, low, high);
        const AcGeVector3d up = turned(0.0, 1.0);
        // All four corners are needed: once the text is turned, two opposite ones no longer bound
        // it.
        for (const double x : {low.x, high.x})
            for (const double y : {low.y, high.y})
                extents.addPoint(shown.start + shown.direction * x + up * y);
    }
    return Acad::eOk;
}

Acad::ErrorStatus QZTRHkote::subExplode(AcDbVoidPtrArray& entitySet) const
{
    assertReadEnabled();
    // The pieces show what the mark shows, in its colours: 0 stands for the mark's own colour.
    auto colourOf = [this, &entitySet](AcDbEntity* piece, Adesk::Int16 colour) {
        piece->setLayer(layerId());
        // The mark's own colour is passed on whole through color(), since an index alone would
        // lose a true colour.
        if (colour != 0)
            piece->setColorIndex(static_cast<Adesk::UInt16>(colour));
        else
            piece->setColor(color());
        // The new pieces belong to no database yet; they pass to the caller with the array.
        entitySet.append(piece);
    };
    const ShownText shown = shownText();
    colourOf(new AcDbText(shown.start, shown.text, textStyle_, shown.size, rotation_), textColor_);

    AcGePoint3d triangle[4];
    trianglePoints(triangle);
    auto polyline = [this](const AcGePoint3d* points, unsigned int count, bool closed) {
        auto* piece = new AcDbPolyline();
        for (unsigned int i = 0; i < count; ++i)
            piece->addVertexAt(i, convertTo2d(points[i]));
        // A polyline keeps flat vertices and one elevation, so the height dropped by convertTo2d
        // is put back here.
        piece->setElevation(insertPoint_.z);
        piece->setClosed(closed ? Adesk::kTrue : Adesk::kFalse);
        return piece;
    };
    // Three points are enough, as closing the polyline draws the side that the fourth one stands
    // for.
    colourOf(polyline(triangle, 3, true), koteColor_);
    // The outline carries no fill, so a filled mark gets a solid of the same three corners as
    // well.
    if (koteFill_ != 0)
        colourOf(new AcDbSolid(triangle[0], triangle[1], triangle[2]), koteColor_);
    if (hasReferenceLine()) {
        AcGePoint3d line[2];
        referenceLinePoints(line);
        colourOf(polyline(line, 2, false), koteColor_);
    }
    if (hasFlag()) {
        AcGePoint3d flag[3];
        flagPoints(flag);
        colourOf(polyline(flag, 3, false), koteColor_);
    }
    return Acad::eOk;
}

Acad::ErrorStatus QZTRHkote::subTransformBy(const AcGeMatrix3d& xform)
{
    // Works on copies, so a refused transformation leaves the mark as it was. Normally the apex
    // alone moves and the base point stays: in centimetres and without rotation, a move up by 100
    // units adds 1 metre to the level.
    AcGePoint3d apex = insertPoint_;
    apex.transformBy(xform);
    AcGePoint3d base = basePoint_;
    double rotation = rotation_;
    // Through the clipboard the mark takes its level along.
    const bool takesLevelAlong = isCommandCopyClip() || isCommandPaste();
    // Moving the base point and the rotation with the apex keeps the measured height when the mark
    // is moved or turned.
    if (takesLevelAlong) {
        base.transformBy(xform);
        rotation = getTransformedAngle(rotation_, xform);
    }
    // A mark never shows a level it cannot write: it stays where it is.
    if (!showsLevelWith(apex, base, rotation))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    insertPoint_ = apex;
    if (takesLevelAlong) {
        basePoint_ = base;
        rotation_ = rotation;
        // The rotation now comes from the transformation instead of the draw space, so the link is
        // cut.
        drawSpace_.setNull();
    }
    // Under other commands the corner stays as it is. The symbol's size does not follow the matrix
    // either, as it comes from the paper heights and the drawing scale.
    if (getCommandNames() == L"MIRROR")
        koteAlign_ = static_cast<Adesk::Int16>(mirroredCorner(koteAlign_, xform));
    return Acad::eOk;
}

// Success without points means that nothing crosses the mark, so intersection snaps find nothing
// on it.
Acad::ErrorStatus QZTRHkote::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&, Adesk::GsMarker,
                                              Adesk::GsMarker) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRHkote::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&, AcGePoint3dArray&,
                                              Adesk::GsMarker, Adesk::GsMarker) const
{
    return Acad::eOk;
}

Acad::ErrorStatus QZTRHkote::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                               const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snapPoints,
                                               AcDbIntArray&) const
{
    assertReadEnabled();
    // The insertion snap gives the apex and the node snap the base point; other modes add nothing.
    if (osnapMode == AcDb::kOsModeIns)
        snapPoints.append(insertPoint_);
    else if (osnapMode == AcDb::kOsModeNode)
        snapPoints.append(basePoint_);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRHkote::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    assertReadEnabled();
    // The order is fixed by the kGrip constants, which subMoveGripPointsAt compares with.
    gripPoints.append(insertPoint_);
    gripPoints.append(basePoint_);
    gripPoints.append(calculateTextPoint());
    return Acad::eOk;
}

Acad::ErrorStatus QZTRHkote::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    if (indices.isEmpty())
        return Acad::eOk;
    // Moving the apex up raises the level and moving the base point up lowers it. The text's grip
    // leaves both where they are.
    const AcGePoint3d apex = indices[0] == kGripInsertPoint ? insertPoint_ + offset : insertPoint_;
    const AcGePoint3d base = indices[0] == kGripBasePoint ? basePoint_ + offset : basePoint_;
    if (!showsLevelWith(apex, base, rotation_))
        return Acad::eInvalidInput;
    assertWriteEnabled();
    insertPoint_ = apex;
    basePoint_ = base;
    if (indices[0] == kGripTextPoint)
        textVector_ += offset;
    return Acad::eOk;
}

Acad::ErrorStatus QZTRHkote::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    assertReadEnabled();
    // The order is that of the kStretch constants and differs from the grips.
    stretchPoints.append(insertPoint_);
    stretchPoints.append(calculateTextPoint());
    stretchPoints.append(basePoint_);
    return Acad::eOk;
}

Acad::ErrorStatus QZTRHkote::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    // Apex and base point can be stretched together. Both then get the same offset, so the height
    // between them and the level stay the same.
    const AcGePoint3d apex = indices.contains(kGripInsertPoint) ? insertPoint_ + offset : insertPoint_;
    const AcGePoint3d base = indices.contains(kStretchBasePoint) ? basePoint_ + offset : basePoint_;
    if (!showsLevelWith(apex, base, rotation_))
        return Acad::eInvalidInput;
    // Reached only once the new level has passed, so a refused stretch records no change.
    assertWriteEnabled();
    insertPoint_ = apex;
    basePoint_ = base;
    // The text follows the apex by itself: its own offset moves only when it is stretched alone.
    if (indices.length() == 1 && indices[0] == kStretchTextPoint)
        textVector_ += offset;
    return Acad::eOk;
}
