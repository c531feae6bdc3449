/*
 * Places a block in the drawing: block id, position, scale, rotation and normal become one matrix,
 * which drawing, exploding and extents apply to the block's entities. Attributes are separate
 * database objects held by id, already in world coordinates, so they are handled after the
 * entities and outside that matrix. Those three operations share one filter for attribute
 * definitions, and drawing and extents also share a nesting count. Object snaps other than
 * insertion work on exploded pieces, while moving a grip or stretch point ends in transformBy,
 * which takes the attributes along.
 */
#include "db/AcDbBlockReference.h"

#include "db/AcDbAttribute.h"
#include "db/AcDbAttributeDefinition.h"
#include "db/AcDbBlockTableRecord.h"
#include "db/AcDbExtents.h"
#include "db/AcDbDatabase.h"
#include "db/AcDbObjectIterator.h"
#include "db/AcDbObjectPointer.h"
#include "db/BlockEntities.h"
#include "db/EntityEdges.h"
#include "db/EntityFiling.h"
#include "db/EntityPlane.h"
#include "gi/AcGiWorldDraw.h"
#include "gi/AcGiWorldGeometry.h"
#include "rx/AcRxClass.h"

#include <cmath>
#include <memory>

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbBlockReference, AcDbEntity, ACRX_CONSTRUCTOR(AcDbBlockReference), L"INSERT")

namespace {
constexpr Adesk::UInt16 kBlockReferenceVersion = 1;
// Blocks inserted into themselves (directly or further down) stop being drawn at this depth.
constexpr int kMaxNesting = 32;
// One count for all references being drawn or measured on a thread, because the recursion passes
// through different reference objects.
thread_local int nesting = 0;

// Counts one level for as long as it lives. The destructor runs on the early returns too, so the
// count comes back to its old value; a copy would take one level off twice, hence no copying.
struct NestingGuard {
    NestingGuard() { ++nesting; }
    ~NestingGuard() { --nesting; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    // The guard has already counted itself: levels 1 to 32 go on and the 33rd is refused.
    bool tooDeep() const { return nesting > kMaxNesting; }
};

// What an insert shows of a block entity: a constant attribute definition as the text it holds,
// any other definition nothing, every other entity itself. The text of a definition is a new
// entity the caller owns; `shown` points to it or to the entity.
const AcDbEntity* shownEntity(const AcDbEntity* entity, std::unique_ptr<AcDbText>& constantText)
{
    const AcDbAttributeDefinition* definition = AcDbAttributeDefinition::cast(entity);
    if (definition == nullptr)
        return entity;
    if (!definition->isConstant() || definition->isInvisible())
        return nullptr;
    // The returned pointer is only borrowed. For a constant text it dies with `constantText`, so
    // callers keep that holder in the same scope and finish with the result there.
    constantText = std::make_unique<AcDbText>();
    constantText->setPropertiesFrom(definition);
    constantText->setTextPropertiesFrom(*definition);
    return constantText.get();
}
} // namespace

AcDbBlockReference::AcDbBlockReference() = default;

AcDbBlockReference::AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRecord)
    : block_(blockTableRecord), position_(position)
{
}

AcDbBlockReference::~AcDbBlockReference() = default;

AcDbObjectId AcDbBlockReference::blockTableRecord() const
{
    assertReadEnabled();
    return block_;
}

Acad::ErrorStatus AcDbBlockReference::setBlockTableRecord(AcDbObjectId blockTableRecord)
{
    // The id is stored unchecked. If the block cannot be opened later, blockTransform works with a
    // zero origin.
    assertWriteEnabled();
    block_ = blockTableRecord;
    return Acad::eOk;
}

AcGePoint3d AcDbBlockReference::position() const
{
    assertReadEnabled();
    return position_;
}

Acad::ErrorStatus AcDbBlockReference::setPosition(const AcGePoint3d& position)
{
    assertWriteEnabled();
    position_ = position;
    return Acad::eOk;
}

AcGeScale3d AcDbBlockReference::scaleFactors() const
{
    assertReadEnabled();
    return scale_;
}

Acad::ErrorStatus AcDbBlockReference::setScaleFactors(const AcGeScale3d& scale)
{
    // A zero factor would flatten the block and leave blockTransform without an inverse. Negative
    // factors are accepted and mirror the block.
    if (scale.sx == 0.0 || scale.sy == 0.0 || scale.sz == 0.0)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    scale_ = scale;
    return Acad::eOk;
}

double AcDbBlockReference::rotation() const
{
    assertReadEnabled();
    return rotation_;
}

Acad::ErrorStatus AcDbBlockReference::setRotation(double rotation)
{
    assertWriteEnabled();
    rotation_ = rotation;
    return Acad::eOk;
}

AcGeVector3d AcDbBlockReference::normal() const
{
    assertReadEnabled();
    return normal_;
}

Acad::ErrorStatus AcDbBlockReference::setNormal(const AcGeVector3d& normal)
{
    // A zero vector has no direction to normalize; any other is stored at unit length, whatever
    // length the caller gave.
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    normal_ = normal.normal();
    return Acad::eOk;
}

AcGeMatrix3d AcDbBlockReference::blockTransform() const
{
    assertReadEnabled();
    AcGePoint3d origin;
    // If the block does not open, the origin stays at zero and the matrix is still built from the
    // reference's own fields.
    AcDbObjectPointer<AcDbBlockTableRecord> block(block_, AcDb::kForRead);
    if (block.openStatus() == Acad::eOk)
        origin = block->origin();
    AcGeMatrix3d scaling;
    scale_.getMatrix(scaling);
    // Applied from right to left: origin to zero, scale, turn about Z, tilt to the normal, move to
    // the position. With origin (1,0,0), scale 2, a quarter turn, normal Z and position (10,0,0),
    // the block point (3,0,0) becomes (2,0,0), (4,0,0), (0,4,0) and finally (10,4,0).
    return AcGeMatrix3d::translation(position_.asVector()) * AcGeMatrix3d::planeToWorld(normal_) *
           AcGeMatrix3d::rotation(rotation_, AcGeVector3d::kZAxis) * scaling *
           AcGeMatrix3d::translation(-origin.asVector());
}

Acad::ErrorStatus AcDbBlockReference::appendAttribute(AcDbObjectId& attributeId, AcDbAttribute* attribute)
{
    if (attribute == nullptr)
        return Acad::eNullEntityPointer;
    if (database() == nullptr)
        return Acad::eNoDatabase;
    assertWriteEnabled();
    // The owner is set before the add, so the database receives the attribute with its owner in
    // place. The id joins the list only once the add has succeeded.
    attribute->setOwnerId(objectId());
    Acad::ErrorStatus status = database()->addAcDbObject(attributeId, attribute);
    if (status == Acad::eOk)
        attributes_.push_back(attributeId);
    return status;
}

Acad::ErrorStatus AcDbBlockReference::appendAttribute(AcDbAttribute* attribute)
{
    AcDbObjectId attributeId;
    return appendAttribute(attributeId, attribute);
}

AcDbObjectIterator* AcDbBlockReference::attributeIterator() const
{
    assertReadEnabled();
    return new AcDbObjectIterator(attributes_);
}

Acad::ErrorStatus AcDbBlockReference::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    Adesk::UInt16 version = 0;
    if (status == Acad::eOk)
        status = readRecordVersion(filer, kBlockReferenceVersion, version);
    if (status != Acad::eOk)
        return status;
    // The block is filed as a hard pointer, needed but not owned; the attributes below are filed
    // as hard ownership.
    AcDbHardPointerId block;
    filer->readHardPointerId(&block);
    block_ = block;
    filer->readPoint3d(&position_);
    filer->readScale3d(&scale_);
    filer->readDouble(&rotation_);
    filer->readVector3d(&normal_);
    Adesk::UInt32 count = 0;
    filer->readUInt32(&count);
    // The list is rebuilt from nothing, so reading into a reference already in use does not double
    // it. The loop ends at the first filer error even if the count promises more, and null ids are
    // dropped, so the list can be shorter than the count.
    attributes_.clear();
    for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
        AcDbHardOwnershipId attribute;
        filer->readHardOwnershipId(&attribute);
        if (!attribute.isNull())
            attributes_.push_back(attribute);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockReference::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status == Acad::eOk)
        status = writeRecordVersion(filer, kBlockReferenceVersion);
    if (status != Acad::eOk)
        return status;
    filer->writeHardPointerId(block_);
    filer->writePoint3d(position_);
    filer->writeScale3d(scale_);
    filer->writeDouble(rotation_);
    filer->writeVector3d(normal_);
    // The count goes ahead of the ids because dwgInFields has no other sign of where they end.
    filer->writeUInt32(static_cast<Adesk::UInt32>(attributes_.size()));
    for (const AcDbObjectId& attribute : attributes_)
        filer->writeHardOwnershipId(attribute);
    return filer->filerStatus();
}

Adesk::Boolean AcDbBlockReference::subWorldDraw(AcGiWorldDraw* worldDraw)
{
    assertReadEnabled();
    NestingGuard guard;
    // Too deep counts as drawn: nothing is output and no error is raised, which ends the recursion
    // of a block that contains itself.
    if (guard.tooDeep())
        return Adesk::kTrue;
    AcGiWorldGeometry& geometry = worldDraw->geometry();
    // The transform covers the block's entities only. It has to be popped before the attributes
    // are drawn, or they would be placed a second time.
    geometry.pushModelTransform(blockTransform());
    forEachBlockEntity(block_, AcDb::kForRead, [&](AcDbEntity* entity) {
        std::unique_ptr<AcDbText> constantText;
        if (const AcDbEntity* shown = shownEntity(entity, constantText))
            geometry.draw(const_cast<AcDbEntity*>(shown));
    });
    geometry.popModelTransform();
    for (const AcDbObjectId& attributeId : attributes_) {
        AcDbObjectPointer<AcDbAttribute> attribute(attributeId, AcDb::kForRead);
        if (attribute.openStatus() == Acad::eOk)
            geometry.draw(attribute.object());
    }
    return Adesk::kTrue;
}

Acad::ErrorStatus AcDbBlockReference::subTransformBy(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    // The orientation after the transform, without the scale. The three scaled axes taken through
    // it show where the block's own axes land and how long they become.
    const AcGeMatrix3d placed = xform * AcGeMatrix3d::planeToWorld(normal_) *
                                AcGeMatrix3d::rotation(rotation_, AcGeVector3d::kZAxis);
    const AcGeVector3d xAxis = placed * (AcGeVector3d::kXAxis * scale_.sx);
    const AcGeVector3d yAxis = placed * (AcGeVector3d::kYAxis * scale_.sy);
    const AcGeVector3d zAxis = placed * (AcGeVector3d::kZAxis * scale_.sz);
    const TransformedPlane plane = transformPlane(xform, normal_);
    // Both checks come before the first member is written, so a refused transform leaves the
    // reference and its attributes unchanged.
    if (!plane.isValid())
        return Acad::eInvalidInput;
    // The new block X direction; a mirror shows as a negative X scale along the reversed direction.
    const AcGeVector3d along = (plane.reversed ? -xAxis : xAxis).normal();
    const AcGeVector3d across = plane.normal.crossProduct(along);
    if (along.isZeroLength())
        return Acad::eInvalidInput;
    // Each factor is the signed length of a moved axis along its new direction. Take scale
    // (2,3,1), rotation 0 and a mirror that turns X to -X: with the plane reversed and its normal
    // still Z, xAxis is (-2,0,0), along (1,0,0) and across (0,1,0), which gives the scale
    // (-2,3,1).
    scale_.set(xAxis.dotProduct(along), yAxis.dotProduct(across), zAxis.dotProduct(plane.normal));
    normal_ = plane.normal;
    // The angle is measured in the new plane, so normal_ must be set first.
    rotation_ = entityAngle(AcGePoint3d::kOrigin, normal_, AcGePoint3d::kOrigin + along);
    position_.transformBy(xform);
    return transformAttributes(xform);
}

Acad::ErrorStatus AcDbBlockReference::transformAttributes(const AcGeMatrix3d& xform)
{
    // A drag copy (in no database) still names the reference's attributes: they are not its own.
    if (objectId().isNull())
        return Acad::eOk;
    // An attribute that does not open for write is passed over; the others still move and the
    // result stays eOk.
    for (const AcDbObjectId& attributeId : attributes_) {
        AcDbObjectPointer<AcDbAttribute> attribute(attributeId, AcDb::kForWrite);
        if (attribute.openStatus() == Acad::eOk)
            attribute->transformBy(xform);
    }
    return Acad::eOk;
}

// Hands the caller new entities to delete or keep. It goes one level down: a nested reference
// comes out as a transformed reference, not as its pieces.
Acad::ErrorStatus AcDbBlockReference::subExplode(AcDbVoidPtrArray& entitySet) const
{
    assertReadEnabled();
    const AcGeMatrix3d transform = blockTransform();
    const bool opened = forEachBlockEntity(block_, AcDb::kForRead, [&](AcDbEntity* entity) {
        std::unique_ptr<AcDbText> constantText;
        const AcDbEntity* shown = shownEntity(entity, constantText);
        AcDbEntity* copy = nullptr;
        // A piece that cannot take the transform (an arc scaled unevenly) is left out.
        if (shown != nullptr && shown->getTransformedCopy(transform, copy) == Acad::eOk)
            entitySet.append(copy);
    });
    // Tested before the attributes, so their texts are not added when the block could not be
    // walked.
    if (!opened)
        return Acad::eInvalidInput;
    for (const AcDbObjectId& attributeId : attributes_) {
        AcDbObjectPointer<AcDbAttribute> attribute(attributeId, AcDb::kForRead);
        if (attribute.openStatus() != Acad::eOk || attribute->isInvisible())
            continue;
        // The attribute becomes a plain text with the same properties. It needs no transform,
        // since the attribute already stands in world coordinates.
        auto* text = new AcDbText();
        text->setPropertiesFrom(attribute.object());
        text->setTextPropertiesFrom(*attribute.object());
        entitySet.append(text);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subGetGeomExtents(AcDbExtents& extents) const
{
    assertReadEnabled();
    NestingGuard guard;
    // An error rather than an empty box: the reference one level up skips a piece without extents
    // and goes on with the rest.
    if (guard.tooDeep())
        return Acad::eInvalidExtents;
    const AcGeMatrix3d transform = blockTransform();
    forEachBlockEntity(block_, AcDb::kForRead, [&](AcDbEntity* entity) {
        std::unique_ptr<AcDbText> constantText;
        AcDbExtents box;
        const AcDbEntity* shown = shownEntity(entity, constantText);
        if (shown != nullptr && shown->getGeomExtents(box) == Acad::eOk) {
            // The box is transformed, not the entity, so the result can be larger than the
            // drawing. A circle of radius 1 turned by 45 degrees still reaches 1 from its centre,
            // but its turned box reaches about 1.41.
            box.transformBy(transform);
            extents.addExt(box);
        }
    });
    for (const AcDbObjectId& attributeId : attributes_) {
        AcDbObjectPointer<AcDbAttribute> attribute(attributeId, AcDb::kForRead);
        AcDbExtents box;
        if (attribute.openStatus() == Acad::eOk && !attribute->isInvisible() && attribute->getGeomExtents(box) == Acad::eOk)
            extents.addExt(box);
    }
    // Boxes are added to what the caller passed in. If that was empty and nothing visible has a
    // box, the result is eInvalidExtents.
    return extents.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const
{
    // The one grip is the one stretch point, so index 0 means the position in both pairs of
    // methods.
    return subGetStretchPoints(gripPoints);
}

Acad::ErrorStatus AcDbBlockReference::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    return subMoveStretchPointsAt(indices, offset);
}

Acad::ErrorStatus AcDbBlockReference::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    assertReadEnabled();
    stretchPoints.append(position_);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    // Index 0 is the only point offered, so other indices move nothing. The move goes through
    // transformBy instead of writing position_, which would leave the attributes behind.
    if (!indices.contains(0))
        return Acad::eOk;
    return transformBy(AcGeMatrix3d::translation(offset));
}

Acad::ErrorStatus AcDbBlockReference::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                        AcDbIntArray& geomIds) const
{
    assertReadEnabled();
    if (osnapMode == AcDb::kOsModeIns) {
        snapPoints.append(position_);
        return Acad::eOk;
    }
    AcDbVoidPtrArray pieces;
    // A block that cannot be exploded simply offers no snaps; that is not reported as an error.
    if (subExplode(pieces) != Acad::eOk)
        return Acad::eOk;
    for (void* piece : pieces) {
        // The array holds bare pointers, so each piece is taken over here and deleted once its
        // snaps are collected. The pieces are in world coordinates already, so the points and the
        // view matrix pass on unchanged.
        std::unique_ptr<AcDbEntity> entity(static_cast<AcDbEntity*>(piece));
        entity->getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType,
                                                       AcGePoint3dArray& points, Adesk::GsMarker, Adesk::GsMarker) const
{
    assertReadEnabled();
    if (other == nullptr)
        return Acad::eNullEntityPointer;
    intersectEntities(this, other, intType, points);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subErase(Adesk::Boolean erasing)
{
    // The base class goes first: if it refuses, the attributes stay as they are.
    Acad::ErrorStatus status = AcDbEntity::subErase(erasing);
    // A walk through the undo history erases and unerases each attribute by its own record.
    if (status != Acad::eOk || isUndoing())
        return status;
    for (const AcDbObjectId& attributeId : attributes_) {
        // The last argument opens erased objects too; without it an unerase could not reach the
        // attributes it has to bring back. Those already in the wanted state are left alone.
        AcDbObjectPointer<AcDbAttribute> attribute(attributeId, AcDb::kForWrite, true);
        if (attribute.openStatus() == Acad::eOk && attribute->isErased() != static_cast<bool>(erasing))
            attribute->erase(erasing);
    }
    return Acad::eOk;
}
