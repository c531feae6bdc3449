#pragma once
#include "db/AcCmColor.h"
#include "db/AcDbExtents.h"
#include "db/AcDbObject.h"
#include "ge/AcGeMatrix3d.h"
#include "ge/AcGePoint3dArray.h"

class AcGePlane;
class AcDbGripData;
using AcDbGripDataPtrArray = AcArray<AcDbGripData*>;

// A drawable object of a block: layer, colour, linetype, lineweight and visibility, and the
// editing protocol the host drives (draw, transform, grips, stretch, snaps, intersections,
// explode). The public calls check the open state and forward to the sub* virtuals.
class AcDbEntity : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbEntity);

    AcDbEntity();
    ~AcDbEntity() override;

    // The block table record that owns the entity.
    AcDbObjectId blockId() const { return ownerId(); }

    // A copy of the layer name; free it with acutDelString.
    ACHAR* layer() const;
    AcDbObjectId layerId() const;
    // By name: eKeyNotFound when the layer table of the entity's database has no such layer.
    Acad::ErrorStatus setLayer(const ACHAR* layerName, Adesk::Boolean doSubents = true,
                               bool allowHiddenLayer = false);
    Acad::ErrorStatus setLayer(AcDbObjectId layerId, Adesk::Boolean doSubents = true,
                               bool allowHiddenLayer = false);

    AcCmColor color() const;
    Acad::ErrorStatus setColor(const AcCmColor& color, Adesk::Boolean doSubents = true);
    Adesk::UInt16 colorIndex() const;
    Acad::ErrorStatus setColorIndex(Adesk::UInt16 colorIndex, Adesk::Boolean doSubents = true);
    AcCmEntityColor entityColor() const;

    // A copy of the linetype name; free it with acutDelString.
    ACHAR* linetype() const;
    AcDbObjectId linetypeId() const;
    Acad::ErrorStatus setLinetype(const ACHAR* linetypeName, Adesk::Boolean doSubents = true);
    Acad::ErrorStatus setLinetype(AcDbObjectId linetypeId, Adesk::Boolean doSubents = true);
    double linetypeScale() const;
    Acad::ErrorStatus setLinetypeScale(double scale, Adesk::Boolean doSubents = true);

    AcDb::LineWeight lineWeight() const;
    Acad::ErrorStatus setLineWeight(AcDb::LineWeight lineWeight, Adesk::Boolean doSubents = true);

    AcDb::Visibility visibility() const;
    Acad::ErrorStatus setVisibility(AcDb::Visibility visibility, Adesk::Boolean doSubents = true);

    // Layer, colour, linetype, linetype scale, lineweight and visibility of another entity.
    Acad::ErrorStatus setPropertiesFrom(const AcDbEntity* other, Adesk::Boolean doSubents = true);
    // The current layer, colour, linetype, linetype scale and lineweight of the database (the
    // working database when the entity is in none).
    void setDatabaseDefaults();
    void setDatabaseDefaults(AcDbDatabase* database);

    // Headless: highlighting is a state that tests and the editor read.
    Acad::ErrorStatus highlight() const;
    Acad::ErrorStatus unhighlight() const;
    bool isHighlighted() const { return highlighted_; }
    // Asks for a redraw: recorded as a graphics change.
    Acad::ErrorStatus draw();

    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform);
    Acad::ErrorStatus getTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& copy) const;
    // The pieces are new entities in no database, owned by the caller.
    Acad::ErrorStatus explode(AcDbVoidPtrArray& entitySet) const;
    Acad::ErrorStatus getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                    AcDbIntArray& geomIds) const;
    Acad::ErrorStatus getGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                    const AcGeVector3d& curViewDir, int bitflags) const;
    Acad::ErrorStatus moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
    Acad::ErrorStatus moveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                       int bitflags);
    Acad::ErrorStatus getStretchPoints(AcGePoint3dArray& stretchPoints) const;
    Acad::ErrorStatus moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
    Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                     const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                     const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                     AcDbIntArray& geomIds) const;
    Acad::ErrorStatus getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                     const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                     const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                     AcDbIntArray& geomIds, const AcGeMatrix3d& insertionMat) const;
    Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect intType, AcGePoint3dArray& points,
                                    Adesk::GsMarker thisGsMarker = 0, Adesk::GsMarker otherGsMarker = 0) const;
    Acad::ErrorStatus intersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane& projPlane,
                                    AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker = 0,
                                    Adesk::GsMarker otherGsMarker = 0) const;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;
    void list() const;

    // Draws the graphics a drawing keeps for a proxy of this entity (regen type 6).
    virtual void saveAs(AcGiWorldDraw* mode, AcDb::SaveType saveType);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    virtual Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform);
    // Default: a clone transformed with transformBy.
    virtual Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& copy) const;
    virtual Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const;
    virtual Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                               AcDbIntArray& geomIds) const;
    // Default eNotImplementedYet: the host falls back to the point form.
    virtual Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                               const AcGeVector3d& curViewDir, int bitflags) const;
    virtual Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
    virtual Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                  int bitflags);
    // Default: the grip points.
    virtual Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const;
    // Default: moves the grip points of those indices.
    virtual Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset);
    virtual Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                AcDbIntArray& geomIds) const;
    // Default: the form without the insertion matrix.
    virtual Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                AcDbIntArray& geomIds, const AcGeMatrix3d& insertionMat) const;
    virtual Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType,
                                               AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                               Adesk::GsMarker otherGsMarker) const;
    virtual Acad::ErrorStatus subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType,
                                               const AcGePlane& projPlane, AcGePoint3dArray& points,
                                               Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const;
    // Default: the extents of what the entity draws.
    virtual Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const;
    virtual void subList() const;
    virtual Acad::ErrorStatus subHighlight() const;
    virtual Acad::ErrorStatus subUnhighlight() const;

    // The entity's colour, layer, linetype and lineweight become the traits of what it draws.
    Adesk::UInt32 subSetAttributes(AcGiDrawableTraits* traits) override;

private:
    // Asserts the write of a general property about to be set: setting the value it has already
    // leaves the state as filed (MATCHPROP onto entities that match, a follower drawn again).
    template <class T> void assertPropertyWrite(const T& property, const T& value)
    {
        if (property == value)
            assertWriteOfTheSameValue();
        else
            assertWriteEnabled();
    }

    AcDbObjectId layerId_;
    AcDbObjectId linetypeId_;
    AcCmColor color_;
    double linetypeScale_ = 1.0;
    AcDb::LineWeight lineWeight_ = AcDb::kLnWtByLayer;
    AcDb::Visibility visibility_ = AcDb::kVisible;
    mutable bool highlighted_ = false;
};
