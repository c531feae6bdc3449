#pragma once
// Labels a group of formwork blocks on a plan: a circle with a short text centred in it (a block
// number such as "BL01") and straight leaders from points of the drawing to the circle's edge.
// Radius and text height are paper millimetres, drawn at the mark's own scale and unit.
#include "LeaderAnnotation.h"

#include "ge/AcGePoint3d.h"
#include "mfc/CString.h"

class QZTRBlockMark : public HeadAndLeadersMark {
public:
    ACRX_DECLARE_MEMBERS(QZTRBlockMark);

    QZTRBlockMark();
    ~QZTRBlockMark() override;

    // Colours are indexes (0 by block, 256 by layer); rotation turns the text about world Z.
    AcDbObjectId textStyle() const;
    Acad::ErrorStatus setTextStyle(AcDbObjectId textStyle);
    AcDbObjectId drawSpace() const;
    Acad::ErrorStatus setDrawSpace(AcDbObjectId drawSpace);
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);
    double textHeight() const;
    Acad::ErrorStatus setTextHeight(double textHeight);
    double circleRadius() const;
    Acad::ErrorStatus setCircleRadius(double circleRadius);
    CString textString() const;
    Acad::ErrorStatus setTextString(const CString& textString);
    AcGePoint3d circlePoint() const;
    Acad::ErrorStatus setCirclePoint(const AcGePoint3d& circlePoint);
    Adesk::UInt16 circleColor() const;
    Acad::ErrorStatus setCircleColor(Adesk::UInt16 circleColor);
    Adesk::UInt16 textColor() const;
    Acad::ErrorStatus setTextColor(Adesk::UInt16 textColor);
    Adesk::UInt16 lineColor() const;
    Acad::ErrorStatus setLineColor(Adesk::UInt16 lineColor);
    Adesk::UInt16 scale() const;
    Acad::ErrorStatus setScale(Adesk::UInt16 scale);
    Adesk::UInt16 unit() const;
    Acad::ErrorStatus setUnit(Adesk::UInt16 unit);

    // Scale, unit and rotation from the drawing space, or the drawing's settings without one.
    void getDrawSpaceData();
    // Where each leader meets the circle, one for each leader point in its order: on the ray from
    // the centre through the point, the centre itself for a point on it.
    AcGePoint3dArray getLinePoints() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds, const AcGeMatrix3d& insertionMat) const override;

private:
    double sizeFactor() const;

    AcDbHardPointerId textStyle_;
    AcDbSoftPointerId drawSpace_;
    double rotation_ = 0.0;
    double textHeight_ = 2.5;
    double circleRadius_ = 4.0;
    CString textString_ = L"BL01";
    Adesk::UInt16 circleColor_ = 256;
    Adesk::UInt16 textColor_ = 256;
    Adesk::UInt16 lineColor_ = 256;
    Adesk::UInt16 scale_ = 1;
    Adesk::UInt16 unit_ = 1;
};
