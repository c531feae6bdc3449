#pragma once
// One bar of a position shown at a place of the drawing, in a section or plan: a polyline with the
// bar shape's vertices carried into a coordinate system of its own (base point, x axis, y axis),
// drawn schematically or with its bending radii. It keeps what schedules and labels read of a
// placed bar (pieces, total, spacing, memo) and is a view of its shape: the shape rebuilds it, and
// grip and stretch edits of it are written back into the shape.
#include "BarPolylineGeometry.h"
#include "PlacedShape.h"

#include <array>
#include <memory>

class QZTRPosHeraus;

class QZTRPosVerlegt : public PlacedShape {
public:
    ACRX_DECLARE_MEMBERS(QZTRPosVerlegt);

    QZTRPosVerlegt();
    ~QZTRPosVerlegt() override;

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

    // The marker finds its point on the bar again (moved by the matrix first, as after a stretch)
    // once its base point is off the bar.
    void testMarkPoint(const AcGeMatrix3d& matrix = AcGeMatrix3d::kIdentity);
    // What the moved stretch points move: the whole bar (1), the marker point only (2), both (3),
    // part of the bar (4), part of the bar and the marker point (5).
    int getStretchMode(const AcDbIntArray& indices) const;
    // Writes its geometry back into its shape, which then rebuilds all its placed bars.
    void transformPosHeraus();

    // With its bending radii shown, of the real outline once it is in a drawing.
    Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                        Adesk::Boolean extend = false) const override;
    // The direction across the bar at the point: the first derivative turned a quarter left.
    Acad::ErrorStatus getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secondDeriv) const override;
    using AcDbPolyline::getSecondDeriv;
    // A placed bar is not split.
    Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
    Acad::ErrorStatus getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const override;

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

private:
    // The real outline when the bending radii are shown and it can be built, else null.
    std::unique_ptr<AcDbPolyline> shownRealPolyline() const;
    void calculateHook(bool first);
    bool isCircleBar() const;
    // Moves the listed vertices of the bar (this placed bar, or a copy of it) unless one would come
    // closer than 1 cm to a neighbour that stays.
    bool moveVerticesKeepingApart(AcDbPolyline& bar, const AcDbIntArray& vertices, const AcGeVector3d& offset) const;
    void resizeCircleBar(AcDbPolyline& bar, int grip, const AcGeVector3d& offset) const;
    // The vertices a stretch of part of the bar moves.
    AcDbIntArray stretchedVertices(const AcDbIntArray& indices) const;
    // True, and the user told, when the shape would take on a bar longer than any built from the
    // placed bar as an edit would leave it (a copy); the same for a grip that reshapes the bar.
    bool refusesBarOf(const AcDbPolyline& edited) const;
    bool refusesGripMove(int grip, const AcGeVector3d& offset) const;
    // The smallest distance between two bar vertices, in drawing units.
    double minimumVertexDistance() const;

    AcDbHardPointerId posHeraus_;
    Adesk::UInt16 showBending_ = 1;
};
