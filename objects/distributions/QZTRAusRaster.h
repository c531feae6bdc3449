#pragma once
// The base of the grid distributions: bars side by side across an area, each drawn as a line
// through its bar point with its own length from the segment length label (so that the bars of a
// trapezoid or circular area show their real lengths). Only some bars may be drawn, one may be
// singled out, and the drawn length is the real one, a fixed one or a fixed one on paper. Where the
// bars lie and how many there are is the free grid's.
#include "LengthwiseBarRow.h"

class QZTRAusRaster : public LengthwiseBarRow {
public:
    ACRX_DECLARE_MEMBERS(QZTRAusRaster);

    QZTRAusRaster();
    ~QZTRAusRaster() override;

    // Shift of the bar row (drawing units).
    AcGeVector3d movement() const;
    Acad::ErrorStatus setMovement(const AcGeVector3d& movement);

    void transformKobar(const AcGeMatrix3d& matrix, int mode) override;
    int getTransformMode() const override;
    int getStretchMode(const AcDbIntArray& indices) const override;
    double getMinLength() const override;
    bool calculateLinePoints(AcGePoint3dArray& starts, AcGePoint3dArray& ends) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    AcGeVector3d movement_;
};
