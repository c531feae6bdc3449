/*
 * Keeps a position that may run one place off either end of the list, which is what done() tests,
 * so the same steps serve walks in both directions.
 */
#include "db/ObjectIdCursor.h"

void ObjectIdCursor::start(bool atBeginning, bool skipErased)
{
    position_ = atBeginning ? 0 : static_cast<long>(ids_.size()) - 1;
    if (skipErased)
        passErased(atBeginning);
}

void ObjectIdCursor::step(bool forward, bool skipErased)
{
    if (done())
        return;
    position_ += forward ? 1 : -1;
    if (skipErased)
        passErased(forward);
}

bool ObjectIdCursor::seek(AcDbObjectId id)
{
    for (size_t i = 0; i < ids_.size(); ++i) {
        if (ids_[i] == id) {
            position_ = static_cast<long>(i);
            return true;
        }
    }
    return false;
}

void ObjectIdCursor::passErased(bool forward)
{
    // done() is tested first, so the index is in range when the list is read.
    while (!done() && ids_[static_cast<size_t>(position_)].isErased())
        position_ += forward ? 1 : -1;
}
