#pragma once
#include "gi/AcGiCommonDraw.h"

class AcGiWorldGeometry;

// The context of a drawable's viewport-independent drawing.
class AcGiWorldDraw : public AcGiCommonDraw {
public:
    virtual AcGiWorldGeometry& geometry() const = 0;
};
