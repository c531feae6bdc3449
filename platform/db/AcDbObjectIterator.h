#pragma once
#include "db/ObjectIdCursor.h"
#include "rx/AcRxObject.h"

// Walks objects an entity owns (a block reference's attributes) in order. It holds the ids the
// owner had when the iterator was made; the caller deletes it.
class AcDbObjectIterator : public AcRxObject {
public:
    explicit AcDbObjectIterator(std::vector<AcDbObjectId> objectIds);
    ~AcDbObjectIterator() override;

    void start(bool atEnd = false);
    bool done() const;
    void step(bool backwards = false, bool skipDeleted = true);
    AcDbObjectId objectId() const;

private:
    ObjectIdCursor cursor_;
};
