/*
 * Holds the fields that both kinds of mark share and the behaviour that depends on the running
 * host command. The public accessors first assert that the object is open for read or write; the
 * write assertion also records undo and marks the object modified, so it has to come before the
 * assignment. The setters store what they are given without a range check. Deep cloning makes a
 * copy just for an explode or insert, while a clone into another database comes back with the sign
 * of its number turned.
 */
#include "BarMark.h"

#include "ModuleHelpers.h"

#include "CommandNames.h"
#include "GeometryHelpers.h"

#include "db/AcDbDwgFiler.h"

// The class gives diameter_ no default, unlike the other number fields, so it has to be set here.
template <class Entity> BarMark<Entity>::BarMark(Adesk::UInt16 diameter) : diameter_(diameter) {}
template <class Entity> BarMark<Entity>::~BarMark() = default;

template <class Entity> Adesk::Int32 BarMark<Entity>::number() const
{
    // The this-> is needed because the base class depends on the template parameter: the bare name
    // would not be looked up there.
    this->assertReadEnabled();
    return number_;
}

template <class Entity> Acad::ErrorStatus BarMark<Entity>::setNumber(Adesk::Int32 number)
{
    // Negative numbers have to be accepted, since subWblockClone stores them through this setter.
    this->assertWriteEnabled();
    number_ = number;
    return Acad::eOk;
}

template <class Entity> Adesk::UInt16 BarMark<Entity>::diameter() const
{
    this->assertReadEnabled();
    return diameter_;
}

template <class Entity> Acad::ErrorStatus BarMark<Entity>::setDiameter(Adesk::UInt16 diameter)
{
    this->assertWriteEnabled();
    diameter_ = diameter;
    return Acad::eOk;
}

template <class Entity> Adesk::UInt16 BarMark<Entity>::multi() const
{
    this->assertReadEnabled();
    return multi_;
}

template <class Entity> Acad::ErrorStatus BarMark<Entity>::setMulti(Adesk::UInt16 multi)
{
    this->assertWriteEnabled();
    multi_ = multi;
    return Acad::eOk;
}

template <class Entity> Adesk::UInt16 BarMark<Entity>::scale() const
{
    this->assertReadEnabled();
    return scale_;
}

template <class Entity> Acad::ErrorStatus BarMark<Entity>::setScale(Adesk::UInt16 scale)
{
    this->assertWriteEnabled();
    scale_ = scale;
    return Acad::eOk;
}

template <class Entity> Adesk::UInt16 BarMark<Entity>::unit() const
{
    this->assertReadEnabled();
    return unit_;
}

template <class Entity> Acad::ErrorStatus BarMark<Entity>::setUnit(Adesk::UInt16 unit)
{
    this->assertWriteEnabled();
    unit_ = unit;
    return Acad::eOk;
}

template <class Entity> double BarMark<Entity>::rotation() const
{
    this->assertReadEnabled();
    return rotation_;
}

template <class Entity> Acad::ErrorStatus BarMark<Entity>::setRotation(double rotation)
{
    this->assertWriteEnabled();
    rotation_ = rotation;
    return Acad::eOk;
}

template <class Entity> AcGePoint3d BarMark<Entity>::basePoint() const
{
    this->assertReadEnabled();
    return basePoint_;
}

template <class Entity> Acad::ErrorStatus BarMark<Entity>::setBasePoint(const AcGePoint3d& point)
{
    this->assertWriteEnabled();
    basePoint_ = point;
    return Acad::eOk;
}

template <class Entity> AcDbObjectId BarMark<Entity>::drawSpace() const
{
    this->assertReadEnabled();
    return drawSpace_;
}

template <class Entity> Acad::ErrorStatus BarMark<Entity>::setDrawSpace(AcDbObjectId drawSpaceId)
{
    this->assertWriteEnabled();
    drawSpace_ = drawSpaceId;
    return Acad::eOk;
}

template <class Entity> AcDbObjectId BarMark<Entity>::bezHeraus() const
{
    this->assertReadEnabled();
    return bezHeraus_;
}

template <class Entity> Acad::ErrorStatus BarMark<Entity>::setBezHeraus(AcDbObjectId labelId)
{
    this->assertWriteEnabled();
    bezHeraus_ = labelId;
    return Acad::eOk;
}

template <class Entity> bool BarMark<Entity>::lockedTransform() const
{
    return isCommandCopy() || isCommandGripScale();
}

template <class Entity> void BarMark<Entity>::transformBezHeraus(const AcGeMatrix3d& xform)
{
    previewLabel_.moveWith(*this, bezHeraus(), xform);
}

template <class Entity> void BarMark<Entity>::updateBezHeraus() const
{
    // This can be const because it changes the label, not the mark.
    markEntityModified(bezHeraus());
}

template <class Entity> bool BarMark<Entity>::leavesDrawSpace(const AcGeMatrix3d& xform)
{
    if (!isCommandCopyClip() && !isCommandPaste())
        return false;
    // The fields are written directly here, so the mark has to be open for write already. Scale,
    // unit and base point keep their values.
    rotation_ = getTransformedAngle(rotation_, xform);
    drawSpace_ = AcDbObjectId::kNull;
    return true;
}

template <class Entity> void BarMark<Entity>::readNumber(AcDbDwgFiler* filer, bool filedSigned)
{
    // Both branches read 32 bits, each in the type the record was filed in. A negative number
    // filed as unsigned is recovered by the cast: 4294967291 becomes -5.
    if (filedSigned) {
        filer->readItem(&number_);
        return;
    }
    Adesk::UInt32 number = 0;
    filer->readItem(&number);
    number_ = static_cast<Adesk::Int32>(number);
}

template <class Entity>
Acad::ErrorStatus BarMark<Entity>::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                               Adesk::Boolean isPrimary) const
{
    // For other clone operations the call succeeds, with clone left as it came in and the id map
    // untouched.
    if (!isExplodeOrInsertClone(idMap))
        return Acad::eOk;
    return Entity::subDeepClone(owner, clone, idMap, isPrimary);
}

template <class Entity>
Acad::ErrorStatus BarMark<Entity>::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                 Adesk::Boolean isPrimary) const
{
    const Acad::ErrorStatus status = Entity::subWblockClone(owner, clone, idMap, isPrimary);
    // The base call can succeed without making a clone, hence the null test; the class test makes
    // the cast below valid. Negating turns 12 into -12, and a further copy of that copy into 12
    // again; 0 stays 0.
    if (clone != nullptr && clone->isKindOf(this->isA())) {
        auto* copy = static_cast<BarMark*>(clone);
        copy->setNumber(-copy->number());
    }
    return status;
}

// The member definitions live in this .cpp, so a further base class needs its instantiation here
// as well as the extern declaration in the header; without the one here linking fails.
template class BarMark<AcDbPolyline>;
template class BarMark<AcDbEntity>;
