#pragma once
#include "gi/AcGiSubEntityTraits.h"

// The traits a drawable sets for itself before it draws (an entity: its colour, layer, linetype
// and lineweight); its sub-entity traits start from them.
class AcGiDrawableTraits : public AcGiSubEntityTraits {};
