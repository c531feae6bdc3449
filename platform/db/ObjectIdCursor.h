#pragma once
// A position in a list of object ids, taken when an iterator is made, that can pass over erased
// objects. The table and block iterators walk their owner's records and entities with it.
#include "db/AcDbObjectId.h"

#include <vector>

class ObjectIdCursor {
public:
    ObjectIdCursor() = default;
    explicit ObjectIdCursor(std::vector<AcDbObjectId> ids) : ids_(std::move(ids)) {}

    void start(bool atBeginning, bool skipErased);
    bool done() const { return position_ < 0 || position_ >= static_cast<long>(ids_.size()); }
    void step(bool forward, bool skipErased);
    // Answers false (and keeps the position) when the id is not in the list.
    bool seek(AcDbObjectId id);
    AcDbObjectId current() const { return done() ? AcDbObjectId::kNull : ids_[static_cast<size_t>(position_)]; }

private:
    void passErased(bool forward);

    std::vector<AcDbObjectId> ids_;
    long position_ = 0;
};
