#pragma once
// The objects one of the module's shared transient reactors is attached to. The host keeps a bare
// pointer to the reactor in each of them, so the module must take the reactor off every one before
// it deletes the reactor (when it is unloaded while the host runs on).
#include <set>

class AcDbObject;
class AcDbObjectReactor;

class AttachedObjects {
public:
    explicit AttachedObjects(AcDbObjectReactor* reactor) : reactor_(reactor) {}
    AttachedObjects(const AttachedObjects&) = delete;
    AttachedObjects& operator=(const AttachedObjects&) = delete;

    void attachTo(const AcDbObject* object);
    void detachFrom(const AcDbObject* object);
    // The object leaves memory with its database: nothing is left to detach from.
    void forget(const AcDbObject* object) { objects_.erase(object); }
    void detachFromAll();
    bool isAttachedTo(const AcDbObject* object) const { return objects_.count(object) != 0; }

private:
    AcDbObjectReactor* reactor_;
    std::set<const AcDbObject*> objects_;
};
