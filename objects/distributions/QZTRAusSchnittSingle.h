#pragma once
// One bar seen in section: a single filled dot at an insertion point, aligned to it by one of nine
// positions (centred, a side or a corner). Its count is always one.
#include "OneBarDistribution.h"

#include "ge/AcGePoint3d.h"
#include "ge/AcGeVector3d.h"

class QZTRAusSchnittSingle : public OneBarDistribution {
public:
    ACRX_DECLARE_MEMBERS(QZTRAusSchnittSingle);

    QZTRAusSchnittSingle();
    ~QZTRAusSchnittSingle() override;

    // Where the dot sits against the base point: zero centred, a side or a corner (components ±1).
    AcGeVector3d direction() const;
    Acad::ErrorStatus setDirection(const AcGeVector3d& direction);
    // Drawn dot diameter on paper (mm); 0 draws the bar at its size, at least "minDiameter".
    double diameter() const;
    Acad::ErrorStatus setDiameter(double diameter);

    virtual double getDrawDiameter() const;
    // The dot's centre.
    virtual AcGePoint3d getInsertPoint() const;
    // By the German initials: "Z" centred, "L", "R", "O", "U" the sides, "OL", "OR", "UL", "UR" the
    // corners; any other text leaves the alignment.
    virtual void setPosition(const CString& keyword);

    Acad::ErrorStatus dwgInOldVersion(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
    int getPieces() const override;
    int getGrid(bool computed) const override;
    void transformKobar(const AcGeMatrix3d& matrix, int mode) override;
    int getTransformMode() const override;
    int getStretchMode(const AcDbIntArray& indices) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    using QZTRAus::subGetOsnapPoints;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    using QZTRAus::subGetGripPoints;
    // The dot moves; the marker is refreshed where it is.
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    using QZTRAus::subMoveGripPointsAt;
    // 0 the base point, 1 the marker's base point.
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    AcGeVector3d direction_;
    double diameter_ = 0.0;
};
