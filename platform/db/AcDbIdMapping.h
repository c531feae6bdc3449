#pragma once
#include "db/AcDb.h"
#include "db/AcDbObjectId.h"
#include "rx/AcRxObject.h"

#include <unordered_map>
#include <utility>
#include <vector>

class AcDbDatabase;

// One entry of a clone's id map: the source id (key), the clone's id (value), and whether the
// value is a real clone, a primary object of the request, and whether its owner is translated.
class AcDbIdPair {
public:
    AcDbIdPair() = default;
    AcDbIdPair(AcDbObjectId key, AcDbObjectId value, bool isCloned, bool isPrimary = false, bool isOwnerXlated = true)
        : key_(key), value_(value), isCloned_(isCloned), isPrimary_(isPrimary), isOwnerXlated_(isOwnerXlated)
    {
    }

    AcDbObjectId key() const { return key_; }
    AcDbObjectId value() const { return value_; }
    bool isCloned() const { return isCloned_; }
    bool isPrimary() const { return isPrimary_; }
    bool isOwnerXlated() const { return isOwnerXlated_; }
    void setKey(AcDbObjectId key) { key_ = key; }
    void setValue(AcDbObjectId value) { value_ = value; }
    void setIsCloned(bool isCloned) { isCloned_ = isCloned; }
    void setIsPrimary(bool isPrimary) { isPrimary_ = isPrimary; }
    void setIsOwnerXlated(bool isOwnerXlated) { isOwnerXlated_ = isOwnerXlated; }

private:
    AcDbObjectId key_;
    AcDbObjectId value_;
    bool isCloned_ = false;
    bool isPrimary_ = false;
    bool isOwnerXlated_ = true;
};

// The map from source ids to clone ids that a deep or wblock clone builds, with the context the
// clone runs in. After cloning, every id that the clones still hold is translated through it.
class AcDbIdMapping : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbIdMapping);

    AcDbIdMapping() = default;

    AcDb::DeepCloneType deepCloneContext() const { return context_; }
    AcDb::DuplicateRecordCloning duplicateRecordCloning() const { return drc_; }
    Acad::ErrorStatus destDb(AcDbDatabase*& database) const;
    Acad::ErrorStatus setDestDb(AcDbDatabase* database);
    Acad::ErrorStatus origDb(AcDbDatabase*& database) const;

    // Adds the pair, or replaces the one with the same key.
    Acad::ErrorStatus assign(const AcDbIdPair& pair);
    // Fills in the pair of the key already set in idPair; false when the key is not mapped.
    bool compute(AcDbIdPair& idPair) const;
    // Replaces an existing pair; false when its key is not mapped.
    bool change(const AcDbIdPair& pair);
    bool del(AcDbObjectId key);

    int numPairs() const { return static_cast<int>(pairs_.size()); }
    // In the order the pairs were assigned.
    const AcDbIdPair& pairAt(int index) const { return pairs_[static_cast<size_t>(index)]; }

    // Set by the database's clone entry points.
    void setDeepCloneContext(AcDb::DeepCloneType context) { context_ = context; }
    void setDuplicateRecordCloning(AcDb::DuplicateRecordCloning drc) { drc_ = drc; }
    void setOrigDb(AcDbDatabase* database) { origDb_ = database; }
    // Objects a wblock clone reaches through hard pointers: cloned once the objects asked for are
    // (their owners may be open until then).
    void deferReference(AcDbObjectId id) { deferred_.push_back(id); }
    std::vector<AcDbObjectId> takeDeferred() { return std::exchange(deferred_, {}); }
    // Every object that came into the destination while the clones were made: the clones, and
    // what they made there of themselves (a dimension's block drawn from the source's style).
    // Translated with the clones, and erased with them when the clone fails.
    void noteAppended(AcDbObjectId id) { appended_.push_back(id); }
    const std::vector<AcDbObjectId>& appended() const { return appended_; }

private:
    AcDb::DeepCloneType context_ = AcDb::kDcCopy;
    AcDb::DuplicateRecordCloning drc_ = AcDb::kDrcIgnore;
    AcDbDatabase* destDb_ = nullptr;
    AcDbDatabase* origDb_ = nullptr;
    std::vector<AcDbIdPair> pairs_;
    std::unordered_map<AcDbObjectId, size_t> index_;
    std::vector<AcDbObjectId> deferred_;
    std::vector<AcDbObjectId> appended_;
};

class AcDbIdMappingIter : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbIdMappingIter);

    explicit AcDbIdMappingIter(const AcDbIdMapping& map) : map_(map) {}

    void start() { position_ = 0; }
    bool done() const { return position_ >= map_.numPairs(); }
    void next() { ++position_; }
    bool getMap(AcDbIdPair& pair) const;

private:
    const AcDbIdMapping& map_;
    int position_ = 0;
};
