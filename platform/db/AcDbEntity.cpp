/*
 * Keeps the general properties of a drawable entity and the default answers of its editing
 * protocol. Setting a layer or linetype by name looks the record up in a symbol table and ends in
 * the overload that takes an id. The single-property setters report a bad argument or an entity
 * not open for write as a status, and only then assert the write and store the value. The geometry
 * calls are thin wrappers over sub* virtuals, some of whose defaults call back into a wrapper so
 * that a derived class's override takes effect. Filing reads the properties in the order it writes
 * them.
 */
#include "db/AcDbEntity.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbDwgFiler.h"
#include "db/AcDbHostApplicationServices.h"
#include "db/AcDbSymbolTable.h"
#include "db/DrawnExtents.h"
#include "db/FiledValues.h"
#include "db/resbuf.h"
#include "gi/AcGiDrawableTraits.h"
#include "rx/AcRxClass.h"

ACRX_BUILTIN_DEFINE_MEMBERS(AcDbEntity, AcDbObject, nullptr, nullptr)

namespace {
// The database an entity looks names up in: its own, or the working one while it is in none.
AcDbDatabase* lookupDatabase(const AcDbEntity* entity)
{
    return entity->database() ? entity->database() : acdbHostApplicationServices()->workingDatabase();
}

// Gives the caller a string to free in each case: a null id or a record that does not open yields
// an empty string, not a null pointer.
ACHAR* recordName(AcDbObjectId recordId)
{
    ACHAR* name = nullptr;
    AcDbSymbolTableRecord* record = nullptr;
    // The last argument also opens erased records, so an entity still reports the name of a layer
    // or linetype that has been erased.
    if (acdbOpenObject(record, recordId, AcDb::kForRead, true) == Acad::eOk) {
        record->getName(name);
        record->close();
    }
    if (name == nullptr)
        acutNewString(L"", name);
    return name;
}

// Passes on the status of the open or of the lookup, so a caller can tell a table that did not
// open from a name that is not in it. The id is meaningful only on eOk.
Acad::ErrorStatus recordIdByName(AcDbObjectId tableId, const ACHAR* name, AcDbObjectId& recordId)
{
    AcDbSymbolTable* table = nullptr;
    Acad::ErrorStatus status = acdbOpenObject(table, tableId, AcDb::kForRead);
    if (status != Acad::eOk)
        return status;
    status = table->getAt(name, recordId);
    // The table is closed whether or not the name was found; left open for read, it would block a
    // later open for write.
    table->close();
    return status;
}
} // namespace

// The layer and linetype ids start out null, while the scale, lineweight and visibility start from
// the values given in the class. setDatabaseDefaults or the setters supply a real layer and
// linetype.
AcDbEntity::AcDbEntity() = default;
AcDbEntity::~AcDbEntity() = default;

ACHAR* AcDbEntity::layer() const
{
    assertReadEnabled();
    return recordName(layerId_);
}

AcDbObjectId AcDbEntity::layerId() const
{
    assertReadEnabled();
    return layerId_;
}

// The name is resolved before the id overload checks the open state, so an unknown name on an
// entity that is not open for write answers with the lookup error, not eNotOpenForWrite.
Acad::ErrorStatus AcDbEntity::setLayer(const ACHAR* layerName, Adesk::Boolean doSubents, bool allowHiddenLayer)
{
    AcDbDatabase* database = lookupDatabase(this);
    if (database == nullptr)
        return Acad::eNoDatabase;
    AcDbObjectId id;
    Acad::ErrorStatus status = recordIdByName(database->layerTableId(), layerName, id);
    return status != Acad::eOk ? status : setLayer(id, doSubents, allowHiddenLayer);
}

// The two flags are unnamed because they have no effect here. The id is stored as given, so the
// caller must pass the id of a layer record.
Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId layerId, Adesk::Boolean, bool)
{
    if (layerId.isNull())
        return Acad::eNullObjectId;
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    // Must come before the assignment: it compares the old value with the new one to tell a real
    // change from setting the same value. After the assignment the two would always be equal.
    assertPropertyWrite(layerId_, layerId);
    layerId_ = layerId;
    return Acad::eOk;
}

AcCmColor AcDbEntity::color() const
{
    assertReadEnabled();
    return color_;
}

Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor& color, Adesk::Boolean)
{
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    // Compares against the colour still stored, so it has to precede the assignment.
    assertPropertyWrite(color_, color);
    color_ = color;
    return Acad::eOk;
}

Adesk::UInt16 AcDbEntity::colorIndex() const
{
    assertReadEnabled();
    return color_.colorIndex();
}

// The index is tried on a local colour first, so a refused index answers eOutOfRange and leaves
// the entity as it was. The write check and the store are left to setColor.
Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 colorIndex, Adesk::Boolean doSubents)
{
    AcCmColor color;
    if (color.setColorIndex(colorIndex) != Acad::eOk)
        return Acad::eOutOfRange;
    return setColor(color, doSubents);
}

AcCmEntityColor AcDbEntity::entityColor() const
{
    assertReadEnabled();
    return color_.entityColor();
}

ACHAR* AcDbEntity::linetype() const
{
    assertReadEnabled();
    return recordName(linetypeId_);
}

AcDbObjectId AcDbEntity::linetypeId() const
{
    assertReadEnabled();
    return linetypeId_;
}

// Works as the layer setter by name does, but against the linetype table; eNoDatabase means that
// the entity is in no database and there is no working one either.
Acad::ErrorStatus AcDbEntity::setLinetype(const ACHAR* linetypeName, Adesk::Boolean doSubents)
{
    AcDbDatabase* database = lookupDatabase(this);
    if (database == nullptr)
        return Acad::eNoDatabase;
    AcDbObjectId id;
    Acad::ErrorStatus status = recordIdByName(database->linetypeTableId(), linetypeName, id);
    return status != Acad::eOk ? status : setLinetype(id, doSubents);
}

Acad::ErrorStatus AcDbEntity::setLinetype(AcDbObjectId linetypeId, Adesk::Boolean)
{
    if (linetypeId.isNull())
        return Acad::eNullObjectId;
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    assertPropertyWrite(linetypeId_, linetypeId);
    linetypeId_ = linetypeId;
    return Acad::eOk;
}

double AcDbEntity::linetypeScale() const
{
    assertReadEnabled();
    return linetypeScale_;
}

Acad::ErrorStatus AcDbEntity::setLinetypeScale(double scale, Adesk::Boolean)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative scales:
    // NaN > 0.0 is false, whereas a test for scale <= 0.0 would let it through.
    if (!(scale > 0.0))
        return Acad::eInvalidInput;
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    assertPropertyWrite(linetypeScale_, scale);
    linetypeScale_ = scale;
    return Acad::eOk;
}

AcDb::LineWeight AcDbEntity::lineWeight() const
{
    assertReadEnabled();
    return lineWeight_;
}

Acad::ErrorStatus AcDbEntity::setLineWeight(AcDb::LineWeight lineWeight, Adesk::Boolean)
{
    // An enum variable can carry a number that is no enumerator, for instance after a cast from an
    // integer, so the value is checked before it is stored and later filed.
    if (!isLineWeight(lineWeight))
        return Acad::eInvalidInput;
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    assertPropertyWrite(lineWeight_, lineWeight);
    lineWeight_ = lineWeight;
    return Acad::eOk;
}

AcDb::Visibility AcDbEntity::visibility() const
{
    assertReadEnabled();
    return visibility_;
}

Acad::ErrorStatus AcDbEntity::setVisibility(AcDb::Visibility visibility, Adesk::Boolean)
{
    if (visibility != AcDb::kVisible && visibility != AcDb::kInvisible)
        return Acad::eInvalidInput;
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    assertPropertyWrite(visibility_, visibility);
    visibility_ = visibility;
    return Acad::eOk;
}

// Copies the fields directly instead of going through the setters, so a null layer or linetype id
// of the other entity is copied too. The other entity must be open for read and this one for
// write.
Acad::ErrorStatus AcDbEntity::setPropertiesFrom(const AcDbEntity* other, Adesk::Boolean)
{
    if (other == nullptr)
        return Acad::eNullEntityPointer;
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    other->assertReadEnabled();
    // One assertion covers all six assignments. Unlike the single setters, this counts as an
    // ordinary write even when the values already match.
    assertWriteEnabled();
    layerId_ = other->layerId_;
    linetypeId_ = other->linetypeId_;
    color_ = other->color_;
    linetypeScale_ = other->linetypeScale_;
    lineWeight_ = other->lineWeight_;
    visibility_ = other->visibility_;
    return Acad::eOk;
}

void AcDbEntity::setDatabaseDefaults() { setDatabaseDefaults(lookupDatabase(this)); }

// A null database leaves the entity unchanged without an error. Visibility is not among the
// defaults, so an invisible entity stays invisible.
void AcDbEntity::setDatabaseDefaults(AcDbDatabase* database)
{
    if (database == nullptr)
        return;
    assertWriteEnabled();
    layerId_ = database->clayer();
    linetypeId_ = database->celtype();
    color_ = database->cecolor();
    linetypeScale_ = database->celtscale();
    lineWeight_ = database->celweight();
}

Acad::ErrorStatus AcDbEntity::highlight() const { return subHighlight(); }
Acad::ErrorStatus AcDbEntity::unhighlight() const { return subUnhighlight(); }

// Can be const because the flag is mutable: highlighting needs no open for write and asserts none.
// An override that does not call this version leaves isHighlighted unchanged.
Acad::ErrorStatus AcDbEntity::subHighlight() const
{
    highlighted_ = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::subUnhighlight() const
{
    highlighted_ = false;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::draw()
{
    recordGraphicsModified(true);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::transformBy(const AcGeMatrix3d& xform) { return subTransformBy(xform); }

Acad::ErrorStatus AcDbEntity::getTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& copy) const
{
    return subGetTransformedCopy(xform, copy);
}

Acad::ErrorStatus AcDbEntity::explode(AcDbVoidPtrArray& entitySet) const { return subExplode(entitySet); }

Acad::ErrorStatus AcDbEntity::getGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                            AcDbIntArray& geomIds) const
{
    return subGetGripPoints(gripPoints, osnapModes, geomIds);
}

Acad::ErrorStatus AcDbEntity::getGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                            const AcGeVector3d& curViewDir, int bitflags) const
{
    return subGetGripPoints(grips, curViewUnitSize, gripSize, curViewDir, bitflags);
}

Acad::ErrorStatus AcDbEntity::moveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    return subMoveGripPointsAt(indices, offset);
}

Acad::ErrorStatus AcDbEntity::moveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                               int bitflags)
{
    return subMoveGripPointsAt(gripAppData, offset, bitflags);
}

Acad::ErrorStatus AcDbEntity::getStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    return subGetStretchPoints(stretchPoints);
}

Acad::ErrorStatus AcDbEntity::moveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    return subMoveStretchPointsAt(indices, offset);
}

Acad::ErrorStatus AcDbEntity::getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                             const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                             const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                             AcDbIntArray& geomIds) const
{
    return subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
}

Acad::ErrorStatus AcDbEntity::getOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                             const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                             const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                             AcDbIntArray& geomIds, const AcGeMatrix3d& insertionMat) const
{
    return subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds,
                             insertionMat);
}

Acad::ErrorStatus AcDbEntity::intersectWith(const AcDbEntity* other, AcDb::Intersect intType,
                                            AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                            Adesk::GsMarker otherGsMarker) const
{
    return subIntersectWith(other, intType, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus AcDbEntity::intersectWith(const AcDbEntity* other, AcDb::Intersect intType,
                                            const AcGePlane& projPlane, AcGePoint3dArray& points,
                                            Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const
{
    return subIntersectWith(other, intType, projPlane, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus AcDbEntity::getGeomExtents(AcDbExtents& extents) const { return subGetGeomExtents(extents); }

void AcDbEntity::list() const { subList(); }

// The save type is ignored, so the kept graphics are whatever subWorldDraw produces for the given
// mode. An entity that needs other graphics for some save type overrides this.
void AcDbEntity::saveAs(AcGiWorldDraw* mode, AcDb::SaveType) { subWorldDraw(mode); }

// The base class fields come first in the stream, and nothing of the entity is read if they fail.
// Values read into locals reach their members only after the filer has reported success.
Acad::ErrorStatus AcDbEntity::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbObject::dwgInFields(filer);
    if (status != Acad::eOk)
        return status;
    AcDbHardPointerId layerId;
    AcDbHardPointerId linetypeId;
    double linetypeScale = 1.0;
    AcDb::LineWeight lineWeight = AcDb::kLnWtByLayer;
    Adesk::UInt8 visibility = AcDb::kVisible;
    // The reads follow the order of the writes in dwgOutFields: layer, linetype, colour, scale,
    // lineweight, visibility. Moving a value in one method alone would make the values after it be
    // misread.
    filer->readHardPointerId(&layerId);
    filer->readHardPointerId(&linetypeId);
    color_.dwgInFields(filer);
    filer->readDouble(&linetypeScale);
    readLineWeight(filer, lineWeight);
    filer->readUInt8(&visibility);
    // One check after the whole run of reads is enough to keep the locals from being stored after
    // a failure.
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    layerId_ = layerId;
    linetypeId_ = linetypeId;
    linetypeScale_ = linetypeScale;
    lineWeight_ = lineWeight;
    // A byte other than kInvisible counts as visible, so the member holds one of the two valid
    // values whatever the stream contains.
    visibility_ = visibility == AcDb::kInvisible ? AcDb::kInvisible : AcDb::kVisible;
    return Acad::eOk;
}

// The order and width of these writes are the filed format that dwgInFields expects. A new
// property has to be added to both methods at the same place.
Acad::ErrorStatus AcDbEntity::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    Acad::ErrorStatus status = AcDbObject::dwgOutFields(filer);
    if (status != Acad::eOk)
        return status;
    filer->writeHardPointerId(layerId_);
    filer->writeHardPointerId(linetypeId_);
    color_.dwgOutFields(filer);
    filer->writeDouble(linetypeScale_);
    // The enum is narrowed to a fixed 16-bit integer, so its size in the stream does not depend on
    // the compiler's choice for the enum.
    filer->writeInt16(static_cast<Adesk::Int16>(lineWeight_));
    filer->writeUInt8(static_cast<Adesk::UInt8>(visibility_));
    return filer->filerStatus();
}

// Refuses by default, so a class that can be moved must override this. Until it does, the default
// getTransformedCopy fails with the same status.
Acad::ErrorStatus AcDbEntity::subTransformBy(const AcGeMatrix3d&) { return Acad::eNotApplicable; }

// On eOk the copy is a new object for the caller to take over; on failure the pointer is null. The
// transform goes through the copy's own virtual, so a class that overrides subTransformBy gets
// this for free.
Acad::ErrorStatus AcDbEntity::subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& copy) const
{
    copy = AcDbEntity::cast(clone());
    if (copy == nullptr)
        return Acad::eNotApplicable;
    Acad::ErrorStatus status = copy->transformBy(xform);
    if (status != Acad::eOk) {
        // The clone is of no use untransformed, and the caller receives no pointer to free it
        // with.
        delete copy;
        copy = nullptr;
    }
    return status;
}

Acad::ErrorStatus AcDbEntity::subExplode(AcDbVoidPtrArray&) const { return Acad::eNotApplicable; }

// Answers eOk and adds nothing, which reads as an entity without grips rather than as an error.
Acad::ErrorStatus AcDbEntity::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const
{
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::subGetGripPoints(AcDbGripDataPtrArray&, double, int, const AcGeVector3d&, int) const
{
    return Acad::eNotImplementedYet;
}

// Accepts the move and does nothing, in keeping with the default that offers no grips to move.
Acad::ErrorStatus AcDbEntity::subMoveGripPointsAt(const AcDbIntArray&, const AcGeVector3d&) { return Acad::eOk; }

// Answers the same status as the default grip data query, so a class should override the two
// together.
Acad::ErrorStatus AcDbEntity::subMoveGripPointsAt(const AcDbVoidPtrArray&, const AcGeVector3d&, int)
{
    return Acad::eNotImplementedYet;
}

// Goes through the public call, so a class that overrides only the point form of the grips has
// stretch points as well. The snap modes and geometry ids are required by that call but dropped
// here.
Acad::ErrorStatus AcDbEntity::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const
{
    AcDbIntArray osnapModes;
    AcDbIntArray geomIds;
    return getGripPoints(stretchPoints, osnapModes, geomIds);
}

// The indices count the points that subGetStretchPoints returned. A class that overrides only one
// of the pair must keep its numbering equal to that of the grip points, or the wrong points move.
Acad::ErrorStatus AcDbEntity::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    return moveGripPointsAt(indices, offset);
}

Acad::ErrorStatus AcDbEntity::subGetOsnapPoints(AcDb::OsnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray&,
                                                AcDbIntArray&) const
{
    return Acad::eOk;
}

// Drops the insertion matrix and calls the shorter virtual, so a class whose snaps do not depend
// on it overrides that form alone.
Acad::ErrorStatus AcDbEntity::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                AcDbIntArray& geomIds, const AcGeMatrix3d&) const
{
    return subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints, geomIds);
}

// Reports success and leaves the array as it was, so an entity that does not override this appears
// to meet nothing.
Acad::ErrorStatus AcDbEntity::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&, Adesk::GsMarker,
                                               Adesk::GsMarker) const
{
    return Acad::eOk;
}

// The plane plays no part in the default: the points are those of the form without projection. A
// class that can intersect in projection overrides this one too.
Acad::ErrorStatus AcDbEntity::subIntersectWith(const AcDbEntity* other, AcDb::Intersect intType, const AcGePlane&,
                                               AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                               Adesk::GsMarker otherGsMarker) const
{
    return subIntersectWith(other, intType, points, thisGsMarker, otherGsMarker);
}

// Derives the box from the entity's own drawing, so a class that draws itself needs no separate
// extents code. An entity that draws nothing gives an empty box and eInvalidExtents; the output is
// overwritten in that case too.
Acad::ErrorStatus AcDbEntity::subGetGeomExtents(AcDbExtents& extents) const
{
    // The cast is needed because drawing takes a non-const entity, while asking for extents is a
    // const call.
    extents = drawnExtents(const_cast<AcDbEntity*>(this));
    return extents.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

void AcDbEntity::subList() const {}

// Linetype scale and visibility are not handed over here. The result 0 sets no drawable flags.
Adesk::UInt32 AcDbEntity::subSetAttributes(AcGiDrawableTraits* traits)
{
    // A colour given by its components has to go in as a true colour to keep its exact value;
    // other colours are passed on by index.
    if (color_.isByColor())
        traits->setTrueColor(color_.entityColor());
    else
        traits->setColor(color_.colorIndex());
    traits->setLayer(layerId_);
    traits->setLineType(linetypeId_);
    traits->setLineWeight(lineWeight_);
    return 0;
}
