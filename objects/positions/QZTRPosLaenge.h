#pragma once
// The length text beside one segment of a bar shape. It keeps which segment it describes, what kind
// of length that is (fixed, variable between a start and an end length, a circle bar's entry),
// where the text sits and on which side; the text itself is composed from the shape at every draw.
#include "db/AcDbEntity.h"
#include "ge/AcGePoint3d.h"
#include "mfc/CString.h"
#include "rx/AcArray.h"

class QZTRPosHeraus;

class QZTRPosLaenge : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(QZTRPosLaenge);

    QZTRPosLaenge();
    ~QZTRPosLaenge() override;

    // One of the kLenType values.
    Adesk::UInt16 lenType() const;
    Acad::ErrorStatus setLenType(Adesk::UInt16 type);
    // 0 or 1: the side of the segment the text stands on.
    Adesk::Int16 textSide() const;
    Acad::ErrorStatus setTextSide(Adesk::Int16 side);
    // The segment in the shape's polyline.
    Adesk::Int16 index() const;
    Acad::ErrorStatus setIndex(Adesk::Int16 index);
    // Millimetres: the first and last length of a variable segment; a circle entry's own length.
    double startLength() const;
    Acad::ErrorStatus setStartLength(double length);
    double endLength() const;
    Acad::ErrorStatus setEndLength(double length);
    AcDbObjectId posHeraus() const;
    Acad::ErrorStatus setPosHeraus(AcDbObjectId shapeId);
    AcDbObjectId styleLaenge() const;
    Acad::ErrorStatus setStyleLaenge(AcDbObjectId styleId);
    // The point of the segment the text belongs to.
    AcGePoint3d basePoint() const;
    Acad::ErrorStatus setBasePoint(const AcGePoint3d& point);
    // 1: the base point goes to the segment's own place whenever the shape changes; 0: it stays
    // where the user put it, kept on the segment.
    Adesk::UInt16 onOrigin() const;
    Acad::ErrorStatus setOnOrigin(Adesk::UInt16 onOrigin);
    // The variable bars are cut in bundles of this length step (mm).
    Adesk::UInt8 isBundle() const;
    Acad::ErrorStatus setIsBundle(Adesk::UInt8 isBundle);
    Adesk::UInt16 bundle() const;
    Acad::ErrorStatus setBundle(Adesk::UInt16 bundle);

    // Where the text was drawn last: the second grip. Not filed.
    AcGePoint3d textAnchor() const { return textAnchor_; }
    // The copies a dragged shape keeps of its labels draw with that shape instead of opening the
    // one in the drawing. The shape outlives its copies.
    void setShapeInMemory(const QZTRPosHeraus* shape) { shapeInMemory_ = shape; }

    // From the shape; 0 (an empty text) when it cannot be opened. The length (mm) is the segment's
    // cut length, a circle entry's own.
    int getLength() const;
    int getLengthForGrid() const;
    int getRadius() const;
    double getAngle() const;
    double getBulge() const;
    CString getDeltaString() const;
    int getPieces() const;
    int countDelta() const { return getPieces(); }

    bool isDelta() const;
    // The room (mm) the start / end bar takes for spacing; angle: the arc's included angle, 0 for a
    // straight segment.
    int getStartLengthForGrid(double& angle) const;
    int getEndLengthForGrid(double& angle) const;
    AcGeDoubleArray getSingleLengths(int count) const;
    AcArray<int> getBundleArray(int pieces) const;
    AcGeDoubleArray getBundleLengths(const AcArray<int>& groups) const;
    double getBundleAverage(const AcArray<int>& groups) const;

    // Puts the base point at the segment's place, or keeps it on the segment.
    void calculatePosition(const QZTRPosHeraus& shape);
    void calculatePosition();
    // The label moves by itself only while a grip stretch, a copy to the clipboard or a paste runs;
    // otherwise it follows its shape.
    bool lockedTransform() const;

    AcRxObject* clone() const override;
    Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // The text composed from the shape as it is now, beside the segment, never upside down; nothing
    // while grips turn or scale (the host draws the dragged copies then).
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    // Erasing a label erases its shape with it, unless the running command erases the shape itself.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                       Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane& projPlane,
                                       AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                       Adesk::GsMarker otherGsMarker) const override;
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    // Reads through the shape in memory or the shape in the drawing; fallback when neither is there.
    template <class Result, class Read> Result readShape(Result fallback, Read read) const;
    int chordForGrid(double length, double& angle) const;
    void drawText(AcGiWorldDraw* worldDraw, const QZTRPosHeraus& shape);
    void moveTextGrip(const QZTRPosHeraus& shape, const AcGeVector3d& offset);

    Adesk::UInt16 lenType_ = 0;
    Adesk::Int16 textSide_ = 0;
    Adesk::Int16 index_ = 0;
    double startLength_ = 0.0;
    double endLength_ = 0.0;
    AcDbHardPointerId posHeraus_;
    AcDbHardPointerId styleLaenge_;
    AcGePoint3d basePoint_;
    Adesk::UInt16 onOrigin_ = 1;
    Adesk::UInt8 isBundle_ = 0;
    Adesk::UInt16 bundle_ = 0;
    AcGePoint3d textAnchor_;
    const QZTRPosHeraus* shapeInMemory_ = nullptr;
};
