#pragma once
#include "rx/AcRxClass.h"
#include "rx/AcRxObject.h"

class AcDbEntity;

// The match-properties protocol. MATCHPROP asks the class of each target entity for this
// extension (added with AcRxClass::addX under AcDbMatchProperties::desc()) and lets it copy the
// property groups that the flags name from the source. The host's own extension on AcDbEntity
// copies the general properties; a class with an extension of its own decides for itself.
class AcDbMatchProperties : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbMatchProperties);

    enum Flags {
        kColorFlag = 0x1,
        kLayerFlag = 0x2,
        kLtypeFlag = 0x4,
        kLtscaleFlag = 0x10,
        kTextFlag = 0x20,
        kDimensionFlag = 0x40,
        kLweightFlag = 0x100,
    };

    // The target is open for write, the source for read.
    virtual void copyProperties(AcDbEntity* source, AcDbEntity* target, unsigned int flags) const = 0;
};
