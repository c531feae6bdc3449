#pragma once
// The single spider of a single section bar: one ray from the label circle to the bar.
#include "QZTRMark.h"

class QZTRMarkSpinneSingle : public QZTRMark {
public:
    ACRX_DECLARE_MEMBERS(QZTRMarkSpinneSingle);

    QZTRMarkSpinneSingle();
    ~QZTRMarkSpinneSingle() override;

    // The bar's centre; the origin when the distribution cannot be opened.
    virtual AcGePoint3d getObjectPoint() const;

    Acad::ErrorStatus dwgInOldVersion(AcDbDwgFiler* filer, int version) override;
    bool isPreviewAllowed() const override;
    void transformKobar(const AcGeMatrix3d& matrix, int mode) override;
    // The foot of the base point on the vertical or horizontal through the bar (the cursor is not used).
    AcGePoint3d getJigPoint(const AcGePoint3d& cursor) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    using QZTRMark::subGetOsnapPoints;
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
};
