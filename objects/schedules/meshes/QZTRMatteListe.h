#pragma once
// The schedule of all welded meshes of the drawing, drawn as a table: one row per position number
// with pieces, type, length, width, area and weight, a sum row per type and the grand total. It
// keeps only its place, layers and text styles; the rows are read from the mesh container and the
// meshes at every draw, so that it is always current. The list follows its rows itself (the
// graphics the drawing keeps of it are let go where they changed, markWhereRowsChanged); what else
// it draws from the drawing follows for it (db/DrawnReads.h).
#include "MatteListeContent.h"

#include "db/AcDbEntity.h"
#include "ge/AcGePoint3d.h"

#include <optional>

class ListChanges;

class QZTRMatteListe : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(QZTRMatteListe);

    QZTRMatteListe();
    ~QZTRMatteListe() override;

    // The top left corner and the direction of the top edge (a unit vector).
    AcGePoint3d basePoint() const;
    Acad::ErrorStatus setBasePoint(const AcGePoint3d& point);
    AcGeVector3d baseVec() const;
    Acad::ErrorStatus setBaseVec(const AcGeVector3d& vector);
    // Toggled to have the list drawn anew (its rows changed); not filed.
    Adesk::UInt16 updateFlag() const;
    Acad::ErrorStatus setUpdateFlag(Adesk::UInt16 flag);
    AcDbObjectId layerHorizontal() const;
    Acad::ErrorStatus setLayerHorizontal(AcDbObjectId layerId);
    AcDbObjectId layerVertikal() const;
    Acad::ErrorStatus setLayerVertikal(AcDbObjectId layerId);
    AcDbObjectId layerText() const;
    Acad::ErrorStatus setLayerText(AcDbObjectId layerId);
    AcDbObjectId layerTitle() const;
    Acad::ErrorStatus setLayerTitle(AcDbObjectId layerId);
    AcDbObjectId layerFrame() const;
    Acad::ErrorStatus setLayerFrame(AcDbObjectId layerId);
    AcDbObjectId styleText() const;
    Acad::ErrorStatus setStyleText(AcDbObjectId styleId);
    AcDbObjectId styleTitle() const;
    Acad::ErrorStatus setStyleTitle(AcDbObjectId styleId);
    // The entity layer and the table's layers and styles of the system, as a new list takes them;
    // nothing changes without the data module.
    void takeSystemLayersAndStyles();

    // The rows of the drawing's meshes (of the working drawing while the list is in none); empty
    // when the drawing has no mesh container. Never creates one.
    MatteListeContent content() const;
    // Top left, top right, bottom left, bottom right for the table as it is now.
    AcGePoint3dArray cornerPoints() const;
    // No drag preview while a grip scales or COPY runs.
    virtual bool isPreviewAllowed() const;
    // After the changes, marks the list to be drawn when next needed where its meshes or their
    // container changed: where the drawing keeps current graphics of it, only if its rows now
    // differ from those they show (a list of thousands of sheets is drawn when it is next needed,
    // not at every command). Open for write; true where it was marked.
    bool markWhereRowsChanged(const ListChanges& changes);

    AcRxObject* clone() const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                     Adesk::Boolean isPrimary = true) const override;
    // Keeps the table readable: mirrored or turned upside down, it starts from its other corner.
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
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    AcGePoint3dArray cornerPoints(double height) const;

    AcDbHardPointerId layerHorizontal_;
    AcDbHardPointerId layerVertikal_;
    AcDbHardPointerId layerText_;
    AcDbHardPointerId layerTitle_;
    AcDbHardPointerId layerFrame_;
    AcDbHardPointerId styleText_;
    AcDbHardPointerId styleTitle_;
    AcGeVector3d baseVec_ = AcGeVector3d::kXAxis;
    AcGePoint3d basePoint_;
    // The table's height while the list is dragged in no drawing; not filed.
    mutable std::optional<double> previewHeight_;
    Adesk::UInt16 updateFlag_ = 0;
    // The rows of the list's last draw while the drawing kept no current graphics of it (what it
    // shows, or will show when next drawn); in memory only, none before such a draw.
    mutable std::optional<MatteListeContent> shown_;
};
