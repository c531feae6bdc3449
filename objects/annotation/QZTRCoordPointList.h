#pragma once
// A table of the coordinate points of one group: a letter-spaced title, an optional user text, a
// header row and one row per point with its name and its coordinates in metres, sorted by name.
// The list keeps its points' ids and reads their names and positions whenever it draws, so that it
// always shows the points as they are (the graphics the drawing keeps of it follow them: a point
// moved lets them go, and the list is drawn when they are next needed, db/DrawnReads.h). Copies and
// block writes leave it out: a list belongs to the drawing its points are in.
#include "db/AcDbEntity.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGePoint3dArray.h"
#include "ge/AcGeVector3d.h"
#include "mfc/CString.h"

#include <cstdint>
#include <optional>
#include <unordered_set>

class QZTRCoordPointList : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(QZTRCoordPointList);

    QZTRCoordPointList();
    ~QZTRCoordPointList() override;

    // basePoint is the table's upper-left corner and baseVector its row direction, whose length
    // scales the table's lines. number is the group shown; format 0 heads the columns X, Y and any
    // other value Y, X (geodetic); system 1 gives each point's own coordinates; showZ adds a column.
    AcGeVector3d baseVector() const;
    Acad::ErrorStatus setBaseVector(const AcGeVector3d& baseVector);
    AcGePoint3d basePoint() const;
    Acad::ErrorStatus setBasePoint(const AcGePoint3d& basePoint);
    AcDbObjectId layerFrame() const;
    Acad::ErrorStatus setLayerFrame(AcDbObjectId layerFrame);
    AcDbObjectId layerHorizontal() const;
    Acad::ErrorStatus setLayerHorizontal(AcDbObjectId layerHorizontal);
    AcDbObjectId layerVertikal() const;
    Acad::ErrorStatus setLayerVertikal(AcDbObjectId layerVertikal);
    AcDbObjectId layerTitle() const;
    Acad::ErrorStatus setLayerTitle(AcDbObjectId layerTitle);
    AcDbObjectId layerText() const;
    Acad::ErrorStatus setLayerText(AcDbObjectId layerText);
    AcDbObjectId styleTitle() const;
    Acad::ErrorStatus setStyleTitle(AcDbObjectId styleTitle);
    AcDbObjectId styleText() const;
    Acad::ErrorStatus setStyleText(AcDbObjectId styleText);
    Adesk::UInt16 number() const;
    Acad::ErrorStatus setNumber(Adesk::UInt16 number);
    Adesk::UInt16 format() const;
    Acad::ErrorStatus setFormat(Adesk::UInt16 format);
    Adesk::UInt16 system() const;
    Acad::ErrorStatus setSystem(Adesk::UInt16 system);
    Adesk::UInt8 showZ() const;
    Acad::ErrorStatus setShowZ(Adesk::UInt8 showZ);
    CString userText() const;
    Acad::ErrorStatus setUserText(const CString& userText);

    // Appends the point unless it is listed already.
    void appendCoordPoint(AcDbObjectId pointId);
    void removeCoordPoint(AcDbObjectId pointId);
    bool hasCoordPoint(AcDbObjectId pointId) const;
    AcDbObjectIdArray getCoordPoints() const;
    // The points in the order of their names (code-point order, "P10" before "P2"); points of one
    // name in their listed order, a point that cannot be opened as one without a name.
    AcDbObjectIdArray sortCoordPoints() const;
    // The corners of the table as it is laid out now: upper left, upper right, lower left, lower
    // right.
    AcGePoint3dArray cornerPoints() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;
    Acad::ErrorStatus subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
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
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    struct Layout;
    Layout layout() const;
    struct RowRange {
        int first;
        int last;
    };
    // The points change or the list takes in or lets go of one: sorted again when asked.
    void forgetNameOrder();
    // The rows (from 0, in name order) a drawing needs: every row, or those that reach into the
    // area a pick measures. y0 is the header's top left corner.
    RowRange rowsShown(const AcGiWorldDraw* worldDraw, const AcGePoint3d& y0, const Layout& table) const;

    AcGeVector3d baseVector_ = AcGeVector3d::kXAxis;
    AcGePoint3d basePoint_;
    AcDbHardPointerId layerHorizontal_;
    AcDbHardPointerId layerVertikal_;
    AcDbHardPointerId styleText_;
    AcDbHardPointerId styleTitle_;
    AcDbHardPointerId layerText_;
    AcDbHardPointerId layerTitle_;
    AcDbHardPointerId layerFrame_;
    Adesk::UInt16 number_ = 0;
    Adesk::UInt16 format_ = 0;
    Adesk::UInt16 system_ = 0;
    Adesk::UInt8 showZ_ = 0;
    CString userText_;
    AcDbObjectIdArray coordPoints_;
    // The ids of coordPoints_, so that a point is found without walking the list.
    std::unordered_set<AcDbObjectId> listed_;
    // Not filed: the points in name order, and the count of the points' changes when it was sorted.
    mutable AcDbObjectIdArray nameOrder_;
    mutable std::optional<std::uint64_t> nameOrderAt_;
};
