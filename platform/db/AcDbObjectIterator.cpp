/*
 * Wraps an ObjectIdCursor whose first flag has the opposite sense to this interface's, so start
 * and step negate theirs; the constructor positions it as start() does by default.
 */
#include "db/AcDbObjectIterator.h"

AcDbObjectIterator::AcDbObjectIterator(std::vector<AcDbObjectId> objectIds) : cursor_(std::move(objectIds))
{
    cursor_.start(true, true);
}

AcDbObjectIterator::~AcDbObjectIterator() = default;

void AcDbObjectIterator::start(bool atEnd) { cursor_.start(!atEnd, true); }

bool AcDbObjectIterator::done() const { return cursor_.done(); }

void AcDbObjectIterator::step(bool backwards, bool skipDeleted) { cursor_.step(!backwards, skipDeleted); }

AcDbObjectId AcDbObjectIterator::objectId() const { return cursor_.current(); }
