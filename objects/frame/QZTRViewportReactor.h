#pragma once
// Watches the layout viewport of each drawing space and the viewport's clip outline: erasing the
// viewport leaves its space without one; moving, rotating or mirroring it queues the space for a
// rebuild when the command ends; stretching the clip outline reshapes the space at once. One
// instance, shared by all drawings.
#include "SharedEntityReactor.h"

class QZTRViewportReactor : public SharedEntityReactor {
public:
    ACRX_DECLARE_MEMBERS(QZTRViewportReactor);

    void erased(const AcDbObject* object, Adesk::Boolean erasing = true) override;
    void modifiedGraphics(const AcDbEntity* entity) override;
};
