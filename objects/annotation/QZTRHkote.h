#pragma once
// The height (level) mark of formwork drawings: a small triangle whose apex stands on the point
// whose level it shows, with the level beside or above it. The level is not stored: the mark keeps
// a base point of known level and measures the apex's height above it across its own horizontal
// axis, so that moving the mark changes the level it shows, while a copy through the clipboard
// carries its base point along. Linked height points show its level text.
#include "db/AcDbEntity.h"
#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"
#include "mfc/CString.h"

#include <cmath>

// The levels a mark shows, in metres: strictly within the limit, either side of zero. The mark
// writes its level text with acdbRToS, which writes numbers below 1e15 only; a level shows in every
// unit the text offers when it shows in millimetres, the finest, so it stays shown whatever unit
// the mark is given later.
inline constexpr double kLevelLimitMetres = 1e12;

inline bool isShowableLevel(double metres)
{
    return std::isfinite(metres) && std::fabs(metres) < kLevelLimitMetres;
}

class QZTRHkote : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(QZTRHkote);

    QZTRHkote();
    ~QZTRHkote() override;

    // Colours are indexes, 0 meaning the entity's own; heights are paper millimetres; the units are
    // 1 millimetres, 10 centimetres, any other value metres; baseHeight is metres; rotation turns
    // the mark's axes about world Z; the corner (koteAlign) is a LabelCorner, the type 1 to 6.
    Adesk::Int16 koteColor() const;
    Acad::ErrorStatus setKoteColor(Adesk::Int16 koteColor);
    double koteHeight() const;
    Acad::ErrorStatus setKoteHeight(double koteHeight);
    Adesk::Int16 koteType() const;
    Acad::ErrorStatus setKoteType(Adesk::Int16 koteType);
    Adesk::Int16 koteAlign() const;
    Acad::ErrorStatus setKoteAlign(Adesk::Int16 koteAlign);
    Adesk::Int32 koteFill() const;
    Acad::ErrorStatus setKoteFill(Adesk::Int32 koteFill);
    Adesk::Int16 textColor() const;
    Acad::ErrorStatus setTextColor(Adesk::Int16 textColor);
    AcDbObjectId textStyle() const;
    Acad::ErrorStatus setTextStyle(AcDbObjectId textStyle);
    double textHeight() const;
    Acad::ErrorStatus setTextHeight(double textHeight);
    CString textOver() const;
    Acad::ErrorStatus setTextOver(const CString& textOver);
    AcGePoint3d basePoint() const;
    Acad::ErrorStatus setBasePoint(const AcGePoint3d& basePoint);
    double baseHeight() const;
    Acad::ErrorStatus setBaseHeight(double baseHeight);
    Adesk::Int16 textUnit() const;
    Acad::ErrorStatus setTextUnit(Adesk::Int16 textUnit);
    Adesk::Int32 showUnit() const;
    Acad::ErrorStatus setShowUnit(Adesk::Int32 showUnit);
    Adesk::Int16 dimDec() const;
    Acad::ErrorStatus setDimDec(Adesk::Int16 dimDec);
    Adesk::Int32 dimZin() const;
    Acad::ErrorStatus setDimZin(Adesk::Int32 dimZin);
    Adesk::Int32 signZero() const;
    Acad::ErrorStatus setSignZero(Adesk::Int32 signZero);
    Adesk::Int32 signPositiv() const;
    Acad::ErrorStatus setSignPositiv(Adesk::Int32 signPositiv);
    Adesk::Int16 drawingScale() const;
    Acad::ErrorStatus setDrawingScale(Adesk::Int16 drawingScale);
    Adesk::Int16 drawingUnit() const;
    Acad::ErrorStatus setDrawingUnit(Adesk::Int16 drawingUnit);
    AcGePoint3d insertPoint() const;
    Acad::ErrorStatus setInsertPoint(const AcGePoint3d& insertPoint);
    AcGeVector3d textVector() const;
    Acad::ErrorStatus setTextVector(const AcGeVector3d& textVector);
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);
    AcDbObjectId drawSpace() const;
    Acad::ErrorStatus setDrawSpace(AcDbObjectId drawSpace);

    // The apex's signed height above the base point's level line, in drawing units.
    double calculateHeight() const;
    // The level of the apex in metres: the base level plus the apex's height above it; also as it
    // would be with another base level or drawing unit.
    double apexLevel() const { return apexLevelFor(baseHeight(), drawingUnit()); }
    double apexLevelFor(double baseHeight, Adesk::Int16 drawingUnit) const;
    // The level text: "+3.500", "±0.000", "-1.25", with the unit when it is shown; empty for a
    // level past the limit (read from an old drawing), which no edit carries a mark to.
    CString calculateTextString() const;
    // What linked height points show: the level text.
    CString getHpointText() const { return calculateTextString(); }
    // Where the text is laid out from: the automatic place of its type and corner plus the user's
    // offset.
    AcGePoint3d calculateTextPoint() const;
    // The user's offset of a record that kept the text's position itself: mode 1 at its automatic
    // place, otherwise the old position of the text's middle.
    void convertTextPoint(int mode, const AcGePoint3d& oldPosition);
    // Scale, unit and rotation from the drawing space, or the drawing's settings without one.
    void getDrawSpaceData();

    // The linked height points, each once.
    void addHpoint(AcDbObjectId hpointId);
    void removeHpoint(AcDbObjectId hpointId);
    void removeHpointIds();
    AcDbObjectIdArray getHpointIds() const;
    // Attaches the module's height-mark reactor, which keeps the linked points; a mark watched is
    // one in a drawing, so creators call it once the mark is appended.
    void addNewReactor() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                       Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane& projPlane,
                                       AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                       Adesk::GsMarker otherGsMarker) const override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    // The text as it is drawn: from the left end of its baseline along the mark's x axis.
    struct ShownText {
        CString text;
        AcGePoint3d start;
        AcGeVector3d direction;
        double size = 0.0;
        double width = 0.0;
    };

    // Drawing units per paper millimetre.
    double paperFactor() const;
    // Whether the mark would show its level with its apex, base point and rotation moved there.
    bool showsLevelWith(const AcGePoint3d& apex, const AcGePoint3d& base, double rotation) const;
    // A vector of the mark's own axes in world coordinates.
    AcGeVector3d turned(double x, double y) const;
    // The triangle: apex, the two corners of its base, apex.
    void trianglePoints(AcGePoint3d points[4]) const;
    bool hasReferenceLine() const;
    void referenceLinePoints(AcGePoint3d points[2]) const;
    bool hasFlag() const;
    void flagPoints(AcGePoint3d points[3]) const;
    ShownText shownText() const;
    // The old text position's conversion of a record read from a drawing, left until the text
    // style can be opened.
    void convertOldTextPoint();

    Adesk::Int16 koteColor_ = 7;
    double koteHeight_ = 0.0;
    Adesk::Int16 koteType_ = 3;
    Adesk::Int16 koteAlign_ = 1;
    Adesk::Int32 koteFill_ = 1;
    Adesk::Int16 textColor_ = 7;
    AcDbHardPointerId textStyle_;
    double textHeight_ = 0.0;
    CString textOver_;
    AcGePoint3d basePoint_;
    double baseHeight_ = 0.0;
    Adesk::Int16 textUnit_ = 1000;
    Adesk::Int32 showUnit_ = 0;
    Adesk::Int16 dimDec_ = 3;
    Adesk::Int32 dimZin_ = 0;
    Adesk::Int32 signZero_ = 1;
    Adesk::Int32 signPositiv_ = 1;
    Adesk::Int16 drawingScale_ = 50;
    Adesk::Int16 drawingUnit_ = 10;
    AcGePoint3d insertPoint_;
    AcGeVector3d textVector_;
    double rotation_ = 0.0;
    AcDbSoftPointerId drawSpace_;
    AcDbObjectIdArray hpointIds_;
    // The text position of an old record and its mode, until it is converted.
    int oldTextMode_ = 0;
    AcGePoint3d oldTextPoint_;
};
