#pragma once
#include "rx/AcRxObject.h"

class AcGiWorldDraw;
class AcGiViewportDraw;
class AcGiDrawableTraits;

// Anything the host can draw. The host first lets the drawable set its traits (colour, layer, ...),
// then asks for its viewport-independent graphics; a drawable that answers false from worldDraw
// is asked once more per viewport. setAttributes answers flags for the host (none are read yet).
class AcGiDrawable : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcGiDrawable);

    Adesk::Boolean worldDraw(AcGiWorldDraw* worldDraw) { return subWorldDraw(worldDraw); }
    void viewportDraw(AcGiViewportDraw* viewportDraw) { subViewportDraw(viewportDraw); }
    Adesk::UInt32 setAttributes(AcGiDrawableTraits* traits) { return subSetAttributes(traits); }

protected:
    virtual Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) = 0;
    virtual void subViewportDraw(AcGiViewportDraw* viewportDraw) = 0;
    virtual Adesk::UInt32 subSetAttributes(AcGiDrawableTraits* traits) = 0;
};
