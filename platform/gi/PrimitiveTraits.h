#pragma once
#include "db/AcDb.h"
#include "db/AcDbObjectId.h"
#include "gi/AcCmEntityColor.h"
#include "gi/AcGi.h"

// The traits a recorded primitive was drawn with.
struct PrimitiveTraits {
    AcCmEntityColor color;
    AcDbObjectId layerId;
    AcDbObjectId lineTypeId;
    AcDb::LineWeight lineWeight = AcDb::kLnWtByLayer;
    AcGiFillType fillType = kAcGiFillNever;
    Adesk::GsMarker selectionMarker = 0;

    bool operator==(const PrimitiveTraits& other) const = default;
};

// The traits of a primitive of a drawable drawn inside another (an entity of a block): what it
// leaves by block (colour, lineweight) comes from the block's traits, and on the drawing's layer
// "0" it lies on the block's layer, as a CAD host shows block contents.
PrimitiveTraits inheritFromBlock(const PrimitiveTraits& own, const PrimitiveTraits& block,
                                 const AcDbObjectId& layerZeroId);
