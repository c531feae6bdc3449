#pragma once
// A distribution along a straight line of the drawing, between a start and an end point. One bar
// stands for all: it is drawn parallel to the extent, offset to one side of a base point on it.
// Count, total and spacing are what the placing command stored; the object computes none of them.
#include "OneBarDistribution.h"

#include "ge/AcGePoint3d.h"

class QZTRAusLinie : public OneBarDistribution {
public:
    ACRX_DECLARE_MEMBERS(QZTRAusLinie);

    QZTRAusLinie();
    ~QZTRAusLinie() override;

    // Spacing (mm) shown in the label.
    Adesk::UInt16 grid() const;
    Acad::ErrorStatus setGrid(Adesk::UInt16 grid);
    // Bars the drawn bar stands for.
    Adesk::UInt32 pieces() const;
    Acad::ErrorStatus setPieces(Adesk::UInt32 pieces);
    // Drawn length of the bar on paper (mm).
    Adesk::UInt16 length() const;
    Acad::ErrorStatus setLength(Adesk::UInt16 length);
    // Distance of the drawn bar from the base point, square to the extent (mm).
    Adesk::UInt16 mainDis() const;
    Acad::ErrorStatus setMainDis(Adesk::UInt16 mainDis);
    // What the position adds up for this distribution; 0 when the position's variable lengths are
    // counted through another use already.
    Adesk::UInt32 total() const;
    Acad::ErrorStatus setTotal(Adesk::UInt32 total);
    // 0 offsets the bar to the left of the extent's direction, anything else to the right.
    Adesk::UInt8 side() const;
    Acad::ErrorStatus setSide(Adesk::UInt8 side);
    AcGePoint3d startPoint() const;
    Acad::ErrorStatus setStartPoint(const AcGePoint3d& point);
    AcGePoint3d endPoint() const;
    Acad::ErrorStatus setEndPoint(const AcGePoint3d& point);

    // The drawn bar: its ends and its centre.
    virtual AcGePoint3d getStartPoint() const;
    virtual AcGePoint3d getEndPoint() const;
    virtual AcGePoint3d getBarPoint() const;
    virtual AcGePoint3d getClosestPointTo(const AcGePoint3d& point) const;

    Acad::ErrorStatus dwgInOldVersion(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
    int getPieces() const override;
    int getGrid(bool computed) const override;
    void transformKobar(const AcGeMatrix3d& matrix, int mode) override;
    int getTransformMode() const override;
    int getStretchMode(const AcDbIntArray& indices) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    void recheckCount() override;
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    using QZTRAus::subGetOsnapPoints;
    // 0 the bar point, 1 the start, 2 the end.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    using QZTRAus::subGetGripPoints;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    using QZTRAus::subMoveGripPointsAt;
    // 0 the start, 1 the end, 2 the bar point, 3 the marker's base point.
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    AcGeVector3d direction() const;
    // Square to the extent, towards the drawn bar.
    AcGeVector3d perpendicular() const;
    AcGePoint3d projectOntoExtent(const AcGePoint3d& point) const;
    // Moves one end of the extent unless it would meet or pass the other; the base point turns
    // about the end that stays. False when refused.
    bool moveEnd(bool start, const AcGeVector3d& offset);

    Adesk::UInt16 grid_ = 0;
    Adesk::UInt32 pieces_ = 0;
    Adesk::UInt16 length_ = 0;
    Adesk::UInt16 mainDis_ = 0;
    Adesk::UInt32 total_ = 0;
    Adesk::UInt8 side_ = 0;
    AcGePoint3d endPoint_;
    AcGePoint3d startPoint_;
};
