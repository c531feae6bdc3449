#pragma once
#include "db/AcDbEntity.h"

#include <string>

class AcGiTextStyle;

// A single-line text. Left on the baseline (the default alignment) it stands at its position;
// with any other alignment the alignment point holds it, and adjustAlignment works the position
// out from the text's measured size. Aligned and fitted texts run from the position to the
// alignment point, the height (aligned) or the width factor (fitted) following the distance.
// Rotation and positions are in the plane of the normal.
class AcDbText : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbText);

    AcDbText();
    AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId style = AcDbObjectId::kNull,
             double height = 0.0, double rotation = 0.0);
    ~AcDbText() override;

    AcGePoint3d position() const;
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    AcGePoint3d alignmentPoint() const;
    Acad::ErrorStatus setAlignmentPoint(const AcGePoint3d& point);
    // Left on the baseline: the position alone places the text.
    Adesk::Boolean isDefaultAlignment() const;

    AcDb::TextHorzMode horizontalMode() const;
    Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode mode);
    AcDb::TextVertMode verticalMode() const;
    Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode mode);

    double height() const;
    Acad::ErrorStatus setHeight(double height);
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);
    double widthFactor() const;
    Acad::ErrorStatus setWidthFactor(double factor);
    double oblique() const;
    Acad::ErrorStatus setOblique(double angle);
    double thickness() const;
    Acad::ErrorStatus setThickness(double thickness);
    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    AcDbObjectId textStyle() const;
    Acad::ErrorStatus setTextStyle(AcDbObjectId style);

    // A copy the caller frees with acutDelString.
    ACHAR* textString() const;
    const ACHAR* textStringConst() const;
    Acad::ErrorStatus setTextString(const ACHAR* text);

    // Written backwards (mirrored in X) or upside down (mirrored in Y).
    Adesk::Boolean isMirroredInX() const;
    Acad::ErrorStatus mirrorInX(Adesk::Boolean mirror);
    Adesk::Boolean isMirroredInY() const;
    Acad::ErrorStatus mirrorInY(Adesk::Boolean mirror);

    // Works the position out from the alignment point (or, aligned and fitted, the height or the
    // width factor from the distance between the two points) with the platform's text metrics.
    Acad::ErrorStatus adjustAlignment(const AcDbDatabase* database = nullptr);

    // Every text property of another text: string, placement, size, style, flags.
    void setTextPropertiesFrom(const AcDbText& other);

    // The corners of the text's box in world coordinates: lower left, lower right, upper right,
    // upper left, as the text reads.
    Acad::ErrorStatus getBoundingPoints(AcGePoint3dArray& points) const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    // A mirror keeps the text readable, as a host with MIRRTEXT 0 does: the text lands where its
    // mirror image would, reading forwards and upright. A transform that does not keep shapes
    // answers eNotApplicable.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // The insertion point (position, or the alignment point of an aligned text) moves the text;
    // aligned and fitted texts also have the alignment point as a second grip.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    // Insertion: the insertion point; nearest and the others: the text's box.
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                       Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
    bool isAlignedOrFitted() const;
    // The point the grips, stretch and insertion snap hold the text by.
    AcGePoint3d insertionPoint() const;
    // The style the text measures and draws with: its style record's fonts at its own height,
    // width factor and slant.
    AcGiTextStyle giStyle() const;
    // Where the alignment point lies from the position, in the text's own frame (x along the
    // baseline), for its alignment and measured size.
    AcGeVector2d alignmentOffset() const;
    // The text's own frame: along the baseline and up, in world coordinates.
    AcGeVector3d direction() const;
    AcGeVector3d upDirection() const;
    void moveBy(const AcGeVector3d& offset);

    AcGePoint3d position_;
    AcGePoint3d alignmentPoint_;
    double height_ = 0.0;
    double rotation_ = 0.0;
    double widthFactor_ = 1.0;
    double oblique_ = 0.0;
    double thickness_ = 0.0;
    AcGeVector3d normal_ = AcGeVector3d::kZAxis;
    AcDb::TextHorzMode horizontalMode_ = AcDb::kTextLeft;
    AcDb::TextVertMode verticalMode_ = AcDb::kTextBase;
    AcDbObjectId style_;
    bool mirroredInX_ = false;
    bool mirroredInY_ = false;
    std::wstring text_;
};
