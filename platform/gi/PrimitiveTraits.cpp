#include "gi/PrimitiveTraits.h"

PrimitiveTraits inheritFromBlock(const PrimitiveTraits& own, const PrimitiveTraits& block,
                                 const AcDbObjectId& layerZeroId) {
    PrimitiveTraits shown = own;
    if (own.color.isByBlock())
        shown.color = block.color;
    if (own.lineWeight == AcDb::kLnWtByBlock)
        shown.lineWeight = block.lineWeight;
    if (!layerZeroId.isNull() && own.layerId == layerZeroId)
        shown.layerId = block.layerId;
    return shown;
}
