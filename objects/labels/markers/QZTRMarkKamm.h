#pragma once
// The comb marker of section and edge distributions: a base line (an arc on circular
// distributions) through its base point, parallel to the distribution, with a mark where each chosen
// bar meets it: a stroke towards the bar (tick marking), or a short cross line with a diagonal or a
// circle (section marking). Its label sits on the comb line.
#include "QZTRMark.h"

#include "ge/AcGeCircArc3d.h"
#include "ge/AcGeLine3d.h"
#include "ge/AcGeLineSeg3d.h"
#include "ge/AcGeVector3dArray.h"
#include "rx/AcArray.h"

class QZTRAus;
class QZTRAusMulti;

class QZTRMarkKamm : public QZTRMark {
public:
    ACRX_DECLARE_MEMBERS(QZTRMarkKamm);

    // How the comb lies on its distribution (getMarkMode).
    enum MarkMode {
        kNoComb = 0,
        kSectionStraight = 1,
        kSectionArc = 2,
        kEdgeNormal = 3,
        kEdgeFan = 4,
        kEdgeParallel = 5,
        kEdgeArc = 6,
        kEdgeArcNormal = 7
    };

    QZTRMarkKamm();
    ~QZTRMarkKamm() override;

    // -1 automatic (the bars the distribution shows), 0 all bars, 1 to 5 that many at each end.
    Adesk::Int16 type() const;
    Acad::ErrorStatus setType(Adesk::Int16 type);
    // 0 tick marking, any other value section marking.
    Adesk::Int8 mode() const;
    Acad::ErrorStatus setMode(Adesk::Int8 mode);
    // Kept and copied; nothing reads it.
    Adesk::Int8 normal() const;
    Acad::ErrorStatus setNormal(Adesk::Int8 normal);
    AcGePoint3d midPoint() const;

    // The mark points of the chosen bars on the comb line, each with the unit direction from the comb
    // towards its bar, and the comb's middle point.
    AcGePoint3dArray getMarkPoints(AcGeVector3dArray& directions, AcGePoint3d& mid) const;
    AcGePoint3dArray getMarkPoints() const;
    // The indices (ascending) of the bars out of count that get a mark.
    AcArray<int> getDrawnPoints(int count, const QZTRAus& distribution) const;
    // Of the four quarter turns of the middle point about the arc's centre that lie on the arc, the
    // one nearest to the cursor; the middle point when none does.
    static AcGePoint3d getOrthoPoint(const AcGeCircArc3d& arc, const AcGePoint3d& cursor, const AcGePoint3d& mid);
    // Radial distributions lay the comb at the offset beyond their arc (tempAus set to them).
    void calculateBasePoint(double offset);
    // Moves the base point onto the distribution's centre line; false when it finds none.
    bool centerBasePoint(int mode);
    // The straight comb line for placing the label; the vector points from the distribution's middle
    // to the comb.
    AcGeLineSeg3d getLineSeg3d(AcGeVector3d& towardsComb) const;
    AcGeLineSeg3d getLineSeg3d() const;
    void getLine3d(AcGeLine3d& line, AcGeVector3d& towardsComb) const;
    void getLine3d(AcGeLine3d& line) const;
    // The comb arc for placing the label; inner is set to 1 when the comb lies inside the bars.
    AcGeCircArc3d getArcSeg3d(int& inner) const;
    AcGeCircArc3d getArcSeg3d() const;

    Acad::ErrorStatus dwgInOldVersion(AcDbDwgFiler* filer, int version) override;
    void checkBezPosition(bool keepPreview) override;
    bool isPreviewAllowed() const override;
    int getTransformMode() const override;
    void transformKobar(const AcGeMatrix3d& matrix, int mode) override;
    AcGePoint3d getJigPoint(const AcGePoint3d& cursor) const override;
    int getMarkMode() const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    using QZTRMark::subGetOsnapPoints;
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    Adesk::Int16 type_ = 0;
    Adesk::Int8 normal_ = 1;
    Adesk::Int8 mode_ = 0;
};
