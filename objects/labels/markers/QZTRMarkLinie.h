#pragma once
// The line marker of a free grid distribution: a line across the bars from the first to the last
// bar, a diagonal or a circle at each bar, and arrow heads at both ends in place of the end marks
// when the grid shows only its outer bars. Every point comes from the distribution.
#include "QZTRMark.h"

#include "ge/AcGeLine3d.h"
#include "ge/AcGeLineSeg3d.h"

class QZTRMarkLinie : public QZTRMark {
public:
    ACRX_DECLARE_MEMBERS(QZTRMarkLinie);

    QZTRMarkLinie();
    ~QZTRMarkLinie() override;

    // Layer of the marks at the bars.
    AcDbObjectId layerQuer() const;
    Acad::ErrorStatus setLayerQuer(AcDbObjectId layerId);

    // The distribution's start and end point; the origin when it cannot be opened.
    void getEndPoints(AcGePoint3d& first, AcGePoint3d& second) const;
    // Halfway between the first and the last bar.
    AcGePoint3d midPoint() const;
    // From the first to the last bar; the vector is the line's left normal (towards the label).
    AcGeLineSeg3d getLineSeg3d(AcGeVector3d& across) const;
    AcGeLineSeg3d getLineSeg3d() const;
    void getLine3d(AcGeLine3d& line) const;

    // The normal of the end-point line, pointing into the upper half-plane.
    virtual AcGeVector3d getDirection() const;
    // The label direction; point gets the label's reference point.
    virtual AcGeVector3d getBezDir(AcGePoint3d& point) const;

    Acad::ErrorStatus dwgInOldVersion(AcDbDwgFiler* filer, int version) override;
    void checkBezPosition(bool keepPreview) override;
    bool isPreviewAllowed() const override;
    void transformKobar(const AcGeMatrix3d& matrix, int mode) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;

private:
    AcGePoint3dArray sectionPoints() const;

    AcDbHardPointerId layerQuer_;
};
