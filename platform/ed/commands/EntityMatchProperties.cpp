#include "ed/commands/EntityMatchProperties.h"

#include "db/AcDbEntity.h"

ACRX_BUILTIN_DEFINE_MEMBERS(EntityMatchProperties, AcDbMatchProperties, ACRX_CONSTRUCTOR(EntityMatchProperties),
                            nullptr)

void EntityMatchProperties::copyProperties(AcDbEntity* source, AcDbEntity* target, unsigned int flags) const
{
    if (source == nullptr || target == nullptr)
        return;
    if (flags & kLayerFlag)
        target->setLayer(source->layerId());
    if (flags & kColorFlag)
        target->setColor(source->color());
    if (flags & kLtypeFlag)
        target->setLinetype(source->linetypeId());
    if (flags & kLtscaleFlag)
        target->setLinetypeScale(source->linetypeScale());
    if (flags & kLweightFlag)
        target->setLineWeight(source->lineWeight());
}

void EntityMatchProperties::install()
{
    // Owned by the class descriptor from now on, as protocol extensions are.
    static EntityMatchProperties* const instance = [] {
        auto* extension = new EntityMatchProperties();
        AcDbEntity::desc()->addX(AcDbMatchProperties::desc(), extension);
        return extension;
    }();
    (void)instance;
}
