#pragma once
// The bar list: the quantities of bar steel of the drawing, one row per bar mark of its number
// range with pieces, diameter, length, running metres and weight, then the metres and weights per
// diameter and per diameter group and the notes of the drawing. Nothing of the table is stored:
// it is computed from the positions at every draw. The list follows its rows itself (the graphics
// the drawing keeps of it are let go only where a row changed, markWhereRowsChanged); what else it
// draws from (text styles, settings) the drawing follows for it (db/DrawnReads.h).
#include "ShownPositions.h"

#include "db/AcDbEntity.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

#include <optional>

class ListChanges;

class QZTRStabListe : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(QZTRStabListe);

    QZTRStabListe();
    ~QZTRStabListe() override;

    // The upper left corner of the table.
    AcGePoint3d basePoint() const;
    Acad::ErrorStatus setBasePoint(const AcGePoint3d& point);
    // The table's x axis; its length stretches the lines, not the texts.
    AcGeVector3d baseVector() const;
    Acad::ErrorStatus setBaseVector(const AcGeVector3d& vector);
    AcDbObjectId layerFrame() const;
    Acad::ErrorStatus setLayerFrame(AcDbObjectId id);
    AcDbObjectId layerHorizontal() const;
    Acad::ErrorStatus setLayerHorizontal(AcDbObjectId id);
    AcDbObjectId layerVertikal() const;
    Acad::ErrorStatus setLayerVertikal(AcDbObjectId id);
    AcDbObjectId layerTitle() const;
    Acad::ErrorStatus setLayerTitle(AcDbObjectId id);
    AcDbObjectId layerText() const;
    Acad::ErrorStatus setLayerText(AcDbObjectId id);
    AcDbObjectId styleTitle() const;
    Acad::ErrorStatus setStyleTitle(AcDbObjectId id);
    AcDbObjectId styleText() const;
    Acad::ErrorStatus setStyleText(AcDbObjectId id);
    AcDbObjectId styleNumber() const;
    Acad::ErrorStatus setStyleNumber(AcDbObjectId id);
    // The entity layer and the table's layers and styles of the system, as a new list takes them;
    // nothing changes without the data module.
    void takeSystemLayersAndStyles();
    // Either 0: every position.
    Adesk::UInt16 startNumber() const;
    Acad::ErrorStatus setStartNumber(Adesk::UInt16 number);
    Adesk::UInt16 endNumber() const;
    Acad::ErrorStatus setEndNumber(Adesk::UInt16 number);

    // The top left and right corners of the table and the left and right corners of its lowest
    // line, measured without drawing when the list has not been drawn since it changed. Empty when
    // the drawing's positions cannot be read.
    AcGePoint3dArray cornerPoints() const;
    // No drag copy while COPY or a grip scale runs: neither changes the list.
    virtual bool isPreviewAllowed() const;
    // After the changes, marks the list to be drawn when next needed where they bear on its rows:
    // a position it lists whose number or row changed, or the positions listed; a list that has not
    // drawn since it came or was marked, wherever a position changed. Open for write; true where it
    // was marked.
    bool markWhereRowsChanged(const ListChanges& changes);

    AcRxObject* clone() const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // A copy not yet in the drawing (a drag) draws only its outline.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    // The list takes no part in copies: one list per drawing and range is what the user wants.
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;
    Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                     Adesk::Boolean isPrimary = true) const override;
    // Mirrored or turned upside down, the table keeps reading from the left where it lands.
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
    // Draws (without a world draw only measures) the table and keeps its corners; false when the
    // positions cannot be read.
    bool drawTable(AcGiWorldDraw* worldDraw) const;
    // Records before the position numbers had a style of their own take the system's.
    void takeSystemNumberStyle();
    // The rows shown, where nothing was noted since the lists' pass brought them up to date: a draw
    // then reads no position.
    const ShownPositions* currentRows() const;
    void keepRowsRead(std::optional<ShownPositions> read) const;

    AcDbHardPointerId layerHorizontal_;
    AcDbHardPointerId layerVertikal_;
    AcGeVector3d baseVector_ = AcGeVector3d::kXAxis;
    AcDbHardPointerId styleText_;
    AcDbHardPointerId styleTitle_;
    AcDbHardPointerId styleNumber_;
    AcDbHardPointerId layerText_;
    AcDbHardPointerId layerTitle_;
    AcDbHardPointerId layerFrame_;
    AcGePoint3d basePoint_;
    mutable AcGePoint3dArray cornerPoints_ = AcGePoint3dArray(0, 8);
    Adesk::UInt16 startNumber_ = 0;
    Adesk::UInt16 endNumber_ = 0;
    // The rows of the list's last draw while the drawing kept no current graphics of it (what it
    // shows, or will show when next drawn), as the lists' pass brought them up to date since; in
    // memory only, none before such a draw.
    mutable std::optional<ShownPositions> shown_;
};
