#pragma once
#include "ge/AcGeTol.h"

// Process-wide geometry settings; gTol is the tolerance every call without an explicit one uses.
struct AcGeContext {
    static AcGeTol gTol;
};
