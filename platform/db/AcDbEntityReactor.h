#pragma once
#include "db/AcDbObjectReactor.h"

class AcDbEntity;

// A transient reactor of entities; it also hears that an entity's graphics changed.
class AcDbEntityReactor : public AcDbObjectReactor {
public:
    ACRX_DECLARE_MEMBERS(AcDbEntityReactor);

    virtual void modifiedGraphics(const AcDbEntity* entity);
};
