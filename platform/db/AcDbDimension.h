#pragma once
#include "db/AcDbEntity.h"
#include "db/DimensionVariables.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// A dimension: its style, its own overrides of the style's dimension variables, an override of
// its text, and the anonymous block it is drawn with. Whenever a dimension in a database changes
// it rebuilds that block from its definition (lines, arrowheads, the text as an mtext), so that
// code reacting to the change finds the block up to date; a change made while the dimension is
// notifying about an earlier one rebuilds it before the next notification, as the host's does.
class AcDbDimension : public AcDbEntity, public DimensionVariableAccess<AcDbDimension> {
public:
    ACRX_DECLARE_MEMBERS(AcDbDimension);

    AcDbDimension();
    ~AcDbDimension() override;

    // Null: the database's current dimension style.
    AcDbObjectId dimensionStyle() const;
    Acad::ErrorStatus setDimensionStyle(AcDbObjectId style);

    // A copy the caller frees with acutDelString; "" shows the measurement, "<>" in the text
    // stands for it, a single blank shows no text.
    ACHAR* dimensionText() const;
    Acad::ErrorStatus setDimensionText(const ACHAR* text);

    // The text's anchor; once set, the text stays there.
    AcGePoint3d textPosition() const;
    Acad::ErrorStatus setTextPosition(const AcGePoint3d& position);

    AcGeVector3d normal() const;
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    AcDbObjectId dimBlockId() const;

    // The measured value, the linear factor (DIMLFAC) applied.
    Acad::ErrorStatus measurement(double& value);
    // Rebuilds the dimension's block (making it when there is none); eNoDatabase outside a database.
    Acad::ErrorStatus recomputeDimBlock(bool forceUpdate = true);

    // A variable: the dimension's override, else its style's value.
    const DimValue& dimVar(DimVar var) const;
    // Sets the dimension's override; eInvalidInput for a wrong kind or range.
    Acad::ErrorStatus setDimVar(DimVar var, DimValue value);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // The defining points in the dimension's plane, and the direction of its dimension line.
    struct LinearDefinition {
        AcGePoint3d xLine1Point;
        AcGePoint3d xLine2Point;
        AcGePoint3d dimLinePoint;
        double rotation = 0.0;
    };
    virtual LinearDefinition linearDefinition() const = 0;
    // The defining points through a transform; the direction of the dimension line follows, seen
    // in the plane of the new normal.
    virtual void transformDefiningPoints(const AcGeMatrix3d& xform, const AcGeVector3d& newNormal) = 0;
    // Grips 0, 1 and 2: the extension line origins and the dimension line point.
    virtual void moveDefiningPoints(const AcDbIntArray& indices, const AcGeVector3d& offset) = 0;


    // To be called by every setter of a derived class after its change.
    void changed();

    Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
    // The entities of its block.
    Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
    Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
    // The two extension line origins, the dimension line point and the text position; moving the
    // text makes its position the user's.
    Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                       AcDbIntArray& geomIds) const override;
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    // The snaps of the block's entities.
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    // A dimension that has no block yet gets one when it is closed after being written.
    Acad::ErrorStatus subClose() override;
    // A copy draws with a block of its own.
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   Adesk::Boolean isPrimary = true) const override;

private:
    // The entities the block holds, in the order they are appended: extension lines, dimension
    // line, arrowheads, text. New entities in no database, owned by the caller.
    std::vector<std::unique_ptr<AcDbEntity>> buildEntities() const;
    AcDbObjectId effectiveStyle() const;
    // The layout of the dimension as it stands, in its plane, with the drawing sizes it used.
    struct Placement;
    Placement placement() const;
    Acad::ErrorStatus replaceBlockEntities(std::vector<std::unique_ptr<AcDbEntity>> entities);

    AcDbObjectId style_;
    std::wstring text_;
    AcGePoint3d textPosition_;
    bool userTextPosition_ = false;
    AcGeVector3d normal_ = AcGeVector3d::kZAxis;
    AcDbObjectId block_;
    DimensionVariables overrides_;
    // The value each variable last answered, kept so that dimVar can answer a reference.
    mutable std::array<DimValue, static_cast<size_t>(DimVar::kCount)> answered_;
};
