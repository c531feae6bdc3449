#pragma once
// A transient entity reactor of which the module makes one instance at start-up, shared by every
// object it watches in every drawing. The host keeps a bare pointer to the reactor in each watched
// object, so the reactor takes itself off every object it still watches before it goes.
#include "AttachedObjects.h"

#include "db/AcDbEntityReactor.h"

class SharedEntityReactor : public AcDbEntityReactor {
public:
    SharedEntityReactor() : attached_(this) {}
    ~SharedEntityReactor() override { attached_.detachFromAll(); }
    SharedEntityReactor(const SharedEntityReactor&) = delete;
    SharedEntityReactor& operator=(const SharedEntityReactor&) = delete;

    // Objects outside a drawing are not watched (they say no goodbye): attach once appended.
    void attachTo(const AcDbObject* object) { attached_.attachTo(object); }
    void detachFrom(const AcDbObject* object) { attached_.detachFrom(object); }
    bool isAttachedTo(const AcDbObject* object) const { return attached_.isAttachedTo(object); }
    // The object leaves memory with its drawing.
    void goodbye(const AcDbObject* object) override { attached_.forget(object); }

private:
    AttachedObjects attached_;
};
