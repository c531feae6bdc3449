#pragma once
#include "ge/AcGePoint2d.h"
#include "gi/AcGi.h"
#include "rx/Adesk.h"

class AcGiSubEntityTraits;

// What every drawing context tells a drawable: why it draws, and the traits its next primitives take.
class AcGiCommonDraw {
public:
    virtual ~AcGiCommonDraw() = default;

    virtual AcGiRegenType regenType() const = 0;
    // True when the host wants the drawing abandoned.
    virtual Adesk::Boolean regenAbort() const = 0;
    virtual AcGiSubEntityTraits& subEntityTraits() const = 0;
    // True while the drawable is a copy dragged on screen (jig, grip or move preview).
    virtual Adesk::Boolean isDragging() const = 0;
    // The headless host's own, for drawings made only to measure what a pick finds. pickArea: true,
    // with the area (world x and y), when a pick or a crossing window measures there; a drawable
    // that draws a great deal (a long table) may then leave out what lies wholly outside the area.
    // measuresBox: true when only the box the drawable covers is measured; it may then draw a
    // closed outline that holds everything it draws instead. Both false when every primitive is
    // wanted.
    virtual bool pickArea(AcGePoint2d& min, AcGePoint2d& max) const = 0;
    virtual bool measuresBox() const = 0;
};
