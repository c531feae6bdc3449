#pragma once
// The grid distribution the placing commands create: bars side by side along a straight grid line
// between a start and an end point. The first and the last bar may be turned by their own angles;
// equal angles keep all bars parallel, different ones fan them towards where the end bars' lines
// meet. The singled-out bar may be shifted along itself.
#include "QZTRAusRaster.h"
#include "StraightBarRow.h"

class QZTRAusRasterFrei : public StraightBarRow<QZTRAusRaster> {
public:
    ACRX_DECLARE_MEMBERS(QZTRAusRasterFrei);

    QZTRAusRasterFrei();
    ~QZTRAusRasterFrei() override;

    // Turn of the first and the last bar against the grid line's perpendicular (radians).
    double startAngle() const;
    Acad::ErrorStatus setStartAngle(double angle);
    double endAngle() const;
    Acad::ErrorStatus setEndAngle(double angle);
    // Shift of the singled-out bar along itself (drawing units).
    double distance() const;
    Acad::ErrorStatus setDistance(double distance);

    // Where the singled-out bar's line crosses the grid line; the origin when they do not cross.
    AcGePoint3d getSinglePoint(const AcGePoint3dArray& points, const AcGeDoubleArray& angles) const;
    // The two ends of the singled-out bar as drawn, and their middle (the origin without them).
    AcGePoint3dArray getSteelPoints() const;
    AcGePoint3d getSteelPoint() const;
    // A record whose own block predates the single bar's shift measured from the grid line.
    void convertRasterFrei();

    Acad::ErrorStatus dwgInOldVersion(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
    int getGrid(bool computed) const override;
    void transformKobar(const AcGeMatrix3d& matrix, int mode) override;
    void upDateOldVersion() override;
    // The bar points of the drawn bars, in bar order.
    AcGePoint3dArray getMarkPoints(AcGePoint3d& mid, AcGeVector3d& normal, bool project) const override;
    AcGePoint3dArray getSectionPoints() const override;
    AcGePoint3d getMidPoint() const override;
    double getAusLength(AcGePoint3d& from, AcGePoint3d& to) const override;
    double getAusLength() const override;
    using QZTRAusMulti::getAusLength;
    // The shortest grid that holds the bars (mm).
    int getMinMainDis() const override;
    int getMaxSideDis1() const override;
    int getMaxSideDis2() const override;
    int calcPieces(bool withMinGrid) const override;
    AcGeDoubleArray getSectionAngles() const override;

    virtual void moveStretchPointsLinie(const AcDbIntArray& indices, const AcGeVector3d& offset, int mode);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // Switching the single bar off also takes back its shift.
    void singleBarHidden() override;
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    using QZTRAusRaster::subGetOsnapPoints;
    // 0 the start, 1 the end, 2 the middle; with a single bar its ends (3, 4) and middle (5).
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    using QZTRAusRaster::subGetGripPoints;
    Acad::ErrorStatus moveGripPoints(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    // 0 the start, 1 the end, 2 the base point of the marker's label.
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
    Acad::ErrorStatus moveStretchPoints(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    // The single bar stays within the count; the marker and label show the edit.
    void finishEdit();

    double startAngle_ = 0.0;
    double endAngle_ = 0.0;
    double distance_ = 0.0;
};
