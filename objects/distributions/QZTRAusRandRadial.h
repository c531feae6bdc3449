#pragma once
// The edge distribution along an arc or a full circle, at the cover inside or outside the edge:
// radial bars point at the centre and are spaced along the arc; parallel bars share one direction
// (the arc's mid direction, or that turned by a main angle) and are spaced across it, each where
// its line meets the arc. The start and end angle of the base are the arc's here.
#include "QZTRAusRand.h"

class AcGeCircArc3d;

class QZTRAusRandRadial : public QZTRAusRand {
public:
    ACRX_DECLARE_MEMBERS(QZTRAusRandRadial);

    // The main angle that is not set.
    static constexpr double kNoMainAngle = -100.0;

    QZTRAusRandRadial();
    ~QZTRAusRandRadial() override;

    // Of the edge arc, in drawing units.
    double radius() const;
    Acad::ErrorStatus setRadius(double radius);
    AcGePoint3d centerPoint() const;
    Acad::ErrorStatus setCenterPoint(const AcGePoint3d& point);
    // 0 radial bars, anything else parallel bars.
    Adesk::UInt16 normal() const;
    Acad::ErrorStatus setNormal(Adesk::UInt16 normal);
    // Turn of the parallel bars against the arc's mid direction (radians); kNoMainAngle unset.
    double mainAngle() const;
    Acad::ErrorStatus setMainAngle(double angle);

    // From the start to the end angle, counter-clockwise; a full turn for a circle.
    double includeAngle() const;
    AcGePoint3d calculateStartPoint() const;
    AcGePoint3d calculateEndPoint() const;
    // The arc length that stands for a distance x from an end on a radius r.
    static double getArcLength(double r, double x);
    // Whether the line through the start (0) or end (1) point in the bar direction meets the bar
    // arc once, and where the bar arc's end lies across that line.
    bool hasIntPoint(int end) const;
    AcGePoint3d getIntPoint(int end) const;

    int getGrid(bool computed) const override;
    void transformKobar(const AcGeMatrix3d& matrix, int mode) override;
    void upDateOldVersion() override;
    AcGePoint3dArray getMarkPoints(AcGePoint3d& labelPoint, AcGeVector3d& direction, bool project) const override;
    AcGePoint3dArray getSectionPoints() const override;
    // The radius of the bar row (mm).
    double getRadius() const override;
    bool isNormal() const override;
    void checkPossibility(int end) override;
    double getAusLength(double& radius, double& firstAngle, double& lastAngle) const override;
    double getAusLength() const override;
    using QZTRAusMulti::getAusLength;
    int getMaxMainDis() const override;
    int getMinMainDis() const override;
    int getMaxSideDis1() const override;
    int getMaxSideDis2() const override;
    int getMinSideDis1() const override;
    int getMinSideDis2() const override;
    int calcPieces(bool withMinGrid) const override;
    AcGeVector3d getDirection() const override;
    // 1 radial bars, 2 parallel bars, 3 parallel bars turned by a main angle.
    int getBorderType() const override;
    AcGeDoubleArray getSectionAngles() const override;

    // Whether the side distance still leaves room for the bars.
    virtual bool checkTempSideDis1(double value) const;
    virtual bool checkTempSideDis2(double value) const;
    // Stretches the start (true) or end of the arc as the host stretches an arc's end.
    virtual void stretchEndPoints(const AcGeVector3d& offset, bool atStart);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // The edge arc.
    BarRowPath barRowPath() const override;
    void setBarRowPath(const BarRowPath& path) override;
    // 0 the start, 1 the end (each slides round the circle), 2 the single bar.
    Acad::ErrorStatus moveGripPoints(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus moveStretchPoints(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    // The included angle, or the full turn of a circle: what lengths and limits divide by.
    double sweep() const;
    double barDiameterShare() const;
    bool hasMainAngle() const;
    // The bar arc: the edge moved by the cover, from the start to the end angle.
    AcGeCircArc3d barArc() const;
    int maxSideDis(bool first) const;
    int minSideDis(int end) const;
    void checkIncAngle(int end);
    void checkMainAngle(int end, const AcGeVector3d& direction);
    void setClosed();
    // Keeps an angle within a full turn.
    static double inTurn(double angle);

    double radius_ = 0.0;
    AcGePoint3d centerPoint_;
    Adesk::UInt16 normal_ = 0;
    double mainAngle_ = kNoMainAngle;
};
