#pragma once
#include "ed/commands/AcDbMatchProperties.h"

// The host's match-properties extension of every entity: layer, colour, linetype, linetype scale
// and lineweight, each when its flag is set.
class EntityMatchProperties : public AcDbMatchProperties {
public:
    ACRX_DECLARE_MEMBERS(EntityMatchProperties);

    void copyProperties(AcDbEntity* source, AcDbEntity* target, unsigned int flags) const override;

    // Adds the one instance to AcDbEntity's class; later calls change nothing.
    static void install();
};
