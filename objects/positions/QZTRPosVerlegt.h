#pragma once
// One bar of a position shown at a place of the drawing, in a section or plan: a polyline with the
// bar shape's vertices carried into a coordinate system of its own (base point, x axis, y axis),
// drawn schematically or with its bending radii. It keeps what schedules and labels read of a
// placed bar (pieces, total, spacing, memo) and is a view of its shape: the shape rebuilds it, and
// grip and stretch edits of it are written back into the shape.
#include "BarPolylineGeometry.h"
#include "DragOrigin.h"
#include "PlacementMarker.h"

#include "db/AcDbPolyline.h"
#include "ge/AcGeMatrix3d.h"
#include "mfc/CString.h"

#include <array>
#include <memory>

class QZTRPosHeraus;

class QZTRPosVerlegt : public AcDbPolyline {
public:
    ACRX_DECLARE_MEMBERS(QZTRPosVerlegt);

    QZTRPosVerlegt();
    ~QZTRPosVerlegt() override;

    // Layer of the marker.
    AcDbObjectId layerMark() const;
    Acad::ErrorStatus setLayerMark(AcDbObjectId layerId);
    // Layer kept with the placed bar; the dot at the marker point is drawn on it.
    AcDbObjectId layerDef() const;
    Acad::ErrorStatus setLayerDef(AcDbObjectId layerId);
    // Bar spacing (mm) that labels show.
    Adesk::UInt16 grid() const;
    Acad::ErrorStatus setGrid(Adesk::UInt16 grid);
    AcDbObjectId mark() const;
    Acad::ErrorStatus setMark(AcDbObjectId markId);
    Adesk::UInt32 total() const;
    Acad::ErrorStatus setTotal(Adesk::UInt32 total);
    // A copy the caller frees with acutDelString.
    ACHAR* memo() const;
    Acad::ErrorStatus setMemo(const ACHAR* memo);
    Adesk::UInt32 pieces() const;
    Acad::ErrorStatus setPieces(Adesk::UInt32 pieces);
    AcGePoint3d basePoint() const;
    Acad::ErrorStatus setBasePoint(const AcGePoint3d& point);
    AcGeVector3d xAxis() const;
    Acad::ErrorStatus setXAxis(const AcGeVector3d& axis);
    AcGeVector3d yAxis() const;
    Acad::ErrorStatus setYAxis(const AcGeVector3d& axis);
    // N of 1:N of its drawing space.
    Adesk::UInt16 scale() const;
    Acad::ErrorStatus setScale(Adesk::UInt16 scale);
    // Millimetres per drawing unit of its drawing space.
    Adesk::UInt16 unit() const;
    Acad::ErrorStatus setUnit(Adesk::UInt16 unit);
    // Of its drawing space's user coordinate system (radians).
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);
    AcDbObjectId drawSpace() const;
    Acad::ErrorStatus setDrawSpace(AcDbObjectId drawSpaceId);
    AcDbObjectId posHeraus() const;
    Acad::ErrorStatus setPosHeraus(AcDbObjectId shapeId);
    // 0 draws the schematic polyline, anything else the bar with its bending radii.
    Adesk::UInt16 showBending() const;
    Acad::ErrorStatus setShowBending(Adesk::UInt16 showBending);

    // Of the shape; 0 when it cannot be opened.
    int getNumber() const;
    int getPosType() const;
    bool isPosClosed() const;
    // Its coordinate system; mirrored when its z axis points down.
    AcGeMatrix3d getPosVerlegtMatrix(bool& mirrored) const;
    BarSystem barSystem() const;
    // Takes over the drawing space's scale, unit and rotation.
    void getDrawSpaceData();
    // The bar with its bending radii carried into this coordinate system; null when the shape or
    // its real outline cannot be opened.
    std::unique_ptr<AcDbPolyline> getRealPolyline() const;
    // A copy of its own vertices and bulges.
    std::unique_ptr<AcDbPolyline> getShemaPolyline() const;
    // The segment under the point, -1 for none; 0 for a straight segment, 1 for any other.
    int getElementIndexAtPoint(const AcGePoint3d& point) const;
    int getElementTypeAtIndex(int index) const;
    AcGeVector3d getTangentAt(int index, bool reversed) const;
    std::array<AcGePoint3d, 5> getCirclePoints() const;

    // Recompute the hook vertices from the shape's hooks; nothing when it cannot be opened.
    void calculateFirstHook();
    void calculateSecondHook();
    // A circle bar of an older record is rebuilt by its shape.
    void checkIfNeedCalculate();
    // Into another placed bar: geometry, entity properties and the data, not the marker layers.
    void copyData(QZTRPosVerlegt* target) const;

    // The label of its marker; null without one.
    AcDbObjectId getBezVerlegt() const;
    // The marker's base point; the origin without a marker.
    AcGePoint3d getMarkPoint() const;
    // Which of placed bar, marker and label the running command selected (PlacementMarker).
    int getSelectMode() const;
    int getTransformMode() const;
    // The bar has moved already; the marker follows by the mode (-1: by the selection).
    void transformKobar(const AcGeMatrix3d& matrix, int mode);
    // The marker, or a drag copy's marker copy, transformed with a PlacementMarkMode.
    void transformMark(const AcGeMatrix3d& matrix, int markMode);
    bool createTempMark();
    // The marker finds its point on the bar again (moved by the matrix first, as after a stretch)
    // once its base point is off the bar.
    void testMarkPoint(const AcGeMatrix3d& matrix = AcGeMatrix3d::kIdentity);

    // False while a grip move, rotate, mirror or scale runs: the grips edit the bar then.
    bool isMoveAllowed() const;
    bool isPreviewAllowed() const { return isMoveAllowed(); }
    bool isTransformAllowed() const { return isMoveAllowed(); }
    // What the moved stretch points move: the whole bar (1), the marker point only (2), both (3),
    // part of the bar (4), part of the bar and the marker point (5).
    int getStretchMode(const AcDbIntArray& indices) const;
    // Writes its geometry back into its shape, which then rebuilds all its placed bars.
    void transformPosHeraus();
    // An in-memory copy being dragged hides the placed bar it was made from and stops drawing.
    void unhighlightOrigin();

    // With its bending radii shown, of the real outline once it is in a drawing.
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                        Adesk::Boolean extend = false) const override;
    // The direction across the bar at the point: the first derivative turned a quarter left.
    Acad::ErrorStatus getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secondDeriv) const override;
    using AcDbPolyline::getSecondDeriv;
    // A placed bar is not split.
    Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
    Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const override;

    Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
    // Segment by segment for the proxy graphics, else as it draws.
    void saveAs(AcGiWorldDraw* mode, AcDb::SaveType saveType) override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    // With its bending radii shown, the real outline as one polyline; else the bar without hooks.
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    // Refused while BLOCKERASE runs; outside U the marker goes with it unless the command took it,
    // and it leaves its shape's list of placed bars.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    // Copied as a plain copy, an explode or an insert; a plain copy joins its shape's list of
    // placed bars, keeps its marker only when the marker was copied with it and drops its own count
    // when its shape's variable lengths are counted already.
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // The bar's vertices, or the centre and four quadrant points of a circle bar.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    // The host then asks for the points.
    Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                       const AcGeVector3d& curViewDir, int bitflags) const override;
    // A bar vertex, kept at least 1 cm from its neighbours, or a circle bar's centre or radius; the
    // shape takes the change.
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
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

protected:
    // Work left until the drawing the placed bar is read from is loaded.
    void dropOldReactor();
    // Placed bars of the first versions had no layers: they take the system's of the drawing.
    void takeSystemLayers();

private:
    // The real outline when the bending radii are shown and it can be built, else null.
    std::unique_ptr<AcDbPolyline> shownRealPolyline() const;
    void calculateHook(bool first);
    bool isCircleBar() const;
    // Moves the listed vertices unless one would come closer than 1 cm to a neighbour that stays.
    bool moveVerticesKeepingApart(const AcDbIntArray& vertices, const AcGeVector3d& offset);
    void resizeCircleBar(int grip, const AcGeVector3d& offset);
    // The smallest distance between two bar vertices, in drawing units.
    double minimumVertexDistance() const;

    // Not filed: belong to the drag copy.
    DragOrigin dragOrigin_;
    PlacementMarker placementMarker_;
    AcDbHardPointerId layerMark_;
    AcDbHardPointerId layerDef_;
    Adesk::UInt16 grid_ = 0;
    AcDbSoftPointerId mark_;
    Adesk::UInt32 total_ = 0;
    CString memo_;
    Adesk::UInt32 pieces_ = 0;
    AcGePoint3d basePoint_;
    AcGeVector3d yAxis_ = AcGeVector3d::kYAxis;
    AcGeVector3d xAxis_ = AcGeVector3d::kXAxis;
    Adesk::UInt16 scale_ = 1;
    Adesk::UInt16 unit_ = 1;
    double rotation_ = 0.0;
    AcDbSoftPointerId drawSpace_;
    AcDbHardPointerId posHeraus_;
    Adesk::UInt16 showBending_ = 1;
};
