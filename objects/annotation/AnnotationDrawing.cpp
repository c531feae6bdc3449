/*
 * Draws the text and lines of annotations through the host's world-draw interface. The small
 * helpers make a text style, measure text and draw one text or line; drawCornerLabel combines them
 * to set a label diagonally off a symbol, in the symbol's own layer, colour and line weight.
 * fillLevelText works on strings alone.
 */
#include "AnnotationDrawing.h"

#include "LabelCorners.h"

#include "GeometryHelpers.h"
#include "TextWidth.h"

#include "db/AcDbBlockReference.h"
#include "db/AcDbExtents.h"
#include "gi/AcGiSubEntityTraits.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"

#include <cmath>

AcGiTextStyle annotationTextStyle(AcDbObjectId styleId, double size)
{
    AcGiTextStyle style;
    fromAcDbTextStyle(style, styleId);
    style.setTextSize(size);
    return style;
}

double annotationTextWidth(AcDbObjectId styleId, const CString& text, double size)
{
    // The width serves as a distance, so its sign is dropped; a negative one would push left-hand
    // labels to the right.
    return std::fabs(getTextWidthByStyleId(styleId, text, size));
}

void drawAnnotationText(AcGiWorldDraw* worldDraw, const AcGePoint3d& position, const AcGeVector3d& direction,
                        const CString& text, const AcGiTextStyle& style)
{
    // Length -1 means the text runs to its terminating null, and kFalse lets %% control codes take
    // effect.
    worldDraw->geometry().text(position, AcGeVector3d::kZAxis, direction, text, -1, Adesk::kFalse, style);
}

void drawAnnotationLine(AcGiWorldDraw* worldDraw, const AcGePoint3d& from, const AcGePoint3d& to)
{
    const AcGePoint3d points[2] = {from, to};
    worldDraw->geometry().polyline(2, points);
}

CString fillLevelText(const CString& labelText, const CString& level)
{
    // Without a label the level stands alone; otherwise each "<>" is replaced, so "FL <>" with
    // "+3.00" gives "FL +3.00".
    if (labelText.IsEmpty())
        return level;
    CString filled = labelText;
    filled.Replace(L"<>", level);
    return filled;
}

void drawCornerLabel(AcGiWorldDraw* worldDraw, const AcDbBlockReference& symbol, const CString& text,
                     AcDbObjectId styleId, double height, int corner)
{
    // Half the symbol's width reaches its diagonal points; one drawing unit without extents.
    AcGeVector3d toCorner(1.0, 0.0, 0.0);
    AcDbExtents extents;
    if (symbol.getGeomExtents(extents) == Acad::eOk)
        toCorner.x = (extents.maxPoint().x - extents.minPoint().x) / 2.0;

    AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
    traits.setLayer(symbol.layerId());
    traits.setColor(symbol.colorIndex());
    traits.setLineWeight(symbol.lineWeight());
    const AcGiTextStyle style = annotationTextStyle(styleId, height);
    const double width = annotationTextWidth(styleId, text, height);

    // A value outside the four corners draws as the lower left one.
    const bool left = corner != kCornerUpperRight && corner != kCornerLowerRight;
    const bool lower = corner != kCornerUpperRight && corner != kCornerUpperLeft;
    // A half width of 5 turned by 45 degrees ends at about (3.54, 3.54).
    toCorner.rotateBy((left ? (lower ? 225.0 : 135.0) : (lower ? 315.0 : 45.0)) * kKobarPi / 180.0,
                      AcGeVector3d::kZAxis);
    // Text grows right and up from its position, so left corners move it back by its width and
    // lower ones down by its height: width 8 and height 2 at the lower left give (-8, -2).
    AcGeVector3d shift(left ? -width : 0.0, lower ? -height : 0.0, 0.0);

    const double rotation = symbol.rotation();
    // Offset, shift and text direction were built for an unrotated symbol; turning all three by
    // the same angle keeps the label at its corner and aligned with the symbol.
    toCorner.rotateBy(rotation, AcGeVector3d::kZAxis);
    shift.rotateBy(rotation, AcGeVector3d::kZAxis);
    AcGeVector3d direction = AcGeVector3d::kXAxis;
    direction.rotateBy(rotation, AcGeVector3d::kZAxis);
    drawAnnotationText(worldDraw, symbol.position() + toCorner + shift, direction, text, style);
}
