#pragma once
// Watches the layout viewport of each drawing space and the viewport's clip outline: erasing the
// viewport leaves its space without one; moving, rotating or mirroring it queues the space for a
// rebuild when the command ends; stretching the clip outline reshapes the space at once. One
// instance, shared by all drawings.
#include "AttachedObjects.h"

#include "db/AcDbEntityReactor.h"

class QZTRViewportReactor : public AcDbEntityReactor {
public:
    ACRX_DECLARE_MEMBERS(QZTRViewportReactor);

    QZTRViewportReactor();
    // Takes itself off every viewport and clip outline it still watches.
    ~QZTRViewportReactor() override;

    void erased(const AcDbObject* object, Adesk::Boolean erasing = true) override;
    void goodbye(const AcDbObject* object) override;
    void modifiedGraphics(const AcDbEntity* entity) override;

    void attachTo(const AcDbEntity* entity);
    void detachFrom(const AcDbEntity* entity);
    bool isAttachedTo(const AcDbObject* object) const { return attached_.isAttachedTo(object); }

private:
    AttachedObjects attached_;
};
