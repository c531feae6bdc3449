#pragma once
// The base of the section distributions: bars cut by the drawing plane, drawn as filled dots side
// by side along a straight or arc path. It holds the drawn dot size, the side of the path the dots
// lie on and how the first and the last bar sit at the path's ends, and counts, draws and explodes
// the dots.
#include "QZTRAusMulti.h"

class QZTRAusSchnitt : public QZTRAusMulti {
public:
    ACRX_DECLARE_MEMBERS(QZTRAusSchnitt);

    // How a bar sits at an end of the path.
    enum EndType { kInside = 0, kCentred = 1, kOutside = 2 };

    QZTRAusSchnitt();
    ~QZTRAusSchnitt() override;

    // Drawn dot diameter on paper (mm); 0 draws the bar at its size, at least "minDiameter".
    double diameter() const;
    Acad::ErrorStatus setDiameter(double diameter);
    // 0 the dots lie left of the path's direction, 1 right of it.
    Adesk::UInt8 side() const;
    Acad::ErrorStatus setSide(Adesk::UInt8 side);
    // A changed end type keeps the hand-moved bars only at the other end.
    Adesk::UInt8 typeStart() const;
    Acad::ErrorStatus setTypeStart(Adesk::UInt8 type);
    Adesk::UInt8 typeEnd() const;
    Acad::ErrorStatus setTypeEnd(Adesk::UInt8 type);

    Acad::ErrorStatus dwgInOldVersion(AcDbDwgFiler* filer, Adesk::UInt16 version) override;
    int getGrid(bool computed) const override;
    void upDateOther() override;
    double getMinLength() const override;

    // The stored count in count mode, else the count from the path's length, corrected by the end
    // types (0 while there is no path); the service's smallest spacing; the count at that spacing.
    int getPieces() const override;
    int calcPieces(bool smallest) const override;
    double getMinGrid() const override;
    int getMaxPieces() const override;
    // The dot diameter in drawing units.
    virtual double getDrawDiameter() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // The dots (filled in the drawing, rings in a drag copy), the definition points of marker and
    // label and the marks at the ends of the path.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    // One filled polyline per dot; the marker and label stay.
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;

    // Whether the leaf's path is set yet.
    virtual bool hasPath() const;
    // The path length corrected by half the given diameter per end type (inside shortens, outside
    // lengthens).
    double endCorrected(double length, double diameter) const;

private:
    double diameter_ = 0.0;
    Adesk::UInt8 side_ = 0;
    Adesk::UInt8 typeEnd_ = 0;
    Adesk::UInt8 typeStart_ = 0;
};
