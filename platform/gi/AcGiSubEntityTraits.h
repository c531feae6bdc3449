#pragma once
#include "db/AcDb.h"
#include "db/AcDbObjectId.h"
#include "gi/AcCmEntityColor.h"
#include "gi/AcGi.h"

// The traits the next primitives of a drawable take. A colour set by index (256 by layer, 0 by
// block) and a true colour replace each other.
class AcGiSubEntityTraits {
public:
    virtual ~AcGiSubEntityTraits() = default;

    virtual void setColor(Adesk::UInt16 color) = 0;
    virtual void setTrueColor(const AcCmEntityColor& color) = 0;
    virtual void setLayer(const AcDbObjectId& layerId) = 0;
    virtual void setLineType(const AcDbObjectId& lineTypeId) = 0;
    virtual void setLineWeight(AcDb::LineWeight lineWeight) = 0;
    virtual void setFillType(AcGiFillType fillType) = 0;
    // Tags the next primitives for picking sub-entities.
    virtual void setSelectionMarker(Adesk::GsMarker marker) = 0;

    // The colour index; a true colour answers its nearest index.
    virtual Adesk::UInt16 color() const = 0;
    virtual AcCmEntityColor trueColor() const = 0;
    virtual AcDbObjectId layerId() const = 0;
    virtual AcDbObjectId lineTypeId() const = 0;
    virtual AcDb::LineWeight lineWeight() const = 0;
    virtual AcGiFillType fillType() const = 0;
};
