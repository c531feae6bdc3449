#pragma once
// A free marker symbol: a short diagonal dash or a small circle standing on its own in a drawing
// space, tied to no distribution and no label.
#include "db/AcDbEntity.h"
#include "ge/AcGePoint3d.h"

class QZTRMarkFrei : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(QZTRMarkFrei);

    // 0 a dash rising at 45 degrees, 1 a falling one, any other value a circle.
    enum Symbol : Adesk::UInt8 { kRising = 0, kFalling = 1, kCircle = 2 };

    QZTRMarkFrei();
    ~QZTRMarkFrei() override;

    AcGePoint3d insPoint() const;
    Acad::ErrorStatus setInsPoint(const AcGePoint3d& point);
    Adesk::UInt8 type() const;
    Acad::ErrorStatus setType(Adesk::UInt8 type);
    Adesk::UInt16 scale() const;
    Acad::ErrorStatus setScale(Adesk::UInt16 scale);
    Adesk::UInt16 unit() const;
    Acad::ErrorStatus setUnit(Adesk::UInt16 unit);
    // The dash turns with it; a transformation leaves it as it is.
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);
    AcDbObjectId drawSpace() const;
    Acad::ErrorStatus setDrawSpace(AcDbObjectId drawSpaceId);
    // Scale, unit and rotation from the drawing space, or the drawing's settings without one.
    void getDrawSpaceData();

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    using AcDbEntity::subGetOsnapPoints;
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    // Refused while BLOCKERASE runs.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                       Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane& projPlane,
                                       AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                       Adesk::GsMarker otherGsMarker) const override;

private:
    Adesk::UInt16 scale_ = 1;
    Adesk::UInt16 unit_ = 1;
    double rotation_ = 0.0;
    AcDbSoftPointerId drawSpace_;
    Adesk::UInt8 type_ = kFalling;
    AcGePoint3d insPoint_;
};
