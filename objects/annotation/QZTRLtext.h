#pragma once
// The leader text of formwork drawings: rows of text beside a text point, a straight leader from
// the point the text refers to, and a horizontal line from the text point, either short or along
// the text between, under or over its rows. Sizes are paper millimetres, drawn at the text's own
// scale and unit.
#include "LeaderAnnotation.h"

#include "ge/AcGePoint3d.h"
#include "ge/AcGePoint3dArray.h"
#include "mfc/CString.h"
#include "rx/AcArray.h"

class QZTRLtext : public LeaderAnnotation {
public:
    ACRX_DECLARE_MEMBERS(QZTRLtext);

    QZTRLtext();
    ~QZTRLtext() override;

    // textVert 0 builds the rows upwards, any other value downwards; textMode 0 draws a short line,
    // 1 a line between the rows, any other value one under (upwards) or over (downwards) them;
    // textAlign 1 sets the text right of the text point, 2 left of it. Rows of textString are
    // separated by CR LF. lineDist (mode 0's line), textDist (gap before the text) and textHeight
    // are paper millimetres, lineFact the row pitch in text heights. Colours are indexes.
    Adesk::UInt16 textVert() const;
    Acad::ErrorStatus setTextVert(Adesk::UInt16 textVert);
    Adesk::UInt16 textMode() const;
    Acad::ErrorStatus setTextMode(Adesk::UInt16 textMode);
    AcGePoint3d leaderPoint() const;
    Acad::ErrorStatus setLeaderPoint(const AcGePoint3d& leaderPoint);
    AcGePoint3d textPoint() const;
    Acad::ErrorStatus setTextPoint(const AcGePoint3d& textPoint);
    CString textString() const;
    Acad::ErrorStatus setTextString(const CString& textString);
    AcDbObjectId textStyle() const;
    Acad::ErrorStatus setTextStyle(AcDbObjectId textStyle);
    Adesk::UInt16 textColor() const;
    Acad::ErrorStatus setTextColor(Adesk::UInt16 textColor);
    Adesk::UInt16 leadColor() const;
    Acad::ErrorStatus setLeadColor(Adesk::UInt16 leadColor);
    double textHeight() const;
    Acad::ErrorStatus setTextHeight(double textHeight);
    double lineDist() const;
    Acad::ErrorStatus setLineDist(double lineDist);
    double textDist() const;
    Acad::ErrorStatus setTextDist(double textDist);
    double lineFact() const;
    Acad::ErrorStatus setLineFact(double lineFact);
    Adesk::UInt16 textAlign() const;
    Acad::ErrorStatus setTextAlign(Adesk::UInt16 textAlign);
    Adesk::UInt16 scale() const;
    Acad::ErrorStatus setScale(Adesk::UInt16 scale);
    Adesk::UInt16 unit() const;
    Acad::ErrorStatus setUnit(Adesk::UInt16 unit);
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);
    AcDbObjectId drawSpace() const;
    Acad::ErrorStatus setDrawSpace(AcDbObjectId drawSpace);

    // The rows of the text, top row first, and the left end of each row's baseline.
    AcGePoint3dArray calculateTextPoints(AcArray<CString>& rows) const;
    // The direction the text is built out in from the text point.
    AcGeVector3d getMirrorVector() const;
    // Scale, unit and rotation from the drawing space, or the drawing's settings without one.
    void getDrawSpaceData();

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane& projPlane,
                                       AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                       Adesk::GsMarker otherGsMarker) const override;
    // Where the leader meets the other entity, both taken as they are.
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                       Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds, const AcGeMatrix3d& insertionMat) const override;
    // 0 the leader's point, 1 the text point.
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
    void movePoint(int index, const AcGeVector3d& offset) override;

private:

    Adesk::UInt16 textVert_ = 1;
    Adesk::UInt16 textMode_ = 1;
    AcGePoint3d leaderPoint_;
    AcGePoint3d textPoint_;
    CString textString_;
    AcDbHardPointerId textStyle_;
    Adesk::UInt16 textColor_ = 256;
    Adesk::UInt16 leadColor_ = 256;
    double textHeight_ = 2.5;
    double lineDist_ = 2.0;
    double textDist_ = 1.5;
    double lineFact_ = 1.5;
    Adesk::UInt16 textAlign_ = 1;
    Adesk::UInt16 scale_ = 1;
    Adesk::UInt16 unit_ = 1;
    double rotation_ = 0.0;
    AcDbSoftPointerId drawSpace_;
};
