#pragma once
// What a placed bar and a placed view of a special shape share: a polyline in a coordinate system
// of its own (base point, x and y axis) at its drawing space's scale, unit and turn; the counts and
// the memo that labels and lists read; its marker, with the marker's layer and the layer of the dot
// at the marker point; and how the marker follows the placement (select and transform modes, the
// marker copy of a drag copy, the placement a drag copy was made from). The kinds file these fields
// in their own records, in their own order.
#include "DragOrigin.h"
#include "PlacementMarker.h"

#include "db/AcDbPolyline.h"
#include "ge/AcGeMatrix3d.h"
#include "mfc/CString.h"

class PlacedShape : public AcDbPolyline {
public:
    // Layer of the marker.
    AcDbObjectId layerMark() const;
    Acad::ErrorStatus setLayerMark(AcDbObjectId layerId);
    // Layer kept with the placement; the dot at the marker point is drawn on it.
    AcDbObjectId layerDef() const;
    Acad::ErrorStatus setLayerDef(AcDbObjectId layerId);
    // Bar spacing (mm) that labels show.
    Adesk::UInt16 grid() const;
    Acad::ErrorStatus setGrid(Adesk::UInt16 grid);
    AcDbObjectId mark() const;
    Acad::ErrorStatus setMark(AcDbObjectId markId);
    // Added to the shape's pieces when its marker has a label.
    Adesk::UInt32 total() const;
    Acad::ErrorStatus setTotal(Adesk::UInt32 total);
    // A copy the caller frees with acutDelString.
    ACHAR* memo() const;
    Acad::ErrorStatus setMemo(const ACHAR* memo);
    Adesk::UInt32 pieces() const;
    Acad::ErrorStatus setPieces(Adesk::UInt32 pieces);
    // Origin of its coordinate system.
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

    // Takes over the drawing space's scale, unit and rotation.
    void getDrawSpaceData();
    // The placement a drag copy was made from.
    AcDbObjectId origin() const { return dragOrigin_.source(); }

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
    // False while a grip move, rotate, mirror or scale runs: the grips edit the placement then.
    bool isMoveAllowed() const;
    bool isPreviewAllowed() const { return isMoveAllowed(); }
    bool isTransformAllowed() const { return isMoveAllowed(); }
    // A drag copy hides the placement it was made from and stops drawing itself.
    void unhighlightOrigin();

    // A copy of its kind remembers where it comes from.
    Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

protected:
    PlacedShape();
    ~PlacedShape() override;

    // A drag copy's marker copy; then, unless the drag copy draws itself no more (false), the
    // traits of the placement of the shape (the shown position's colour), the dot at the marker
    // point, and the placement's own layer for what follows.
    bool beginDrawing(AcGiWorldDraw* worldDraw, AcDbObjectId shapeId);
    // Work left until the drawing the placement is read from is loaded: the reactor object of
    // earlier versions goes, and placements of the first versions, which had no layers, take the
    // system's of the drawing.
    void dropOldReactor();
    void takeSystemLayers();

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
    AcGeVector3d xAxis_ = AcGeVector3d::kXAxis;
    AcGeVector3d yAxis_ = AcGeVector3d::kYAxis;
    Adesk::UInt16 scale_ = 1;
    Adesk::UInt16 unit_ = 1;
    double rotation_ = 0.0;
    AcDbSoftPointerId drawSpace_;
};
