#pragma once
#include "db/AcDbEntity.h"

#include <string>

class MTextLayout;

// A text of paragraphs with formatting codes, held at its location by one of nine attachment
// points of its box, its lines running along its direction. It is set with the platform's text
// metrics (see MTextLayout); a width of 0 breaks lines only at paragraph marks.
class AcDbMText : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbMText);

    enum AttachmentPoint {
        kTopLeft = 1,
        kTopCenter = 2,
        kTopRight = 3,
        kMiddleLeft = 4,
        kMiddleCenter = 5,
        kMiddleRight = 6,
        kBottomLeft = 7,
        kBottomCenter = 8,
        kBottomRight = 9,
    };

    AcDbMText();
    ~AcDbMText() override;

    // A copy the caller frees with acutDelString.
    ACHAR* contents() const;
    Acad::ErrorStatus setContents(const ACHAR* contents);

    AcGePoint3d location() const;
    Acad::ErrorStatus setLocation(const AcGePoint3d& location);
    double textHeight() const;
    Acad::ErrorStatus setTextHeight(double height);
    double width() const;
    Acad::ErrorStatus setWidth(double width);
    AttachmentPoint attachment() const;
    Acad::ErrorStatus setAttachment(AttachmentPoint attachment);
    // Along the lines, in world coordinates; set in the plane of the normal.
    AcGeVector3d direction() const;
    Acad::ErrorStatus setDirection(const AcGeVector3d& direction);
    // The direction's angle in the plane of the normal.
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);
    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    AcDbObjectId textStyle() const;
    Acad::ErrorStatus setTextStyle(AcDbObjectId style);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    // Keeps the text readable under a mirror: the lines read forwards and upright, and the
    // attachment swaps sides so that the box lands where its mirror image would.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // The location.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

private:
    AcGeVector3d upDirection() const;
    // The world point of a point of the box frame (x right from the left edge, y up from the top).
    AcGePoint3d boxPoint(const MTextLayout& layout, double x, double y) const;

    std::wstring contents_;
    AcGePoint3d location_;
    double textHeight_ = 0.0;
    double width_ = 0.0;
    AttachmentPoint attachment_ = kTopLeft;
    AcGeVector3d direction_ = AcGeVector3d::kXAxis;
    AcGeVector3d normal_ = AcGeVector3d::kZAxis;
    AcDbObjectId style_;
};
