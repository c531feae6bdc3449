#pragma once
// A region of model space drawn at a scale of its own (1:N in millimetres, centimetres or metres)
// and shown on a sheet through one layout viewport. The polyline is the region's outline; the
// object keeps its axes, scale and unit, the viewport it is shown in and its member entities, and
// keeps the viewport in step when the region changes (and the region when the viewport's clip
// outline is stretched).
#include "UniqueIdList.h"

#include "db/AcDbPolyline.h"
#include "ge/AcGeMatrix3d.h"
#include "mfc/CString.h"

class QZTRDrawSpace : public AcDbPolyline {
public:
    ACRX_DECLARE_MEMBERS(QZTRDrawSpace);

    QZTRDrawSpace();
    ~QZTRDrawSpace() override;

    AcGePoint3d basePoint() const;
    Acad::ErrorStatus setBasePoint(const AcGePoint3d& point);
    AcGePoint3d origin() const;
    Acad::ErrorStatus setOrigin(const AcGePoint3d& point);
    AcGeVector3d xAxis() const;
    Acad::ErrorStatus setXAxis(const AcGeVector3d& axis);
    AcGeVector3d yAxis() const;
    Acad::ErrorStatus setYAxis(const AcGeVector3d& axis);
    // N of 1:N.
    Adesk::UInt16 scale() const;
    Acad::ErrorStatus setScale(Adesk::UInt16 scale);
    // Millimetres per drawing unit: 1, 10 or 1000.
    Adesk::UInt16 unit() const;
    Acad::ErrorStatus setUnit(Adesk::UInt16 unit);
    AcDbObjectId viewport() const;
    Acad::ErrorStatus setViewport(AcDbObjectId viewportId);
    AcDbObjectId styleText() const;
    Acad::ErrorStatus setStyleText(AcDbObjectId styleId);
    // The region's x axis as the sheet shows it.
    AcGeVector3d viewportAxis() const;
    Acad::ErrorStatus setViewportAxis(const AcGeVector3d& axis);
    // Lower left corner of the clip outline's extents on the sheet.
    AcGePoint3d viewportBase() const;
    Acad::ErrorStatus setViewportBase(const AcGePoint3d& point);

    // Members, in order of addition, each once.
    Acad::ErrorStatus addEntity(AcDbObjectId id);
    Acad::ErrorStatus removeEntity(AcDbObjectId id);
    AcDbObjectIdArray getEntities() const;
    // The null id outside the list.
    AcDbObjectId getEntityAt(int index) const;

    // Attaches the module's drawing-space reactor to this space (in a drawing).
    void addNewReactor() const;
    // Attaches the module's viewport reactor to the viewport and its clip outline, or detaches it;
    // quietly stops at the first that cannot be opened.
    void appendViewportReactor() const;
    void removeViewportReactor() const;

    double getUCSRotation() const;
    AcGeMatrix3d getUcsMatrix() const;
    AcGeMatrix3d getViewMatrix() const;
    // The corners of the region's extents in the current user coordinate system (z 0); both the
    // origin for a region without vertices.
    void getUCSExtents(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) const;
    bool isCurrentDrawSpace() const;
    // "kein Layout" when the viewport or its layout cannot be found.
    CString getLayoutName() const;

    // The vertex lowest-left in the region's own axes becomes the base point.
    void calculateBasePoint();
    // The region turned as the sheet shows it, in model units; the caller owns it.
    AcDbPolyline* calculateDrawPolyline() const;
    // The viewport's clip outline for the region: turned, scaled to the sheet and placed at
    // viewportBase. centre receives the view centre. The caller owns it.
    AcDbPolyline* calculateViewPolyline(AcGePoint3d& centre) const;
    // The sheet placement read back from a clip outline (setAxis: the axis as well).
    void calculateViewportBasics(const AcDbPolyline* clip, bool setAxis);
    void calculateViewportBasics(bool setAxis);
    // Reshapes the region from its viewport's stretched clip outline.
    void getViewportChanges(const AcDbPolyline* clip);
    void getViewportChanges(const AcDbPolyline* clip, const AcGePoint3d& viewCentre);
    // Rebuilds the viewport (clip outline, size, scale, twist, view centre) from the region.
    void modifyViewport();

    // The outline segment by segment for the proxy graphics, else as it draws.
    void saveAs(AcGiWorldDraw* mode, AcDb::SaveType saveType) override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    // Copying and block writing produce no drawing space.
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;
    Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                     Adesk::Boolean isPrimary = true) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    // Model units per paper millimetre.
    double paperToModel() const;
    // A space read from a file takes its sheet placement from its viewport's clip outline and
    // watches the viewport again.
    void followViewport();
    // The viewport follows an edit of a region that is in a drawing.
    Acad::ErrorStatus followedByViewport(Acad::ErrorStatus status);

    AcGePoint3d basePoint_;
    AcGePoint3d origin_;
    AcGeVector3d yAxis_;
    AcGeVector3d xAxis_;
    Adesk::UInt16 scale_;
    Adesk::UInt16 unit_;
    AcDbSoftPointerId viewport_;
    AcDbHardPointerId styleText_;
    AcGeVector3d viewportAxis_;
    AcGePoint3d viewportBase_;
    // Whether an object is listed, and taking it out, cost nothing however long the list: ERASE of
    // every member takes each out.
    UniqueIdList entities_;
};
