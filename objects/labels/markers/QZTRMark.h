#pragma once
// The common base of the distribution markers (comb, line, spider, single spider, dash): the three
// links every marker has (its label, the placed bar or distribution it marks, its base point), their
// record, and the protocol through which labels, distributions, jigs and commands talk to a marker
// without knowing its kind. It also carries what all kinds do alike when they are erased, copied,
// transformed and previewed.
//
// A marker in no drawing (a drag preview or a jig's copy) answers as its source (`sourceId`), may
// read the object it marks from an in-memory copy (`tempAus`, not owned) and shows a copy of its
// label that it owns (`tempBez`).
#include "db/AcDbEntity.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

#include <memory>

class QZTRMark : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(QZTRMark);

    QZTRMark();
    ~QZTRMark() override;

    // What getAusType answers: the kind of the marked object.
    enum AusType {
        kAusNone = -1,
        kAusPlaced = 0, // placed bar or placed special shape
        kAusSchnitt = 1,
        kAusRand = 2,
        kAusRasterFrei = 3,
        kAusSchnittSingle = 4,
        kAusLinie = 5
    };

    // --- The marker protocol; the kinds override what they do their own way.
    // The whole record of the first format (a base record older than version 2).
    virtual Acad::ErrorStatus dwgInOldVersion(AcDbDwgFiler* filer, int version);
    virtual Acad::ErrorStatus setPosAus(AcDbHardPointerId objectId);
    virtual AcDbHardPointerId posAus() const;
    virtual Acad::ErrorStatus setBezVerlegt(AcDbSoftPointerId labelId);
    virtual AcDbSoftPointerId bezVerlegt() const;
    virtual Acad::ErrorStatus setBasePoint(const AcGePoint3d& point);
    virtual AcGePoint3d basePoint() const;
    // The marked object is a circular multi-bar distribution.
    virtual bool isAusArc() const;
    // Middle of a multi-bar distribution's path; the origin for anything else.
    virtual AcGePoint3d getAusMidpoint() const;
    // The bar shape (or special shape) behind the marked object, erased or not; never through tempAus.
    virtual AcDbObjectId getPosHeraus() const;
    // Size factor scale / unit of the marked object.
    virtual double getPBF() const;
    virtual void getScaling(int& unit, int& scale) const;
    // A new copy of the label in no drawing, driven by this marker; null without a label. The caller
    // decides whether it becomes tempBez.
    virtual std::unique_ptr<AcDbEntity> createTempBez();
    // The label follows the marker: its copy for a marker in no drawing, else the label itself.
    virtual void transformBez(const AcGeMatrix3d& matrix, int mode);
    // Re-places the label after the marker changed; keepPreview keeps an unchanged label copy.
    virtual void checkBezPosition(bool keepPreview);
    virtual int getAusType() const;
    virtual bool isDeepCloneAllowed() const;
    // 3, +1 marked object selected, +2 marker selected, +4 label selected; without a label 2 or 3.
    virtual int getSelectMode() const;
    virtual bool isPreviewAllowed() const;
    // Every kind: transformed by the selection exactly when it may show a preview.
    virtual bool isTransformAllowed() const;
    virtual int getTransformMode() const;
    // Every kind: not while the host's grips move, rotate, mirror or scale.
    virtual bool isMoveAllowed() const;
    // Mode -1: the marker itself is transformed (by the selection); 0: it moves along; the kinds
    // give the further modes.
    virtual void transformKobar(const AcGeMatrix3d& matrix, int mode);
    // The point a dragged label follows for the cursor.
    virtual AcGePoint3d getJigPoint(const AcGePoint3d& cursor) const;
    virtual AcGeVector3d normalVector(const AcGePoint3d& point) const;
    virtual AcGeVector3d normalVector() const;
    virtual int getMarkMode() const;
    // First mark point, middle point and last mark point of a multi-bar distribution; empty when it
    // cannot be opened.
    virtual AcGePoint3dArray getAusPoints(AcGeVector3d& normal) const;
    virtual AcGePoint3d getRayCenter() const;

    double getRotation() const;
    AcDbObjectId getDrawSpace() const;

    // --- In-memory copies.
    // The marker this one was copied from.
    AcDbObjectId sourceId() const { return sourceId_; }
    // The marker's own id, or its source's in no drawing.
    AcDbObjectId selfId() const;
    const AcDbEntity* tempAus() const { return tempAus_; }
    void setTempAus(const AcDbEntity* object) { tempAus_ = object; }
    AcDbEntity* tempBez() const { return tempBez_.get(); }
    void setTempBez(std::unique_ptr<AcDbEntity> label);
    bool drawTemp() const { return drawTemp_; }
    void setDrawTemp(bool draws) { drawTemp_ = draws; }

    Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
    // No drag preview unless the kind allows one.
    AcRxObject* clone() const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // What the base reader answers when it has read a whole first-format record: the kinds return
    // eOk at once.
    static constexpr Acad::ErrorStatus kOldFormatRead = Acad::eNotImplementedYet;

    // The label copy and the rubber band of the marker jigs.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    // Refused while BLOCKERASE runs; outside U the marker leaves its label (erasing it when it
    // marks nothing any more) and the object it marks.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    // Copied as a plain copy (when the selection allows), an explode or an insert; a plain copy keeps
    // its label only when the label is copied too.
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // No kind stretches: its points follow the object it marks.
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                       Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane& projPlane,
                                       AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                       Adesk::GsMarker otherGsMarker) const override;

    // The blocks above a kind's own, and the version of the kind's own block; false when the kind
    // reads nothing more (a first-format record was read whole, or the record failed): its reader
    // answers `status` then.
    bool readKindBlockVersion(AcDbDwgFiler* filer, Adesk::UInt16 kindVersion, Adesk::UInt16& version,
                              Acad::ErrorStatus& status);
    // The blocks above a kind's own, and the version of the kind's own block.
    Acad::ErrorStatus writeKindBlockVersion(AcDbDwgFiler* filer, Adesk::UInt16 kindVersion) const;
    // The base fields as the first format stores them; the kinds read them in their own order.
    void setOldFormatLinks(const AcGePoint3d& basePoint, AcDbObjectId objectId, AcDbObjectId labelId);
    // Read in the order the comb's and the spider's first format keeps them: base point, label,
    // marked object.
    void readOldFormatLinks(AcDbDwgFiler* filer);
    // Layer of the marker after a first-format record: the service layer of the index, set once the
    // drawing is read.
    void takeServiceLayerAfterRead(int layerIndex);
    // The colour of the marker's lines: index 57 while its position is the shown one.
    Adesk::UInt16 drawColor() const;
    // Radius of the label circle in drawing units.
    double labelRadius() const;
    // The marker draws: in a drawing, or in none while drawTemp is set.
    bool drawsHere() const;
    // The marker has a label to start its leaders at the circle: an id or a copy.
    bool hasLabel() const;
    // Straight rays from the label circle (from the base point without a label) to the points, on
    // the marker's layer: the spiders' rays and the dash's leader.
    void drawRays(AcGiWorldDraw* worldDraw, const AcGePoint3dArray& points) const;
    // The base point is a grip and an end point of its own only while no label holds it.
    void appendFreeBasePoint(AcGePoint3dArray& points) const;
    // The spiders' and the dash's preview rule: in a grip stretch, or moved alone (code 2) by
    // anything but COPY.
    bool isRayPreviewAllowed() const;

private:
    void dropOldReactor();
    // The label no longer lists the erased marker.
    void leaveLabel() const;
    void takeLayer(int layerIndex);

    bool drawTemp_ = true;
    AcDbObjectId sourceId_;
    std::unique_ptr<AcDbEntity> tempBez_;
    const AcDbEntity* tempAus_ = nullptr;
    AcGePoint3d basePoint_;
    AcDbHardPointerId posAus_;
    AcDbSoftPointerId bezVerlegt_;
};
