#pragma once
// A surveyed point of a formwork drawing: a small symbol block with the point's name beside it at
// one of its corners. Every point belongs to a numbered group, which the coordinate lists of that
// number tabulate with the points' coordinates in metres.
#include "db/AcDbBlockReference.h"
#include "mfc/CString.h"

class QZTRCoordPoint : public AcDbBlockReference {
public:
    ACRX_DECLARE_MEMBERS(QZTRCoordPoint);

    QZTRCoordPoint();
    ~QZTRCoordPoint() override;

    // The name is the label; its height is paper millimetres, its corner a LabelCorner.
    CString coordName() const;
    Acad::ErrorStatus setCoordName(const CString& coordName);
    AcDbObjectId textStyle() const;
    Acad::ErrorStatus setTextStyle(AcDbObjectId textStyle);
    double textHeight() const;
    Acad::ErrorStatus setTextHeight(double textHeight);
    Adesk::UInt16 textPosition() const;
    Acad::ErrorStatus setTextPosition(Adesk::UInt16 textPosition);
    // N of 1:N; setting it sets the block's scale too.
    Adesk::UInt16 scale() const;
    Acad::ErrorStatus setScale(Adesk::UInt16 scale);
    // The drawing unit (1 mm, 10 cm, 1000 m); the group is the number of the lists that show the
    // point; ucsPoint, in world coordinates, is the origin of the point's own coordinate system,
    // whose axes turn with the block.
    Adesk::UInt16 unit() const;
    Acad::ErrorStatus setUnit(Adesk::UInt16 unit);
    AcDbObjectId drawSpace() const;
    Acad::ErrorStatus setDrawSpace(AcDbObjectId drawSpace);
    Adesk::UInt16 group() const;
    Acad::ErrorStatus setGroup(Adesk::UInt16 group);
    AcGePoint3d ucsPoint() const;
    Acad::ErrorStatus setUcsPoint(const AcGePoint3d& ucsPoint);

    // The block's scale factors: scale / unit in every direction.
    void calculateRefData();
    // Scale, unit, rotation and the own system's origin from the drawing space, or the drawing's
    // settings and current UCS without one; the block's scale follows.
    void getDrawSpaceData();
    // Attaches the module's coordinate reactor, which takes an erased point out of its lists; a
    // point watched is one in a drawing, so creators call it once the point is appended.
    void addNewReactor() const;

    // The coordinates in metres, unrounded: world coordinates, or with mode 1 those of the point's
    // own system.
    void getCoordNum(double& x, double& y, double& z, int mode) const;
    // The same as surveyors write them: three decimals, a decimal comma, digits grouped by three.
    void getCoordText(CString& x, CString& y, CString& z, int mode) const;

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
    // The first version kept no text height: such a point takes the drawing's setting.
    void takeDefaultTextHeight();

    CString coordName_;
    AcDbHardPointerId textStyle_;
    double textHeight_ = 2.5;
    Adesk::UInt16 textPosition_ = 1;
    Adesk::UInt16 scale_ = 1;
    Adesk::UInt16 unit_ = 1;
    AcDbSoftPointerId drawSpace_;
    Adesk::UInt16 group_ = 1;
    AcGePoint3d ucsPoint_;
};
