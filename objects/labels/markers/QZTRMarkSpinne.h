#pragma once
// The spider marker of section and edge distributions: one straight ray from the label circle to
// each chosen bar.
#include "SpiderMark.h"

#include "ge/AcGeCircArc3d.h"
#include "ge/AcGeLine3d.h"
#include "ge/AcGeLineSeg3d.h"

class QZTRMarkSpinne : public SpiderMark {
public:
    ACRX_DECLARE_MEMBERS(QZTRMarkSpinne);

    // How the spider lies on its distribution (getMarkMode).
    enum MarkMode { kNoSpider = 0, kSectionStraight = 1, kSectionArc = 2, kEdgeStraight = 3, kEdgeArc = 4 };

    QZTRMarkSpinne();
    ~QZTRMarkSpinne() override;

    // 0 all bars (an edge distribution's shown ones), 1 to 5 that many at each end, -1 every second,
    // -2 every third bar (the last always).
    Adesk::Int16 type() const;
    Acad::ErrorStatus setType(Adesk::Int16 type);

    // The bars that get a ray.
    AcGePoint3dArray getMarkPoints() const;
    AcGeLineSeg3d getLineSeg3d() const;
    void getLine3d(AcGeLine3d& line) const;
    // The full circle through the distribution's first, middle and last point.
    AcGeCircArc3d getArcSeg3d() const;
    AcGePoint3d getAusMidPoint() const;

    Acad::ErrorStatus dwgInOldVersion(AcDbDwgFiler* filer, int version) override;
    AcGePoint3d getJigPoint(const AcGePoint3d& cursor) const override;
    AcGeVector3d normalVector(const AcGePoint3d& point) const override;
    AcGeVector3d normalVector() const override;
    int getMarkMode() const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;

private:
    Adesk::Int16 type_ = 0;
};
