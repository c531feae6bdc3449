#pragma once
// The bar mark of a special bar (helix, chair, angle loop): a shape type and five parameters in
// place of drawn geometry. It sits at its base point and draws a dimensioned sketch of the bar;
// its placements show single views of it and are tied to it through its link reactor.
#include "BarMark.h"
#include "SpecialShapeGeometry.h"

class QZTRDivHeraus : public BarMark<AcDbEntity> {
public:
    ACRX_DECLARE_MEMBERS(QZTRDivHeraus);

    QZTRDivHeraus();
    ~QZTRDivHeraus() override;

    // kSpecialHelix .. kSpecialAngleLoop.
    Adesk::UInt8 type() const;
    Acad::ErrorStatus setType(Adesk::UInt8 type);
    AcDbObjectId layerLaenge() const;
    Acad::ErrorStatus setLayerLaenge(AcDbObjectId layerId);
    AcDbObjectId styleLaenge() const;
    Acad::ErrorStatus setStyleLaenge(AcDbObjectId styleId);
    AcDbObjectId layerAchsen() const;
    Acad::ErrorStatus setLayerAchsen(AcDbObjectId layerId);
    AcDbObjectId layerTempline() const;
    Acad::ErrorStatus setLayerTempline(AcDbObjectId layerId);
    // Bit set of kViewPlan, kViewFront, kViewSide.
    Adesk::UInt8 viewTypes() const;
    Acad::ErrorStatus setViewTypes(Adesk::UInt8 views);
    Adesk::UInt32 item_a() const;
    Acad::ErrorStatus setItem_a(Adesk::UInt32 value);
    Adesk::UInt32 item_b() const;
    Acad::ErrorStatus setItem_b(Adesk::UInt32 value);
    Adesk::UInt32 item_c() const;
    Acad::ErrorStatus setItem_c(Adesk::UInt32 value);
    Adesk::UInt32 item_d() const;
    Acad::ErrorStatus setItem_d(Adesk::UInt32 value);
    Adesk::UInt32 item_e() const;
    Acad::ErrorStatus setItem_e(Adesk::UInt32 value);

    // The fields the length and outline computations read, with a usable unit.
    SpecialShapeValues shapeValues() const;

    // Cut length (mm).
    Adesk::Int32 getLength() const;
    // A helix longer than its base length, made of several bars.
    bool isLfm() const;
    // The outline of a view in drawing units, about the origin and unrotated.
    void getPolyData(int view, AcGePoint3dArray& points, AcGeDoubleArray& bulges) const;
    // One count per labelled placement and per label that the link reactor lists, and their sum.
    AcArray<int> getSinglePieces() const;
    int getPieces() const;
    void getAbsGeomData(int& radius, int& angle, AcDbIntArray& turns, AcDbIntArray& pitches) const;
    void getAbsGeomData(AcDbIntArray& x, AcDbIntArray& y, AcDbIntArray& z) const;
    void getAbsCoilData(int& radius, int& angle, AcDbIntArray& counts, AcGeDoubleArray& lengths,
                        AcArray<AcDbIntArray>& turns, AcArray<AcDbIntArray>& pitches) const;

    // Scale, unit and rotation of the drawing space, or of the drawing's settings without one.
    void getDrawSpaceData();
    AcDbObjectId getReactorId() const;
    void addNewReactor();
    // Into the drawing's position container, which numbers it with the bar shapes.
    void addToContainer() const;
    // False also when the container cannot be opened.
    bool isInContainer() const;
    // Marks the labels the reactor lists modified, so that they draw again.
    void updateBezVerlegt();
    // Every bar list of the drawing draws anew (the data module's updateStabListe).
    void updateListe();

    Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                       Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane& projPlane,
                                       AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                       Adesk::GsMarker otherGsMarker) const override;
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    using AcDbEntity::subGetOsnapPoints;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    using AcDbEntity::subGetGripPoints;
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;

private:
    Adesk::UInt8 type_ = kSpecialHelix;
    AcDbHardPointerId layerLaenge_;
    AcDbHardPointerId styleLaenge_;
    AcDbHardPointerId layerAchsen_;
    AcDbHardPointerId layerTempline_;
    Adesk::UInt8 viewTypes_ = 0;
    Adesk::UInt32 itemA_ = 0;
    Adesk::UInt32 itemB_ = 0;
    Adesk::UInt32 itemC_ = 0;
    Adesk::UInt32 itemD_ = 0;
    Adesk::UInt32 itemE_ = 0;
};
