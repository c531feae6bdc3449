#pragma once
#include "db/AcDbDimension.h"
#include "db/LinearDimensionPoints.h"

// A linear dimension along a given direction: the distance between the two extension line
// origins measured along the rotation, the dimension line through the dimension line point.
class AcDbRotatedDimension : public AcDbDimension {
public:
    ACRX_DECLARE_MEMBERS(AcDbRotatedDimension);

    AcDbRotatedDimension();
    AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                         const AcGePoint3d& dimLinePoint, const ACHAR* dimText = nullptr,
                         AcDbObjectId dimStyle = AcDbObjectId::kNull);
    ~AcDbRotatedDimension() override;

    AcGePoint3d xLine1Point() const;
    Acad::ErrorStatus setXLine1Point(const AcGePoint3d& point);
    AcGePoint3d xLine2Point() const;
    Acad::ErrorStatus setXLine2Point(const AcGePoint3d& point);
    AcGePoint3d dimLinePoint() const;
    Acad::ErrorStatus setDimLinePoint(const AcGePoint3d& point);
    // In the plane of the normal.
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    LinearDefinition linearDefinition() const override;
    void transformDefiningPoints(const AcGeMatrix3d& xform, const AcGeVector3d& newNormal) override;
    void moveDefiningPoints(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    LinearDimensionPoints points_;
    double rotation_ = 0.0;
};
