#pragma once
#include "db/AcDbEntity.h"
#include "ge/AcGeScale3d.h"

#include <vector>

class AcDbAttribute;
class AcDbObjectIterator;

// An insert of a block: the block's entities drawn through the block transform (the block origin
// to the position, scaled, turned by the rotation about the normal), and the attributes the
// reference owns, which stand in world coordinates themselves.
class AcDbBlockReference : public AcDbEntity {
public:
    ACRX_DECLARE_MEMBERS(AcDbBlockReference);

    AcDbBlockReference();
    AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord);
    ~AcDbBlockReference() override;

    AcDbObjectId blockTableRecord() const;
    Acad::ErrorStatus setBlockTableRecord(AcDbObjectId blockTableRecord);
    AcGePoint3d position() const;
    Acad::ErrorStatus setPosition(const AcGePoint3d& position);
    AcGeScale3d scaleFactors() const;
    // eInvalidInput for a zero factor.
    Acad::ErrorStatus setScaleFactors(const AcGeScale3d& scale);
    double rotation() const;
    Acad::ErrorStatus setRotation(double rotation);
    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    // Block coordinates to world coordinates.
    AcGeMatrix3d blockTransform() const;

    // Makes the attribute the reference's own and adds it to the reference's database; the
    // caller closes it. eNoDatabase while the reference is in none.
    Acad::ErrorStatus appendAttribute(AcDbAttribute* attribute);
    Acad::ErrorStatus appendAttribute(AcDbObjectId& attributeId, AcDbAttribute* attribute);
    // The caller deletes the iterator.
    AcDbObjectIterator* attributeIterator() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    // A mirror makes the X scale negative; a transform that scales the block's plane unevenly
    // keeps only the lengths of its axes. The attributes move along (those of a reference in a
    // database: a drag copy leaves the attributes it names to the reference).
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // Copies of the block's entities through the block transform (the attribute definitions
    // left out), then copies of the visible attributes.
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    // The boxes of what it shows, each taken through the block transform.
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    // The position.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
    Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    // Insertion: the position; every other mode: the snaps of the block's entities where they are drawn.
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                       Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
    // The attributes go (and come back) with the reference.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
    Acad::ErrorStatus transformAttributes(const AcGeMatrix3d& xform);

    AcDbObjectId block_;
    AcGePoint3d position_;
    AcGeScale3d scale_;
    double rotation_ = 0.0;
    AcGeVector3d normal_ = AcGeVector3d::kZAxis;
    std::vector<AcDbObjectId> attributes_;
};
