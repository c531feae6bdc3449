#pragma once
// The bending schedule: every bar mark of the drawing in a table with the sketch of its bar, its
// lengths, pieces and weights, the totals per diameter and diameter group, the footer texts and
// the appendix of variable lengths. The table lives in an anonymous block of the drawing that
// only calculateBlockRecord rebuilds; the entity draws it through an embedded block reference
// that is in no database.
#include "QZTRScaledEntity.h"

#include "db/AcDbExtents.h"
#include "ge/AcGeScale3d.h"
#include "mfc/CString.h"

#include <memory>
#include <optional>

class AcDbBlockReference;
class AcDbBlockTableRecord;
class AcDbIdMapping;
class ScheduleCache;
class ScheduleContent;

class QZTRBiegeListe : public QZTRScaledEntity {
public:
    ACRX_DECLARE_MEMBERS(QZTRBiegeListe);

    // The table height (plotted mm) after which the rows go on in a further column block.
    static constexpr double kDefaultMaxHeight = 287.0;
    // What one block needs for its title, headings and a single row.
    static constexpr double kMinimumMaxHeight = 40.0;

    QZTRBiegeListe();
    ~QZTRBiegeListe() override;

    // --- The block record and the embedded reference
    // Points the schedule at a new anonymous block record; the record it had is erased with its
    // table. False without a working drawing.
    bool createBlockRecord();
    // The record's name without its "*" ("S1" without a record).
    CString getBlockRecordName() const;
    AcDbObjectId blockTableRecord() const;
    void setBlockTableRecord(AcDbObjectId recordId);
    // How far a table of that width and height (block units, growing down from 0) moves so that
    // the corner or edge `listAlignment` names lies on the origin.
    AcGeVector3d alignmentShift(double width, double height) const;
    // The reference in the schedule's coordinate system at its position, turned by baseAngle.
    void alignBlockReference();
    void setReferenceRotation() { alignBlockReference(); }
    // Scaled by scale / unit: the record holds plotted millimetres.
    void resetBlockReferenceSize();
    AcGePoint3d position() const;
    void setPosition(const AcGePoint3d& position);
    double rotation() const;
    void setRotation(double rotation);
    AcGeScale3d scaleFactors() const;
    void setScaleFactors(const AcGeScale3d& scale);
    void transformBlockReference(const AcGeMatrix3d& xform);
    // The box of the table in the record (plotted millimetres): as last computed, or measured once.
    AcDbExtents tableExtents() const;
    // The vertices of the sketches' polylines in drawing coordinates.
    AcGePoint3dArray getListCornerPoints() const;
    // The corner points and, for four of them, the middles of the top and bottom edges.
    AcGePoint3dArray getListGripPoints() const;

    // --- The table
    // Computes the table from the drawing as it is now (the schedule open for write) and puts it
    // into the record where it differs from what the record holds: a table that comes out the same
    // leaves the record and the schedule untouched. The schedule draws anew when its record changed
    // since its last count, by this one or by U and REDO; true then. Nothing when the schedule has
    // no record.
    bool calculateBlockRecord();
    // calculateBlockRecord from nothing counted: the whole table is computed again (and the record
    // changed only where it differs).
    bool recalculateBlockRecord();
    // The sketch of the shape's bar in the row whose sketch cell has that top left corner.
    void drawBarBending(const AcGePoint3d& cellCorner, double rowHeight, AcDbObjectId shapeId,
                        ScheduleContent& content) const;

    // The entity layer and the table's layers and styles of the system, as a new schedule takes
    // them; nothing changes without the data module.
    void takeSystemLayersAndStyles();

    // --- Fields
    AcDbObjectId layerTitle() const;
    Acad::ErrorStatus setLayerTitle(AcDbObjectId id);
    AcDbObjectId layerText() const;
    Acad::ErrorStatus setLayerText(AcDbObjectId id);
    AcDbObjectId layerFrame() const;
    Acad::ErrorStatus setLayerFrame(AcDbObjectId id);
    AcDbObjectId layerHorizontal() const;
    Acad::ErrorStatus setLayerHorizontal(AcDbObjectId id);
    AcDbObjectId layerVertical() const;
    Acad::ErrorStatus setLayerVertical(AcDbObjectId id);
    AcDbObjectId layerBending() const;
    Acad::ErrorStatus setLayerBending(AcDbObjectId id);
    AcDbObjectId layerConstruct() const;
    Acad::ErrorStatus setLayerConstruct(AcDbObjectId id);
    AcDbObjectId layerDimension() const;
    Acad::ErrorStatus setLayerDimension(AcDbObjectId id);
    AcDbObjectId styleTitle() const;
    Acad::ErrorStatus setStyleTitle(AcDbObjectId id);
    AcDbObjectId styleNumber() const;
    Acad::ErrorStatus setStyleNumber(AcDbObjectId id);
    AcDbObjectId styleText() const;
    Acad::ErrorStatus setStyleText(AcDbObjectId id);
    AcDbObjectId styleDimension() const;
    Acad::ErrorStatus setStyleDimension(AcDbObjectId id);
    AcDbObjectId buildGroup() const;
    Acad::ErrorStatus setBuildGroup(AcDbObjectId id);
    // Both 0: every position.
    Adesk::UInt16 startNumber() const;
    Acad::ErrorStatus setStartNumber(Adesk::UInt16 number);
    Adesk::UInt16 endNumber() const;
    Acad::ErrorStatus setEndNumber(Adesk::UInt16 number);
    // Which corner or edge of the table lies on the insertion point: "T"/"B" with "L", "C" or "R".
    CString listAlignment() const;
    Acad::ErrorStatus setListAlignment(const CString& alignment);
    double baseAngle() const;
    Acad::ErrorStatus setBaseAngle(double angle);
    double maxHeight() const;
    // A height below what one row needs is raised to it: the rows are divided among blocks by it.
    Acad::ErrorStatus setMaxHeight(double height);
    void entityIsErased() const { assertReadEnabled(); }

    AcGePoint3d getEntOrigin() const override { return position(); }

    // A copy in memory (a drag preview, the host's clone) files the reference with it and so draws
    // the same record: it always shows the table as it is now and leaves no record behind.

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    // The table goes with the schedule: its record is erased along (undo brings both back).
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    // A copy (COPY, explode, objects) gets a record of its own with a copy of the table, so that
    // recomputing one schedule leaves the other as it is.
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;
    // Not carried into other drawings.
    Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                     Adesk::Boolean isPrimary = true) const override;
    // Moves and turns only; a scale is refused.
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
    // A dragged schedule shows the frame of its table, not the table; the frame holds everything the
    // table draws.
    void drawOutline(AcGiWorldDraw* worldDraw) const;
    // What was counted or measured of the record no longer holds.
    void forgetTable();
    // A table read with a height the schedule could not take counts as the drawing comes.
    void countAsRepaired();
    // Points the reference at the record, making the reference when there is none.
    void useBlockRecord(AcDbObjectId recordId);
    // A new anonymous record holding a copy of the table of the record given.
    bool copyTableFrom(AcDbObjectId sourceRecordId);

    std::unique_ptr<AcDbBlockReference> blockReference_;
    AcDbHardPointerId layerTitle_;
    AcDbHardPointerId layerText_;
    AcDbHardPointerId layerFrame_;
    AcDbHardPointerId layerHorizontal_;
    AcDbHardPointerId layerVertical_;
    AcDbHardPointerId layerBending_;
    AcDbHardPointerId layerConstruct_;
    AcDbHardPointerId layerDimension_;
    AcDbHardPointerId styleTitle_;
    AcDbHardPointerId styleNumber_;
    AcDbHardPointerId styleText_;
    AcDbHardPointerId styleDimension_;
    AcDbSoftPointerId buildGroup_;
    Adesk::UInt16 startNumber_ = 0;
    Adesk::UInt16 endNumber_ = 0;
    CString listAlignment_ = L"TL";
    double baseAngle_ = 0.0;
    double maxHeight_ = kDefaultMaxHeight;
    // Not filed: what the last count left in the record, part by part, and the table's box as
    // measured when nothing was counted (a schedule read or copied).
    std::unique_ptr<ScheduleCache> cache_;
    mutable std::optional<AcDbExtents> tableExtents_;
};
