#pragma once
#include "gi/AcGiCommonDraw.h"

class AcGiViewport;
class AcGiViewportGeometry;

// The context of a drawable's drawing for one viewport.
class AcGiViewportDraw : public AcGiCommonDraw {
public:
    virtual AcGiViewportGeometry& geometry() const = 0;
    virtual AcGiViewport& viewport() const = 0;
};
