#pragma once
// The section distribution along an arc or a full circle: the cut bars lie as dots inside or
// outside the arc, at equal angles; grips slide the ends round the circle, and a full circle keeps
// its ends closed.
#include "QZTRAusSchnitt.h"

class QZTRAusSchnittRadial : public QZTRAusSchnitt {
public:
    ACRX_DECLARE_MEMBERS(QZTRAusSchnittRadial);

    QZTRAusSchnittRadial();
    ~QZTRAusSchnittRadial() override;

    double endAngle() const;
    Acad::ErrorStatus setEndAngle(double angle);
    double startAngle() const;
    Acad::ErrorStatus setStartAngle(double angle);
    // Of the drawn arc (drawing units), not of the bar centres.
    double radius() const;
    Acad::ErrorStatus setRadius(double radius);
    AcGePoint3d centerPoint() const;
    Acad::ErrorStatus setCenterPoint(const AcGePoint3d& point);

    AcGePoint3d calculateStartPoint() const;
    AcGePoint3d calculateEndPoint() const;

    void transformKobar(const AcGeMatrix3d& matrix, int mode) override;
    void upDateOldVersion() override;
    // The bar positions on the drawn arc; the direction is always +y.
    AcGePoint3dArray getMarkPoints(AcGePoint3d& mid, AcGeVector3d& direction, bool project) const override;
    AcGePoint3dArray getSectionPoints() const override;
    // The radius of the bar centres (mm).
    double getRadius() const override;
    double getAusLength(double& radius, double& firstAngle, double& lastAngle) const override;
    double getAusLength() const override;
    using QZTRAusMulti::getAusLength;

    // Stretches the start (true) or end as the host stretches an arc's end.
    virtual void stretchEndPoints(const AcGeVector3d& offset, bool start);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // The drawn arc.
    BarRowPath barRowPath() const override;
    void setBarRowPath(const BarRowPath& path) override;
    bool hasPath() const override;
    // Grips 0 the start, 1 the end slide round the circle; a full circle keeps its ends closed.
    Acad::ErrorStatus moveGripPoints(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    // Both end bars shown and centred on the ends, no indent: the arc has become a circle.
    void setClosed();

    double endAngle_ = 0.0;
    double startAngle_ = 0.0;
    double radius_ = 0.0;
    AcGePoint3d centerPoint_;
};
