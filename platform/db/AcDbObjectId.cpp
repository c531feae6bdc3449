/*
 * Answers questions about an id by following its stub to the database and the object resident
 * there, without opening the object. The erase tests and the class lookup share one helper, which
 * yields null for a null stub, an unfilled one or an absent object. Two free functions convert
 * between ids and the integer pairs of the function interface.
 */
#include "db/AcDbObjectId.h"

#include "db/AcDbDatabase.h"
#include "db/AcDbObject.h"
#include "db/AcDbStub.h"
#include "db/DatabaseCore.h"

namespace {
// The object of the id, read first when its record is still pending.
AcDbObject* residentObject(AcDbStub* stub)
{
    if (stub == nullptr || !stub->isFilled())
        return nullptr;
    return stub->database->core().resident(stub);
}
} // namespace

bool AcDbObjectId::isValid() const { return stub_ != nullptr && stub_->isFilled(); }

bool AcDbObjectId::isErased() const
{
    if (stub_ == nullptr)
        return false;
    AcDbObject* object = residentObject(stub_);
    // A null id was answered false above; a stub that leads to no object counts as erased.
    return object == nullptr || object->isErased();
}

bool AcDbObjectId::isEffectivelyErased() const
{
    // Owner chains are short; the bound guards against a cycle in a damaged drawing.
    constexpr int kMaxOwnerDepth = 64;
    AcDbObjectId id = *this;
    for (int depth = 0; depth < kMaxOwnerDepth && !id.isNull(); ++depth) {
        AcDbObject* object = residentObject(id.stub_);
        if (object == nullptr || object->isErased())
            return true;
        id = object->ownerId();
    }
    // Reached at a null owner or after 64 levels without meeting an erased object.
    return false;
}

AcDbHandle AcDbObjectId::handle() const { return stub_ ? stub_->handle : AcDbHandle(); }

AcDbDatabase* AcDbObjectId::database() const { return stub_ ? stub_->database : nullptr; }

AcRxClass* AcDbObjectId::objectClass() const
{
    AcDbObject* object = residentObject(stub_);
    return object ? object->isA() : nullptr;
}

Acad::ErrorStatus acdbGetAdsName(ads_name& name, AcDbObjectId id)
{
    name[0] = id.asOldId();
    name[1] = 0;
    return id.isNull() ? Acad::eNullObjectId : Acad::eOk;
}

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name)
{
    id.setFromOldId(name[0]);
    return id.isNull() ? Acad::eNullObjectId : Acad::eOk;
}
