#pragma once
// A height point: the program's height-point symbol (a block reference) with a label that shows the
// level of a height mark, or a free text. The point computes no level itself: it asks its mark for
// the mark's level text, so every point linked to one mark shows that mark's level.
#include "db/AcDbBlockReference.h"
#include "mfc/CString.h"

class QZTRHpoint : public AcDbBlockReference {
public:
    ACRX_DECLARE_MEMBERS(QZTRHpoint);

    QZTRHpoint();
    ~QZTRHpoint() override;

    // The label text: "<>" stands for the mark's level; the height is paper millimetres; the
    // label's corner is a LabelCorner.
    AcDbObjectId hkoteId() const;
    Acad::ErrorStatus setHkoteId(AcDbObjectId hkoteId);
    CString textOver() const;
    Acad::ErrorStatus setTextOver(const CString& textOver);
    AcDbObjectId textStyle() const;
    Acad::ErrorStatus setTextStyle(AcDbObjectId textStyle);
    double textHeight() const;
    Acad::ErrorStatus setTextHeight(double textHeight);
    Adesk::UInt16 textPosition() const;
    Acad::ErrorStatus setTextPosition(Adesk::UInt16 textPosition);
    // N of 1:N; setting it sets the block's scale too.
    Adesk::UInt16 scale() const;
    Acad::ErrorStatus setScale(Adesk::UInt16 scale);
    Adesk::UInt16 unit() const;
    Acad::ErrorStatus setUnit(Adesk::UInt16 unit);
    AcDbObjectId drawSpace() const;
    Acad::ErrorStatus setDrawSpace(AcDbObjectId drawSpace);

    // The block's scale factors: scale / unit in every direction.
    void calculateRefData();
    // Scale, unit and rotation from the drawing space, or the drawing's settings without one; the
    // block's scale follows.
    void getDrawSpaceData();
    // What the label shows: the mark's level put into the label text.
    CString getPointHeight() const;
    // Attaches the module's height-point reactor, which unlinks an erased point from its mark; a
    // point watched is one in a drawing, so creators call it once the point is appended.
    void addNewReactor() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                       Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane& projPlane,
                                       AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                       Adesk::GsMarker otherGsMarker) const override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds, const AcGeMatrix3d& insertionMat) const override;

private:
    AcDbHardPointerId hkoteId_;
    CString textOver_ = L"<>";
    AcDbHardPointerId textStyle_;
    double textHeight_ = 2.5;
    Adesk::UInt16 textPosition_ = 1;
    Adesk::UInt16 scale_ = 1;
    Adesk::UInt16 unit_ = 1;
    AcDbSoftPointerId drawSpace_;
};
