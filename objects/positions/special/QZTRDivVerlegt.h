#pragma once
// One view (plan, front or side) of a special shape placed in the drawing: a polyline holding the
// view's outline in a coordinate system of its own, with the counts of the bars it stands for.
// The special shape's link reactor lists it, so that the shape counts it and erases it.
#include "DragOrigin.h"
#include "PlacementMarker.h"

#include "db/AcDbPolyline.h"
#include "ge/AcGeMatrix3d.h"
#include "mfc/CString.h"

class QZTRDivVerlegt : public AcDbPolyline {
public:
    ACRX_DECLARE_MEMBERS(QZTRDivVerlegt);

    QZTRDivVerlegt();
    ~QZTRDivVerlegt() override;

    // Origin of its coordinate system and its only grip.
    AcGePoint3d basePoint() const;
    Acad::ErrorStatus setBasePoint(const AcGePoint3d& point);
    // kViewPlan, kViewFront or kViewSide.
    Adesk::UInt8 view() const;
    Acad::ErrorStatus setView(Adesk::UInt8 view);
    Adesk::UInt16 scale() const;
    Acad::ErrorStatus setScale(Adesk::UInt16 scale);
    Adesk::UInt16 unit() const;
    Acad::ErrorStatus setUnit(Adesk::UInt16 unit);
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);
    AcDbObjectId drawSpace() const;
    Acad::ErrorStatus setDrawSpace(AcDbObjectId drawSpaceId);
    AcGeVector3d xAxis() const;
    Acad::ErrorStatus setXAxis(const AcGeVector3d& axis);
    AcGeVector3d yAxis() const;
    Acad::ErrorStatus setYAxis(const AcGeVector3d& axis);
    Adesk::UInt32 pieces() const;
    Acad::ErrorStatus setPieces(Adesk::UInt32 pieces);
    // Added to the shape's pieces when its marker has a label.
    Adesk::UInt32 total() const;
    Acad::ErrorStatus setTotal(Adesk::UInt32 total);
    Adesk::UInt16 grid() const;
    Acad::ErrorStatus setGrid(Adesk::UInt16 grid);
    // A copy the caller frees with acutDelString.
    ACHAR* memo() const;
    Acad::ErrorStatus setMemo(const ACHAR* memo);
    AcDbObjectId divHeraus() const;
    Acad::ErrorStatus setDivHeraus(AcDbObjectId shapeId);
    AcDbObjectId mark() const;
    Acad::ErrorStatus setMark(AcDbObjectId markId);
    AcDbObjectId layerMark() const;
    Acad::ErrorStatus setLayerMark(AcDbObjectId layerId);
    // Also the layer of the dot at the marker point.
    AcDbObjectId layerDef() const;
    Acad::ErrorStatus setLayerDef(AcDbObjectId layerId);

    // The placement a dragged copy was made from.
    AcDbObjectId origin() const { return dragOrigin_.source(); }

    // Rebuilds the vertices from the shape's outline of this view; nothing when the shape cannot be
    // opened or has no such view.
    void updateGeometry();
    AcGeMatrix3d getTransformMatrix() const;
    void getDrawSpaceData();
    // Of the special shape; 0 when it cannot be opened.
    int getNumber() const;
    // The first segment the point lies on; -1 for none.
    int getElementIndexAtPoint(const AcGePoint3d& point) const;
    // 0 for a straight segment, 1 for any other.
    int getElementTypeAtIndex(int index) const;
    // A dragged copy hides the placement it was made from and stops drawing itself.
    void unhighlightOrigin();
    // The label of its marker; null without one.
    AcDbObjectId getBezVerlegt() const;
    // The marker's base point; the origin without a marker.
    AcGePoint3d getMarkPoint() const;
    // Which of placement, marker and label the running command selected (PlacementMarker).
    int getSelectMode() const;
    int getTransformMode() const;
    // The placement has moved already; the marker follows by the mode (-1: by the selection).
    void transformKobar(const AcGeMatrix3d& matrix, int mode);
    // The marker, or a drag copy's marker copy, transformed with a PlacementMarkMode.
    void transformMark(const AcGeMatrix3d& matrix, int markMode);
    bool createTempMark();

    // Grip editing goes through the grip and stretch operations, not the transformation.
    bool isMoveAllowed() const;
    bool isPreviewAllowed() const { return isMoveAllowed(); }
    bool isTransformAllowed() const { return isMoveAllowed(); }
    // 3 for the base point and the marker point together, 1 with the base point, 2 without it.
    static int getStretchMode(const AcDbIntArray& indices);

    Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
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
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    using AcDbPolyline::subGetGripPoints;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    using AcDbPolyline::subMoveGripPointsAt;
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

    // Readers of earlier records leave these until the drawing is read: they open other objects.
    // The reactor object of earlier versions leaves the placement read from a file.
    void dropOldReactor();
    // The plan view of the chairs lay a quarter turn back before.
    void turnOldChairPlan();
    // Placements of the first version had no layers: they take the system's of the drawing.
    void takeSystemLayers();

private:
    // Base point, axes and vertices together.
    void moveBy(const AcGeVector3d& offset);
    // The link reactor of the special shape; null when the shape cannot be opened.
    AcDbObjectId shapeReactorId() const;

    AcGePoint3d basePoint_;
    Adesk::UInt8 view_ = 0;
    Adesk::UInt16 scale_ = 1;
    Adesk::UInt16 unit_ = 1;
    double rotation_ = 0.0;
    AcDbSoftPointerId drawSpace_;
    AcGeVector3d xAxis_ = AcGeVector3d::kXAxis;
    AcGeVector3d yAxis_ = AcGeVector3d::kYAxis;
    Adesk::UInt32 pieces_ = 0;
    Adesk::UInt32 total_ = 0;
    Adesk::UInt16 grid_ = 0;
    CString memo_;
    AcDbHardPointerId divHeraus_;
    AcDbSoftPointerId mark_;
    AcDbHardPointerId layerMark_;
    AcDbHardPointerId layerDef_;
    // Not filed: belong to the drag copy.
    DragOrigin dragOrigin_;
    PlacementMarker placementMarker_;
};
