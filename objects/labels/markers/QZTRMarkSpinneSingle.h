#pragma once
// The single spider of a single section bar: one ray from the label circle to the bar.
#include "SpiderMark.h"

class QZTRMarkSpinneSingle : public SpiderMark {
public:
    ACRX_DECLARE_MEMBERS(QZTRMarkSpinneSingle);

    QZTRMarkSpinneSingle();
    ~QZTRMarkSpinneSingle() override;

    // The bar's centre; the origin when the distribution cannot be opened.
    virtual AcGePoint3d getObjectPoint() const;

    Acad::ErrorStatus dwgInOldVersion(AcDbDwgFiler* filer, int version) override;
    // The foot of the base point on the vertical or horizontal through the bar (the cursor is not used).
    AcGePoint3d getJigPoint(const AcGePoint3d& cursor) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
};
