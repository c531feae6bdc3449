#pragma once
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
};
