#pragma once
// Watches every drawing space: erasing one takes it out of the system (the active-space setting,
// the service's list, its viewport's reactor, the links of its members); bringing it back (un-erase
// or U) lists it again and watches its viewport, while its members stay unlinked. One instance, shared by all drawings, attaches itself to each space.
#include "AttachedObjects.h"

#include "db/AcDbEntityReactor.h"

class QZTRDrawSpace;

class QZTRDrawSpaceReactor : public AcDbEntityReactor {
public:
    ACRX_DECLARE_MEMBERS(QZTRDrawSpaceReactor);

    QZTRDrawSpaceReactor();
    // Takes itself off every drawing space it still watches.
    ~QZTRDrawSpaceReactor() override;

    void erased(const AcDbObject* object, Adesk::Boolean erasing = true) override;
    void goodbye(const AcDbObject* object) override;

    void attachTo(const QZTRDrawSpace* space);
    bool isAttachedTo(const AcDbObject* object) const { return attached_.isAttachedTo(object); }

private:
    AttachedObjects attached_;
};
