#include "AttachedObjects.h"

#include "db/AcDbObject.h"

void AttachedObjects::attachTo(const AcDbObject* object)
{
    // Only objects of a database say goodbye before they leave memory; no other is followed.
    if (object == nullptr || object->database() == nullptr)
        return;
    // Noted before the object holds the reactor: one it holds is always taken off again.
    const auto [noted, added] = objects_.insert(object);
    try {
        object->addReactor(reactor_);
    } catch (...) {
        if (added)
            objects_.erase(noted);
        throw;
    }
}

void AttachedObjects::detachFrom(const AcDbObject* object)
{
    if (object == nullptr)
        return;
    object->removeReactor(reactor_);
    objects_.erase(object);
}

void AttachedObjects::detachFromAll()
{
    for (const AcDbObject* object : objects_)
        object->removeReactor(reactor_);
    objects_.clear();
}
