/*
 * Declares a dimension whose own state is three points; text, style and normal belong to the base
 * class. The protected overrides are the base class's way in: it asks for the linear definition
 * and has the points transformed or moved.
 */
#pragma once
#include "db/AcDbDimension.h"
#include "db/LinearDimensionPoints.h"

// A linear dimension along the line between its two extension line origins, its dimension line
// through the dimension line point.
class AcDbAlignedDimension : public AcDbDimension {
public:
    ACRX_DECLARE_MEMBERS(AcDbAlignedDimension);

    AcDbAlignedDimension();
    AcDbAlignedDimension(const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                         const AcGePoint3d& dimLinePoint, const ACHAR* dimText = nullptr,
                         AcDbObjectId dimStyle = AcDbObjectId::kNull);
    ~AcDbAlignedDimension() override;

    AcGePoint3d xLine1Point() const;
    // Moving either origin can turn the whole dimension, since its direction runs between the two.
    Acad::ErrorStatus setXLine1Point(const AcGePoint3d& point);
    AcGePoint3d xLine2Point() const;
    Acad::ErrorStatus setXLine2Point(const AcGePoint3d& point);
    AcGePoint3d dimLinePoint() const;
    Acad::ErrorStatus setDimLinePoint(const AcGePoint3d& point);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    LinearDefinition linearDefinition() const override;
    void transformDefiningPoints(const AcGeMatrix3d& xform, const AcGeVector3d& newNormal) override;
    void moveDefiningPoints(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
    // Filed, transformed and moved as one unit.
    LinearDimensionPoints points_;
};
