#pragma once
// One view (plan, front or side) of a special shape placed in the drawing: a polyline holding the
// view's outline in a coordinate system of its own, with the counts of the bars it stands for.
// The special shape's link reactor lists it, so that the shape counts it and erases it.
#include "PlacedShape.h"

class QZTRDivVerlegt : public PlacedShape {
public:
    ACRX_DECLARE_MEMBERS(QZTRDivVerlegt);

    QZTRDivVerlegt();
    ~QZTRDivVerlegt() override;

    // kViewPlan, kViewFront or kViewSide.
    Adesk::UInt8 view() const;
    Acad::ErrorStatus setView(Adesk::UInt8 view);
    AcDbObjectId divHeraus() const;
    Acad::ErrorStatus setDivHeraus(AcDbObjectId shapeId);

    // Rebuilds the vertices from the shape's outline of this view; nothing when the shape cannot be
    // opened or has no such view.
    void updateGeometry();
    AcGeMatrix3d getTransformMatrix() const;
    // Of the special shape; 0 when it cannot be opened.
    int getNumber() const;
    // The first segment the point lies on; -1 for none.
    int getElementIndexAtPoint(const AcGePoint3d& point) const;
    // 0 for a straight segment, 1 for any other.
    int getElementTypeAtIndex(int index) const;
    // 3 for the base point and the marker point together, 1 with the base point, 2 without it.
    static int getStretchMode(const AcDbIntArray& indices);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // Proxy graphics draw each segment by itself.
    void saveAs(AcGiWorldDraw* mode, AcDb::SaveType saveType) override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    // Refused while BLOCKERASE runs; otherwise leaves the shape's reactor.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    // A copy without its marker unless that is copied too, listed in the shape's reactor.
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
    using AcDbPolyline::subGetOsnapPoints;
    // The base point, its only grip.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    using AcDbPolyline::subGetGripPoints;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    using AcDbPolyline::subMoveGripPointsAt;
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

    // The plan view of the chairs lay a quarter turn back before; left until the drawing is read.
    void turnOldChairPlan();

private:
    // Base point, axes and vertices together.
    void moveBy(const AcGeVector3d& offset);
    // The link reactor of the special shape; null when the shape cannot be opened.
    AcDbObjectId shapeReactorId() const;

    Adesk::UInt8 view_ = 0;
    AcDbHardPointerId divHeraus_;
};
