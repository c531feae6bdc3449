#pragma once
// Labels a welded mesh with its position number: a small square box around the number, placed
// freely, with straight leader lines from the box edge to picked points. The number is read from
// the mesh at every draw, so that a renumbering shows at once.
#include "LeaderAnnotation.h"

#include "ge/AcGePoint3d.h"

class AcDbPolyline;

class QZTRMatteMark : public HeadAndLeadersMark {
public:
    ACRX_DECLARE_MEMBERS(QZTRMatteMark);

    QZTRMatteMark();
    ~QZTRMatteMark() override;

    AcDbObjectId meshId() const;
    Acad::ErrorStatus setMeshId(AcDbObjectId meshId);
    AcDbObjectId textStyle() const;
    Acad::ErrorStatus setTextStyle(AcDbObjectId styleId);
    AcDbObjectId layerNumber() const;
    Acad::ErrorStatus setLayerNumber(AcDbObjectId layerId);
    AcDbObjectId layerSquare() const;
    Acad::ErrorStatus setLayerSquare(AcDbObjectId layerId);
    AcDbObjectId layerLine() const;
    Acad::ErrorStatus setLayerLine(AcDbObjectId layerId);
    AcDbObjectId drawSpace() const;
    Acad::ErrorStatus setDrawSpace(AcDbObjectId drawSpaceId);
    // The centre of the number box.
    AcGePoint3d squarePoint() const;
    Acad::ErrorStatus setSquarePoint(const AcGePoint3d& point);
    Adesk::UInt16 scale() const;
    Acad::ErrorStatus setScale(Adesk::UInt16 scale);
    Adesk::UInt16 unit() const;
    Acad::ErrorStatus setUnit(Adesk::UInt16 unit);
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);

    // The far ends of the leader lines, each once.
    AcGePoint3dArray getLinePoints() const;
    // Where each leader leaves the box: the one crossing of the box edge, else the box centre. The
    // box is filled with its outline.
    AcGePoint3dArray getLineStartPoints(AcDbPolyline& box) const;
    // Scale, unit and rotation from the drawing space, or the drawing's settings without one.
    void getDrawSpaceData();

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds, const AcGeMatrix3d& insertionMat) const override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;

private:
    // Half the box side in drawing units.
    double halfBox() const;
    // The box corners turned with the drawing space about the box centre.
    AcGePoint3dArray boxCorners(double half) const;

    AcDbHardPointerId meshId_;
    AcDbHardPointerId textStyle_;
    AcDbHardPointerId layerNumber_;
    AcDbHardPointerId layerSquare_;
    AcDbHardPointerId layerLine_;
    AcDbSoftPointerId drawSpace_;
    Adesk::UInt16 scale_ = 1;
    Adesk::UInt16 unit_ = 1;
    double rotation_ = 0.0;
};
