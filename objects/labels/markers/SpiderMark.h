#pragma once
// What the two spiders share (the spider of many bars and the single spider of one): straight rays
// from the label circle to the bars; the base point moves with a transformation and is a grip and
// an end point of its own while no label holds it.
#include "QZTRMark.h"

class SpiderMark : public QZTRMark {
public:
    bool isPreviewAllowed() const override;
    // The base point moves; mode 1 lets the label go.
    void transformKobar(const AcGeMatrix3d& matrix, int mode) override;

protected:
    using QZTRMark::subGetOsnapPoints;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    using QZTRMark::subGetGripPoints;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    using QZTRMark::subMoveGripPointsAt;
};
