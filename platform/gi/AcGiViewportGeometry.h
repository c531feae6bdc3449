#pragma once
#include "gi/AcGiGeometry.h"

// The geometry a drawable draws for one viewport.
class AcGiViewportGeometry : public AcGiGeometry {};
