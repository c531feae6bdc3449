#pragma once
// The dash marker of one bar (a placed bar, a placed special shape or a line distribution's bar): a
// leader from its point on the bar to the label circle and, on its cross-line layer, a short
// diagonal or a circle at that point.
#include "QZTRMark.h"

#include "ge/AcGeCircArc3d.h"
#include "ge/AcGeLineSeg3d.h"

class QZTRMarkStrich : public QZTRMark {
public:
    ACRX_DECLARE_MEMBERS(QZTRMarkStrich);

    // The kind of the marked object (getType).
    enum Marked { kNotMarked = -1, kPlacedBar = 0, kPlacedSpecial = 1, kLineDistribution = 2 };
    // How the object point is marked (findQuerType).
    enum Cross { kCrossDiagonal = 0, kCrossCircle = 1, kCrossNone = 2 };

    QZTRMarkStrich();
    ~QZTRMarkStrich() override;

    AcDbObjectId layerQuer() const;
    Acad::ErrorStatus setLayerQuer(AcDbObjectId layerId);
    // The bar's polyline segment of the object point (0 on a line distribution).
    Adesk::UInt16 index() const;
    Acad::ErrorStatus setIndex(Adesk::UInt16 index);
    AcGePoint3d objectPoint() const;
    Acad::ErrorStatus setObjectPoint(const AcGePoint3d& point);

    int getType() const;
    // 0 straight, 1 arc, -1 nothing to mark.
    int getSegmentType() const;
    void findEndPoints(AcGePoint3d& start, AcGePoint3d& end) const;
    AcGeLineSeg3d getLineSegment() const;
    AcGeCircArc3d getArcSegment() const;
    // The mark at the object point; direction gets the diagonal's direction.
    int findQuerType(AcGeVector3d& direction) const;
    // Snaps the object point onto the marked object and finds its segment.
    void setClosestPoint();
    // Finds the object point again after the bar or the marker moved: an axis-parallel leader keeps
    // its direction, any other point moves with the matrix onto the bar.
    void findObjectPoint(const AcGeMatrix3d& matrix);
    // The object point moves with the marker; on a line distribution it stays on the drawn bar.
    void transObjectPoint(const AcGeMatrix3d& matrix);

    Acad::ErrorStatus dwgInOldVersion(AcDbDwgFiler* filer, int version) override;
    bool isPreviewAllowed() const override;
    int getTransformMode() const override;
    void transformKobar(const AcGeMatrix3d& matrix, int mode) override;
    AcGePoint3d getJigPoint(const AcGePoint3d& cursor) const override;
    AcGeVector3d normalVector(const AcGePoint3d& point) const override;
    AcGeVector3d normalVector() const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    using QZTRMark::subGetOsnapPoints;
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    // After a drawing is read the base point is the label's.
    void takeLabelBasePoint();
    // The first marker of a label that goes with its markers (QZTRBezVerlegt::goesWithDashMark)
    // takes it along.
    bool carriesLabel() const;
    // The base point moves with the matrix where it is the marker's own (no label, taking the label
    // along, or leaving it); otherwise it is the label's.
    void moveBasePoint(const AcGeMatrix3d& matrix, bool ownPoint);
    bool hasObjectPointGrip() const;

    AcDbHardPointerId layerQuer_;
    Adesk::UInt16 index_ = 0;
    AcGePoint3d objectPoint_;
};
