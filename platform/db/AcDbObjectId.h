#pragma once
#include "db/AcDbHandle.h"
#include "rx/AcArray.h"
#include "rx/Acad.h"

#include <cstddef>
#include <functional>

class AcDbDatabase;
class AcDbStub;
class AcRxClass;

// The in-memory name of an object: a pointer to its entry in the handle table of its database. The
// entry outlives the object (an erased or not yet read object keeps its id), so copying, comparing
// and storing ids never touches the database.
class AcDbObjectId {
public:
    static const AcDbObjectId kNull;

    constexpr AcDbObjectId() = default;
    constexpr explicit AcDbObjectId(AcDbStub* stub) : stub_(stub) {}

    constexpr bool isNull() const { return stub_ == nullptr; }
    constexpr void setNull() { stub_ = nullptr; }

    // An id of a live object of a live database (not null, not a handle that no record filled).
    bool isValid() const;
    // Erased, or naming nothing at all (a handle that a saved reference kept after its object was
    // erased and not saved).
    bool isErased() const;
    // Erased itself, or one of its owners is.
    bool isEffectivelyErased() const;
    AcDbHandle handle() const;
    AcDbDatabase* database() const;
    // The class of the object, or nullptr for an id that names no object.
    AcRxClass* objectClass() const;

    // The integer form of old module interfaces; 0 for the null id.
    Adesk::IntPtr asOldId() const { return reinterpret_cast<Adesk::IntPtr>(stub_); }
    AcDbObjectId& setFromOldId(Adesk::IntPtr oldId)
    {
        stub_ = reinterpret_cast<AcDbStub*>(oldId);
        return *this;
    }

    AcDbStub* stub() const { return stub_; }

    constexpr bool operator==(const AcDbObjectId& other) const { return stub_ == other.stub_; }
    constexpr bool operator!=(const AcDbObjectId& other) const { return stub_ != other.stub_; }
    bool operator<(const AcDbObjectId& other) const { return std::less<const AcDbStub*>()(stub_, other.stub_); }
    bool operator>(const AcDbObjectId& other) const { return other < *this; }

private:
    AcDbStub* stub_ = nullptr;
};

inline constexpr AcDbObjectId AcDbObjectId::kNull{};

// The kind of a reference tells filers what it means: an ownership id makes the referenced object
// part of this one (cloned, erased and saved with it); a hard pointer keeps its target alive.
#define KOBAR_DECLARE_ID_KIND(NAME)                                                                      \
    class NAME : public AcDbObjectId {                                                                   \
    public:                                                                                              \
        constexpr NAME() = default;                                                                      \
        constexpr NAME(const AcDbObjectId& id) : AcDbObjectId(id) {}                                     \
        NAME& operator=(const AcDbObjectId& id)                                                          \
        {                                                                                                \
            AcDbObjectId::operator=(id);                                                                 \
            return *this;                                                                                \
        }                                                                                                \
    }
KOBAR_DECLARE_ID_KIND(AcDbHardPointerId);
KOBAR_DECLARE_ID_KIND(AcDbSoftPointerId);
KOBAR_DECLARE_ID_KIND(AcDbHardOwnershipId);
KOBAR_DECLARE_ID_KIND(AcDbSoftOwnershipId);
#undef KOBAR_DECLARE_ID_KIND

using AcDbObjectIdArray = AcArray<AcDbObjectId>;

template <> struct std::hash<AcDbObjectId> {
    std::size_t operator()(const AcDbObjectId& id) const noexcept { return std::hash<const void*>()(id.stub()); }
};

// The entity name of the function interface: the id in the first slot, 0 in the second.
using ads_name = Adesk::IntPtr[2];
using ads_namep = Adesk::IntPtr*;
Acad::ErrorStatus acdbGetAdsName(ads_name& name, AcDbObjectId id);
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name);
